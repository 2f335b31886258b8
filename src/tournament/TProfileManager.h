#pragma once
// The player profiles: the list kept in "profiles.dat", the current profile, and the profiles
// screen over the main menu that adds, renames, deletes and chooses profiles. Each profile lives
// in a folder of its own under the Profiles folder, named by its ID (tournament/ProfileID.h).
#include <memory>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "tournament/TProfile.h"
#include "tournament/TProfileData.h"

class TDaxFile;

class TProfileManager : public TEkran {
 public:
  // Rows shown at once, their first row's y, their step, and the rectangle the mouse picks one by.
  static constexpr int kRows = 10;
  static constexpr int kRowY = 285;
  static constexpr int kRowStep = 39;
  static constexpr int kRowHitX = 220;
  static constexpr int kRowHitW = 350;
  static constexpr int kRowHitH = 24;
  // The names are centred on this x.
  static constexpr int kNameX = 480;

  // Also the current profile of the whole game (currentProfile()).
  TProfileManager();

  TProfilePtr profile;
  std::vector<TProfileDataPtr> profiles;
  pf::ImagePtr img;
  TProfileDataPtr _profile;
  std::vector<TProfileDataPtr> _profilesList;
  int toExit = 0;
  int startN = 0;
  pf::FontPtr ProfileFont;
  TProfileDataPtr clicked;
  TProfileDataPtr over;
  // 1 once loadProfiles has read the list: until then nothing writes it, so a program that ends
  // before (an error during start-up) leaves the stored list as it was.
  int loaded = 0;

  void setup() override;
  void draw() override;
  void update() override;

  // Asks for the first player's name over the main menu (no current profile yet).
  virtual void createNewProfile();
  // Writes "profiles.dat" and the current profile's files.
  virtual void save();
  // Reads "profiles.dat" (written empty when missing) and loads the current profile. A list cut
  // short or spoilt loses nobody: the profile folders it no longer names join it again.
  virtual void loadProfiles();
  // The first listed entry with that ID; nullptr when there is none.
  virtual TProfileDataPtr getProfileData(const std::string& ID);
  virtual void _drawBack();
  virtual void _drawProfile_OVER(const TProfileData& entry, float y);
  virtual void _drawProfile_OVER_AND_CLICKED(const TProfileData& entry, float y);
  virtual void _drawProfile_CLICKED(const TProfileData& entry, float y);
  virtual void _drawProfile(const TProfileData& entry, float y);
  virtual void _drawProfile_PICKED(const TProfileData& entry, float y);
  virtual void _drawProfile_PICKED_AND_CLICKED(const TProfileData& entry, float y);
  virtual void _drawProfiles();
  virtual void _updateBack();
  virtual void _updateProfiles();
  virtual void _prepareProfiles();
  virtual void _prepareSelf();
  virtual void prepare();
  // Runs the profiles screen until it has faded out; returns "".
  virtual std::string mainLoop();
  virtual void _controlGUI();
  virtual void _controlKEYBOARD();
  virtual void UP();
  virtual void DOWN();
  virtual void goNEW();
  virtual void goRENAME();
  virtual void goDELETE();
  virtual void goOK();
  virtual void goCANCEL();
  // Marks the working entry of the current profile.
  virtual void getAktProfile();
  // Makes the first working entry the current one.
  virtual void findAktProfile();

 private:
  void _writeList();
  // "profiles.dat", mended where it was cut short.
  std::shared_ptr<TDaxFile> _readList();
  std::string _storedName(const std::string& ID);
  void _recoverProfiles();
  TProfilePtr _load(const TProfileDataPtr& entry);
  // Whether an entry of the list other than `except` has the name up to letter case.
  static bool _nameTaken(const std::vector<TProfileDataPtr>& list, const std::string& name,
                         const TProfileDataPtr& except);
  std::string _freeID(const std::string& name) const;
  void _drawRow(const TProfileData& entry, float y, int r, int g, int b);
};
using TProfileManagerPtr = std::shared_ptr<TProfileManager>;

// The one profile manager (created with the other global objects).
extern TProfileManagerPtr& profileManager;

// A new entry for the profile with that name whose folder has that ID: its url is the folder's
// "profile.dat". A missing folder is made, private to the user.
TProfileDataPtr createProfileData(const std::string& name, const std::string& ID);
// An entry for the same profile: the same name and folder.
TProfileDataPtr copyProfileData(const TProfileData& entry);

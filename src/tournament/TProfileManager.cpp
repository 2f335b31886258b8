#include "tournament/TProfileManager.h"

#include <algorithm>

#include "datafile/Messages.h"
#include "datafile/TDaxFile.h"
#include "datafile/TextDraw.h"
#include "frame/InputFlush.h"
#include "frame/Paths.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "screens/TEnterText.h"
#include "screens/TMainMenu.h"
#include "screens/TPopUp.h"
#include "tournament/ProfileFile.h"
#include "tournament/ProfileID.h"
#include "tournament/Teksty.h"
#include "tournament/TournamentRecords.h"

TProfileManagerPtr& profileManager = keptForever<TProfileManagerPtr>();

namespace {

constexpr const char* kPanelImage = "gfx/gui/profileManager/panel.png";
constexpr const char* kDescription = "gfx/gui/profileManager/profileManager.gui";
constexpr const char* kFont = "gfx/gui/profileManager/font.ttf";
constexpr const char* kProfileFile = "profile.dat";
// A list longer than this is broken; reading it stops there.
constexpr int kMaxEntries = 1000;

TProfilePtr managedProfile() { return profileManager ? profileManager->profile : nullptr; }

std::string profileKey(int b) { return "Profiles::Profile" + std::to_string(b); }

// The text entry and the pop-ups answer over `screen`; without them (a test that leaves them
// out) the question reads as cancelled.
std::string askName(TEkran* screen, const std::string& initial, int hideCancel) {
  if (!enterTextScreen) return "//";
  return enterTextScreen->mainloop(screen, popupTextName, initial, hideCancel);
}

void refreshMenuCaption() {
  if (mainMenuScreen) mainMenuScreen->_prepareProfileManagerButton();
}

}  // namespace

TProfileDataPtr createProfileData(const std::string& name, const std::string& ID) {
  auto entry = std::make_shared<TProfileData>();
  entry->name = name;
  const std::string folder = profilesFolder + ID;
  entry->url = folder + "/" + kProfileFile;
  if (pf::fileType(folder) != 2 && pf::createDir(folder)) grantFullAccess(folder);
  return entry;
}

TProfileDataPtr copyProfileData(const TProfileData& entry) { return createProfileData(entry.name, entry.getMyID()); }

TProfileManager::TProfileManager() { setCurrentProfileSource(managedProfile); }

void TProfileManager::setup() {
  img = loadImageChecked(kPanelImage, pf::IMG_DEFAULT);
  if (pf::fileType(kDescription) != 1) showError(std::string("No file : ") + kDescription);
  Gui = loadGui(kDescription);
  reportMissingWidgets(Gui, {{"NEW", "BUTTON"},
                             {"RENAME", "BUTTON"},
                             {"DELETE", "BUTTON"},
                             {"OK", "BUTTON"},
                             {"CANCEL", "BUTTON"},
                             {"UP", "BUTTON"},
                             {"DOWN", "BUTTON"}});
  ProfileFont = pf::loadImageFont(kFont, 24, pf::FONT_SMOOTH);
}

// ---------------------------------------------------------------------------------------------
// The list and its file.

TProfileDataPtr TProfileManager::getProfileData(const std::string& ID) {
  const std::string wanted = pf::upperCase(ID);
  for (const auto& entry : profiles)
    if (entry && pf::upperCase(entry->getMyID()) == wanted) return entry;
  return nullptr;
}

void TProfileManager::_writeList() {
  const std::string folder = pf::extractDir(profilesFile);
  if (!folder.empty() && pf::fileType(folder) == 0 && pf::createDir(folder, true)) grantFullAccess(folder);
  auto file = createDaxFile();
  setWholeValue(*file, "Profiles::i", static_cast<int>(profiles.size()));
  file->setString("Profiles::ActProfile", profile ? profile->getMyID() : "NULL", 0);
  int b = 0;
  for (const auto& entry : profiles) {
    ++b;
    file->setString(profileKey(b), entry->name, 0);
    file->setString(profileKey(b), entry->getMyID(), 1);
  }
  file->save(profilesFile);
}

void TProfileManager::save() {
  if (!loaded) {
    pf::trace("PROFILES : the profile list was not read; it is left as it is");
    return;
  }
  _writeList();
  if (profile) profile->save();
}

// The list holds the name: a profile renamed while another one was being played still has its
// old name in its own file.
TProfilePtr TProfileManager::_load(const TProfileDataPtr& entry) {
  TProfilePtr loadedProfile = loadProfile(entry);
  if (entry) loadedProfile->name = entry->name;
  loadedProfile->setWildCardsPosition();
  return loadedProfile;
}

void TProfileManager::loadProfiles() {
  if (pf::fileType(profilesFile) != 1) _writeList();
  const TDaxFilePtr file = _readList();
  // Every list this game writes holds its count and its current profile ("NULL" for none): a list
  // without them was cut short or spoilt (a broken file reads as empty).
  bool damaged = file->getString("Profiles::i", 0).empty() || file->getString("Profiles::ActProfile", 0).empty();
  const std::string act = pf::upperCase(file->getString("Profiles::ActProfile", 0));
  int count = wholeValue(*file, "Profiles::i");
  if (count > kMaxEntries) {
    pf::trace("PROFILES : " + std::to_string(count) + " entries cut to " + std::to_string(kMaxEntries));
    count = kMaxEntries;
  }
  profiles.clear();
  // Entries past the count are read too, as long as there are any: a wrong count loses nobody.
  for (int b = 1; b <= kMaxEntries; ++b) {
    const std::string name = file->getString(profileKey(b), 0);
    const std::string id = file->getString(profileKey(b), 1);
    if (b > count) {
      if (name.empty() && id.empty()) break;
      damaged = true;
    }
    // The ID becomes a folder name: only digits and "-" stay inside the Profiles folder.
    if (!isProfileID(id)) {
      pf::trace("PROFILES : entry " + std::to_string(b) + " ('" + name + "') has the folder '" + id +
                "', which is no profile ID; left out");
      damaged = true;
      continue;
    }
    // Two entries on one folder would play and overwrite one profile under two names.
    if (getProfileData(id)) {
      pf::trace("PROFILES : entry " + std::to_string(b) + " ('" + name + "') repeats the folder " + id +
                "; left out");
      continue;
    }
    profiles.push_back(createProfileData(name.empty() ? _storedName(id) : name, id));
  }
  if (damaged) _recoverProfiles();
  profile = nullptr;
  if (act != "NULL" || (damaged && !profiles.empty())) {
    TProfileDataPtr entry = getProfileData(act);
    if (!entry && !profiles.empty()) {
      // Loading a profile without a folder would leave nothing to save it to.
      pf::trace("PROFILES : the current profile '" + act + "' is not listed; the first one is taken");
      entry = profiles.front();
    }
    if (entry) profile = _load(entry);
  }
  loaded = 1;
}

TDaxFilePtr TProfileManager::_readList() {
  TDaxFilePtr file = loadDaxFile(profilesFile);
  if (!file->_grupa->_listaGrup.empty()) return file;
  // A list cut short has lost its closing brace (and perhaps a closing quote), so none of it
  // reads; closed again, everything before the cut does.
  std::string text;
  try {
    text = pf::readTextFile(profilesFile);
  } catch (const pf::FileError&) {
    return file;
  }
  if (text.find('{') == std::string::npos) return file;
  if (std::count(text.begin(), text.end(), '"') % 2 == 1) text += '"';
  file->parseText(text + "\n}\n");
  return file;
}

// The name kept in the profile's own file; without one, the name its ID was made from (in
// capitals, as the ID keeps it), or the ID itself.
std::string TProfileManager::_storedName(const std::string& ID) {
  const std::string path = profilesFolder + ID + "/" + kProfileFile;
  if (pf::fileType(path) == 1) {
    const std::string name = loadDaxFile(path)->getString("profile::name", 0);
    if (!name.empty()) return name;
  }
  std::vector<char32_t> codes;
  size_t start = 0;
  for (size_t dash = ID.find('-'); dash != std::string::npos; start = dash + 1, dash = ID.find('-', start)) {
    const std::string digits = ID.substr(start, dash - start);
    if (digits.empty() || digits.size() > 7) continue;
    const unsigned long code = std::stoul(digits);
    if (code >= 32 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) codes.push_back(static_cast<char32_t>(code));
  }
  const std::string name = pf::encodeUtf8(codes);
  return name.empty() ? ID : name;
}

// After a damaged list: every profile folder with a profile in it that the list lost joins it
// again. A profile deleted from the list may come back this way, which is better than losing one.
void TProfileManager::_recoverProfiles() {
  for (const std::string& id : pf::listDir(profilesFolder)) {
    if (!isProfileID(id) || getProfileData(id)) continue;
    const std::string folder = profilesFolder + id;
    if (pf::fileType(folder) != 2 || pf::fileType(folder + "/" + kProfileFile) != 1) continue;
    profiles.push_back(createProfileData(_storedName(id), id));
    pf::trace("PROFILES : the profile in " + id + " was missing from the damaged list; taken back");
  }
}

bool TProfileManager::_nameTaken(const std::vector<TProfileDataPtr>& list, const std::string& name,
                                  const TProfileDataPtr& except) {
  const std::string id = getProfileID(name);
  for (const auto& entry : list)
    if (entry && entry != except && (pf::equalsNoCase(entry->name, name) || getProfileID(entry->name) == id))
      return true;
  return false;
}

// The ID of the name, unless a listed profile already keeps its files in that folder (it was
// renamed from this name): then the ID with a number added, which no typed name can give.
std::string TProfileManager::_freeID(const std::string& name) const {
  const std::string id = getProfileID(name);
  auto used = [this](const std::string& candidate) {
    for (const auto* list : {&profiles, &_profilesList})
      for (const auto& entry : *list)
        if (entry && entry->getMyID() == candidate) return true;
    return false;
  };
  std::string candidate = id;
  for (int n = 1; used(candidate); ++n) candidate = id + std::to_string(n) + "-";
  return candidate;
}

void TProfileManager::createNewProfile() {
  TEkran* behind = mainMenuScreen.get();
  const std::string name = askName(behind, "", 1);
  if (name == "//") return;
  if (_nameTaken(profiles, name, nullptr)) {
    showMessage(popupTextTaken, behind);
    return;
  }
  TProfileDataPtr entry = createProfileData(name, _freeID(name));
  profiles.push_back(entry);
  auto fresh = std::make_shared<TProfile>();
  fresh->name = name;
  fresh->url = entry->url;
  profile = fresh;
  save();
  refreshMenuCaption();
}

// ---------------------------------------------------------------------------------------------
// The screen.

void TProfileManager::_prepareProfiles() {
  _profilesList.clear();
  for (const auto& entry : profiles)
    if (entry) _profilesList.push_back(copyProfileData(*entry));
  getAktProfile();
}

void TProfileManager::_prepareSelf() {
  toExit = 0;
  dAlpha = 1;
  alpha = 0;
  startN = 0;
  clicked = _profile;
  over = nullptr;
  save();
}

void TProfileManager::prepare() {
  _prepareProfiles();
  _prepareSelf();
}

std::string TProfileManager::mainLoop() {
  prepare();
  runModalLoop([this] {
    _controlGUI();
    _controlKEYBOARD();
    return alpha == 0 && dAlpha == 0;
  });
  flushInput();
  return "";
}

void TProfileManager::update() {
  updateSystem();
  _updateBack();
  _updateProfiles();
  _updateGui();
  _updateAlpha();
}

void TProfileManager::_updateBack() {
  if (mainMenuScreen) mainMenuScreen->_updateFromOtherScreen();
}

void TProfileManager::_updateProfiles() {
  over = nullptr;
  TMouse* m = mouse.get();
  const int count = static_cast<int>(_profilesList.size());
  for (int i = startN; i < count && i < startN + kRows; ++i) {
    const int y = kRowY + kRowStep * (i - startN);
    if (m && m->inRect(kRowHitX, y, kRowHitW, kRowHitH)) over = _profilesList[static_cast<size_t>(i)];
  }
  if (over && m && m->leftPressed && dAlpha != 0) clicked = over;
  const int picked = clicked ? 1 : 0;
  setWidgetState(Gui, "RENAME", picked, picked);
  const int deletable = picked && count > 1 ? 1 : 0;
  setWidgetState(Gui, "DELETE", deletable, deletable);
}

void TProfileManager::draw() {
  _drawBack();
  _drawGui();
  _drawProfiles();
}

void TProfileManager::_drawBack() {
  if (mainMenuScreen) mainMenuScreen->draw();
  pf::resetDrawState();
  pf::setAlpha(alpha);
  pf::drawImage(img, 250, 200);
}

void TProfileManager::_drawRow(const TProfileData& entry, float y, int r, int g, int b) {
  drawOutlinedText(entry.name, kNameX, y, createRGB(0, 0, 0), createRGB(r, g, b), "CENTER");
}

void TProfileManager::_drawProfile_OVER(const TProfileData& entry, float y) { _drawRow(entry, y, 200, 200, 200); }

void TProfileManager::_drawProfile_OVER_AND_CLICKED(const TProfileData& entry, float y) {
  _drawRow(entry, y, 255, 0, 0);
}

void TProfileManager::_drawProfile_CLICKED(const TProfileData& entry, float y) { _drawRow(entry, y, 0, 255, 0); }

void TProfileManager::_drawProfile(const TProfileData& entry, float y) { _drawRow(entry, y, 255, 255, 255); }

void TProfileManager::_drawProfile_PICKED(const TProfileData& entry, float y) { _drawRow(entry, y, 255, 255, 0); }

void TProfileManager::_drawProfile_PICKED_AND_CLICKED(const TProfileData& entry, float y) {
  _drawRow(entry, y, 200, 200, 0);
}

void TProfileManager::_drawProfiles() {
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(alpha);
  setCurrentFont(ProfileFont);
  const int count = static_cast<int>(_profilesList.size());
  for (int i = startN; i < count && i < startN + kRows; ++i) {
    const TProfileDataPtr& entry = _profilesList[static_cast<size_t>(i)];
    const float y = static_cast<float>(kRowY + kRowStep * (i - startN));
    if (entry == _profile && entry == clicked) _drawProfile_PICKED_AND_CLICKED(*entry, y);
    else if (entry == _profile) _drawProfile_PICKED(*entry, y);
    else if (entry == over && entry == clicked) _drawProfile_OVER_AND_CLICKED(*entry, y);
    else if (entry == over) _drawProfile_OVER(*entry, y);
    else if (entry == clicked) _drawProfile_CLICKED(*entry, y);
    else _drawProfile(*entry, y);
  }
  pf::resetDrawState();
}

void TProfileManager::_controlGUI() {
  // After OK or CANCEL the list is settled: a button pressed while the screen fades out would
  // change it behind the player's back.
  if (dAlpha == 0) return;
  if (clickedIn(Gui, "NEW")) goNEW();
  if (clickedIn(Gui, "RENAME")) goRENAME();
  if (clickedIn(Gui, "DELETE")) goDELETE();
  if (clickedIn(Gui, "OK")) goOK();
  if (clickedIn(Gui, "CANCEL")) goCANCEL();
  if (clickedIn(Gui, "UP")) UP();
  if (clickedIn(Gui, "DOWN")) DOWN();
}

void TProfileManager::_controlKEYBOARD() {
  if (pf::keyHit(pf::VK_ESCAPE) > 0) goCANCEL();
}

void TProfileManager::UP() {
  const int before = startN;
  ++startN;
  if (static_cast<int>(_profilesList.size()) < before + kRows + 1) startN = before;
}

void TProfileManager::DOWN() { startN = std::max(0, startN - 1); }

void TProfileManager::goNEW() {
  const std::string name = askName(this, "", 0);
  if (name == "//") return;
  // The same name up to letter case would share the other player's folder and overwrite it.
  if (_nameTaken(_profilesList, name, nullptr)) {
    showMessage(popupTextTaken, this);
    return;
  }
  TProfileDataPtr entry = createProfileData(name, _freeID(name));
  _profilesList.push_back(entry);
  TProfile fresh;
  fresh.name = name;
  fresh.url = entry->url;
  fresh.save();
  getAktProfile();
}

void TProfileManager::goRENAME() {
  if (!clicked) return;
  const std::string name = askName(this, clicked->name, 1);
  if (name == "//") return;
  if (_nameTaken(_profilesList, name, clicked)) {
    showMessage(popupTextTaken, this);
    return;
  }
  // The folder, and with it the ID, stays: only the name shown and stored changes.
  clicked->name = name;
}

void TProfileManager::goDELETE() {
  if (!clicked) return;
  if (askYesNo(popupTextDelete, this) != 1) return;
  const TProfileDataPtr gone = clicked;
  _profilesList.erase(std::remove(_profilesList.begin(), _profilesList.end(), gone), _profilesList.end());
  if (gone == _profile) findAktProfile();
  clicked = nullptr;
}

void TProfileManager::goOK() {
  profiles = _profilesList;
  if (clicked) _profile = clicked;
  if (_profile) {
    if (!profile || profile->getMyID() != _profile->getMyID()) profile = _load(_profile);
    else profile->name = _profile->name;
  }
  save();
  dAlpha = 0;
  refreshMenuCaption();
}

void TProfileManager::goCANCEL() { dAlpha = 0; }

void TProfileManager::getAktProfile() {
  _profile = nullptr;
  if (!profile) return;
  const std::string id = profile->getMyID();
  for (const auto& entry : _profilesList)
    if (entry && entry->getMyID() == id) _profile = entry;
}

void TProfileManager::findAktProfile() { _profile = _profilesList.empty() ? nullptr : _profilesList.front(); }

#pragma once
// Game states that the picture tool and the benchmarks both set up from the shipped content.
#include <memory>
#include <string>

#include "tournament/TProfile.h"

// Points the profile files at a scratch folder for as long as it lives; nothing real is saved.
struct ScratchProfiles {
  std::string folder;
  ScratchProfiles();
  ~ScratchProfiles();
  ScratchProfiles(const ScratchProfiles&) = delete;
  ScratchProfiles& operator=(const ScratchProfiles&) = delete;
};

// The long names: when on, the scenes below use the widest team name and a player name of the
// greatest length (15 characters) in place of the names they are given, so that a picture shows
// the longest texts a player can meet.
bool& longNames();
inline constexpr const char* kLongPlayerName = "WOLFGANG MORROW";
// The name, or the long player name while the long names are on.
std::string playerName(const std::string& usual);
// The team name, or the widest of the shipped team names while the long names are on (the teams
// are loaded for it).
std::string teamName(const std::string& usual);

// Makes this the profile the game reads as the current one.
void useProfile(const TProfilePtr& profile);

// A new campaign of the shipped content for the team of that name, its first match set.
TProfilePtr startCampaign(const std::string& teamName, int seed, const std::string& playerName);

// The main menu's surroundings as the loading steps leave them: the window theme, the particles,
// no flashes, and a profile manager whose current player has that name. The menu itself is the
// caller's.
void menuScene(const std::string& playerName);

// A level file of the campaign, read; throws when it is not there, so a renamed level fails the
// picture that wanted it instead of drawing an empty table.
std::shared_ptr<TLevel> shippedLevel(const std::string& levelFile);

// The card game on that level file as match `meczID`, level `levelId`, at 2:1 between ITA and
// ESP: dealt, `pairs` pairs played two seconds apart, then `settleFrames` frames to let them land.
void levelInPlay(const std::string& levelFile, int meczID, int levelId, int pairs, int settleFrames);

// Plays the current match to its end with the player's goals and the opponent's; the location
// that follows.
std::string playMatch(TProfile& profile, int player, int opponent);

#pragma once
// A profile's files: "profile.dat" at the profile's url and, beside it, the level in progress
// "questlevel.lvl". The profile list decides where a profile lives (its url); everything here
// only follows that url.
#include <string>

#include "tournament/TProfile.h"
#include "tournament/TProfileData.h"

class TDaxFile;

// The folder of the profile's files: the folder part of its url; "" while it has no url.
std::string profileFolder(const TProfileData& profile);
// Its level in progress; "" while it has no url.
std::string questLevelPath(const TProfileData& profile);

// A new profile read from the entry's url (an empty path without an entry). A missing or broken
// file reads as empty: no name (the entry's name then stands), all numbers 0, no collected cards,
// no tournament. A level in progress that cannot be read starts again from its level file. A
// stored tournament that names a team or group that does not exist is left out,
// and so is its level in progress.
TProfilePtr loadProfile(const TProfileDataPtr& entry);
void loadProfileStandards(TProfile& profile, TDaxFile& file);
// false when a stored level in progress could not be read as a level.
bool loadProfileLevel(TProfile& profile, TDaxFile& file);
void loadProfileWildCards(TProfile& profile, TDaxFile& file);
void loadProfileWorldCup(TProfile& profile, TDaxFile& file);

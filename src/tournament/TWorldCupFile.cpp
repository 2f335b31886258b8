// The tournament's part of the profile file.
#include <string>

#include "datafile/TDaxFile.h"
#include "platform/Trace.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfile.h"
#include "tournament/TWorldCup.h"
#include "tournament/TournamentRecords.h"

void TWorldCup::_saveStandard(TDaxFile& file) {
  setWholeValue(file, "Profile::worldCup::poziom", poziom);
  setWholeValue(file, "Profile::worldCup::faza", faza);
}

void TWorldCup::_saveGroups(TDaxFile& file) {
  // getProfileGroupI counts from 0 and gives -1 for none, so the stored number is 1 to 8, or 0 for
  // no group.
  setWholeValue(file, "Profile::worldCup::grupy::grupaGracza", getProfileGroupI() + 1);
  for (int g = 1; g <= 8; ++g)
    if (grupa[static_cast<size_t>(g - 1)]) grupa[static_cast<size_t>(g - 1)]->save(file, g);
}

void TWorldCup::_saveLevels(TDaxFile& file) {
  if (faza != 1) return;
  setWholeValue(file, "Profile::worldCup::cup::lvls", static_cast<int>(poziomy.size()));
  // Counts only the rounds written, so a null round leaves no gap in the numbering.
  int k = 0;
  for (const auto& round : poziomy)
    if (round) round->save(file, ++k);
}

void TWorldCup::save(TDaxFile& file) {
  _saveStandard(file);
  _saveGroups(file);
  _saveLevels(file);
}

void TWorldCup::_loadStandard(TDaxFile& file) {
  poziom = wholeValue(file, "Profile::worldCup::poziom");
  faza = wholeValue(file, "Profile::worldCup::faza");
  teams = cloneList(teamsList);
  mecze = cloneList(levelManager ? levelManager->mecze : TMeczList());
}

bool TWorldCup::_loadGroups(TDaxFile& file) {
  bool ok = true;
  for (int g = 1; g <= 8; ++g) {
    auto group = std::make_shared<TGrupa>();
    // Load stands first in the && so that each group is read even after one has failed.
    ok = group->Load(file, g) && ok;
    grupa[static_cast<size_t>(g - 1)] = group;
  }
  const int player = wholeValue(file, "profile::worldCup::grupy::grupaGracza");
  // Checked before use, since the number minus 1 indexes an array of eight.
  if (player < 1 || player > 8) {
    pf::trace("PROFILE : the player's group " + std::to_string(player) + " is not one of groups 1 to 8");
    grupaGracza = nullptr;
    return false;
  }
  grupaGracza = grupa[static_cast<size_t>(player - 1)];
  return ok;
}

bool TWorldCup::_loadPoziomy(TDaxFile& file) {
  // The file holds the rounds in the knockout phase only; before it they are the empty rounds
  // that a new tournament has, so a reloaded tournament goes on as the saved one would.
  if (faza != 1) {
    stworzPoziomy();
    return true;
  }
  poziomy = TPoziomList();
  bool ok = true;
  for (int k = 1; k <= 4; ++k) {
    auto round = std::make_shared<TPoziom>();
    // As with the groups, a failed round still goes into the list, so all four are there whatever
    // the result.
    ok = round->Load(file, k, kRoundMatches[k - 1]) && ok;
    poziomy.push_back(round);
  }
  return ok;
}

void TWorldCup::_loadProfileData(TDaxFile&, TProfile&) {}

// _loadStandard must run first, because _loadPoziomy asks faza whether there are rounds to read.
// Both results are kept in variables so that the rounds are read or built even when the groups
// failed; the caller gets false if either did.
bool TWorldCup::loadWC(TDaxFile& file, TProfile& profile) {
  _loadStandard(file);
  const bool groups = _loadGroups(file);
  const bool rounds = _loadPoziomy(file);
  _loadProfileData(file, profile);
  return groups && rounds;
}

#include "tournament/TGrupa.h"

#include <algorithm>
#include <vector>

#include "datafile/TDaxFile.h"
#include "game/CardMath.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "tournament/TProfile.h"
#include "tournament/TournamentRecords.h"

namespace {

// Slots of the two sides of each match, in playing order.
constexpr int kMatchSlots[6][2] = {{0, 1}, {2, 3}, {0, 2}, {3, 1}, {1, 2}, {0, 3}};

}  // namespace

std::string groupKey(int g) { return "Profile::worldCup::grupy::grupa" + std::to_string(g) + "::"; }

int TGrupa::sortFunction(const TTeam& a, const TTeam& b) {
  // With 7 points for a and 4 for b the result is -3, so a comes first. Subtracting as doubles
  // avoids integer overflow.
  return wholePart(static_cast<double>(b.punkty) - static_cast<double>(a.punkty));
}

void TGrupa::posortuj() {
  std::vector<TTeamPtr> order(team.begin(), team.end());
  // Stable, so teams level on points keep the order of the last table; empty slots go last.
  std::stable_sort(order.begin(), order.end(), [](const TTeamPtr& a, const TTeamPtr& b) {
    // Two empty slots must compare as equal, which gives false here; the sort needs a strict
    // order.
    if (!a || !b) return a && !b;
    return sortFunction(*a, *b) < 0;
  });
  std::copy(order.begin(), order.end(), team.begin());
}

void TGrupa::save(TDaxFile& file, int g) {
  const std::string key = groupKey(g);
  file.setString(key + "nazwa", pf::trimText(nazwa), 0);
  for (int t = 1; t <= 4; ++t) {
    const std::string teamKey = "profile::worldCup::grupy::grupa" + std::to_string(g) + "::team" + std::to_string(t) + "::";
    if (team[t - 1]) {
      saveTeamRecord(*team[t - 1], file, teamKey);
    } else {
      // An empty slot is still written, so the teams after it keep their numbers.
      setWholeValue(file, teamKey + "id", 0);
    }
  }
  int m = 0;
  for (const auto& match : mecze)
    if (match) saveMatchRecord(*match, file, key + "mecz" + std::to_string(++m) + "::");
}

bool TGrupa::Load(TDaxFile& file, int g) {
  const std::string key = groupKey(g);
  nazwa = file.getString(key + "nazwa", 0);
  // A failure is only noted and reading goes on, so one load traces every bad team and match.
  bool ok = true;
  for (int t = 1; t <= 4; ++t) {
    const std::string teamKey = key + "team" + std::to_string(t) + "::";
    const int id = wholeValue(file, teamKey + "id");
    team[t - 1] = getTeam(id);
    if (!team[t - 1]) {
      pf::trace("PROFILE : group " + std::to_string(g) + " names team " + std::to_string(id) + ", which does not exist");
      ok = false;
      continue;
    }
    loadTeamRecord(*team[t - 1], file, teamKey);
  }
  mecze = TMeczList();
  for (int m = 1; m <= 6; ++m) {
    const std::string matchKey = key + "mecz" + std::to_string(m) + "::";
    // The player's matches take the levels of their templates; the rest have none.
    const int id = wholeValue(file, matchKey + "id");
    // Id 0 marks a match without a template; the stored record is then read into the match in
    // either case.
    TMeczPtr match = id ? matchFromTemplate(id) : std::make_shared<TMecz>();
    if (!loadMatchRecord(*match, file, matchKey)) {
      pf::trace("PROFILE : match " + std::to_string(m) + " of group " + std::to_string(g) + " names a team that does not exist");
      ok = false;
    }
    // Added even after a failed read, so the list has six entries whatever the result.
    mecze.push_back(match);
  }
  return ok;
}

int TGrupa::playersGroup() {
  const TTeamPtr player = currentProfileTeam();
  if (!player) return 0;
  return std::find(team.begin(), team.end(), player) != team.end() ? 1 : 0;
}

void TGrupa::prepareTeamsData() {}

void TGrupa::prepareMetches(TMeczList& templates) {
  mecze = TMeczList();
  // Slot 0 plays in the first, third and sixth match, so a player there takes the first three
  // templates in that order.
  for (const auto& slots : kMatchSlots) mecze.push_back(createMecz(team[slots[0]], team[slots[1]], templates));
}

TMeczPtr TGrupa::createMecz(const TTeamPtr& sideA, const TTeamPtr& sideB, TMeczList& templates) {
  auto match = std::make_shared<TMecz>();
  match->sideA = sideA;
  match->sideB = sideB;
  match->fake = 1;
  const TTeamPtr player = currentProfileTeam();
  if (player && (sideA == player || sideB == player)) {
    match->fake = 0;
    if (!templates.empty() && templates.front()) {
      match->id = templates.front()->id;
      match->levels = cloneList(templates.front()->levels);
    }
    if (!templates.empty()) templates.erase(templates.begin());
  }
  return match;
}

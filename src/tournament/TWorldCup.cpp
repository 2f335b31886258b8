#include "tournament/TWorldCup.h"

#include <algorithm>
#include <limits>

#include "datafile/TTxtFile.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfile.h"
#include "tournament/TournamentRecords.h"

namespace {

constexpr int kGroups = 8;
constexpr int kPoolIds = 32;
constexpr int kGroupMatches = 3;
// Two equal rolls are drawn again; teams of equal strength under missing constants would roll
// equal for ever, so after this many ties the chance passes without a goal.
constexpr int kMaxRerolls = 100;
// Matches of rounds 1 to 4 and the template each computer match of the round plays.
constexpr int kRoundTemplate[4] = {4, 5, 5, 5};

bool hasSide(const TMecz& match, const TTeamPtr& team) {
  return team && (match.sideA == team || match.sideB == team);
}

// Bounds of a roll, held in the int range whatever the teams file says.
int clampedProduct(int a, int b) {
  const long long p = static_cast<long long>(a) * b;
  return static_cast<int>(std::clamp<long long>(p, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

// The lower bound of a team's roll for one chance.
int rollFloor(const TTeam& team) { return pf::randInt(clampedProduct(team.bramkiMin, minGoalScore), maxGoalScore); }

// The pool of the draw: every team with an id of 32 or less but the player's.
TTeamList drawPool(const TTeamPtr& player) {
  TTeamList pool = createTeamsPool(teamsList);
  // Compared by id, so the player's team is taken out even if the profile holds another object for
  // it.
  if (player) std::erase_if(pool, [&](const TTeamPtr& t) { return t->id == player->id; });
  return pool;
}

// r must be 1 to 4, as it indexes both round tables at r - 1. fake marks each match as a computer
// match until _updatePoziom puts the player's own match in its place.
TPoziomPtr emptyRound(int r) {
  auto round = std::make_shared<TPoziom>();
  round->id = r;
  for (int k = 0; k < kRoundMatches[r - 1]; ++k) {
    TMeczPtr match = matchFromTemplate(kRoundTemplate[r - 1]);
    match->fake = 1;
    round->mecze.push_back(match);
  }
  return round;
}

}  // namespace

TTeamList createTeamsPool(const TTeamList& list) {
  TTeamList pool;
  for (const auto& team : list)
    if (team && team->id <= kPoolIds) pool.push_back(team);
  return pool;
}

TTeamPtr pickRandomTeam(TTeamList& list) {
  if (list.empty()) return nullptr;
  const int i = pf::randInt(0, static_cast<int>(list.size()) - 1);
  TTeamPtr team = list[static_cast<size_t>(i)];
  list.erase(list.begin() + i);
  return team;
}

// Eight groups of four have 32 places and the player takes one, so 31 other teams are needed. Only
// the first failed check is reported; on success why is set to an empty text.
bool canDrawWorldCup(const TTeamPtr& playerTeam, std::string* why) {
  std::string reason;
  const size_t pool = drawPool(playerTeam).size();
  const size_t templates = levelManager ? levelManager->mecze.size() : 0;
  if (!playerTeam) {
    reason = "no team has been chosen";
  } else if (pool < kGroups * 4 - 1) {
    reason = "the teams file holds " + std::to_string(pool) + " teams to draw besides yours, and " +
             std::to_string(kGroups * 4 - 1) + " are needed";
  } else if (templates < kGroupMatches) {
    reason = "the match list holds " + std::to_string(templates) + " matches, and the group phase needs " +
             std::to_string(kGroupMatches);
  }
  if (why) *why = reason;
  return reason.empty();
}

TGrupaPtr createGroup(int i, int g, TTeamList& pool, TMeczList& templates) {
  auto group = std::make_shared<TGrupa>();
  group->nazwa = getTxtLine(loadTxtFile("txt/grupy.txt"), i);
  if (i == g) group->team[0] = currentProfileTeam();
  for (auto& slot : group->team)
    if (!slot) slot = pickRandomTeam(pool);
  group->prepareMetches(templates);
  group->prepareTeamsData();
  return group;
}

TWorldCupPtr createWorldCup() {
  auto cup = std::make_shared<TWorldCup>();
  cup->stworzGrupy();
  cup->stworzPoziomy();
  return cup;
}

// Up to four chances, each worth at most one goal, go to the side with the higher sum of goalScore
// and roll. With bramkiMin 2, minGoalScore 3 and maxGoalScore 10 the floor is drawn from 6 to 10;
// a floor of 8 and a roll of 9 give a team of goalScore 5 a total of 14, which beats 12 and
// scores.
void simulateMatch(TMecz& mecz) {
  // Set even when a side is missing, so that match is not tried again.
  mecz.roztrzygniety = 1;
  if (!mecz.sideA || !mecz.sideB) return;
  const int chances = pf::randInt(0, 4);
  for (int chance = 0; chance < chances; ++chance) {
    for (int tries = 0; tries < kMaxRerolls; ++tries) {
      const int lowA = rollFloor(*mecz.sideA);
      const int lowB = rollFloor(*mecz.sideB);
      const long long rollA = static_cast<long long>(mecz.sideA->goalScore) + pf::randInt(lowA, maxGoalScore);
      const long long rollB = static_cast<long long>(mecz.sideB->goalScore) + pf::randInt(lowB, maxGoalScore);
      if (rollA == rollB) continue;
      if (rollA > rollB) {
        ++mecz.wynik1;
      } else {
        ++mecz.wynik2;
      }
      break;
    }
  }
}

int TWorldCup::getProfileGroupI() {
  // Without the null check, a cup with no player's group would match the first empty slot.
  for (int i = 0; i < kGroups; ++i)
    if (grupa[static_cast<size_t>(i)] && grupa[static_cast<size_t>(i)] == grupaGracza) return i;
  return -1;
}

void TWorldCup::sortujGrupy() {
  if (faza != 0) return;
  for (const auto& group : grupa)
    if (group) group->posortuj();
}

void TWorldCup::stworzGrupy() {
  const int g = pf::randInt(0, 7) + 1;
  teams = drawPool(currentProfileTeam());
  mecze = cloneList(levelManager ? levelManager->mecze : TMeczList());
  for (int i = 1; i <= kGroups; ++i) {
    TGrupaPtr group = createGroup(i, g, teams, mecze);
    grupa[static_cast<size_t>(i - 1)] = group;
    if (group->playersGroup() == 1) grupaGracza = group;
  }
}

void TWorldCup::stworzPoziom1() { poziomy.push_back(emptyRound(1)); }
void TWorldCup::stworzPoziom2() { poziomy.push_back(emptyRound(2)); }
void TWorldCup::stworzPoziom3() { poziomy.push_back(emptyRound(3)); }
void TWorldCup::stworzPoziom4() { poziomy.push_back(emptyRound(4)); }

void TWorldCup::stworzPoziomy() {
  // Starting from an empty list matters because each call below appends, and createFazaPucharowa
  // runs this again on a cup that already has its rounds.
  poziomy = TPoziomList();
  stworzPoziom1();
  stworzPoziom2();
  stworzPoziom3();
  stworzPoziom4();
}

// fake 0 marks the player's own matches. The phase decides where they are looked for, so a group
// match can no longer be found by id once faza is 1; a faza other than 0 or 1 gives an empty list.
TMeczList TWorldCup::createMetchesList() {
  TMeczList list;
  auto addPlayers = [&list](const TMeczList& matches) {
    for (const auto& match : matches)
      if (match && match->fake == 0) list.push_back(match);
  };
  if (faza == 0) {
    for (const auto& group : grupa)
      if (group) addPlayers(group->mecze);
  } else if (faza == 1) {
    for (const auto& round : poziomy)
      if (round) addPlayers(round->mecze);
  }
  return list;
}

TMeczPtr TWorldCup::getMecz(int id) {
  const TMeczList list = createMetchesList();
  pf::trace("MECZE : " + std::to_string(list.size()));
  for (const auto& match : list) {
    pf::trace("MECZ : " + std::to_string(match->id));
    if (match->id == id) return match;
  }
  return nullptr;
}

TMeczPtr TWorldCup::getPlayerMecz2(int id, const TProfile& profile) {
  for (const auto& match : createMetchesList()) {
    pf::trace("MECZ GRACZA : " + std::to_string(id) + " : " + std::to_string(match->id));
    if (match->id == id && hasSide(*match, profile.team)) return match;
  }
  return nullptr;
}

TMeczPtr TWorldCup::getPlayerMecz(int id) {
  const TProfilePtr profile = currentProfile();
  return profile ? getPlayerMecz2(id, *profile) : nullptr;
}

TPoziomPtr TWorldCup::getPoziom(int r) {
  pf::trace("POZIOMY : " + std::to_string(poziomy.size()));
  for (const auto& round : poziomy) {
    if (!round) continue;
    pf::trace("SZUKANY : " + std::to_string(round->id));
    pf::trace("  N : " + std::to_string(r));
    if (round->id == r) {
      pf::trace("FOUND");
      return round;
    }
  }
  return nullptr;
}

int TWorldCup::liczbaMeczyGrupowych() {
  if (!grupaGracza) return 0;
  return static_cast<int>(std::count_if(grupaGracza->mecze.begin(), grupaGracza->mecze.end(),
                                        [](const TMeczPtr& m) { return m && m->fake == 0; }));
}

std::string TWorldCup::nextMecz(TProfile& profile) {
  if (faza == 0) return nextMeczFazaGrupowa(profile);
  if (faza == 1) return nextMeczFazaPucharowa(profile);
  return "";
}

// Adds to running totals, so it must be called just once for each match. bramki1 collects goals
// scored and bramki2 goals conceded: a 3:1 adds 3 and 1 to side A, 1 and 3 to side B, and three
// points to A.
void TWorldCup::updateMeczData(TMecz& m) {
  if (!m.sideA || !m.sideB) return;
  TTeam& a = *m.sideA;
  TTeam& b = *m.sideB;
  a.bramki1 += m.wynik1;
  b.bramki1 += m.wynik2;
  a.bramki2 += m.wynik2;
  b.bramki2 += m.wynik1;
  ++a.mecze;
  ++b.mecze;
  if (m.wynik1 > m.wynik2) {
    ++a.zwyciestwa;
    ++b.porazki;
    a.punkty += 3;
  } else if (m.wynik1 < m.wynik2) {
    ++b.zwyciestwa;
    ++a.porazki;
    b.punkty += 3;
  } else {
    ++a.remisy;
    ++b.remisy;
    a.punkty += 1;
    b.punkty += 1;
  }
}

// Positions count from 1 and include null entries and the player's matches. A stopAt of 3 covers
// positions 1 and 2, while 0 is never reached and so plays the whole group.
void TWorldCup::_simulateUndecided(TGrupa& group, int stopAt) {
  int position = 1;
  for (const auto& match : group.mecze) {
    if (position == stopAt) break;
    if (match && match->roztrzygniety == 0 && match->fake == 1) {
      simulateMatch(*match);
      updateMeczData(*match);
    }
    ++position;
  }
}

// A match that is not in the group gives the position after the last one, so the whole group is
// played. Without a player's group the answer is 1, which leaves the other groups untouched.
int TWorldCup::updatemeczeFikcyjne(TProfile& profile) {
  if (!grupaGracza) return 1;
  int position = 1;
  for (const auto& match : grupaGracza->mecze) {
    if (match == profile.mecz) break;
    ++position;
  }
  _simulateUndecided(*grupaGracza, position);
  return position;
}

void TWorldCup::updatemeczeFikcyjneInnychGrup(int position) {
  for (const auto& group : grupa)
    if (group && group != grupaGracza) _simulateUndecided(*group, position);
}

std::string TWorldCup::nextMeczFazaGrupowa(TProfile& profile) {
  profile.meczLM = levelManager ? levelManager->getMecz(profile.meczID) : nullptr;
  profile.mecz = getMecz(profile.meczID);
  ++profile.levelId;
  // levelId already names the level to play next: with three levels, the step from 3 to 4 ends the
  // match. No template means no levels, so the match is over at once.
  const int levels = profile.meczLM ? static_cast<int>(profile.meczLM->levels.size()) : 0;
  if (profile.levelId <= levels) return "MAIN-GAME";

  if (profile.mecz) {
    updateMeczData(*profile.mecz);
    profile.mecz->roztrzygniety = 1;
  }
  ++profile.meczID;
  if (profile.meczID > liczbaMeczyGrupowych()) {
    // Match day 3 of the other groups, so every team has played three matches.
    for (const auto& group : grupa)
      if (group) _simulateUndecided(*group, 0);
    return startFazaPucharowa(profile);
  }
  profile.meczLM = levelManager ? levelManager->getMecz(profile.meczID) : nullptr;
  profile.mecz = getMecz(profile.meczID);
  profile.levelId = 1;
  // profile.mecz must already be the next match, since the inner call looks for its position; the
  // outer call then brings the other groups up to the same position.
  updatemeczeFikcyjneInnychGrup(updatemeczeFikcyjne(profile));
  return "TABELE";
}

TTeamPtr TWorldCup::getZwyciezca1Grupy(int index) {
  if (index < 0 || index >= kGroups || !grupa[static_cast<size_t>(index)]) return nullptr;
  const TTeamList through = getDruzynyWyszlyZGrupy2(*grupa[static_cast<size_t>(index)]);
  return through.empty() ? nullptr : through[0];
}

TTeamPtr TWorldCup::getZwyciezca2Grupy(int index) {
  if (index < 0 || index >= kGroups || !grupa[static_cast<size_t>(index)]) return nullptr;
  const TTeamList through = getDruzynyWyszlyZGrupy2(*grupa[static_cast<size_t>(index)]);
  return through.size() < 2 ? nullptr : through[1];
}

std::string TWorldCup::startFazaPucharowa(TProfile& profile) {
  // Set before the rounds are filled, because createMetchesList looks into them only when faza is
  // 1. It stays 1 after a loss too, so a further nextMecz takes the knockout path.
  faza = 1;
  if (graczWyszedlZgrupy() == 1) return createFazaPucharowa(profile);
  pf::messageBox("NIE WYSZEDLES Z GRUPY");
  return "LOSE-THE-WHOLE-GAME";
}

int TWorldCup::graczWyszedlZgrupy() {
  const TTeamPtr player = currentProfileTeam();
  if (!grupaGracza || !player) return 0;
  const TTeamList through = getDruzynyWyszlyZGrupy2(*grupaGracza);
  return std::find(through.begin(), through.end(), player) != through.end() ? 1 : 0;
}

TTeamList TWorldCup::getDruzynyWyszlyZGrupy(const TGrupa& group) { return getDruzynyWyszlyZGrupy2(group); }

// Two passes over a copy, each taking the team with the highest punkty. The comparison is strict,
// so on equal points the earlier slot goes first: 4, 6, 6, 1 gives slot 1, then slot 2. Starting
// at -1 lets a team with no points be picked.
TTeamList TWorldCup::getDruzynyWyszlyZGrupy2(const TGrupa& group) {
  TTeamList left;
  for (const auto& team : group.team)
    if (team) left.push_back(team);
  TTeamList through;
  for (int pick = 0; pick < 2 && !left.empty(); ++pick) {
    size_t best = 0;
    float bestPoints = -1;
    for (size_t i = 0; i < left.size(); ++i)
      if (left[i]->punkty > bestPoints) {
        bestPoints = left[i]->punkty;
        best = i;
      }
    through.push_back(left[best]);
    left.erase(left.begin() + static_cast<long>(best));
  }
  return through;
}

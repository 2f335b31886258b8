// The knockout phase of the world cup: four rounds filled from the groups and then from the
// winners of the round before, the player's match of each round, the shoot-out of a level match
// and the computer matches played out once the player has won the round.
#include <string>

#include "frame/globals.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "tournament/TProfile.h"
#include "tournament/TWorldCup.h"
#include "tournament/TournamentRecords.h"

std::function<std::string()>& penaltyShootOut = keptForever<std::function<std::string()>>();

namespace {

// The player's knockout matches have meczID 4 to 7, one per round, so round 1 is match 4 and the
// final is match 7.
constexpr int kFinalMatchId = 7;

std::string nameOf(const TTeamPtr& team) { return team ? team->name : ""; }

void setScore(TMecz& match, int a, int b) {
  match.wynik1 = a;
  match.wynik2 = b;
  match.roztrzygniety = 1;
}

}  // namespace

// levelId is raised first, so it names the level to play next; past the last level the score
// decides. The final is recognised by its id: from 7 the next would be 8, above kFinalMatchId,
// while from 6 it is 7 and another round follows.
std::string TWorldCup::nextMeczFazaPucharowa(TProfile& profile) {
  profile.mecz = getPlayerMecz(profile.meczID);
  if (!profile.mecz) {
    // A campaign that ended in the group phase has no knockout match to go on with.
    pf::trace("PUCHAR : no match " + std::to_string(profile.meczID) + " of the player");
    return "MAIN-MENU";
  }
  ++profile.levelId;
  if (profile.levelId <= static_cast<int>(profile.mecz->levels.size())) return "MAIN-GAME";
  if (profile.mecz->wynikGracza() > profile.mecz->wynikWroga()) {
    if (profile.meczID + 1 > kFinalMatchId) return pucharCalyWygrany(profile);
    return pucharMeczWygrany(profile);
  }
  if (profile.mecz->wynik1 == profile.mecz->wynik2) return pucharRemis(profile);
  return pucharLose(profile);
}

// Starts as a loss, so only a WIN from the shoot-out, in upper or lower case, takes the player on.
// The score itself stays level, and getZwyciezcaPoziomu later resolves it in favour of the
// player's team.
std::string TWorldCup::pucharRemis(TProfile& profile) {
  std::string result = "LOSE";
  if (penaltyShootOut) {
    result = penaltyShootOut();
  } else {
    pf::trace("PUCHAR : no penalty shoot-out to decide the match");
  }
  if (!pf::equalsNoCase(result, "WIN")) return pucharLose(profile);
  if (profile.meczID + 1 > kFinalMatchId) return pucharCalyWygrany(profile);
  return pucharMeczWygrany(profile);
}

std::string TWorldCup::pucharCalyWygrany(TProfile&) { return "WIN-ALL"; }

std::string TWorldCup::pucharLose(TProfile&) { return "FAZA-PUCHAROWA-LOSE"; }

// The order matters: wylosujMecze works on round poziom and must finish it before poziom moves on,
// and the next round can be filled only once those scores exist. The lookup at the end needs both
// the new meczID and the filled round.
std::string TWorldCup::pucharMeczWygrany(TProfile& profile) {
  wylosujMecze();
  ++profile.meczID;
  ++poziom;
  updateMeczeFazyPucharowej();
  profile.mecz = getPlayerMecz(profile.meczID);
  profile.levelId = 1;
  return "TABELE";
}

void TWorldCup::wylosujMecze() {
  const TPoziomPtr round = getPoziom(poziom);
  if (!round) return;
  for (const auto& match : round->mecze) {
    // The player's match has its real score by now and must not be overwritten.
    if (!match || match->fake == 0) continue;
    match->wynik1 = pf::randInt(1, 4);
    match->wynik2 = pf::randInt(1, 4);
    if (!match->sideA || !match->sideB) continue;
    if (match->wynik1 > match->wynik2) {
      // These points go into the same punkty that ranks the groups, so round 1 must be filled
      // before they are added.
      match->sideA->punkty += 3;
    } else if (match->wynik2 > match->wynik1) {
      match->sideB->punkty += 3;
    } else {
      match->sideA->punkty += 1;
      match->sideB->punkty += 1;
    }
  }
}

// Expects faza to be 1 already, otherwise getPlayerMecz would search the groups. poziom is set
// before the filling because it selects the round to fill.
std::string TWorldCup::createFazaPucharowa(TProfile& profile) {
  poziom = 1;
  profile.levelId = 0;
  profile.meczID = 4;
  stworzPoziomy();
  updateMeczeFazyPucharowej();
  profile.mecz = getPlayerMecz(4);
  profile.levelId = 1;
  printPoziom(1);
  return "FAZA-PUCHAROWA-START";
}

void TWorldCup::printPoziom(int r) {
  const TPoziomPtr round = getPoziom(r);
  if (!round) return;
  for (const auto& match : round->mecze)
    if (match) pf::trace("MECZ : " + nameOf(match->sideA) + " vs " + nameOf(match->sideB));
}

TMeczPtr TWorldCup::getMeczFromPoziom(int r, int k) {
  const TPoziomPtr round = getPoziom(r);
  if (!round || k < 0 || k >= static_cast<int>(round->mecze.size())) return nullptr;
  return round->mecze[static_cast<size_t>(k)];
}

TTeamPtr TWorldCup::getZwyciezcaPoziomu(int r, int k) {
  const TPoziomPtr round = getPoziom(r);
  if (!round || k < 1 || k > static_cast<int>(round->mecze.size())) return nullptr;
  const TMeczPtr& match = round->mecze[static_cast<size_t>(k - 1)];
  if (!match) return nullptr;
  if (match->wynik1 > match->wynik2) return match->sideA;
  if (match->wynik2 > match->wynik1) return match->sideB;
  // Level: the player went on only by winning the shoot-out.
  const TTeamPtr player = currentProfileTeam();
  if (player && (match->sideA == player || match->sideB == player)) return player;
  return match->sideB;
}

void TWorldCup::_updatePoziom(int r) {
  const TPoziomPtr round = getPoziom(r);
  if (!round) return;
  const TTeamPtr player = currentProfileTeam();
  TMeczList filled;
  for (size_t i = 0; i < round->mecze.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    TMeczPtr match = round->mecze[i] ? round->mecze[i] : std::make_shared<TMecz>();
    match->sideA = r == 1 ? getZwyciezca1Grupy(k - 1) : getZwyciezcaPoziomu(r - 1, 2 * k - 1);
    match->sideB = r == 1 ? getZwyciezca2Grupy(k - 1) : getZwyciezcaPoziomu(r - 1, 2 * k);
    if (match->sideB && match->sideB == player) match->swapSides();
    if (player && (match->sideA == player || match->sideB == player)) {
      TMeczPtr own = matchFromTemplate(r + 3);
      own->fake = 0;
      own->sideA = match->sideA;
      own->sideB = match->sideB;
      match = own;
      meczGracza = own;
    }
    filled.push_back(match);
    if (r == 2) {
      if (i == 0) pf::trace("---------------------------------");
      pf::trace("SIDE A :" + nameOf(match->sideA) + "  SIDE B :" + nameOf(match->sideB));
    }
  }
  round->mecze = filled;
  if (r >= 2)
    if (const TProfilePtr profile = currentProfile()) profile->mecz = meczGracza;
}

void TWorldCup::updatePoziom1() { _updatePoziom(1); }
void TWorldCup::updatePoziom2() { _updatePoziom(2); }
void TWorldCup::updatePoziom3() { _updatePoziom(3); }
void TWorldCup::updatePoziom4() { _updatePoziom(4); }

void TWorldCup::updateMeczeFazyPucharowej() {
  switch (poziom) {
    case 1: updatePoziom1(); break;
    case 2: updatePoziom2(); break;
    case 3: updatePoziom3(); break;
    case 4: updatePoziom4(); break;
    default: break;
  }
}

void TWorldCup::goToPucharowa() {
  for (const auto& group : grupa)
    if (group)
      for (const auto& match : group->mecze)
        if (match) setScore(*match, 4, 2);
  faza = 1;
  if (const TProfilePtr profile = currentProfile()) createFazaPucharowa(*profile);
  for (int r = 1; r <= 4; ++r) {
    if (const TPoziomPtr round = getPoziom(r))
      for (const auto& match : round->mecze)
        if (match) setScore(*match, 4, 2);
    poziom = r;
    // Filling round r takes the winners of round r - 1, so the rounds have to go upwards, each
    // scored before the next is filled.
    updateMeczeFazyPucharowej();
  }
  poziom = 4;
}

// The campaign steps that the game flow takes on the current profile.
#include <string>

#include "frame/globals.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "tournament/ProfileFile.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfile.h"
#include "tournament/TWorldCup.h"

namespace {

bool endsTheCampaign(const std::string& location) {
  return location == "WIN-ALL" || location == "LOSE-THE-WHOLE-GAME" || location == "FAZA-PUCHAROWA-LOSE";
}

// Hands the level and its match to the card game.
void playLevel(TProfile& profile) {
  if (mainGame) mainGame->setLevel(profile.questLevel, profile.mecz);
}

}  // namespace

std::shared_ptr<TLevel> prepareCampaignLevel(TProfile& profile) {
  if (!profile.mecz) return nullptr;
  std::shared_ptr<TLevel> level = profile.mecz->loadActLevel(profile.levelId);
  if (!level) return nullptr;
  const TTeamPtr& opponent = profile.mecz->sideA == profile.team ? profile.mecz->sideB : profile.mecz->sideA;
  level->prepareAtStart(opponent.get());
  return level;
}

void TProfile::QUEST_startNew() {
  TTeamPtr player = chosenTeam ? chosenTeam : team;
  chosenTeam = nullptr;
  const TTeamList before = teamsList;
  loadTeams();
  // Teams are looked up in one complete list, so the player's team is that list's team of its id.
  if (player)
    if (TTeamPtr listed = getTeam(player->id)) player = listed;
  std::string why;
  if (!canDrawWorldCup(player, &why)) {
    // The campaign in progress goes on as it was, with the teams it was drawn from.
    teamsList = before;
    pf::messageBox("A new world cup cannot start: " + why + ".");
    return;
  }
  team = player;
  // The old campaign's level is not part of the new one.
  questLevel = nullptr;
  levelId = 0;
  meczID = 1;
  CReshuffle = CRetry = CUndo = CRestore = 1;
  for (const auto& listed : teamsList) listed->reset();
  worldCup = createWorldCup();
  team->reset();
  meczLM = levelManager ? levelManager->getMecz(1) : nullptr;
  mecz = worldCup->getMecz(1);
}

std::string TProfile::setNextLevel() {
  if (!worldCup) {
    pf::trace("PROFILE : no world cup to go on with");
    return "MAIN-MENU";
  }
  const std::string result = worldCup->nextMecz(*this);
  if (endsTheCampaign(result)) {
    // Saved with this step, so that a restart cannot play the finished level again.
    questLevel = nullptr;
    return result;
  }
  std::shared_ptr<TLevel> level = prepareCampaignLevel(*this);
  if (!level) {
    pf::trace("PROFILE : match " + std::to_string(meczID) + " has no level " + std::to_string(levelId));
    // The card game comes next on these; without a level it would replay the one just won.
    return result == "MAIN-GAME" || result == "TABELE" ? "MAIN-MENU" : result;
  }
  questLevel = level;
  playLevel(*this);
  return result;
}

void TProfile::QUEST_RestartLevel() {
  std::shared_ptr<TLevel> level = prepareCampaignLevel(*this);
  if (!level) {
    pf::trace("PROFILE : match " + std::to_string(meczID) + " has no level " + std::to_string(levelId) + " to restart");
    return;
  }
  questLevel = level;
  playLevel(*this);
}

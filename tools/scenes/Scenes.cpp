#include "Scenes.h"

#include <cstdlib>
#include <memory>

#include "frame/Paths.h"
#include "game/TCardData.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "tournament/TLevelManager.h"
#include "tournament/TMecz.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

namespace {

TProfilePtr& sceneProfile() {
  static auto* profile = new TProfilePtr();
  return *profile;
}

}  // namespace

ScratchProfiles::ScratchProfiles() {
  char pattern[] = "/tmp/pitchdeal-scene-XXXXXX";
  if (const char* made = mkdtemp(pattern)) folder = made;
  profilesFolder = folder + "/Profiles/";
  profilesFile = profilesFolder + "profiles.dat";
}

ScratchProfiles::~ScratchProfiles() {
  if (!folder.empty()) pf::deleteDirTree(folder);
}

void useProfile(const TProfilePtr& profile) {
  sceneProfile() = profile;
  setCurrentProfileSource([] { return sceneProfile(); });
}

TProfilePtr startCampaign(const std::string& teamName, int seed, const std::string& playerName) {
  loadCardsData();
  loadTeams();
  levelManager = std::make_shared<TLevelManager>();
  levelManager->setup();
  auto profile = std::make_shared<TProfile>();
  profile->name = playerName;
  for (const auto& team : teamsList)
    if (team->name == teamName) profile->team = team;
  useProfile(profile);
  pf::seedRandom(seed);
  profile->QUEST_startNew();
  profile->setNextLevel();
  return profile;
}

std::string playMatch(TProfile& profile, int player, int opponent) {
  for (;;) {
    const TMeczPtr match = profile.mecz;
    if (!match) return "";
    const bool sideA = match->sideA == profile.team;
    match->wynik1 = sideA ? player : opponent;
    match->wynik2 = sideA ? opponent : player;
    const std::string next = profile.setNextLevel();
    if (next == "TABELE" && profile.worldCup) profile.worldCup->sortujGrupy();
    if (next != "MAIN-GAME") return next;
  }
}

#include "Scenes.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "frame/Paths.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "gui/TTheme.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "scenes/CardGameScene.h"
#include "screens/TFlashEffect.h"
#include "tournament/TLevelManager.h"
#include "tournament/TMecz.h"
#include "tournament/TProfileManager.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

namespace {

// The slot is allocated once and not freed, so it stays valid even while other static objects are
// being destroyed at exit.
TProfilePtr& sceneProfile() {
  static auto* profile = new TProfilePtr();
  return *profile;
}

std::shared_ptr<TTeam> team(const std::string& code, int meter) {
  auto t = std::make_shared<TTeam>();
  t->name = t->nameShort = code;
  t->goalScore = meter;
  return t;
}

void runCardGame(int frames) {
  for (int i = 0; i < frames; ++i) {
    pf::cls();
    mainGame->update();
    pf::flip();
  }
}

}  // namespace

ScratchProfiles::ScratchProfiles() {
  // mkdtemp writes the folder's real name over the X characters, so this has to be a writable
  // array and not a pointer to a literal.
  char pattern[] = "/tmp/pitchdeal-scene-XXXXXX";
  if (const char* made = mkdtemp(pattern)) folder = made;
  profilesFolder = folder + "/Profiles/";
  profilesFile = profilesFolder + "profiles.dat";
}

ScratchProfiles::~ScratchProfiles() {
  // The name is empty when no folder could be made, and then there is nothing to delete.
  if (!folder.empty()) pf::deleteDirTree(folder);
}

bool& longNames() {
  static bool on = false;
  return on;
}

std::string playerName(const std::string& usual) { return longNames() ? kLongPlayerName : usual; }

std::string teamName(const std::string& usual) {
  if (!longNames()) return usual;
  if (teamsList.empty()) loadTeams();
  // Measured in the font the tables and the team choice write team names in.
  const pf::FontPtr before = pf::getImageFont();
  pf::setImageFont(pf::loadImageFont("gfx/fonts/bluehigh.ttf", 24));
  std::string widest = usual;
  float most = 0;
  for (const auto& team : teamsList) {
    const float w = pf::textWidth(team->name);
    if (w > most) most = w, widest = team->name;
  }
  pf::setImageFont(before);
  return widest;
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
  profile->name = ::playerName(playerName);
  const std::string team = ::teamName(teamName);
  for (const auto& t : teamsList)
    if (t->name == team) profile->team = t;
  useProfile(profile);
  pf::seedRandom(seed);
  profile->QUEST_startNew();
  profile->setNextLevel();
  return profile;
}

void menuScene(const std::string& playerName) {
  windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  particlesList = std::make_shared<TParticleList>();
  emittersList = std::make_shared<TObjectList>();
  loadParticles();
  flashesList.clear();
  profileManager = std::make_shared<TProfileManager>();
  profileManager->setup();
  auto player = std::make_shared<TProfile>();
  player->name = ::playerName(playerName);
  profileManager->profile = player;
}

std::shared_ptr<TLevel> shippedLevel(const std::string& levelFile) {
  if (pf::fileType(levelFile) != 1) throw std::runtime_error("no level file " + levelFile);
  return loadLevel(levelFile);
}

void levelInPlay(const std::string& levelFile, int meczID, int levelId, int pairs, int settleFrames) {
  setUpCardGameScreen();
  auto profile = std::make_shared<TProfile>();
  auto match = std::make_shared<TMecz>();
  match->sideA = team("ITA", 900);
  match->sideB = team("ESP", 1000);
  match->wynik1 = 2;
  match->wynik2 = 1;
  profile->team = match->sideA;
  profile->mecz = match;
  profile->meczID = meczID;
  profile->levelId = levelId;
  profile->CRetry = 3;
  useProfile(profile);
  auto level = shippedLevel(levelFile);
  level->prepareAtStart(match->sideB.get());
  mainGame->setLevel(level, match);
  mainGame->prepare(0);
  for (int pair = 0; pair < pairs; ++pair) {
    runCardGame(120);
    playFirstOpenPair();
  }
  runCardGame(settleFrames);
}

std::string playMatch(TProfile& profile, int player, int opponent) {
  for (;;) {
    const TMeczPtr match = profile.mecz;
    if (!match) return "";
    const bool sideA = match->sideA == profile.team;
    // The score is given from the player's view and turned round when the player is side B: 3 and
    // 1 are then stored as 1:3.
    match->wynik1 = sideA ? player : opponent;
    match->wynik2 = sideA ? opponent : player;
    const std::string next = profile.setNextLevel();
    if (next == "TABELE" && profile.worldCup) profile.worldCup->sortujGrupy();
    if (next != "MAIN-GAME") return next;
  }
}

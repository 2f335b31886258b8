#include "LevelTrial.h"

#include <algorithm>
#include <vector>

#include "LevelPlayer.h"
#include "datafile/TDaxFile.h"
#include "frame/globals.h"
#include "scenes/CardGameScene.h"
#include "game/EventEffects.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "game/TEventPanel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

TProfilePtr& trialProfile() {
  static auto* profile = new TProfilePtr();
  return *profile;
}

// The outcomes of a roulette's data file: their ids in file order.
std::vector<int> outcomeIds(const std::string& file) {
  std::vector<int> ids;
  TDaxFilePtr f = loadDaxFile(file);
  const int n = static_cast<int>(f->getFloat("events::i", 0, 0));
  for (int i = 1; i <= n; ++i) ids.push_back(static_cast<int>(f->getFloat("events::ev" + std::to_string(i) + "::id", 0, 0)));
  return ids;
}

int countFaces(const TCardDataList& deck, int id) {
  int n = 0;
  for (const TCardDataPtr& f : deck) n += f && f->id == id ? 1 : 0;
  return n;
}

class MeasuringGame : public TMainGame {
 public:
  void draw() override {}
};

}  // namespace

pf::headless::Options measuringOptions(pf::headless::Options options) {
  options.drawPixels = false;
  options.frameMs = 17;
  return options;
}

void setUpMeasuringGame() {
  setUpCardGameScreen();
  useMeasuringGame();
}

void useMeasuringGame() {
  auto game = std::make_shared<MeasuringGame>();
  game->setup();
  game->mask = nullptr;
  mainGame = game;
}

LevelTrial::LevelTrial(const std::string& levelFile, unsigned seed, const TrialSetup& setup)
    : setup_(setup), own_(seed * 2654435761u + 12345u) {
  pf::seedRandom(static_cast<int>(seed));
  us_ = std::make_shared<TTeam>();
  us_->id = 1;
  us_->name = us_->nameShort = "YOU";
  us_->goalScore = setup.goalScore;
  them_ = std::make_shared<TTeam>();
  them_->id = 2;
  them_->name = them_->nameShort = "OPP";
  them_->goalScore = setup.goalScore;
  them_->bramkiMin = setup.bramkiMin;
  them_->bramkiMax = setup.bramkiMax;
  match_ = std::make_shared<TMecz>();
  match_->sideA = us_;
  match_->sideB = them_;
  profile_ = std::make_shared<TProfile>();
  profile_->team = us_;
  profile_->mecz = match_;
  profile_->meczID = setup.meczID;
  profile_->levelId = setup.levelId;
  profile_->CReshuffle = profile_->CRestore = profile_->CUndo = profile_->CRetry = 0;
  trialProfile() = profile_;
  previousSource_ = currentProfileSource();
  setCurrentProfileSource([] { return trialProfile(); });

  level_ = loadLevel(levelFile);
  for (const TCardPtr& c : level_->cards) result_.layoutCards += c->helpDeck ? 0 : 1;
  if (setup.asCampaign) level_->prepareAtStart(them_.get());
  result_.attacksDealt = countFaces(level_->deck, kAttackCardId);
  result_.deckCards = static_cast<int>(level_->deck.size());
  // Rules only: the pictures play no part in a measurement.
  level_->backGround = nullptr;
  mainGame->setLevel(level_, match_);
  player_ = std::make_unique<LevelPlayer>(*mainGame);
  _installScreens();
}

LevelTrial::~LevelTrial() {
  mainGame->screens = TMainGameScreens();
  eventMiniGames() = TEventMiniGames();
  if (trialProfile() == profile_) {
    trialProfile().reset();
    setCurrentProfileSource(previousSource_);
  }
}

int LevelTrial::_draw(int a, int b) { return std::uniform_int_distribution<int>(std::min(a, b), std::max(a, b))(own_); }

void LevelTrial::_reseedGame() { pf::seedRandom(_draw(0, 0x7FFFFFFF)); }

void LevelTrial::_installScreens() {
  events_ = outcomeIds("data/events.dat");
  attacks_ = outcomeIds("data/enemyGoal.dat");
  TMainGameScreens& s = mainGame->screens;
  s.eventPanel = [this] {
    std::vector<int> offered;
    for (int id : events_)
      if (eventOffered(id, setup_.meczID, setup_.levelId)) offered.push_back(id);
    ++result_.eventsPlayed;
    if (offered.empty()) return 0;
    mainGame->_prepareHint();
    const int goalsFor = level_->wynik1, goalsAgainst = level_->wynik2;
    const int event = offered[static_cast<size_t>(_draw(1, static_cast<int>(offered.size())) - 1)];
    _reseedGame();
    runEventEffect(event);
    result_.eventGoalsFor += level_->wynik1 - goalsFor;
    result_.eventGoalsAgainst += level_->wynik2 - goalsAgainst;
    return 0;
  };
  s.enemyGoalPanel = [this] {
    ++result_.attacksPlayed;
    if (attacks_.empty()) return 0;
    const int scored = attacks_[static_cast<size_t>(_draw(1, static_cast<int>(attacks_.size())) - 1)] == 1;
    result_.attackGoals += scored;
    return scored ? 1 : 0;
  };
  s.decisionScreen = [this] {
    if (profile_->CReshuffle > 0) {
      _reseedGame();
      return std::string("SHUFFLE");
    }
    endedUncleared_ = true;
    return std::string("END");
  };
  s.winScreen = [] { return std::string("GET-NEXT-LEVEL"); };
  TEventMiniGames& games = eventMiniGames();
  auto coin = [this] { return _draw(0, 1); };
  games.findThreeCards = coin;
  games.penaltyKick = coin;
  games.findBall = coin;
}

void LevelTrial::_noteEnd() {
  // The first frame of the end: the cards left still lie where they were, flying out. The level
  // was cleared unless the player ended it on the empty deck or in the no-moves dialog.
  seenEnd_ = true;
  result_.cleared = !endedUncleared_ && !player_->endedOnTheDeck;
  result_.cardsLeft = level_->countOnlyPlayableCards();
}

void LevelTrial::step() {
  if (!seenEnd_ && mainGame->allreadyWin) _noteEnd();
  // A deal that stalls is left by Escape, unfinished.
  if (pf::headless::frameCount() - firstFrame_ > kMaxFrames) {
    pf::headless::keyPress(pf::VK_ESCAPE);
    return;
  }
  player_->step();
}

std::string LevelTrial::play() {
  firstFrame_ = pf::headless::frameCount();
  // Where the last deal's clicks left the pointer plays no part in this one.
  pf::headless::mouseMoveTo(0, 0);
  const std::string result = mainGame->mainLoop(0);
  result_.ended = result == "GET-NEXT-LEVEL" && seenEnd_;
  result_.points = level_->score;
  result_.goalsFor = level_->wynik1;
  result_.goalsAgainst = level_->wynik2;
  result_.frames = pf::headless::frameCount() - firstFrame_;
  return result;
}

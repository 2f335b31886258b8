#pragma once
// The card-game screen on the headless backend with the shipped content loaded, a player profile
// with its match, and a scripted player that clicks free pairs and the deck.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBackground.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "scenes/CardGameScene.h"
#include "support/HeadlessTest.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

// The profile the card game sees during a test.
inline TProfilePtr& currentTestProfile() {
  static TProfilePtr profile;
  return profile;
}

// A team of the size of goal meter given.
inline std::shared_ptr<TTeam> makeTeam(int id, const std::string& shortName, int goalScore) {
  auto t = std::make_shared<TTeam>();
  t->id = id;
  t->name = shortName;
  t->nameShort = shortName;
  t->goalScore = goalScore;
  return t;
}

class MainGameTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
    pf::setVirtualResolution(1024, 768);
    pf::seedRandom(7);
    frameDelta = 1;
    mouse = std::make_shared<TMouse>();
    setUpCardGameScreen();
    game = mainGame;
    player = makeTeam(1, "PLA", 900);
    opponent = makeTeam(2, "OPP", 1000);
    match = std::make_shared<TMecz>();
    match->sideA = player;
    match->sideB = opponent;
    profile = std::make_shared<TProfile>();
    profile->team = player;
    profile->mecz = match;
    profile->levelId = 2;
    profile->meczID = 1;
    currentTestProfile() = profile;
    setCurrentProfileSource([] { return currentTestProfile(); });
  }

  void TearDown() override {
    currentTestProfile().reset();
    game.reset();
    tearDownCardGameScreen();
    mouse.reset();
    HeadlessTest::TearDown();
  }

  std::shared_ptr<TLevel> fixtureLevel(const std::string& name = "small.lvl") {
    return loadLevel(std::string(PD_FIXTURES_DIR) + "/game/maingame/" + name);
  }

  // A card of the face with that id lying face up at (x, y) on the level.
  static TCardPtr placeCard(const std::shared_ptr<TLevel>& level, int faceId, float x, float y) {
    auto c = std::make_shared<TCard>();
    c->cd = getCardData(faceId);
    c->dim = createSimpleDim(static_cast<int>(x), static_cast<int>(y));
    c->side = 1;
    c->level = level;
    c->revers = cardBackImage(level->reversN);
    c->numer = static_cast<int>(level->cards.size()) + 1;
    level->cards.push_back(c);
    return c;
  }

  // An empty level on the screen, with cards of these face ids in a row, all face up.
  std::shared_ptr<TLevel> rowLevel(const std::vector<int>& ids) {
    auto level = std::make_shared<TLevel>();
    level->deckX = 412;
    level->deckY = 585;
    level->countSpots();
    float x = 120;
    for (int id : ids) {
      placeCard(level, id, x, 200);
      x += 84;
    }
    game->setLevel(level, match);
    return level;
  }

  // Runs the screen's frame work (no input) n times, a frame's time apart.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      pf::headless::advanceTime(17);
      game->update();
    }
  }

  // Every bow in flight and its points.
  std::vector<int> bowPoints() const;

  std::shared_ptr<TMainGame> game;
  std::shared_ptr<TTeam> player, opponent;
  std::shared_ptr<TMecz> match;
  std::shared_ptr<TProfile> profile;
};

// Plays like a quick player: each frame of the game it clicks the partner of the picked card,
// else the first card of a free pair, else a reserve player and a layout card for it, else the
// deck. Cards only count when they lie still
// and face up.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(TMainGame& game) : game_(game) {}

  // Decides and queues this frame's click (called from the frame callback).
  void step();
  // Installs step() on every frame of the script.
  void attach(InputScript& script);

  int pairClicks = 0;
  int deckClicks = 0;
  int reserveClicks = 0;

 private:
  void clickAt(float x, float y);
  TCardPtr partnerOf(const TCardPtr& card, const TCardList& free) const;
  TCardList freeCards() const;
  TCardPtr freeReservePlayer() const;

  TMainGame& game_;
  int wait_ = 0;
};

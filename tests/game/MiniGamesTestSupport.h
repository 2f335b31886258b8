#pragma once
// The mini-games and the shoot-out on the headless backend: over a card game that only paints
// the picture behind, with the real pop-up (answered by Enter, every message written down), a
// sound manager that writes down what is played, the card backs, and the roulette's panel as
// the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/globals.h"
#include "game/MiniGames.h"
#include "game/Particles.h"
#include "game/TCardData.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TPopUp.h"
#include "game/TFindBall.h"
#include "support/OverCardGameTest.h"
#include "support/SoundLog.h"

namespace minigames_test {

// The real pop-up, which also writes down each text and the screen it was shown over.
class WrittenPopUp : public TPopUp {
 public:
  std::vector<std::string> texts;
  std::vector<TEkran*> over;
  // Runs when a message opens, before its loop.
  std::function<void()> onOpen;
  int mainLoop(const std::string& text, TEkran* screen, int withNo) override {
    texts.push_back(text);
    over.push_back(screen);
    if (onOpen) onOpen();
    return TPopUp::mainLoop(text, screen, withNo);
  }
};

class MiniGameTest : public OverCardGameTest {
 protected:
  void SetUp() override {
    OverCardGameTest::SetUp();
    popUp = std::make_shared<WrittenPopUp>();
    popUp->setup();
    popUpScreen = popUp;
    // A message is answered two frames after it opens.
    popUp->onOpen = [this] { script.after(1).key(pf::VK_RETURN); };
    snd = std::make_shared<SoundLog>();
    globalSnd = snd;
    particlesList = std::make_shared<TParticleList>();
    emittersList = std::make_shared<TObjectList>();
    loadParticles();
    loadCardsData();
    board = loadCentredImage("gfx/gui/eventPanel/panel.png");
    miniGameBoard.panel = [this] { return board; };
    miniGameBoard.fade = [this] { return boardFade; };
    clearSeen();
  }
  void TearDown() override {
    miniGameBoard = TMiniGameBoard();
    globalSnd.reset();
    popUpScreen.reset();
    particlesList->clear();
    OverCardGameTest::TearDown();
  }

  // Runs the action in the present of the first frame after which ready() holds (from the
  // test's body or from inside a call).
  void when(std::function<bool()> ready, std::function<void()> action) {
    script.at(frameNow() + 1).call([this, ready, action] {
      if (ready()) action();
      else when(ready, action);
    });
  }

  std::shared_ptr<WrittenPopUp> popUp;
  std::shared_ptr<SoundLog> snd;
  pf::ImagePtr board;
  float boardFade = 0;
};

// A card-turning game (find the ball or find three cards) set up over the card game.
template <class Game>
class FindGameTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    findGame = std::make_shared<Game>();
    findGame->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }

  // The n-th card (from 0) of a kind, row by row.
  TFindCardPtr card(int kind, int n = 0) const {
    for (const auto& row : findGame->pole)
      for (const auto& c : row)
        if (c->t == kind && n-- == 0) return c;
    return nullptr;
  }
  // Clicks the cards given (kind, n), `gap` frames apart, from frame 3 of the loop, once the
  // cards are dealt.
  void clickInTurn(std::vector<std::pair<int, int>> cards, int gap = 1) {
    script.at(2).call([this, cards, gap] {
      int frame = frameNow() + 1;
      for (auto [kind, n] : cards) {
        TFindCardPtr c = card(kind, n);
        ASSERT_TRUE(c) << "no card " << n << " of kind " << kind;
        script.at(frame).click(c->xC, c->yC);
        frame += gap;
      }
    });
  }

  std::shared_ptr<Game> findGame;
};

}  // namespace minigames_test

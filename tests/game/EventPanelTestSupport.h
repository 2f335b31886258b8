#pragma once
// The two roulettes over the card game on the headless backend: a level of plain cards, a sound
// manager that writes down what is played, outcomes made to order, and script steps that wait
// for a roulette's state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainGameTestSupport.h"
#include "game/EventEffects.h"
#include "game/TEventCard.h"
#include "game/TRoulette.h"
#include "support/SoundLog.h"

class RouletteTest : public MainGameTest {
 protected:
  void SetUp() override {
    MainGameTest::SetUp();
    // Three frames' worth of motion a frame keeps the showings short; the roulettes' clocks run
    // on milliseconds all the same. A test of frame counts sets 1.
    frameDelta = 3;
    snd = std::make_shared<SoundLog>();
    globalSnd = snd;
    level = rowLevel({2, 15, 28, 41, 5, 18, 31, 44});
    for (int id : {7, 20, 33, 46, 9, 22}) level->deck.push_back(getCardData(id));
  }
  void TearDown() override {
    globalSnd.reset();
    eventMiniGames() = TEventMiniGames();
    MainGameTest::TearDown();
  }

  // An outcome with this id; its texts name it.
  static TEventCardPtr outcome(int id, const std::string& name = "") {
    auto card = std::make_shared<TEventCard>();
    card->id = id;
    card->name = name.empty() ? "Outcome " + std::to_string(id) : name;
    card->opis = "What happens when " + card->name + " is picked.";
    card->img = pf::createImage(150, 200);
    pf::midHandle(card->img);
    return card;
  }

  // Runs the action inside the present of the first frame after which ready() holds (called
  // from a script step, the frame it runs in counts).
  void when(std::function<bool()> ready, std::function<void()> action) {
    script.after(0).call([this, ready, action] { poll(ready, action); });
  }
  // Runs the action inside every frame's present from the next one on.
  void everyFrame(std::function<void()> action) {
    script.everyFrame(pf::headless::frameCount() + 1, [action] {
      action();
      return true;
    });
  }

  // Presses "stop" as soon as the roulette spins and "ok" once the picked card shows its texts.
  void stopAndOk(TRoulette& r) {
    when([&r] { return r.state == "RANDOM"; }, [] { pf::headless::click(512, 620); });
    when([&r] { return r.state == "MOVE" && r.ps == 1; }, [] { pf::headless::click(512, 620); });
  }

  // Collected cards of the first n ranks of the plain faces, in the player's collection.
  void collect(int n) {
    for (const TCardDataPtr& face : game->createCardsFiguresList()) {
      if (static_cast<int>(profile->specCards.size()) == n) break;
      auto c = std::make_shared<TCard>();
      c->cd = face;
      c->spec = 1;
      c->side = 1;
      c->level = level;
      c->dim = createSimpleDim(900, 700);
      profile->specCards.push_back(c);
    }
  }

  std::shared_ptr<SoundLog> snd;
  std::shared_ptr<TLevel> level;

 private:
  void poll(std::function<bool()> ready, std::function<void()> action) {
    if (ready()) {
      action();
    } else {
      script.after(1).call([this, ready, action] { poll(ready, action); });
    }
  }
};

#pragma once
// Fixture of the card game's rule tests (deck, reserve, hint, no-moves test, undo, no-moves
// dialog): the card-game screen with a profile, a sound manager that records what is played, a
// no-moves dialog stand-in that counts how often it is asked, and helpers to lay out cards.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MainGameTestSupport.h"
#include "audio/TGlobalSnd.h"
#include "game/CardMath.h"
#include "game/TCardPair.h"
#include "game/TCardStates.h"
#include "game/TZdarzenie.h"

// Test binaries hold several suites' helpers: these names stay in their own namespace.
namespace rules_test {

// The face id of a rank (1 ace to 13 king) of a suit (1 to 4) in the shipped card data.
inline int faceOf(int suit, int rank) { return (suit - 1) * 13 + rank; }

// Records sounds and comments by name.
class SoundRecorder : public TGlobalSnd {
 public:
  std::vector<std::string> played;
  void playMySound(const std::string& name, const TSoundDataPtr&) override { played.push_back(name); }
  void playWaitingComment(const std::string&, int) override { played.push_back("comment:waiting"); }
  void playToMuchDeckComment(const std::string&, int) override { played.push_back("comment:too-much-deck"); }
  void playRestoreComment(const std::string&, int) override { played.push_back("comment:restore"); }
  void playGoodComment(const std::string&, int) override { played.push_back("comment:good"); }
  void playPassComment(const std::string&, int) override {}
  void playGoalComment(const std::string&, int) override {}
  void winLevel() override { played.push_back("win-level"); }
  void click() override {}
  void over() override {}
  int count(const std::string& name) const {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }
  // Sounds whose name starts with the prefix.
  int countPrefix(const std::string& prefix) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
  }
};

class RulesTest : public MainGameTest {
 protected:
  void SetUp() override {
    MainGameTest::SetUp();
    snd = std::make_shared<SoundRecorder>();
    globalSnd = snd;
    // Until a test answers otherwise the dialog is left without a choice.
    game->screens.decisionScreen = [this] {
      ++dialogs;
      return answer;
    };
  }
  void TearDown() override {
    globalSnd.reset();
    MainGameTest::TearDown();
  }

  // The level on the screen and in play.
  std::shared_ptr<TLevel> playing(const std::vector<int>& ids) {
    auto level = rowLevel(ids);
    game->setState("GAME");
    return level;
  }

  // A card drawn from the deck lying on the first spot, face up.
  TCardPtr spotCard(const std::shared_ptr<TLevel>& level, int faceId) {
    TCardPtr c = placeCard(level, faceId, level->spot[0]->x, level->spot[0]->y);
    c->helpDeck = 1;
    c->state = "NORMAL";
    return c;
  }

  // A card in the reserve at (x, y).
  TCardPtr reserveCard(const std::shared_ptr<TLevel>& level, int faceId, float x = 60, float y = 600) {
    TCardPtr c = placeCard(level, faceId, x, y);
    level->cards.pop_back();
    level->listaRezerwowych.push_back(c);
    return c;
  }

  // A collected card of the profile with that face.
  TCardPtr collected(int faceId) {
    auto c = std::make_shared<TCard>();
    c->cd = getCardData(faceId);
    c->spec = 1;
    c->side = 1;
    c->pickedUp = 1;
    c->level = game->level;
    c->revers = cardBackImage(0);
    profile->specCards.push_back(c);
    return c;
  }

  // Frames until every card has come to rest; false when they never do.
  bool settle(int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
      if (game->nothingIsHappening() && game->_shuffle == 0) return true;
      frames(1);
    }
    return false;
  }

  // The faces in the deck and on the field and in the reserve, by rank text, counted.
  std::map<std::string, int> facesInPlay() const {
    std::map<std::string, int> out;
    for (const TCardDataPtr& f : game->level->deck) ++out[f->nazwa];
    for (const TCardList* list : {&game->level->cards, &game->level->listaRezerwowych, game->backCards.get()})
      for (const TCardPtr& c : *list)
        if (c->cd && c->cd->id <= kMaxPlainCardId) ++out[c->cd->nazwa];
    for (const TCardPtr& c : *game->erasedCards) ++out[c->cd->nazwa];
    return out;
  }

  std::shared_ptr<SoundRecorder> snd;
  int dialogs = 0;
  std::string answer;
};

}  // namespace rules_test

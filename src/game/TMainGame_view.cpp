// What the cards, the levels and the effects reach of the card-game screen and the current
// profile: the screen installs a view of itself and connects the arrivals of bows and trails.
#include "frame/globals.h"
#include "game/CardGameView.h"
#include "game/EffectHooks.h"
#include "game/TCard.h"
#include "game/TCardPair.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

// Answers are read from the game at each call, so they stay right when newGame or a prepare step
// replaces the level or a list. A returned list pointer lasts only until such a replacement and
// should not be kept.
class TMainGameView : public CardGameView {
 public:
  explicit TMainGameView(TMainGame& game) : game(game) {}

  std::shared_ptr<TLevel> level() override { return game.level; }
  TCardList* erasedCards() override { return game.erasedCards.get(); }
  TCardList* backCards() override { return game.backCards.get(); }
  TCardList* additionalCards() override { return game.additionalCards.get(); }
  TCardPtr specOver() override { return game.specOver; }
  TCardPtr specClicked() override { return game.specClicked; }
  bool isHintCard(const TCard* card) override {
    return game.hintPair && (game.hintPair->card1.get() == card || game.hintPair->card2.get() == card);
  }
  void prepareHint() override { game._prepareHint(); }
  void clickSpecCard(const TCardPtr& card) override { game.clickSpecCard(card); }
  void specialEvent(const TCardPtr& card) override { game.specialEvent(card); }
  void enemyGoalHit(const TCardPtr& card) override { game.enemyGoalHit(card); }
  void resetPass() override {
    // Both values are set together, so the shown pass drops at once instead of easing down. The
    // run is cut without being paid, because matchSequenceReset is not called.
    game.pass = game.dPass = 0;
    game.seqCombo = 0;
    game.sequenceCard = nullptr;
  }

  // Without a profile there is no collection and the result is null, which callers have to expect.
  TCardList* specCards() override {
    TProfile* p = game.profile();
    return p ? &p->specCards : nullptr;
  }
  TDimPtr getSpecCardFlyPosition(const TCardPtr& card) override {
    TProfile* p = game.profile();
    return p ? p->getSpecCardFlyPosition(card) : nullptr;
  }
  void countSpecCardsRotation() override {
    if (TProfile* p = game.profile()) p->countSpecCardsRotation();
  }
  void sortSpecCards() override {
    if (TProfile* p = game.profile()) p->sortSpecCards();
  }
  TDimPtr countSpecCardPos(TCard& card) override {
    TProfile* p = game.profile();
    return p ? p->countSpecCardPos(card) : nullptr;
  }
  void setSpecCardStartData2(TCard& card) override {
    if (TProfile* p = game.profile()) {
      p->setSpecCardStartData2(card);
    } else {
      // With no profile to place the card, the base class does it.
      CardGameView::setSpecCardStartData2(card);
    }
  }
  // Without a team both limits are written as 0, so the caller's variables are set in either case.
  void attackCardsRange(const TTeam* team, int& min, int& max) override {
    min = team ? team->bramkiMin : 0;
    max = team ? team->bramkiMax : 0;
  }

 private:
  TMainGame& game;
};

// Arrived power-ups add one use to the matching counter of the profile. A number outside 1 to 4
// changes nothing, and without a profile the power-up is dropped.
void givePowerUp(TMainGame& game, int bonusC) {
  TProfile* p = game.profile();
  if (!p) return;
  switch (bonusC) {
    case 1: p->CReshuffle += 1; break;
    case 2: p->CRetry += 1; break;
    case 3: p->CUndo += 1; break;
    case 4: p->CRestore += 1; break;
    default: break;
  }
}

// The screen whose view is installed; the newest one created wins.
TMainGame* viewOwner = nullptr;

}  // namespace

// The raw pointer does not keep the profile alive and may be null. Fetch it for each use instead
// of storing it.
TProfile* TMainGame::profile() { return currentProfile().get(); }

void installMainGameView(TMainGame& game) {
  viewOwner = &game;
  setCardGameView(std::make_shared<TMainGameView>(game));
  // Null cards select the branch of addScore that books the points. Passing cards here would send
  // off new bows for the points that have just arrived.
  effectHooks.addScore = [&game](int points) { game.addScore(points, nullptr, nullptr); };
  // Both hooks capture the game by reference, so they may not outlive it; removeMainGameView
  // clears them.
  effectHooks.givePowerUp = [&game](int bonusC) { givePowerUp(game, bonusC); };
}

void removeMainGameView(TMainGame& game) {
  // When a newer screen has taken over, the older one's destructor must leave that screen's view
  // and hooks in place.
  if (viewOwner != &game) return;
  viewOwner = nullptr;
  setCardGameView(nullptr);
  effectHooks.addScore = nullptr;
  effectHooks.givePowerUp = nullptr;
}

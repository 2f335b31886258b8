#pragma once
// A patient scripted player for the card game: every few frames it clicks the partner of the
// picked card, else the first card of a free pair, else the deck. Its clicks go straight to the
// headless backend, so call step() from inside a frame (an InputScript call).
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Headless.h"

class PairClicker {
 public:
  explicit PairClicker(TMainGame& game) : game_(game) {}

  // Queues this frame's click, when the game is waiting for one.
  void step() {
    if (game_.state != "GAME" || game_._shuffle || game_.fade != 0 || !game_.level) return;
    if (wait_-- > 0) return;
    wait_ = 2;
    const TCardList free = freeCards();
    if (game_.picked) {
      const TCardPtr partner = partnerOf(game_.picked, free);
      const TCardPtr& target = partner ? partner : game_.picked;
      pf::headless::click(target->dim->x, target->dim->y);
      if (partner) ++pairs;
      return;
    }
    for (const TCardPtr& c : free)
      if (partnerOf(c, free)) {
        pf::headless::click(c->dim->x, c->dim->y);
        return;
      }
    if (game_.level->isCardMoving()) return;
    if (const TDimPtr deck = game_.level->getDeckDim()) {
      pf::headless::click(deck->x, deck->y);
      wait_ = 6;
    }
  }

  // Pairs it has completed.
  int pairs = 0;

 private:
  TCardList freeCards() const {
    TCardList out;
    for (const TCardList* list : {&game_.level->cards, &game_.level->listaRezerwowych})
      for (const TCardPtr& c : *list)
        if (c->side == 1 && (c->state.empty() || c->state == "NORMAL") && isPairableFace(c->cd) && c->spec == 0)
          out.push_back(c);
    return out;
  }
  static TCardPtr partnerOf(const TCardPtr& card, const TCardList& free) {
    for (const TCardPtr& c : free)
      if (c != card && c->cd->nazwa == card->cd->nazwa) return c;
    return nullptr;
  }

  TMainGame& game_;
  int wait_ = 0;
};

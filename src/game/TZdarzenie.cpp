/*
 * Records a pair or a deck draw so that it can be undone, and plays that record backwards. The two
 * create functions copy the cards and note their positions; the scores, the sequence state and the
 * bows keep their defaults there and have to be filled in before run. run first restores those
 * values in the game, the match and the level, then picks the backward move by the text in typ.
 */
#include "game/TZdarzenie.h"

#include "game/CardMath.h"
#include "game/TCard.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"

namespace {

TDimPtr wholeAt(const TDimPtr& d) { return d ? createSimpleDim(wholePart(d->x), wholePart(d->y)) : createSimpleDim(0, 0); }

// A card whose level is already gone counts as not being in the reserve.
bool inReserve(const TCardPtr& card) {
  auto lvl = card ? card->level.lock() : nullptr;
  return lvl && containsCard(lvl->listaRezerwowych, card.get());
}

}  // namespace

TZdarzeniePtr createMatchUndo(const TCardPtr& a, const TCardPtr& b, const TDimPtr& ta, const TDimPtr& tb) {
  auto e = std::make_shared<TZdarzenie>();
  e->c1 = cloneCard(a);
  e->c2 = cloneCard(b);
  e->d1 = wholeAt(ta);
  e->d2 = wholeAt(tb);
  // d1 and d2 hold the targets of the flight, dd1 and dd2 the spots the cards leave now; the undo
  // travels from the former to the latter.
  e->dd1 = wholeAt(a ? a->dim : nullptr);
  e->dd2 = wholeAt(b ? b->dim : nullptr);
  e->card1 = a;
  e->card2 = b;
  e->fromReserve1 = inReserve(a);
  e->fromReserve2 = inReserve(b);
  e->typ = "MATCH-NORMAL";
  return e;
}

TZdarzeniePtr createDeckUndo(const TCardPtr& card) {
  auto e = std::make_shared<TZdarzenie>();
  e->c1 = cloneCard(card);
  // The first position that is set wins, in the order dimPam, endDim, dim; without a card d1 stays
  // null.
  if (card) e->d1 = wholeAt(card->dimPam ? card->dimPam : card->endDim ? card->endDim : card->dim);
  e->card1 = card;
  e->typ = "ADD-DECK";
  return e;
}

void TZdarzenie::run(TMainGame& game) {
  game.lastSeqN = lastSeqN;
  game.seqCombo = seqCombo;
  game.sequenceCard = sequenceCard;
  game.pass = pass;
  game.dPass = dPass;
  TProfile* p = game.profile();
  // The match of the profile takes precedence over the one held by the game; with neither, the
  // match scores are skipped.
  const std::shared_ptr<TMecz> match = p && p->mecz ? p->mecz : game.mecz;
  if (match) {
    match->wynik1 = wynik1;
    match->wynik2 = wynik2;
    match->punkty = punkty;
    match->allScore = allScore;
  }
  if (game.level) {
    game.level->wynik1 = lWynik1;
    game.level->wynik2 = lWynik2;
    game.level->score = score;
  }
  if (typ == "MATCH-NORMAL") {
    run_match_normal(game);
  } else if (typ == "ADD-DECK") {
    run_add_deck(game);
  }
}

void TZdarzenie::run_match_normal(TMainGame& game) {
  // The snapshot holds the meter as it was before the pair: its points must not arrive as well.
  for (const auto& weak : bows)
    if (auto bow = weak.lock()) game.bowsList->remove(bow.get());
  bows.clear();
  const struct {
    const TCardPtr& card;
    const TDimPtr& at;
    const TDimPtr& back;
    bool toReserve;
  } moves[] = {{card1, d1, dd1, fromReserve1}, {card2, d2, dd2, fromReserve2}};
  for (const auto& m : moves) {
    if (!m.card) continue;
    // The card starts its way back at its target spot, wherever it was when the undo came.
    m.card->dim = wholeAt(m.at);
    m.card->rot = 0;
    m.card->moveBack(m.back);
    removeCard(*game.erasedCards, m.card.get());
    // Cards with spec set get the backward move but are not queued in backCards.
    if (m.card->spec) continue;
    // This pointer refers to the reserve list but shares ownership with the level that contains
    // it, since the list is a member and cannot be owned alone.
    if (m.toReserve && game.level)
      m.card->whereTo = std::shared_ptr<TCardList>(game.level, &game.level->listaRezerwowych);
    game.backCards->push_back(m.card);
  }
}

void TZdarzenie::run_add_deck(TMainGame& game) {
  if (!c1 || !card1 || !game.level) return;
  // The copy made at the draw takes the place of the drawn card: it starts where that card is now,
  // flies to the deck and replaces it in the level's list.
  c1->dim = wholeAt(card1->dim);
  c1->moveToDeck(game.level->getDeckDim(), 0);
  removeCard(game.level->cards, card1.get());
  // A drawn card still on its way back from an undone pair must not land after all.
  removeCard(*game.backCards, card1.get());
  game.level->cards.push_back(c1);
}

void TZdarzenie::saveSequence() {}

// The deck and its spots, the reserve player, event and attack cards, collected cards, power-up
// marks, the reshuffle, and the cards that events send into the deck or away.
#include <algorithm>

#include "audio/TGlobalSnd.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/CardMath.h"
#include "game/TBonusBow.h"
#include "game/TCardStates.h"
#include "game/TCard.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "game/TZdarzenie.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "tournament/TProfile.h"

namespace {

void playSound(const std::string& name) {
  if (globalSnd) globalSnd->playMySound(name);
}

bool atRestInFan(const TCard& c) { return c.state.empty() || c.state == "PULL-UP" || c.state == "PULL-DOWN"; }

// A card already on its way off the screen is gone for every rule that picks cards.
bool leaving(const TCard& c) { return c.state == cardstate::ERASE_4 || c.state == cardstate::DESTROY; }

template <class T>
T takeRandom(std::vector<T>& from) {
  const size_t r = static_cast<size_t>(pf::randInt(1, static_cast<int>(from.size())) - 1);
  T item = from[r];
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(r));
  return item;
}

}  // namespace

void TMainGame::_flyOff(const TCardPtr& card, int yMin, int yMax, int delay) {
  card->eraseDefinitly2(createSimpleDim(pf::randInt(-200, 1200), pf::randInt(yMin, yMax)), delay);
}

void TMainGame::giveDeckCard() {
  over = nullptr;
  picked = nullptr;
  if (level->isCardMoving()) return;
  _prepareHint();
  TProfile* p = profile();
  if (!level->deck.empty()) {
    zdarzenie(createDeckUndo(level->addCardFromDeck()));
    if (++deckCount == 5) {
      if (globalSnd) globalSnd->playToMuchDeckComment(pickedCommentator, 1);
      deckCount = 0;
    }
  } else if (p && p->CRestore > 0) {
    if (globalSnd) globalSnd->playRestoreComment(pickedCommentator, 1);
    level->addCardFromDeck();
    p->CRestore -= 1;
    _dropInvalidUndo();
  } else {
    playSound("bad" + std::to_string(pf::randInt(0, 5)));
    WIN();
  }
}

void TMainGame::giveDeckCards() { level->addDeckCardsToCards(); }

int TMainGame::clickRealySpecialCard(const TCardPtr& card) {
  _prepareHint();
  if (card->spec == 1 || (picked && picked->spec == 1)) return 0;
  const int id = card->cd->id;
  if (id == kEventCardId) {
    specialEvent(card);
    return 1;
  }
  if (id == kAttackCardId) {
    enemyGoalHit(card);
    return 1;
  }
  const int pickedId = picked && picked->cd ? picked->cd->id : 0;
  if (id == kReserveCardId) {
    if (!picked) return 0;
    // Two reserve players do not pair, and a reserve player takes plain cards only.
    if (pickedId <= kMaxPlainCardId) sendToRezerwowy(picked, card);
    return 1;
  }
  if (id <= kMaxPlainCardId && pickedId == kReserveCardId) {
    sendToRezerwowy(card, picked);
    return 1;
  }
  return 0;
}

void TMainGame::sendToRezerwowy(TCardPtr plain, TCardPtr reserve) {
  _prepareHint();
  // Only a card of the field joins the reserve: one already there would be in it twice.
  if (!plain || !reserve || !isPlainFace(plain->cd) || plain->spec || !containsCard(level->cards, plain.get()) ||
      leaving(*plain) || leaving(*reserve))
    return;
  removeCard(level->cards, plain.get());
  level->listaRezerwowych.push_back(plain);
  plain->rezerwa(reserve);
  // The used reserve card leaves the reserve and flies away as a field card, which its flight
  // takes off the field when it ends.
  if (removeCard(level->listaRezerwowych, reserve.get())) level->cards.push_back(reserve);
  _flyOff(reserve, -200, -100, 0);
  _dropInvalidUndo();
}

void TMainGame::specialEvent(TCardPtr card) {
  setState("EVENT");
  if (card) eventsCards->push_back(card);
}

void TMainGame::enemyGoalHit(TCardPtr card) {
  const int scored = screens.enemyGoalPanel ? screens.enemyGoalPanel() : 0;
  if (card) _flyOff(card, -200, -100, 0);
  if (scored == 1) {
    goalOpponent();
  } else {
    if (globalSnd) globalSnd->playGoodComment(pickedCommentator, 1);
    createSpecImgCaption(effectImage(0), pf::virtualWidth() / 2, pf::virtualHeight() / 2, 2000);
  }
  level->checkCards(0);
}

void TMainGame::clickSpecCard(TCardPtr card) {
  _prepareHint();
  if (card->pickUp() == 0) removeCard(level->cards, card.get());
  level->checkCards(0);
}

void TMainGame::clickSpecCardUse(TCardPtr card) {
  _prepareHint();
  playSound("spec-card-use");
  if (!picked && !specClicked) {
    specClicked = card;
  } else if (card == specClicked) {
    specClicked = nullptr;
  } else {
    if (!picked) picked = specClicked;
    clickCard(card);
  }
}

void TMainGame::_updateSpecCards() {
  specOver = nullptr;
  TProfile* p = profile();
  if (!p) return;
  forEachCard(p->specCards, [&](const TCardPtr& c) {
    if (c->update() && atRestInFan(*c)) specOver = c;
  });
  if (specOver) specOver->setState("PULL-UP");
  if (specOver && mouse && mouse->leftPressed == 1 && _inputOpen()) clickSpecCardUse(specOver);
  if (specOver && specOver != lastSpecOver) playSound("spec-card-over");
  lastSpecOver = specOver;
}

void TMainGame::_updateErasedCards() {
  forEachCard(*erasedCards, [](const TCardPtr& c) { c->update(); });
}

void TMainGame::_foundBonus(const TCardPtr& card, int bonusC, int x, int y) {
  createBonusTrail(wholePart(card->dim->x), wholePart(card->dim->y), x, y, bonusC);
  card->bonusC = 0;
}

void TMainGame::checkIfBonus(const TCardPtr& card) {
  switch (card->bonusC) {
    case 1: foundBonus_shuffle(card); break;
    case 2: foundBonus_retry(card); break;
    case 3: foundBonus_undo(card); break;
    case 4: foundBonus_restore(card); break;
    default: break;
  }
}

void TMainGame::foundBonus_shuffle(const TCardPtr& card) { _foundBonus(card, 1, 77, 715); }

void TMainGame::foundBonus_retry(const TCardPtr& card) { _foundBonus(card, 2, 77, 748); }

void TMainGame::foundBonus_undo(const TCardPtr& card) { _foundBonus(card, 3, 173, 742); }

void TMainGame::foundBonus_restore(const TCardPtr& card) { _foundBonus(card, 4, level->deckX - 160, level->deckY); }

void TMainGame::shuffle() {
  _prepareHint();
  TProfile* p = profile();
  if (!p || p->CReshuffle <= 0 || !level) return;
  // A card still flying back from an undo would land in the middle of the deal and hold it up.
  if (!backCards->empty()) return;
  p->CReshuffle -= 1;
  // Every place of the layout is dealt anew and the spot cards go back into the deck, so no
  // recorded move can be played back any more.
  zapis.clear();
  giveDeckCards();
  playSound("gwizdek" + std::to_string(pf::randInt(0, 1)));
  const int c = static_cast<int>(level->cards.size());
  std::vector<TDimPtr> places = level->allCards;
  int k = 0;
  for (const TCardPtr& card : TCardList(level->cards)) {
    if (card->state == cardstate::ERASE || leaving(*card)) continue;
    if (card->helpDeck) {
      card->shuffle((c - k) * 10, nullptr);
    } else {
      // More cards than places: the card keeps its own.
      card->shuffle((c - k) * 5, getRandomCardPosition(places));
    }
    ++k;
  }
  _shuffle = 1;
}

TDimPtr TMainGame::getRandomCardPosition(std::vector<TDimPtr>& positions) {
  while (!positions.empty()) {
    const TDimPtr d = takeRandom(positions);
    if (d) return createDim(wholePart(d->x), wholePart(d->y), wholePart(d->w), wholePart(d->h));
  }
  return nullptr;
}

int TMainGame::sortCards(const TCardPtr& a, const TCardPtr& b) { return a->numer - b->numer; }

void TMainGame::_updateCardsShuffle() {
  if (_shuffle != 1) return;
  for (const TCardPtr& c : level->cards)
    if (!c->helpDeck && c->state != cardstate::SHUFFLE2) return;
  std::stable_sort(level->cards.begin(), level->cards.end(),
                   [](const TCardPtr& a, const TCardPtr& b) { return sortCards(a, b) < 0; });
  level->makeDeckAfterShuffle();
  level->checkCardsShuffle();
  int k = 0;
  for (const TCardPtr& c : TCardList(level->cards)) c->shuffle3(k++ * 5);
  _shuffle = 0;
}

void TMainGame::addDeckCards(int count) {
  if (!level) return;
  // Any of the 52 faces of a full pack, each as likely; a face missing from the data is no choice.
  TCardDataList faces;
  for (const TCardDataPtr& f : cardsDataList)
    if (f && f->id >= 1 && f->id <= 52) faces.push_back(f);
  if (faces.empty()) return;
  for (int i = 1; i <= count; ++i) {
    auto card = std::make_shared<TCard>();
    card->cd = faces[static_cast<size_t>(pf::randInt(1, static_cast<int>(faces.size())) - 1)];
    card->side = 0;
    card->sx = card->sy = card->dsx = 1;
    card->revers = cardBackImage(level->reversN);
    card->level = level;
    card->dim = createSimpleDim(-150, -150);
    card->moveToDeck2(level->getDeckDim(), i * 250);
    additionalCards->push_back(card);
  }
}

void TMainGame::eraseCards(int count) {
  if (!level) return;
  TCardList eligible;
  for (const TCardPtr& c : level->cards)
    if (isPlainFace(c->cd) && c->spec == 0 && c->bonusC == 0 && c->helpDeck == 0 && !leaving(*c))
      eligible.push_back(c);
  for (int i = 0; i < count && !eligible.empty(); ++i) {
    const TCardPtr card = takeRandom(eligible);
    if (card == picked) picked = nullptr;
    _flyOff(card, -300, -200, i * 200);
  }
  level->checkCards(0);
}

void TMainGame::eraseDeckCards(int count) {
  if (!level || count <= 0) return;
  const size_t n = std::min(static_cast<size_t>(count), level->deck.size());
  const TCardDataList faces(level->deck.end() - static_cast<std::ptrdiff_t>(n), level->deck.end());
  int delay = count;
  for (const TCardDataPtr& face : faces) _flyOff(level->addFromDeck(face, 1), -300, -200, delay-- * 400);
}

TCardDataList TMainGame::createCardsFiguresList() {
  TCardDataList out;
  for (const TCardDataPtr& f : cardsDataList) {
    if (out.size() == 13) break;
    if (isPlainFace(f)) out.push_back(f);
  }
  return out;
}

TCardDataPtr TMainGame::getRandomSpecCard() {
  TProfile* p = profile();
  if (!p) return nullptr;
  // Only ranks the collection does not hold yet: a draw among the taken ones would never end.
  TCardDataList free;
  for (const TCardDataPtr& f : createCardsFiguresList())
    if (!p->getSpecCard(f->seqN)) free.push_back(f);
  return free.empty() ? nullptr : takeRandom(free);
}

void TMainGame::giveNewRandomSpecCard() {
  TProfile* p = profile();
  if (!p || !level || p->specCards.size() >= 13) return;
  const TCardDataPtr face = getRandomSpecCard();
  if (!face) return;
  auto card = std::make_shared<TCard>();
  card->cd = face;
  card->spec = 1;
  card->side = 1;
  card->sx = card->sy = card->dsx = 1;
  card->revers = cardBackImage(level->reversN);
  card->level = level;
  card->dim = createSimpleDim(512, 384);
  level->cards.push_back(card);
  clickSpecCard(card);
  removeCard(level->cards, card.get());
}


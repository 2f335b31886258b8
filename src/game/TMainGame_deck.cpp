// The deck and its spots, the reserve player, event and attack cards, collected cards, power-up
// marks and the reshuffle. The events that add or take away cards are not part of the game yet:
// their entry points change nothing.
#include <algorithm>

#include "audio/TGlobalSnd.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/CardMath.h"
#include "game/TBonusBow.h"
#include "game/TCard.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "tournament/TProfile.h"

namespace {

void playSound(const std::string& name) {
  if (globalSnd) globalSnd->playMySound(name);
}

bool atRestInFan(const TCard& c) { return c.state.empty() || c.state == "PULL-UP" || c.state == "PULL-DOWN"; }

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
    journalDeck(level->addCardFromDeck());
    if (++deckCount == 5) {
      if (globalSnd) globalSnd->playToMuchDeckComment(pickedCommentator, 1);
      deckCount = 0;
    }
  } else if (p && p->CRestore > 0) {
    if (globalSnd) globalSnd->playRestoreComment(pickedCommentator, 1);
    level->addCardFromDeck();
    p->CRestore -= 1;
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
    if (pickedId == kReserveCardId) return 1;
    if (pickedId <= kMaxPlainCardId) {
      sendToRezerwowy(picked, card);
      return 1;
    }
    return 0;
  }
  if (id <= kMaxPlainCardId && pickedId == kReserveCardId) {
    sendToRezerwowy(card, picked);
    return 1;
  }
  return 0;
}

void TMainGame::sendToRezerwowy(TCardPtr plain, TCardPtr reserve) {
  _prepareHint();
  // Only a layout card joins the reserve: a card already there, or one drawn from the deck whose
  // face may go back into it, would become two cards.
  if (plain->helpDeck || !containsCard(level->cards, plain.get())) return;
  removeCard(level->cards, plain.get());
  level->listaRezerwowych.push_back(plain);
  plain->rezerwa(reserve);
  // The used reserve card leaves the reserve and flies away as a field card, which its flight
  // takes off the field when it ends.
  if (removeCard(level->listaRezerwowych, reserve.get())) level->cards.push_back(reserve);
  _flyOff(reserve, -200, -100, 0);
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
    case 1: _foundBonus(card, 1, 77, 715); break;
    case 2: _foundBonus(card, 2, 77, 748); break;
    case 3: _foundBonus(card, 3, 173, 742); break;
    case 4: _foundBonus(card, 4, level->deckX - 160, level->deckY); break;
    default: break;
  }
}

void TMainGame::shuffle() {
  _prepareHint();
  TProfile* p = profile();
  if (!p || p->CReshuffle <= 0) return;
  p->CReshuffle -= 1;
  giveDeckCards();
  playSound("gwizdek" + std::to_string(pf::randInt(0, 1)));
  const int c = static_cast<int>(level->cards.size());
  std::vector<TDimPtr> places = level->allCards;
  int k = 0;
  for (const TCardPtr& card : TCardList(level->cards)) {
    if (card->state == "ERASE") continue;
    if (card->helpDeck) {
      card->shuffle((c - k) * 10, nullptr);
    } else {
      TDimPtr target;
      // More cards than places: the card keeps its own.
      if (!places.empty()) {
        const size_t r = static_cast<size_t>(pf::randInt(1, static_cast<int>(places.size())) - 1);
        const TDimPtr& d = places[r];
        target = createDim(wholePart(d->x), wholePart(d->y), wholePart(d->w), wholePart(d->h));
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(r));
      }
      card->shuffle((c - k) * 5, target);
    }
    ++k;
  }
  _shuffle = 1;
}

void TMainGame::_updateCardsShuffle() {
  if (_shuffle != 1) return;
  for (const TCardPtr& c : level->cards)
    if (!c->helpDeck && c->state != "SHUFFLE2") return;
  std::stable_sort(level->cards.begin(), level->cards.end(),
                   [](const TCardPtr& a, const TCardPtr& b) { return a->numer < b->numer; });
  level->makeDeckAfterShuffle();
  level->checkCardsShuffle();
  int k = 0;
  for (const TCardPtr& c : TCardList(level->cards)) c->shuffle3(k++ * 5);
  _shuffle = 0;
}

void TMainGame::addDeckCards(int) {}
void TMainGame::eraseCards(int) {}
void TMainGame::eraseDeckCards(int) {}
void TMainGame::eventLoseSpecCard() {}
void TMainGame::giveNewRandomSpecCard() {}

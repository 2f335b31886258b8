// Drawing a level and updating its cards each frame.
#include "game/CardMath.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "platform/Gfx.h"

int TLevel::drawBack() {
  if (!backGround) return 0;
  backGround->check();
  pf::drawImage(backGround->img, 0, 0);
  return 0;
}

int TLevel::drawRezerwa() {
  forEachCard(listaRezerwowych, [](const TCardPtr& c) { c->draw(); });
  return 0;
}

// Together with drawDeckCards and drawErasedCards this splits the cards into three passes. A card
// in ERASE goes to the last pass whatever its helpDeck says, so no card is drawn twice.
int TLevel::drawCards() {
  forEachCard(cards, [](const TCardPtr& c) {
    if (!c->helpDeck && c->state != cardstate::ERASE) c->draw();
  });
  return 0;
}

int TLevel::drawDeckCards() {
  forEachCard(cards, [](const TCardPtr& c) {
    if (c->helpDeck && c->state != cardstate::ERASE) c->draw();
  });
  return 0;
}

int TLevel::drawErasedCards() {
  forEachCard(cards, [](const TCardPtr& c) {
    if (c->state == cardstate::ERASE) c->draw();
  });
  return 0;
}

// A fan of backs that grows to the left; the top card is drawn last, leftmost.
int TLevel::drawDeck() {
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setAlpha(1);
  const pf::ImagePtr back = cardBackImage(reversN);
  const float width = static_cast<float>(pf::imageWidth(back));
  // The gap starts at a tenth of the back's width and shrinks by a tenth each time: a back 100
  // wide steps 10, 9, 8.1 and so on. The steps add up to less than one width, however big the deck
  // is.
  float x = static_cast<float>(deckX), k = 0.1f;
  for (size_t i = 0; i < deck.size(); ++i) {
    pf::drawImage(back, x, static_cast<float>(deckY));
    x -= k * width;
    k *= 0.9f;
  }
  return 0;
}

void TLevel::_updateList(TCardList& list, bool hover) {
  forEachCard(list, [&](const TCardPtr& c) {
    const int overIt = hover ? c->update() : c->update_off();
    // A later hit replaces an earlier one, so a reserve card wins over a field card.
    if (overIt) over = c;
    if (c->isCardErased()) removeCard(list, c.get());
  });
}

int TLevel::updateCards() {
  // Holds the level until the updates are done, in case one of them lets go of its last owner.
  const auto keepAlive = weak_from_this().lock();
  over = nullptr;
  _updateList(cards, true);
  _updateList(listaRezerwowych, true);
  return 0;
}

int TLevel::updateCards_off() {
  const auto keepAlive = weak_from_this().lock();
  _updateList(cards, false);
  _updateList(listaRezerwowych, false);
  over = nullptr;
  return 0;
}

int TLevel::updateCardsEditor() {
  forEachCard(cards, [](const TCardPtr& c) { c->updateEDITOR(); });
  return 0;
}

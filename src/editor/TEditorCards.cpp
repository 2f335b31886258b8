// Cards on the editor's layout: placing, hovering, turning, marking and removing them; the
// reserve players; the deck and its spots; the background.
#include "editor/TEditor.h"

#include <algorithm>

#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "game/TBackground.h"
#include "game/TLevel.h"
#include "platform/Input.h"

namespace {

// Degrees a card turns per wheel notch.
constexpr int kWheelStep = 15;
constexpr int kMaxReserve = 3;
constexpr int kMinSpots = 2;
constexpr int kMaxSpots = 4;

}  // namespace

// The card is in no list yet: the caller adds it to the layout, a line or the reserve. It takes
// the rotation set at this moment, so later wheel turns do not change it.
TCardPtr TEditor::_newCard(const TCardDataPtr& face, int x, int y) {
  auto card = std::make_shared<TCard>();
  card->cd = face;
  card->dim = createSimpleDim(x, y);
  card->rot = mouseRot;
  card->revers = cardBackImage(0);
  card->level = level;
  return card;
}

void TEditor::_faceBackToDeck(const TCardPtr& card) {
  if (level && card && card->cd) level->deck.push_back(card->cd);
}

TCardDataPtr TEditor::getCardFromDeck() { return level ? level->getCardFromDeck() : nullptr; }

void TEditor::checkCards() {
  if (level) level->checkCards(1);
}

// Returns nullptr when the deck is empty, and also without a level, since getCardFromDeck gives no
// face then; that is why level is not tested again below.
TCardPtr TEditor::addCard(int x, int y) {
  TCardDataPtr face = getCardFromDeck();
  if (!face) return nullptr;
  TCardPtr card = _newCard(face, x, y);
  point[0] = createSimpleDim(x, y);
  // Without a control point _updateEdited and _updateEditGui leave the card alone until a line is
  // dragged out of it.
  point[1] = nullptr;
  level->addCard(card);
  saveLevelState("ADDCARD|" + card->getStateString());
  checkCards();
  return card;
}

// The lock's face comes from the card data and not from the deck, so the deck does not shrink. The
// card does not become the edited one, so no line is dragged out of it.
void TEditor::addKlodka() {
  if (!level) return;
  TCardDataPtr face = getCardData(kLockCardId);
  if (!face) return;
  TCardPtr card = _newCard(face, _previewX(), _previewY());
  card->side = 1;
  level->addCard(card);
  checkCards();
}

void TEditor::addKlucz() {
  if (!level) return;
  TCardDataPtr face = getCardData(kKeyCardId);
  if (!face) return;
  TCardPtr card = _newCard(face, _previewX(), _previewY());
  card->side = 1;
  level->addCard(card);
  checkCards();
}

// Reserve players live in a list of their own, outside level->cards, so no checkCards follows.
void TEditor::addRezerwa() {
  // A level read from a file may bring more; none is added then either.
  if (!level || static_cast<int>(level->listaRezerwowych.size()) >= kMaxReserve) return;
  TCardDataPtr face = getCardData(kReserveCardId);
  if (!face) return;
  TCardPtr card = _newCard(face, _previewX(), _previewY());
  card->side = 1;
  level->listaRezerwowych.push_back(card);
}

void TEditor::removeRezerwa() {
  if (!level || !rezerwaOver) return;
  ::removeCard(level->listaRezerwowych, rezerwaOver.get());
  // Lets go of the card as well, or _updateRezerwa would go on dragging one that is no longer in
  // the level.
  if (rezerwaHolded == rezerwaOver) rezerwaHolded = nullptr;
  rezerwaOver = nullptr;
}

// A reserve player under the mouse goes first. Otherwise the field card itself is removed, not the
// head that over may point to, and its face returns to the deck unless it is a lock or a key.
void TEditor::removeCard() {
  if (!level) return;
  if (rezerwaOver) {
    removeRezerwa();
    return;
  }
  if (!overCard) return;
  if (overCard->manyCards()) {
    // Only cards still on the layout: a card taken out before already gave its face back.
    TCardPtr sub;
    // The last matching sub card wins. If none is under the mouse, the head itself is meant.
    for (const TCardPtr& c : overCard->subCards)
      if (c && containsCard(level->cards, c.get()) && c->updateEDITOR()) sub = c;
    if (sub) {
      ::removeCard(overCard->subCards, sub.get());
      ::removeCard(level->cards, sub.get());
      _faceBackToDeck(sub);
    } else {
      // The head is about to go, so the line's list is handed to its last sub card first.
      overCard->subCards.back()->giveSubCards(overCard->subCards);
      ::removeCard(level->cards, overCard.get());
      _faceBackToDeck(overCard);
    }
  } else {
    ::removeCard(level->cards, overCard.get());
    const int id = overCard->cd ? overCard->cd->id : 0;
    // Locks and keys were not drawn from the deck, so returning their faces would add cards to it.
    if (id != kLockCardId && id != kKeyCardId) _faceBackToDeck(overCard);
  }
  checkCards();
  // Forgets the removed card until the next _updateOver, so keys handled later in this frame do
  // not act on it.
  over = nullptr;
  overCard = nullptr;
}

// After a line, the first press on a free place only ends its editing, and the next one places a
// card. After a single card, each such press places another.
void TEditor::_updateCardPut() {
  if (!GuiOver() && mouse && mouse->leftPressed && level) {
    if (edited && edited->manyCards()) {
      edited = nullptr;
      point[0] = point[1] = point[2] = nullptr;
      holded = 0;
    } else {
      edited = addCard(_previewX(), _previewY());
    }
  }
  _updateHolded();
}

void TEditor::_updateOver() {
  if (!level) return;
  TCardPtr found;
  // Each card is asked and the last one hit stays, so of overlapping cards the one visited last is
  // chosen.
  forEachCard(level->cards, [&found](const TCardPtr& c) {
    if (c->updateEDITOR()) found = c;
  });
  over = found;
  // Runs while over is still the card itself; once it becomes the head, the highlight would land
  // on the wrong card of a line.
  for (const TCardPtr& c : level->cards) {
    c->dOverA = c == over ? 1.0f : 0.0f;
    c->updateEDITOR_OVER();
  }
  if (!over) {
    // Right-clicking where there is no card must do nothing.
    overCard = nullptr;
    mouseRot += static_cast<float>(kWheelStep * _wheel);
    return;
  }
  overCard = over;
  const TCardPtr head = overCard->_parent.lock();
  if (head) over = head;
  if (_wheel != 0) {
    // Only a card with a parent passes the turn on to its line. Over a head or a single card the
    // wheel sets the rotation of the next card, as over empty ground: two notches add 30 degrees.
    if (head) {
      over->rotate(kWheelStep * _wheel);
      pf::flushMouse();
      checkCards();
    } else {
      mouseRot += static_cast<float>(kWheelStep * _wheel);
    }
  }
  if (pf::keyHit('K') > 0) {
    over->spec = over->spec ? 0 : 1;
    // Drops the key hits, because K read later in _controlKeys would also add a lock.
    pf::flushKeys();
  }
  if (pf::keyHit('J') > 0) {
    if (TCardDataPtr face = getCardData(kEventCardId)) over->setCardData(face);
    pf::flushKeys();
  }
}

void TEditor::_updateRezerwa() {
  if (!level || !mouse) return;
  rezerwaOver = nullptr;
  forEachCard(level->listaRezerwowych, [this](const TCardPtr& c) {
    if (c->update()) rezerwaOver = c;
  });
  if (!mouse->leftHolded) {
    // Only one thing is dragged at a time, and ax and ay are shared with the deck, so nothing is
    // picked up while another drag runs.
    rezerwaHolded = nullptr;
  } else if (!rezerwaHolded && rezerwaOver && rezerwaOver->dim && !deckHolded && !holded && !pointHolded) {
    rezerwaHolded = rezerwaOver;
    // Keeps the grab distance so the card does not jump: grabbed at 105 with the card at 100, ax
    // is 5, and a mouse at 120 puts it at 115.
    ax = mouse->x - wholePart(rezerwaHolded->dim->x);
    ay = mouse->y - wholePart(rezerwaHolded->dim->y);
  }
  if (rezerwaHolded && rezerwaHolded->dim) {
    rezerwaHolded->dim->x = static_cast<float>(mouse->x - ax);
    rezerwaHolded->dim->y = static_cast<float>(mouse->y - ay);
  }
  if (rezerwaOver && _wheel != 0) {
    rezerwaOver->rot += static_cast<float>(kWheelStep * _wheel);
    // The notch turned this card; it does not turn the next card placed as well.
    _wheel = 0;
  }
}

void TEditor::_updateDeck() {
  deckOver = 0;
  if (!level || !mouse) return;
  const int w = pf::imageWidth(deckPanel);
  const int h = pf::imageHeight(deckPanel);
  const int lastX = level->spot.empty() || !level->spot.back() ? level->deckX : wholePart(level->spot.back()->x);
  // The area runs from the left edge of the deck mark to the right edge of the last spot's. With w
  // 80, the deck at 790 and the last spot at 950, it starts at 750 and is 240 wide, ending at 990.
  deckOver = mouse->inRect(level->deckX - w / 2, level->deckY - h / 2, lastX + w - level->deckX, h);
  if (!mouse->leftHolded) {
    deckHolded = 0;
    return;
  }
  // A line, the curve handle or a reserve card being dragged over the deck does not pick it up.
  if (deckOver && !deckHolded && !holded && !pointHolded && !rezerwaHolded) {
    deckHolded = 1;
    ax = mouse->x - level->deckX;
    ay = mouse->y - level->deckY;
  }
  if (deckHolded) {
    level->deckX = mouse->x - ax;
    level->deckY = mouse->y - ay;
    // The spots are placed from the deck's position, so they are counted again after each move.
    level->countSpots();
  }
}

// The count stays between kMinSpots and kMaxSpots: at 4 another plus leaves 4. The spots are laid
// out again either way.
void TEditor::spotPlus() {
  if (!level) return;
  level->spots = std::min(kMaxSpots, level->spots + 1);
  level->countSpots();
}

void TEditor::spotMinus() {
  if (!level) return;
  level->spots = std::max(kMinSpots, level->spots - 1);
  level->countSpots();
}

// Steps from the id of the background now set; without one there is nothing to step from.
void TEditor::prevBack() {
  if (level && level->backGround) level->setBackground(level->backGround->id - 1);
}

void TEditor::nextBack() {
  if (level && level->backGround) level->setBackground(level->backGround->id + 1);
}

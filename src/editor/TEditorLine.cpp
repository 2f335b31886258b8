// Lines of cards: dragged out of the card just placed, laid along a curve whose middle handle
// bends it, and lengthened or shortened with the plus and minus buttons.
#include <cmath>

#include "editor/TEditor.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "game/TLevel.h"

namespace {

// A line is dragged out once the button has been held this long and moved this far.
constexpr int kHoldMs = 200;
constexpr float kDragDistance = 10;
// A new line holds the card just placed and this many more.
constexpr int kLineCards = 10;
// The minus and plus buttons sit this far left and right of the curve handle.
constexpr int kButtonOffset = 50;

// A coordinate cut to a whole number; one that is whole up to the rounding of the curve's
// arithmetic counts as that number, so evenly spaced cards stay evenly spaced.
int curveWhole(double v) {
  const double nearest = std::round(v);
  return wholePart(std::fabs(v - nearest) < 1e-6 ? nearest : v);
}

void placeAt(TCard& card, const TDim& at) {
  if (!card.dim) card.dim = createSimpleDim(0, 0);
  card.dim->x = at.x;
  card.dim->y = at.y;
}

TDimPtr copyOf(const TDim& d) { return createSimpleDim(wholePart(d.x), wholePart(d.y)); }

}  // namespace

float TEditor::countMove(const TDim& a, const TDim& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TDimPtr TEditor::countBRDim(const TDim& start, const TDim& end, float cx, float cy, double t) {
  if (t > 1) t = 1;
  const double u = 1 - t;
  const double x = u * u * start.x + 2 * t * u * cx + t * t * end.x;
  const double y = u * u * start.y + 2 * t * u * cy + t * t * end.y;
  return createSimpleDim(curveWhole(x), curveWhole(y));
}

TDimPtr TEditor::countMiddlePoint(const TDim& start, const TDim& end) {
  return createSimpleDim(wholePart((start.x + end.x) / 2.0), wholePart((start.y + end.y) / 2.0));
}

TDimPtr TEditor::countMiddlePointShort(const TDim& start, const TDim& end, const TDim& control) {
  return countBRDim(start, end, control.x, control.y, 0.5);
}

void TEditor::countCardsLine(const TCardPtr& head, const TDim& start, const TDim& end, float cx, float cy, int n) {
  if (!head || n <= 0) return;
  const double step = 1.0 / n;
  double t = 0;
  placeAt(*head, *countBRDim(start, end, cx, cy, t));
  for (const TCardPtr& card : head->subCards) {
    if (!card || card == head) continue;
    t += step;
    placeAt(*card, *countBRDim(start, end, cx, cy, t));
  }
}

void TEditor::addCardsLine() {
  if (!edited || !edited->dim || !level) return;
  const int x = wholePart(edited->dim->x), y = wholePart(edited->dim->y);
  edited->point = createSimpleDim(x, y);
  point[0] = createSimpleDim(x, y);
  point[1] = createSimpleDim(x, y);
  point[2] = createSimpleDim(x, y);
  for (int i = 0; i < kLineCards; ++i) {
    TCardDataPtr face = getCardFromDeck();
    if (!face) break;
    TCardPtr card = _newCard(face, x, y);
    card->_parent = edited;
    level->addCard(card);
    edited->subCards.push_back(card);
  }
}

void TEditor::_updateHolded() {
  if (GuiOver() || !mouse || (!edited && !holded)) return;
  _holded_first();
  _holded_still();
  _holded_released();
}

void TEditor::_holded_first() {
  if (!mouse->leftHolded || holded || !edited || edited->manyCards() || !point[0]) return;
  TDim at;
  at.x = static_cast<float>(mouse->x);
  at.y = static_cast<float>(mouse->y);
  if (countMove(at, *point[0]) <= kDragDistance || mouse->getHoldedTime() <= kHoldMs) return;
  edited->side = 0;
  holded = 1;
  addCardsLine();
}

void TEditor::_holded_still() {
  if (!holded || !mouse->leftHolded || !point[0]) return;
  point[2] = createSimpleDim(_previewX(), _previewY());
  point[1] = countMiddlePoint(*point[0], *point[2]);
}

void TEditor::_holded_released() {
  if (!holded || mouse->leftHolded) return;
  holded = 0;
  if (edited) saveLevelState(edited->getStateString());
  checkCards();
}

void TEditor::_updateEdited() {
  if (!edited || !edited->manyCards() || !point[0] || !point[1] || !point[2]) return;
  edited->dim = copyOf(*point[0]);
  edited->lastDim = copyOf(*point[2]);
  edited->point = copyOf(*point[1]);
  countCardsLine(edited, *point[0], *point[2], point[1]->x, point[1]->y, edited->countCards());
}

void TEditor::_updateEditGui() {
  if (!point[1]) point[3] = nullptr;
  pointOver = plusOver = minusOver = 0;
  if (!point[1] || !point[0] || !point[2] || holded || !mouse) return;
  point[3] = countMiddlePointShort(*point[0], *point[2], *point[1]);
  if (!mouse->leftHolded) {
    if (pointHolded) checkCards();
    pointHolded = 0;
  }
  const int w = pf::imageWidth(guiImg[0]);
  const int h = pf::imageHeight(guiImg[0]);
  const int cx = wholePart(point[3]->x), cy = wholePart(point[3]->y);
  minusOver = mouse->inRect(cx - kButtonOffset - w / 2, cy - h / 2, w, h);
  plusOver = mouse->inRect(cx + kButtonOffset - w / 2, cy - h / 2, w, h);
  pointOver = pointHolded || mouse->inRect(cx - w / 2, cy - h / 2, w, h) ? 1 : 0;
  if (pointOver && mouse->leftHolded) pointHolded = 1;
  if (pointHolded) point[1] = createSimpleDim(_previewX(), _previewY());
}

void TEditor::card_plus() {
  if (!edited || !level) return;
  TCardDataPtr face = getCardFromDeck();
  if (!face) return;
  TCardPtr card = _newCard(face, edited->dim ? wholePart(edited->dim->x) : 0, edited->dim ? wholePart(edited->dim->y) : 0);
  card->rot = 0;
  card->_parent = edited;
  edited->subCards.push_back(card);
  level->addCard(card);
  if (point[0] && point[1] && point[2])
    countCardsLine(edited, *point[0], *point[2], point[1]->x, point[1]->y, edited->countCards());
  saveLevelState("CARDPLUS|" + edited->getStateString());
  checkCards();
}

void TEditor::card_minus() {
  if (!edited || !level) return;
  TCardPtr last = edited->removeLastSubCard();
  if (!last) return;
  // A card already taken off the layout gave its face back then.
  if (::removeCard(level->cards, last.get())) _faceBackToDeck(last);
  saveLevelState("CARDMINUS|" + edited->getStateString());
}

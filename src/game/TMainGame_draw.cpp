// Drawing a frame of the card game. The drawing state is global: each step sets what it needs.
#include <string>

#include "game/Captions.h"
#include "frame/Cheats.h"
#include "game/CardMath.h"
#include "game/Particles.h"
#include "game/Scoring.h"
#include "game/TCard.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "gui/TGui.h"
#include "platform/Input.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

// Resets colour, alpha, scale and rotation only. Blend mode and image font stay as the previous
// step left them, so a caller that depends on either sets it itself.
void plainState() {
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
  pf::setScale(1, 1);
  pf::setRotation(0);
}

// Text centred on (x, y) by integer halves of its size in the current image font.
void drawCentredText(const std::string& text, int x, int y) {
  // The size is measured in the current image font, so the font must be set before the call.
  // Cutting to integers keeps the start on whole pixels: a text 35 wide centred on 860 starts at
  // 860 - 17 = 843.
  const int w = static_cast<int>(pf::textWidth(text));
  const int h = static_cast<int>(pf::textHeight(text));
  pf::drawText(text, static_cast<float>(x - w / 2), static_cast<float>(y - h / 2));
}

// "(n)", built by appending: g++ 12 warns falsely about a literal added to a temporary string.
std::string inBrackets(int n) {
  std::string s(1, '(');
  s += std::to_string(n);
  s += ')';
  return s;
}

}  // namespace

// The order is the stacking order, as later steps paint over earlier ones. Erased, returning and
// collected cards come after the panels so that they pass over them. The fade covers everything
// before it, while the mouse pointer and the debug text stay visible on top.
void TMainGame::draw() {
  _drawBack();
  _drawMask();
  _drawLevel();
  _drawPicked();
  _drawRezerwowi();
  _drawPanel();
  _drawWyniki();
  _drawPass();
  _drawGui();
  _drawInfo();
  _drawErasedCards();
  _drawBackCards();
  _drawSpecCards();
  _drawPanel2();
  drawAllCaptions(captionsList);
  drawAllParticles(particlesList);
  _drawPair();
  _drawPairesInfo();
  _drawFade();
  _drawMouse();
  _drawDEBUG();
}

void TMainGame::_drawBack() {
  plainState();
  pf::setBlend(pf::BLEND_ALPHA);
  if (level) level->drawBack();
}

void TMainGame::_drawMask() {
  pf::setColor(0, 0, 0);
  pf::setBlend(pf::BLEND_ALPHA);
  // The sine eases the darkening and 0.6 caps it, so the background still shows through. With
  // maskA at 0.5 the alpha is 0.707 * 0.6, about 0.42; at 1 it is 0.6.
  pf::setAlpha(static_cast<float>(sinDeg(90.0 * maskA) * 0.6));
  pf::drawImage(mask, 0, 0);
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
}

void TMainGame::_drawRestore() {
  if (!level) return;
  pf::setAlpha(0.5f);
  pf::setScale(1, 1);
  pf::setRotation(0);
  TProfile* p = profile();
  // Picture 0 means a restore is left, which giveDeckCard spends once the deck is empty. No
  // profile counts as none left.
  const bool left = p && p->CRestore > 0;
  pf::drawImage(imgRestore[left ? 0 : 1], static_cast<float>(level->deckX), static_cast<float>(level->deckY));
  pf::setAlpha(1);
}

void TMainGame::_drawLevel() {
  if (!level) return;
  _drawRestore();
  level->drawCards();
  // Drawing the cards may change scale, rotation and alpha, so they are reset before the holders
  // are drawn.
  plainState();
  // Any deckImg other than 1 falls back to look 0, so the index stays at 0 or 1 for both holder
  // pictures.
  const size_t look = level->deckImg == 1 ? 1 : 0;
  pf::drawImage(holderImg[look], static_cast<float>(level->deckX), static_cast<float>(level->deckY));
  for (const TDimPtr& s : level->spot)
    if (s) pf::drawImage(singleHolder[look], s->x, s->y);
  // The deck and its spot cards come after the holders so that they lie on top of them.
  level->drawDeck();
  level->drawDeckCards();
  level->drawErasedCards();
  pf::setImageFont(infoFont);
  if (TDimPtr d = level->getDeckDim())
    _drawInfoText(std::to_string(level->deck.size()), wholePart(d->x), wholePart(d->y), 0, 255, 0);
  TProfile* p = profile();
  _drawInfoText(std::to_string(p ? p->CRestore : 0), level->deckX - 120, level->deckY - 3, 255, 255, 0);
  pf::setColor(255, 255, 255);
}

// Builds a readable number in layers: a faint shadow 3 pixels off, four black copies one pixel off
// on the diagonals as an outline, then the coloured text. The caller must have set the font, and
// the colour is left at r, g, b on return.
void TMainGame::_drawInfoText(const std::string& text, int x, int y, int r, int g, int b) {
  const int tx = x - static_cast<int>(pf::textWidth(text)) / 2;
  const int ty = y - static_cast<int>(pf::textHeight(text)) / 2;
  pf::setColor(0, 0, 0);
  pf::setAlpha(0.35f);
  pf::drawText(text, static_cast<float>(tx + 3), static_cast<float>(ty + 3));
  pf::setAlpha(1);
  for (int dy = -1; dy <= 1; dy += 2)
    for (int dx = -1; dx <= 1; dx += 2) pf::drawText(text, static_cast<float>(tx + dx), static_cast<float>(ty + dy));
  pf::setColor(r, g, b);
  pf::drawText(text, static_cast<float>(tx), static_cast<float>(ty));
}

void TMainGame::_drawPicked() {
  if (!picked || !picked->dim) return;
  picked->_drawSettings();
  // Red is set after _drawSettings so that the card's own settings cannot replace the tint. White
  // is put back afterwards because the colour would carry over into later steps.
  pf::setColor(255, 0, 0);
  pf::drawImage(cardFrameImage, picked->dim->x, picked->dim->y);
  pf::setColor(255, 255, 255);
}

void TMainGame::_drawRezerwowi() {
  if (level) level->drawRezerwa();
}

void TMainGame::_drawPanel() {
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setAlpha(1);
  // Subtracting the image height makes the panel end at y 768 whatever its height.
  pf::drawImage(panelDolny, 0, static_cast<float>(768 - pf::imageHeight(panelDolny)));
  pf::drawImage(panelGorny, 800, 0);
  pf::drawImage(panelCzasu, 60, 0);
  pf::setImageFont(scorePanelFont);
  pf::setColor(0, 255, 0);
  pf::setRotation(6);
  pf::drawText(txtCardsLeft, 818, 24);
  pf::setRotation(10);
  pf::drawText(txtScore, 910, 36);
  pf::setImageFont(timeFont);
  pf::setRotation(-9);
  pf::drawText(txtTime, 105, 33);
  pf::setRotation(0);
  pf::setColor(255, 255, 255);
}

void TMainGame::_drawInfo() {
  pf::setScale(1, 1);
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setImageFont(scorePanelFont);
  pf::setColor(0, 255, 0);
  // Without a level or a match the number is left out, whereas a missing profile further down
  // shows zeros.
  if (level) {
    pf::setRotation(7);
    drawCentredText(std::to_string(level->countOnlyPlayableCards()), 860, 55);
  }
  if (mecz) {
    pf::setRotation(9);
    drawCentredText(std::to_string(mecz->punkty), 925, 65);
  }
  pf::setRotation(-9);
  drawCentredText(getLevelTime(), 129, 59);
  pf::setRotation(0);
  pf::setImageFont(pairsFont);
  pf::setColor(0, 0, 0);
  TProfile* p = profile();
  pf::drawText(std::to_string(p ? p->CUndo : 0), 170, 747);
  pf::setRotation(-10);
  pf::drawText(inBrackets(p ? p->CRetry : 0), 33, 742);
  pf::drawText(inBrackets(p ? p->CReshuffle : 0), 23, 712);
  pf::setRotation(0);
  pf::setColor(255, 255, 255);
}

void TMainGame::_drawWyniki() {
  if (testing || wP == 0) return;
  // wP runs the slide and the fade together through one sine. At 0.5, s is about 0.71 and y about
  // 6; at 1 the panel rests at y 47, fully opaque.
  const float s = static_cast<float>(sinDeg(90.0 * wP));
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(s);
  pf::setRotation(0);
  pf::setScale(1, 1);
  const float y = -93 + 140 * s;
  pf::drawImage(panelWynikow, 512, y);
  if (!mecz || !scoreFont) return;
  const std::string a = mecz->sideA ? mecz->sideA->nameShort : "";
  const std::string b = mecz->sideB ? mecz->sideB->nameShort : "";
  const std::string text = a + " " + std::to_string(mecz->wynik1) + ":" + std::to_string(mecz->wynik2) + " " + b;
  const float w = scoreFont->textWidth(text);
  scoreFont->draw(text, 512 + static_cast<float>(static_cast<int>(w) / 2), y - 18);
}

void TMainGame::_drawPass() {
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(1);
  pf::drawImage(kickAnim, 326, 756, wholePart(kickFrame));
  pf::setColor(255, 0, 255);
  _drawPassFlag(0.5f, 75, -14, 2);
  _drawPassFlag(1.0f, 89, -7, -5);
  _drawPassFlag(1.5f, 105, 2, -8);
  _drawPassFlag(2.0f, 160, -4, -6);
  // The guard avoids a division by zero and leaves the ball at the start of the arc.
  const float q = maxPass > 0 ? pass / maxPass : 0;
  // The ball moves on the upper half of an ellipse around driveDim, whose w and h serve as the
  // radii. Adding 180 turns the 15 to 162 degree sweep into 195 to 342, left to right over the
  // top. At q 0.5 the angle is 268.5, almost the highest point, and the ball has scale 0.7.
  const double th = 15 + 147 * q;
  const float x = static_cast<float>(driveDim->x + cosDeg(th + 180) * driveDim->w);
  const float y = static_cast<float>(driveDim->y + sinDeg(th + 180) * driveDim->h);
  pf::setColor(255, 255, 255);
  pf::setScale(0.4f + 0.6f * q, 0.4f + 0.6f * q);
  pf::drawImage(pilka, x, y);
  pf::setScale(1, 1);
  pf::setColor(0, 0, 0);
  pf::setImageFont(passFont);
  pf::drawText(txtPass + std::to_string(seqCombo), 512, 680);
  pf::setColor(255, 255, 255);
}

// Places a label on the same arc as the ball, at the point the ball reaches when pass equals v.
// The label reads v + 1, so 0.5 is marked 1.5. dx and dy nudge it off the curve.
void TMainGame::_drawPassFlag(float v, float angle, int dx, int dy) {
  const double th = 15 + 147 * (maxPass > 0 ? v / maxPass : 0);
  const double px = driveDim->x + cosDeg(th + 180) * driveDim->w;
  const double py = driveDim->y + sinDeg(th + 180) * driveDim->h;
  // The tilt follows the arc, less a correction for each flag. If maxPass were 2, flag 0.5 would
  // sit at 51.75 and tilt by -23.25 degrees, and flag 2.0 at 162 would tilt by 2.
  pf::setRotation(static_cast<float>(th - angle));
  pf::setImageFont(passFont);
  const std::string text = scoring::oneDecimal(scoring::toHundredths(v + 1));
  const int w = static_cast<int>(pf::textWidth(text)) / 2, h = static_cast<int>(pf::textHeight(text)) / 2;
  const float x = static_cast<float>(px + dx - w), y = static_cast<float>(py + dy - h);
  pf::setColor(0, 0, 0);
  pf::drawText(text, x + 1, y + 1);
  pf::setColor(255, 255, 255);
  pf::drawText(text, x, y);
  pf::setColor(255, 0, 255);
  // _drawPass does not set the rotation again before the ball, so a tilt left here would turn it
  // too.
  pf::setRotation(0);
  pf::setScale(1, 1);
}

void TMainGame::_drawErasedCards() {
  if (erasedCards->size() > 1) {
    for (size_t i = 0; i < 2; ++i) {
      (*erasedCards)[i]->_drawSettings();
      (*erasedCards)[i]->_drawShadow();
    }
  }
  for (const TCardPtr& c : ListSnapshot<TCardPtr>(*erasedCards)) c->_drawErased();
  for (const TCardPtr& c : ListSnapshot<TCardPtr>(*additionalCards)) {
    c->_drawSettings();
    c->_drawShadow();
    c->_drawSide(nullptr);
  }
}

void TMainGame::_drawBackCards() {
  for (const TCardPtr& c : ListSnapshot<TCardPtr>(*backCards)) c->draw();
}

void TMainGame::_drawSpecCards() {
  TProfile* p = profile();
  if (!p) return;
  for (const TCardPtr& c : TCardList(p->specCards)) c->draw();
}

// Draws nothing, but clears the scale, rotation and alpha left by the cards before captions and
// particles follow.
void TMainGame::_drawPanel2() {
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setAlpha(1);
}

void TMainGame::_drawPair() {}

// Shows the count stored by _updatePaires, which is 0 during a reshuffle and in the WIN state.
void TMainGame::_drawPairesInfo() {
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(1);
  pf::setScale(1, 1);
  pf::setRotation(9);
  pf::setColor(0, 0, 0);
  pf::setImageFont(pairsFont);
  pf::drawText(std::to_string(countedPaires), 230, 750);
  pf::setRotation(0);
  pf::setColor(255, 255, 255);
}

// Shows the three panels of _drawPanel faintly and without their texts.
void TMainGame::_drawOnEditor() {
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setAlpha(0.3f);
  pf::drawImage(panelDolny, 0, static_cast<float>(772 - pf::imageHeight(panelDolny)));
  pf::drawImage(panelGorny, 800, 0);
  pf::drawImage(panelCzasu, 60, 0);
  pf::setAlpha(1);
}

void TMainGame::_drawDEBUG() {
  // The key is tested first, so the file system is asked only while M is held.
  if (!pf::keyDown('M') || !cheatsOn()) return;
  pf::setImageFont(passFont);
  pf::setColor(0, 0, 0);
  pf::setScale(1, 1);
  pf::setAlpha(1);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setRotation(0);
  pf::drawText("TXT1 = " + textOne, 100, 140);
  pf::drawText("TXT2 = " + textTwo, 100, 160);
  pf::drawText("TXT3 = " + textTree, 100, 180);
  pf::drawText("TXT4 = " + textFour, 100, 200);
  TProfile* p = profile();
  const std::string spec = "SPEC CARDS : " + std::to_string(p ? p->specCards.size() : 0);
  for (int dy = -1; dy <= 1; dy += 2)
    for (int dx = -1; dx <= 1; dx += 2) pf::drawText(spec, static_cast<float>(800 + dx), static_cast<float>(750 + dy));
  pf::setColor(255, 255, 255);
  pf::drawText(spec, 800, 750);
  if (!level) return;
  int i = 0;
  for (const TCardPtr& c : TCardList(level->cards)) {
    // Spot cards are skipped without advancing i, so the printed number is a row on screen and not
    // an index into level->cards. Row 3 lands at y 240 + 48 = 288.
    if (c->helpDeck || !c->dim) continue;
    const std::string line = "CARD " + std::to_string(i) + " POS : " + std::to_string(c->dim->x) + ", " +
                             std::to_string(c->dim->y) + "  STATE : " + c->state;
    pf::setColor(0, 0, 0);
    pf::drawText(line, 100, static_cast<float>(240 + 16 * i));
    pf::setColor(255, 255, 255);
    pf::drawText(line, 99, static_cast<float>(239 + 16 * i));
    ++i;
  }
  // The card under the mouse, wherever it lies; the last one found is described.
  TCardPtr found;
  char where = 0;
  // Each hit overwrites the one before, across lists too, so the order of the calls sets the
  // priority: a field card wins over a collected one under the same point.
  auto probe = [&](const TCardList& list, char mark) {
    for (const TCardPtr& c : TCardList(list))
      if (c->dim && c->updateOverDEBUG()) {
        found = c;
        where = mark;
      }
  };
  if (p) probe(p->specCards, 'S');
  probe(*erasedCards, 'E');
  probe(*backCards, 'B');
  probe(level->cards, 'C');
  // The label needs the face data, so if the last hit has none nothing is shown, even when an
  // earlier list also had a hit.
  if (!found || !found->cd) return;
  const float x = found->dim->x, y = found->dim->y;
  pf::setColor(0, 0, 0);
  pf::setAlpha(0.5f);
  pf::drawRect(x, y - 50, 60, 50);
  pf::setAlpha(1);
  pf::setColor(255, 255, 255);
  pf::drawText(std::string(1, where) + ":" + found->cd->nazwa + ":" + std::to_string(found->cd->kolor), x + 5, y - 45);
  pf::drawText("STATE: " + found->state, x + 5, y - 30);
}

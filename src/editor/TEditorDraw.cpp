// Drawing the editor: the layout over its background, the curve handle and the preview of the
// next card, the deck marks, the read-outs and the card game's panels where they will lie.
#include <string>

#include "editor/TEditor.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"

namespace {

// Drawing settings stay in force from one draw to the next, so each step that needs a known state
// calls this first. The font is not among them.
void plainState() {
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setScale(1, 1);
  pf::setRotation(0);
}

}  // namespace

// Painted from back to front: the mask darkens the background but not the cards, and the fade
// comes last so that it covers the widgets too.
void TEditor::draw() {
  _drawBack();
  _drawMask();
  _drawLevel();
  _drawOver();
  _drawDeckPanel();
  _drawInfo();
  _drawGamePanels();
  _drawGui();
  _drawFade();
}

void TEditor::_drawBack() {
  plainState();
  // Set after plainState, which would put the alpha back to 1.
  pf::setAlpha(alpha);
  if (level) level->drawBack();
}

void TEditor::_drawMask() {
  pf::setColor(0, 0, 0);
  pf::setAlpha(0.6f);
  if (mainGame) pf::drawImage(mainGame->mask, 0, 0);
  // White and full alpha are restored here because _drawLevel sets neither before drawing the
  // cards.
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
}

void TEditor::_drawLevel() {
  if (!level) return;
  level->drawCards();
  level->drawRezerwa();
}

void TEditor::_drawOver() {
  plainState();
  if (point[3]) {
    const float x = point[3]->x, y = point[3]->y;
    pf::drawImage(guiImg[0], x, y);
    // The 50 must equal kButtonOffset in TEditorLine.cpp, or the buttons would be seen in one
    // place and clicked in another.
    pf::drawImage(guiImg[1], x - 50, y);
    pf::drawImage(guiImg[2], x + 50, y);
  }
  // No preview while the mouse is busy elsewhere, as a press would place no card then. Otherwise
  // the frame shows the exact place and rotation the next card gets.
  if (GuiOver() || !mouse) return;
  pf::setColor(0, 0, 0);
  pf::setRotation(mouseRot);
  pf::drawImage(cardFrameImage, static_cast<float>(_previewX()), static_cast<float>(_previewY()));
  pf::setColor(255, 255, 255);
  pf::setRotation(0);
}

void TEditor::_drawDeckPanel() {
  plainState();
  if (!level) return;
  pf::drawImage(deckPanel, static_cast<float>(level->deckX), static_cast<float>(level->deckY));
  for (const TDimPtr& spot : level->spot)
    if (spot) pf::drawImage(deckPanel, spot->x, spot->y);
}

void TEditor::_drawInfo() {
  plainState();
  pf::setImageFont(_infoFont);
  const int cards = level ? static_cast<int>(level->cards.size()) : 0;
  const int deck = level ? static_cast<int>(level->deck.size()) : 0;
  pf::drawText("CARDS : " + std::to_string(cards) + " DECK : " + std::to_string(deck), 10, 10);
  const int x = mouse ? mouse->x : 0, y = mouse ? mouse->y : 0;
  // The second pair is what remains to 1024 and 768: a mouse at 1000, 700 shows 24, 68.
  pf::drawText("MOUSE XY: " + std::to_string(x) + ", " + std::to_string(y) + " ODLEGLOSC KRAWEDZ EKRANU : " +
                   std::to_string(1024 - x) + ", " + std::to_string(768 - y),
               400, 10);
  pf::drawImage(panel, 112, 700);
  pf::drawText("URL : " + fileUrl, 300, 20);
}

void TEditor::_drawGamePanels() {
  if (mainGame) mainGame->_drawOnEditor();
}

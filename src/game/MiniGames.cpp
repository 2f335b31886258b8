/*
 * Helpers for drawing, sound and loading that the mini-games call directly. The drawing ones set
 * colour and alpha in the shared draw state and leave their last values there, so a caller that
 * draws next must set its own.
 */
#include "game/MiniGames.h"

#include "audio/TGlobalSnd.h"
#include "datafile/Messages.h"
#include "frame/globals.h"
#include "platform/Font.h"

TMiniGameBoard& miniGameBoard = keptForever<TMiniGameBoard>();

void drawMiniGameBoard(float alpha) {
  // An unset hook gives 0, which skips the dark layer.
  const float fade = miniGameBoard.fade ? miniGameBoard.fade() : 0.0f;
  pf::resetDrawState();
  if (fade > 0) {
    pf::setAlpha(fade);
    pf::setColor(0, 0, 0);
    pf::drawRect(0, 0, pf::virtualWidth(), pf::virtualHeight());
    // The layer was drawn in black; the panel has to be drawn in white.
    pf::setColor(255, 255, 255);
  }
  pf::setAlpha(alpha);
  if (miniGameBoard.panel) pf::drawImage(miniGameBoard.panel(), pf::virtualWidth() / 2, pf::virtualHeight() / 2);
}

void drawShadowedText(const std::string& text, float x, float y, float alpha, float shadowAlpha, int offset, int r,
                      int g, int b) {
  pf::setColor(0, 0, 0);
  pf::setAlpha(shadowAlpha);
  pf::drawText(text, x + static_cast<float>(offset), y + static_cast<float>(offset));
  pf::setColor(r, g, b);
  pf::setAlpha(alpha);
  pf::drawText(text, x, y);
}

void drawCentredShadowedText(const std::string& text, float x, float y, float alpha, float shadowAlpha, int offset,
                             int r, int g, int b) {
  // The width is cut to a whole number before it is halved, so 101.7 gives 101 and then 50, and
  // the text starts a whole 50 pixels left of x.
  const int half = static_cast<int>(pf::textWidth(text)) / 2;
  drawShadowedText(text, x - static_cast<float>(half), y, alpha, shadowAlpha, offset, r, g, b);
}

pf::ImagePtr loadCentredImage(const std::string& path) {
  pf::ImagePtr img = loadImageChecked(path, pf::IMG_DEFAULT);
  pf::midHandle(img);
  return img;
}

void playGameSound(const std::string& name) {
  if (globalSnd) globalSnd->playMySound(name);
}

pf::FontPtr loadGameFont(const std::string& path, int size) {
  pf::FontPtr font = pf::loadImageFont(path, size, pf::FONT_SMOOTH);
  // After the message the null font is still returned, so the caller has to cope with it.
  if (!font) showError("Cannot load the font " + path);
  return font;
}

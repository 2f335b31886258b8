/*
 * Builds framed panels and draws them from a theme's nine window pieces. createWindow settles the
 * size and theme, then obliczSkale works out the stretches and insets once, and draw reuses them
 * for each frame. A change of size or theme therefore needs a new obliczSkale call before the next
 * drawing.
 */
#include "gui/TWindow.h"

#include "datafile/Messages.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "platform/Utf8.h"

namespace {
float widthOf(const pf::ImagePtr& i) { return static_cast<float>(pf::imageWidth(i)); }
float heightOf(const pf::ImagePtr& i) { return static_cast<float>(pf::imageHeight(i)); }
}  // namespace

TWindowPtr createWindow(const std::string& id, int x, int y, int width, int height, const TThemePtr& theme,
                        int centreX, int centreY, int visible, int active) {
  auto w = std::make_shared<TWindow>();
  w->dim = createDim(x, y, width, height);
  // Turns x from the centre into the left edge: x 400 with width 200 becomes 300.
  if (centreX) w->move(static_cast<float>(-width / 2), 0);
  if (centreY) w->move(0, static_cast<float>(-height / 2));
  w->theme = theme ? theme : defaultTheme();
  w->_id = id;
  w->_v = visible;
  w->_a = active;
  // Needs both dim and theme, so it comes after they are set.
  w->obliczSkale();
  return w;
}

TWindowPtr TWindow::CreateFromList(const std::string& name, const TEntryList& pairs, TGui* gui) {
  int visible = 1, active = 1;
  std::vector<int> pos{0, 0, 0, 0};
  TThemePtr theme;
  for (const auto& p : pairs) {
    const std::string key = pf::upperCase(p->_typ);
    if (key == "POSITION") pos = guiInts(key, p->_value, 4);
    else if (key == "THEME") theme = getTheme(p->_value, gui);
    else if (key == "VISIBLE") visible = guiFlag(p->_value);
    else if (key == "ACTIVE") active = guiFlag(p->_value);
  }
  // Resolved here as well as in createWindow, so that a missing default theme can be reported.
  if (!theme) theme = defaultTheme();
  if (!theme) showError("No theme for window object!");
  return createWindow(name, pos[0], pos[1], pos[2], pos[3], theme, 0, 0, visible, active);
}

// The corners keep their size and the rest is filled: width 200, corners of 16 and a top edge 8
// wide give (200 - 32) / 8 = 21. A piece of size 0 leaves its stretch unchanged, which avoids a
// division by zero. The window must be at least as large as its frame, or a stretch turns
// negative.
void TWindow::obliczSkale() {
  if (!theme) return;
  const auto& p = theme->oknoImg;
  const float b = widthOf(p[0]) + widthOf(p[2]);
  const float c = heightOf(p[1]) + heightOf(p[5]);
  if (widthOf(p[1]) > 0) skala[0] = (dim->w - b) / widthOf(p[1]);
  if (heightOf(p[3]) > 0) skala[1] = (dim->h - c) / heightOf(p[3]);
  if (widthOf(p[8]) > 0) skala[2] = (dim->w - b) / widthOf(p[8]);
  if (heightOf(p[8]) > 0) skala[3] = (dim->h - c) / heightOf(p[8]);
  incX = widthOf(p[0]);
  incY = heightOf(p[0]);
  decX = widthOf(p[2]);
  decY = heightOf(p[2]);
}

void TWindow::updateMe(int ox, int oy) { updateObiekty(static_cast<float>(ox), static_cast<float>(oy)); }

void TWindow::draw(float ox, float oy) {
  if (!theme) return;
  const auto& p = theme->oknoImg;
  const float X = ox + dim->x, Y = oy + dim->y, W = dim->w, H = dim->h;
  if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
  else pf::setColor(255, 255, 255);
  pf::setAlpha(_alpha);
  pf::setScale(1, 1);
  pf::drawImage(p[0], X, Y);
  pf::drawImage(p[2], X + W, Y);
  pf::drawImage(p[4], X + W, Y + H);
  pf::drawImage(p[6], X, Y + H);
  // The handles that loadWindowGFX gives these edges are 0 along the stretched direction, so
  // stretching does not shift them.
  pf::setScale(skala[0], 1);
  pf::drawImage(p[1], X + incX, Y);
  pf::drawImage(p[5], X + incX, Y + H);
  pf::setScale(1, skala[1]);
  pf::drawImage(p[3], X + W, Y + incY);
  pf::drawImage(p[7], X, Y + incY);
  pf::setScale(skala[2], skala[3]);
  pf::drawImage(p[8], X + incX, Y + incY);
  // The scale is shared drawing state and must be reset before the children are drawn on top.
  pf::setScale(1, 1);
  rysujObiekty(0, 0);
}

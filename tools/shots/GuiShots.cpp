// The widget gallery: every widget kind in its states, over a pitch, with the default theme.
#include <string>

#include "Shots.h"
#include "datafile/TDaxFile.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "gui/TGui.h"
#include "gui/TQelFont.h"
#include "gui/TSuwak.h"
#include "gui/TTextList.h"
#include "gui/TTheme.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Utf8.h"

namespace {

void drawPitch() {
  pf::resetDrawState();
  for (int i = 0; i < 16; ++i) {
    if (i % 2) pf::setColor(40, 126, 60);
    else pf::setColor(34, 114, 54);
    pf::drawRect(static_cast<float>(i * 64), 0, 64, 768);
  }
  pf::setColor(255, 255, 255);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Each widget sees its own mouse: a widget named ..._over has the pointer on it, ..._press has
// it pressed and held there (with a click every 20 frames), the others have it far away.
void pointFor(const TGuiObjectPtr& w, int frame) {
  TMouse& m = *mouse;
  m.leftPressed = m.leftHolded = 0;
  m.x = m.y = -1000;
  const int cx = static_cast<int>((w->dim->x1 + w->dim->x2) / 2), cy = static_cast<int>((w->dim->y1 + w->dim->y2) / 2);
  if (endsWith(w->_id, "_over")) {
    m.x = cx;
    m.y = cy;
  } else if (endsWith(w->_id, "_press")) {
    m.x = cx;
    m.y = cy;
    if (frame % 20 == 1) m.leftPressed = 1;
    else m.leftHolded = 1;
  }
}

// The bar: a click on "Match", then the pointer rests on the sub-menu and one of its commands.
void pointForBar(int frame) {
  TMouse& m = *mouse;
  m.leftPressed = m.leftHolded = 0;
  const int bar = 620;
  if (frame < 10) {
    m.x = bar + 24;
    m.y = 16;
    m.leftPressed = frame == 4;
  } else if (frame < 40) {
    m.x = bar + 50;
    m.y = 96;
  } else {
    m.x = bar + 170;
    m.y = 118;
  }
}

}  // namespace

PD_SHOT(gui_gallery) {
  startShot();
  windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  // Sliders are never read from theme files by the game; the gallery shows one all the same.
  windowTheme->loadSuwakGFX(*loadDaxFile("gfx/gui/window/temat1.txt"));
  auto gui = loadGui(sourceFolder() + "/tools/shots/gallery/gallery.gui");
  auto label = TQelFont::getByID("label", gui.get());

  auto list = createTextList("teams", 40, 640, 260, 104, 255, 255, 255, label ? label->_font : nullptr, 1, 1);
  for (const char* team : {"Brazil", "Germany", "Argentina", "France", "Spain", "Italy", "England"})
    list->addText(pf::lowerCase(team), team);
  auto slider = createSlider("scroll", 330, 644, 96, 7, windowTheme);

  pf::headless::typeText("Pitchdeal United Football Club");
  // Long enough for every fade to settle; chosen so the caret is on and the flag shows a frame.
  constexpr int kFrames = 84;
  for (int frame = 1; frame <= kFrames; ++frame) {
    pf::cls();
    updateDelta();
    drawPitch();
    for (const auto& w : gui->_listaObiektow) {
      if (w->_id == "menuBar") pointForBar(frame);
      else pointFor(w, frame);
      w->update(0, 0);
    }
    mouse->x = 80;
    mouse->y = 640 + 22 * 3 + 4;
    mouse->leftPressed = frame == 2;
    if (frame == 2) mouse->y = 640 + 22 + 4;
    list->update(0, 0);
    mouse->x = 330;
    mouse->y = 636;
    mouse->leftPressed = 0;
    slider->ySuwaka = 28;
    slider->update(0, 0);
    gui->draw();
    list->draw(0, 0);
    slider->draw(0, 0);
    if (frame < kFrames) pf::flip();
  }
  return savedShot(out, "gui-gallery.png");
}

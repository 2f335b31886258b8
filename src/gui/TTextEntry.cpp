#include "gui/TTextEntry.h"

#include "datafile/TextDraw.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "gui/TQelFont.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "platform/Utf8.h"

TTextEntryPtr createTextEntry(const std::string& id, const pf::FontPtr& font, int x, int y, int width, int maxChars,
                              const TRGBPtr& colour, int active, int visible) {
  auto e = std::make_shared<TTextEntry>();
  e->_id = id;
  e->_font = font;
  pf::setImageFont(font);
  e->dim = createSimpleDim(x, y);
  e->dim->w = static_cast<float>(width);
  e->dim->h = pf::textHeight("A");
  e->_maxZnakow = maxChars;
  e->rgb = colour;
  e->_a = active;
  e->_v = visible;
  e->_curWidth = pf::textWidth("A");
  e->_curHeight = pf::textHeight("A");
  e->_trigger = 1;
  e->_czas = pf::clockIn(e->_interwal);
  return e;
}

TTextEntryPtr TTextEntry::createFromList(const std::string& name, const TEntryList& pairs, TGui* gui) {
  int x = 0, y = 0, width = 300, maxChars = 25, visible = 1, active = 1;
  pf::FontPtr font;
  TRGBPtr colour = createRGB(255, 255, 255);
  for (const auto& p : pairs) {
    const std::string key = pf::upperCase(p->_typ);
    const std::string& v = p->_value;
    if (key == "POSITION") {
      guiPosition(key, v, x, y, &width);
    } else if (key == "WIDTH") {
      // WIDTH is a limit in characters; the width in pixels comes from POSITION.
      maxChars = guiInt(v);
    } else if (key == "RGB") {
      colour = guiColour(key, v);
    } else if (key == "FONT") {
      font = lookupGuiFont(v, gui);
    } else if (key == "VISIBLE") {
      visible = guiFlag(v);
    } else if (key == "ACTIVE") {
      active = guiFlag(v);
    }
  }
  // Crossed on purpose: descriptions are written for it.
  return createTextEntry(name, font, x, y, width, maxChars, colour, visible, active);
}

void TTextEntry::setInterwal(int ms) { _interwal = ms; }

std::string TTextEntry::getTxt() { return _txt; }

void TTextEntry::setTxt(const std::string& text) { _txt = text; }

void TTextEntry::updateClass(int ox, int oy) { updateMe(ox, oy); }

void TTextEntry::updateMe(int, int) {
  const int c = pf::getChar();
  if (c == pf::VK_BACK) {
    _txt = pf::utf8DropLast(_txt);
  } else if (c == pf::VK_RETURN) {
    _clicked = 1;
  } else if (c >= 32 && (c < 127 || c >= 160) && static_cast<int>(pf::utf8Length(_txt)) < _maxZnakow) {
    // Only printable characters: Escape, Tab and the like would be invisible in the text.
    pf::appendUtf8(_txt, static_cast<char32_t>(c));
  }
  // The caret blinks on the whole-millisecond clock, which stays exact however long the program runs.
  if (pf::clockDiff(pf::millisecs(), _czas) > 0) {
    _czas = pf::clockIn(_interwal);
    _trigger = _trigger ? 0 : 1;
  }
}

void TTextEntry::draw(float ox, float oy) {
  pf::setScale(_scale, _scale);
  pf::setAlpha(_alpha);
  if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
  else pf::setColor(0, 0, 0);
  pf::setImageFont(_font);
  const float x = static_cast<float>(static_cast<int>(ox + dim->x));
  const float y = static_cast<float>(static_cast<int>(oy + dim->y));
  std::string shown = _txt;
  // A text exactly as wide as the field already counts as too wide. The shortened text is kept
  // because the caret is placed after what is visible.
  if (pf::textWidth(_txt) >= dim->w) shown = drawClippedText(_txt, x, y, static_cast<float>(static_cast<int>(dim->w)));
  else pf::drawText(_txt, ox + dim->x, oy + dim->y);
  if (_trigger && _a) pf::drawRect(ox + dim->x + pf::textWidth(shown) + 2, oy + dim->y, _curWidth, _curHeight);
}

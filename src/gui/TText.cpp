/*
 * Builds blocks of wrapped text, then draws or measures them. createFromList collects a
 * declaration's pairs and hands them to createText, which fills the fields that draw and countH
 * read later. Both pass the same text, width, alignment and font to drawWrappedText, which returns
 * the height, so measuring follows the same wrapping as drawing.
 */
#include "gui/TText.h"

#include "datafile/TextDraw.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "gui/TQelFont.h"
#include "platform/Gfx.h"
#include "platform/Utf8.h"

namespace {

// A name that matches none gives `otherwise`: createText passes left, while setAlign passes the
// current alignment and so keeps it.
int alignByName(const std::string& name, int otherwise) {
  const std::string n = pf::upperCase(pf::trimText(name));
  if (n == "LEFT") return ALIGN_LEFT;
  if (n == "RIGHT") return ALIGN_RIGHT;
  if (n == "CENTER") return ALIGN_CENTER;
  if (n == "JUSTIFY") return ALIGN_JUSTIFY;
  return otherwise;
}

// Cuts the fraction towards zero: 12.7 gives 12 and -0.5 gives 0.
float whole(float v) { return static_cast<float>(static_cast<int>(v)); }

}  // namespace

TTextPtr createText(const std::string& id, const std::string& text, int x, int y, int width, const pf::FontPtr& font,
                    const std::string& align, int visible, int active) {
  auto t = std::make_shared<TText>();
  t->_id = id;
  t->_txt = text;
  t->dim = createSimpleDim(x, y);
  t->dim->w = static_cast<float>(width);
  t->_font = font;
  t->_align = alignByName(align, ALIGN_LEFT);
  t->_v = visible;
  t->_a = active;
  t->rgb = createRGB(255, 255, 255);
  t->_adW = 0;
  return t;
}

TTextPtr TText::createFromList(const std::string& name, const TEntryList& pairs, TGui* gui) {
  const std::string base = gui ? gui->baseDir() : "";
  // The huge default width keeps a text declared without a width from wrapping in practice.
  int x = 0, y = 0, width = 10000000, visible = 1, active = 1;
  std::string text, align;
  pf::FontPtr font;
  TRGBPtr colour = createRGB(255, 255, 255), shadow = createRGB(255, 255, 255);
  bool hasShadow = false;
  for (const auto& p : pairs) {
    const std::string key = pf::upperCase(p->_typ);
    const std::string& v = p->_value;
    if (key == "POSITION") {
      guiPosition(key, v, x, y, &width);
    } else if (key == "RGB") {
      colour = guiColour(key, v);
    } else if (key == "TXT") {
      text = guiText(v, base);
    } else if (key == "FONT") {
      font = lookupGuiFont(v, gui);
    } else if (key == "VISIBLE") {
      visible = guiFlag(v);
    } else if (key == "ACTIVE") {
      active = guiFlag(v);
    } else if (key == "SHADOW") {
      // The flag is kept apart from the colour because `shadow` has a default, which cannot tell
      // whether a SHADOW pair was given.
      hasShadow = true;
      shadow = guiColour(key, v);
    } else if (key == "ALIGN") {
      align = v;
    }
  }
  auto t = createText(name, text, x, y, width, font, align, visible, active);
  t->rgb = colour;
  t->_shadow = hasShadow ? 1 : 0;
  t->shRGB = shadow;
  return t;
}

std::string TText::odczytajTekst(const std::string& reference, const std::string& baseDir) {
  return guiText(reference, baseDir);
}

std::string TText::alignName() const {
  switch (_align) {
    case ALIGN_RIGHT:
      return "RIGHT";
    case ALIGN_CENTER:
      return "CENTER";
    case ALIGN_JUSTIFY:
      return "JUSTIFY";
    default:
      return "LEFT";
  }
}

void TText::setAlign(const std::string& name) { _align = alignByName(name, _align); }

// Measures by a real drawing pass at alpha 0, then restores the previous alpha. The scale and
// image font stay changed, and dim->h is not updated.
int TText::countH() {
  const float alpha = pf::getAlpha();
  pf::setAlpha(0);
  pf::setScale(_scale, _scale);
  pf::setImageFont(_font);
  const int h = drawWrappedText(_txt, dim->x, dim->y, dim->w, alignName(), _adh, _font, whole(_adW));
  pf::setAlpha(alpha);
  return h;
}

void TText::updateMe() {}

void TText::updateClass(int, int) { updateMe(); }

void TText::draw(float ox, float oy) {
  if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
  else pf::setColor(0, 0, 0);
  // Returning here leaves dim->h as the last visible drawing set it.
  if (_alpha == 0) return;
  pf::setAlpha(_alpha);
  pf::setScale(_scale, _scale);
  pf::setImageFont(_font);
  // The shadow goes first so that the text covers it; the text colour must then be set again.
  if (_shadow && shRGB) {
    pf::setColor(shRGB->r, shRGB->g, shRGB->b);
    drawWrappedText(_txt, whole(ox + dim->x + 1), whole(oy + dim->y + 1), dim->w, alignName(), _adh, _font,
                    whole(_adW));
    if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
    else pf::setColor(0, 0, 0);
  }
  // Centred text sits one pixel lower: a y of 20.6 is cut to 20 and the text starts at 21.
  const float lower = _align == ALIGN_CENTER ? 1.0f : 0.0f;
  dim->h = static_cast<float>(drawWrappedText(_txt, whole(ox + dim->x), whole(oy + dim->y) + lower, dim->w,
                                              alignName(), _adh, _font, whole(_adW)));
}

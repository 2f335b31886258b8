#include "screens/TEnterText.h"

#include <vector>

#include "frame/InputFlush.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "platform/Utf8.h"

namespace {

// The typed text is centred on this x, at this y.
constexpr int kEntryX = 500;
constexpr int kEntryY = 340;

const std::vector<GuiNeed>& enterTextWidgets() {
  static const std::vector<GuiNeed> needs = {{"text", "TEXT"}, {"ok", "BUTTON"}, {"cancel", "BUTTON"}};
  return needs;
}

}  // namespace

// Works on one character code at a time: 'A' (65) and 233 pass, while a comma (44), Delete (127)
// and anything above 255 are refused.
bool acceptedEntryChar(int code) {
  // Below 32 and 127..159 are control codes; the data files read { } = " , as structure.
  if (code < 32 || code > 255 || (code >= 127 && code < 160)) return false;
  switch (code) {
    case '{': case '}': case '=': case '"': case ',':
      return false;
    default:
      return true;
  }
}

void TEnterText::setup() {
  Gui = loadGui("gfx/gui/enterText/enterText.gui");
  reportMissingWidgets(Gui, enterTextWidgets());
  font = pf::loadImageFont("gfx/fonts/font.ttf", 24, pf::FONT_SMOOTH);
}

void TEnterText::update() {
  updateSystem();
  _updateAlpha();
  _updateGui();
  _updateEntry();
}

void TEnterText::draw() {
  _drawBack();
  _drawGui();
  _drawEntry();
}

void TEnterText::_drawBack() {
  if (ekran) ekran->draw();
  pf::resetDrawState();
  // Set after the reset, which would otherwise undo it, so that the dialog fades while the screen
  // behind does not.
  pf::setAlpha(alpha);
}

void TEnterText::_drawEntry() {
  // The alpha stays as the widgets left it: the same as the dialog's.
  pf::setImageFont(font);
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  const float w = pf::textWidth(entry);
  // The half width is cut to whole pixels: a text 101 wide starts at 500 - 50 = 450, and the
  // cursor block follows at 551.
  const float x = static_cast<float>(kEntryX - static_cast<int>(w / 2));
  pf::drawText(entry, x, kEntryY);
  if (switch_ == 1) pf::drawRect(x + w, kEntryY, pf::textWidth("A"), pf::textHeight("A"));
}

void TEnterText::_updateEntry() {
  const int now = pf::millisecs();
  if (pf::clockDiff(now, time) > 0) {
    time = pf::clockAdd(now, 500);
    switch_ = switch_ == 1 ? 0 : 1;
  }
  const int shown = entry.empty() ? 0 : 1;
  setWidgetState(Gui, "ok", shown, shown);
}

int TEnterText::prepare(TEkran* screen, const std::string& title, const std::string& initial, int hideCancel) {
  ekran = screen;
  requireText(Gui, "text")->_txt = title;
  entry = initial;
  alpha = 0;
  // With alpha at 0, this target of 1 keeps the loop's end condition false until the entry is
  // closed.
  dAlpha = 1;
  const int cancel = hideCancel == 0 ? 1 : 0;
  setWidgetState(Gui, "cancel", cancel, cancel);
  _exit = 0;
  return 0;
}

std::string TEnterText::mainloop(TEkran* screen, const std::string& title, const std::string& initial,
                                 int hideCancel) {
  prepare(screen, title, initial, hideCancel);
  runModalLoop([this] {
    // Nothing is taken during the fade-in; typed characters wait in the queue meanwhile. A button
    // that closed the entry leaves the keyboard alone in the same frame.
    if (alpha == 1) _controlGUI();
    if (alpha == 1) _controlKeyboard();
    return alpha == 0 && dAlpha == 0;
  });
  flushInput();
  return entry;
}

void TEnterText::_controlGUI() {
  if (clickedIn(Gui, "OK")) goOk();
  else if (clickedIn(Gui, "CANCEL")) goCancel();
}

void TEnterText::_controlKeyboard() {
  // One character is taken per frame. 13 is Enter, 27 Escape and 8 Backspace.
  const int code = pf::getChar();
  switch (code) {
    case 0:
      break;
    case 13:
      goOk();
      break;
    case 27:
      goCancel();
      break;
    case 8:
      // Removes a whole code point, since cutting one byte could leave broken UTF-8.
      if (!entry.empty()) entry = pf::utf8DropLast(entry);
      break;
    default:
      // The length is checked before appending, so a fifteenth character still fits and a
      // sixteenth is dropped.
      if (acceptedEntryChar(code) && pf::utf8Length(entry) < static_cast<size_t>(kMaxLength))
        pf::appendUtf8(entry, static_cast<char32_t>(code));
      break;
  }
}

void TEnterText::goOk() {
  // Enter on an empty text is ignored, matching the hidden "ok" button.
  if (entry.empty()) return;
  // Clearing alpha as well as its target closes the entry in this frame, without a fade-out, and
  // stops the keyboard check that follows a button click.
  alpha = 0;
  dAlpha = 0;
}

void TEnterText::goCancel() {
  entry = "//";
  alpha = 0;
  dAlpha = 0;
}

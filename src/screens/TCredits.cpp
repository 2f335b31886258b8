#include "screens/TCredits.h"

#include "datafile/TTxtFile.h"
#include "frame/InputFlush.h"
#include "frame/globals.h"
#include "platform/Utf8.h"
#include "screens/ClickOrKey.h"

namespace {

// The text without its first character (the ASCII marker) and its last one, a whole code point
// (empty when it has fewer than two).
std::string withoutEnds(const std::string& text) {
  // "#Team#" gives "Team"; a lone "#" gives an empty text, which creditLines still keeps as an
  // entry.
  if (pf::utf8Length(text) < 2) return std::string();
  return pf::utf8DropLast(text.substr(1));
}

}  // namespace

void TCreditData::draw(int y) {
  pf::setColor(0, 0, 0);
  pf::setImageFont(font);
  const int half = static_cast<int>(pf::textWidth(txt)) / 2;
  pf::drawText(txt, static_cast<float>(795 - half), static_cast<float>(y));
}

std::vector<TCreditDataPtr> TCredits::creditLines(const std::vector<std::string>& lines, const pf::FontPtr& plain,
                                                  const pf::FontPtr& medium, const pf::FontPtr& large) {
  std::vector<TCreditDataPtr> out;
  for (const auto& line : lines) {
    if (line.empty()) continue;
    auto item = std::make_shared<TCreditData>();
    item->txt = line;
    item->font = plain;
    if (item->txt[0] == '#') {
      item->font = medium;
      item->txt = withoutEnds(item->txt);
    }
    // Tested on the already stripped text, so "#$Name$#" first becomes "$Name$" in the medium font
    // and then "Name" in the large one.
    if (!item->txt.empty() && item->txt[0] == '$') {
      item->font = large;
      item->txt = withoutEnds(item->txt);
    }
    out.push_back(item);
  }
  return out;
}

void TCredits::setup() {
  img = pf::loadImage("gfx/gui/credits/back.jpg");
  font1 = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 26, pf::FONT_SMOOTH);
  font2 = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 42, pf::FONT_SMOOTH);
  font3 = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 60, pf::FONT_SMOOTH);
  lista = creditLines(loadTxtFile("txt/credits.txt")->txt, font1, font2, font3);
}

void TCredits::draw() {
  _drawBack();
  _drawCredits();
  _drawFade();
}

void TCredits::_drawBack() {
  pf::resetDrawState();
  pf::drawImage(img, 0, 0);
}

void TCredits::_drawCredits() {
  float at = y;
  for (const auto& item : lista) {
    item->draw(static_cast<int>(at));
    // textHeight measures in the current font, so the line's own font must be set for the step to
    // the next line.
    pf::setImageFont(item->font);
    at += pf::textHeight(item->txt) + 2;
  }
  // The whole text has left the top: it comes in again from below.
  if (at < 0) y = 800;
}

void TCredits::update() {
  updateSystem();
  _updateFade();
  _updateMove();
}

void TCredits::_updateMove() { y -= 1.0f * frameDelta; }

int TCredits::prepare() {
  // Fully faded at the start, with a target of 0, so the picture appears gradually.
  fade = 1;
  dFade = 0;
  y = 768;
  return 0;
}

int TCredits::mainLoop() {
  prepare();
  runModalLoop([this] {
    if (clickOrKeyHit()) dFade = 1;
    return fade == 1 && dFade == 1;
  });
  flushInput();
  return 0;
}

#include "screens/TTutorialScreen.h"

#include <cstdio>

#include "datafile/TTxtFile.h"
#include "frame/globals.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "screens/ClickOrKey.h"

namespace {

// Returns a copy of the lines, made before the temporary file pointer is released.
std::vector<std::string> allLines(const std::string& path) { return loadTxtFile(path)->txt; }

TDim anchor(int x, int y) {
  TDim d;
  d.x = static_cast<float>(x);
  d.y = static_cast<float>(y);
  return d;
}

// One decimal, so 235 gives "235.0". snprintf cuts a longer result to the buffer.
std::string realText(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
  return buffer;
}

}  // namespace

void TTutorialScreen::setup() {
  auto titles = loadTxtFile("txt/tutorial.txt");
  txtPage0Title1 = getTxtLine(titles, 1);
  txtPage0Title2 = getTxtLine(titles, 2);
  txtPage1Title1 = getTxtLine(titles, 3);
  txtPage1Title2 = getTxtLine(titles, 4);
  txtPage1Title3 = getTxtLine(titles, 5);
  txtContinue = getTxtLine(titles, 6);
  txtPage0Info1 = allLines("txt/page-1-text1.txt");
  txtPage0Info2 = allLines("txt/page-1-text2.txt");
  txtPage0Info3 = allLines("txt/page-1-text3.txt");
  txtPage1Info1 = allLines("txt/page-2-text1.txt");
  txtPage1Info2 = allLines("txt/page-2-text2.txt");
  txtPage1Info3 = allLines("txt/page-2-text3.txt");
  txtPage1Info4 = allLines("txt/page-2-text4.txt");
  txtPage1Info5 = allLines("txt/page-2-text5.txt");
  img[0] = pf::loadImage("gfx/tutorial/tutorial-page-1.jpg");
  img[1] = pf::loadImage("gfx/tutorial/tutorial-page-2.jpg");
  font = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 30, pf::FONT_SMOOTH);
  font2 = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 26, pf::FONT_SMOOTH);
  titleFont = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 72, pf::FONT_SMOOTH);
  // Anchor i belongs to text block i + 1 of its page. Shifts made with the keys last until setup
  // runs again.
  dim1 = {anchor(235, 100), anchor(84, 237), anchor(570, 291)};
  dim2 = {anchor(331, 100), anchor(104, 256), anchor(632, 295), anchor(173, 612), anchor(544, 555)};
}

void TTutorialScreen::draw() {
  _drawBack();
  _drawInfo();
  _drawGui();
  _drawFade();
}

void TTutorialScreen::_drawBack() {
  pf::resetDrawState();
  pf::drawImage(img[static_cast<size_t>(page)], 0, 0);
}

void TTutorialScreen::_drawTitle(const std::string& text, int x, int y) {
  pf::setImageFont(titleFont);
  pf::setColor(0, 0, 0);
  pf::drawText(text, static_cast<float>(x + 2), static_cast<float>(y + 2));
  pf::setColor(255, 255, 255);
  pf::drawText(text, static_cast<float>(x), static_cast<float>(y));
}

// The line step is the height of "A" in the current font, so the caller sets the font first. With
// a height of 30, a block at 100 has lines at 100, 130 and 160, and an empty line still takes its
// step.
void TTutorialScreen::_drawTexts(const std::vector<std::string>& list, int x, int y) {
  pf::setColor(0, 0, 0);
  const int step = static_cast<int>(pf::textHeight("A"));
  for (const auto& line : list) {
    pf::drawText(line, static_cast<float>(x), static_cast<float>(y));
    y += step;
  }
}

void TTutorialScreen::_drawInfo1() {
  pf::setImageFont(font);
  _drawTexts(txtPage0Info1, static_cast<int>(dim1[0].x), static_cast<int>(dim1[0].y));
  _drawTexts(txtPage0Info2, static_cast<int>(dim1[1].x), static_cast<int>(dim1[1].y));
  pf::setImageFont(font2);
  _drawTexts(txtPage0Info3, static_cast<int>(dim1[2].x), static_cast<int>(dim1[2].y));
  _drawTitle(txtPage0Title1, 254, 33);
  _drawTitle(txtPage0Title2, 530, 222);
}

void TTutorialScreen::_drawInfo2() {
  pf::setImageFont(font);
  const std::vector<std::string>* blocks[] = {&txtPage1Info1, &txtPage1Info2, &txtPage1Info3, &txtPage1Info4,
                                              &txtPage1Info5};
  // The loop counts anchors, so blocks must have at least as many entries as dim2.
  for (size_t i = 0; i < dim2.size(); ++i)
    _drawTexts(*blocks[i], static_cast<int>(dim2[i].x), static_cast<int>(dim2[i].y));
  _drawTitle(txtPage1Title1, 271, 35);
  _drawTitle(txtPage1Title2, 533, 225);
  // The width is measured before _drawTitle sets its font, so the title font must already be
  // current. The title ends at x 493: one 200 wide starts at 293.
  pf::setImageFont(titleFont);
  _drawTitle(txtPage1Title3, 493 - static_cast<int>(pf::textWidth(txtPage1Title3)), 536);
}

void TTutorialScreen::_drawInfo() {
  if (page == 0) {
    _drawInfo1();
  } else {
    _drawInfo2();
  }
  pf::setImageFont(font);
  const int half = static_cast<int>(pf::textWidth(txtContinue)) / 2;
  pf::setColor(0, 0, 0);
  pf::drawText(txtContinue, static_cast<float>(513 - half), 736);
  pf::setColor(255, 255, 255);
  pf::drawText(txtContinue, static_cast<float>(512 - half), 735);
}

void TTutorialScreen::update() {
  updateSystem();
  _updatePages();
  _updateGui();
  _updateFade();
}

// Runs before _updateFade, so the frame that reached the full fade was still drawn with the first
// page. dFade must drop to 0 here: left at 1 with page now 1, it would let mainLoop end in the
// same pass and the second page would never be seen.
void TTutorialScreen::_updatePages() {
  if (fade == 1 && dFade == 1 && page == 0) {
    page = 1;
    dFade = 0;
  }
}

// Starting at fade 1 with target 0 brings the first page in out of the fade. dimN is not reset, so
// the selection carries over from the last visit.
int TTutorialScreen::prepare() {
  page = 0;
  fade = 1;
  dFade = 0;
  return 0;
}

std::string TTutorialScreen::mainLoop() {
  prepare();
  runModalLoop([this] {
    _controlKEYBOARD();
    return fade == 1 && dFade == 1 && page == 1;
  });
  return "";
}

void TTutorialScreen::_controlKEYBOARD() {
  // Only the target changes, so input during a fade-in turns it round, and more input while fading
  // out has no effect.
  if (clickOrKeyHit()) dFade = 1;
  if (pf::keyHit(pf::VK_TAB) > 0) nextDim();
  // The arrows are read as held keys and move the anchor one pixel per frame, while Tab and S act
  // once per press.
  if (pf::keyDown(pf::VK_LEFT)) moveLeft();
  if (pf::keyDown(pf::VK_RIGHT)) moveRight();
  if (pf::keyDown(pf::VK_UP)) moveUp();
  if (pf::keyDown(pf::VK_DOWN)) moveDown();
  if (pf::keyHit('S') > 0) showData();
}

// Traces the anchors of both pages, whichever is up, in the form of assignments such as "dim1[0] =
// createSimpleDim( 235.0, 100.0 )".
void TTutorialScreen::showData() {
  for (size_t i = 0; i < dim1.size(); ++i)
    pf::trace("dim1[" + std::to_string(i) + "] = createSimpleDim( " + realText(dim1[i].x) + ", " +
              realText(dim1[i].y) + " )");
  for (size_t i = 0; i < dim2.size(); ++i)
    pf::trace("dim2[" + std::to_string(i) + "] = createSimpleDim( " + realText(dim2[i].x) + ", " +
              realText(dim2[i].y) + " )");
}

// A selection can outlive its page: anchor 4 chosen on the second page is past the three of the
// first when the screen opens again. The move methods then do nothing.
TDim* TTutorialScreen::selectedDim() {
  if (dimN < 0) return nullptr;
  const auto n = static_cast<size_t>(dimN);
  if (page == 0) return n < dim1.size() ? &dim1[n] : nullptr;
  return n < dim2.size() ? &dim2[n] : nullptr;
}

void TTutorialScreen::moveLeft() {
  if (TDim* d = selectedDim()) d->x -= 1;
}

void TTutorialScreen::moveRight() {
  if (TDim* d = selectedDim()) d->x += 1;
}

void TTutorialScreen::moveUp() {
  if (TDim* d = selectedDim()) d->y -= 1;
}

void TTutorialScreen::moveDown() {
  if (TDim* d = selectedDim()) d->y += 1;
}

// Wraps to 0 past the last anchor of the current page: on the first page 2 goes to 0, and so does
// a leftover 4.
void TTutorialScreen::nextDim() {
  dimN = dimN + 1;
  const int last = page == 0 ? static_cast<int>(dim1.size()) - 1 : static_cast<int>(dim2.size()) - 1;
  if (dimN > last) dimN = 0;
}

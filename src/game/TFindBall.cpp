#include "game/TFindBall.h"

#include "datafile/TTxtFile.h"
#include "datafile/TextDraw.h"
#include "frame/InputFlush.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/MiniGames.h"
#include "game/Particles.h"
#include "game/TCardData.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "screens/TPopUp.h"

namespace {

constexpr int kGap = 10;
constexpr int kClicks = 5;

}  // namespace

void TFindBall::setup() {
  _setupTexts("txt/findBall.txt");
  TFindCard::findFaceImages[0] = loadCentredImage("gfx/gui/miniGames/findBall/fail-Card.png");
  TFindCard::findFaceImages[1] = loadCentredImage("gfx/gui/miniGames/findBall/ball-Card.png");
  TFindCard::findFaceImages[2] = loadCentredImage("gfx/gui/miniGames/findBall/score-Card.png");
  _setupFonts();
}

void TFindBall::_setupTexts(const std::string& path) {
  TTxtFilePtr file = loadTxtFile(path);
  txtWin = getTxtLine(file, 1);
  txtLose = getTxtLine(file, 2);
  txtLiczba = getTxtLine(file, 3);
  txtInfo = getTxtLine(file, 4);
}

void TFindBall::_setupFonts() {
  font = loadGameFont("gfx/fonts/bluehigh.ttf", 20);
  font2 = loadGameFont("gfx/fonts/bluehigh.ttf", 24);
}

TFindCardPtr TFindBall::_newCard() const { return std::make_shared<TFindCard>(); }

pf::ImagePtr TFindBall::_missImage() const { return TFindCard::findFaceImages[0]; }

void TFindBall::_cardSize(int& W, int& H) const {
  // Without the miss picture the grid takes the size of the card back, so the cards stay apart.
  pf::ImagePtr sizing = _missImage() ? _missImage() : TFindCard::findBackImage;
  W = pf::imageWidth(sizing);
  H = pf::imageHeight(sizing);
}

int TFindBall::mainLoop() {
  prepare();
  runModalLoop(
      [this] {
        if (alpha == 0 && dAlpha == 0) _exit = 1;
        return _exit != 0;
      },
      true);
  flushInput();
  return foundBall;
}

int TFindBall::prepare() {
  _prepareSettings();
  _preparePole();
  _prepareBall();
  _prepareRandomPoints();
  return 0;
}

void TFindBall::_prepareSettings() {
  rows = 2;
  cols = 5;
  liczba = kClicks;
  // Must come before _cardSize(), which falls back on this picture when there is no miss picture.
  TFindCard::findBackImage = cardBackImage(0);
  int W = 0, H = 0;
  _cardSize(W, H);
  // The sum counts a gap after the last card too. With cards 100 wide, fW is 5 * 100 + 5 * 10 =
  // 550 and posX is 512 - 275 = 237.
  fW = cols * W + cols * kGap;
  fH = rows * H + rows * kGap;
  posX = 512 - fW / 2;
  posY = 384 - fH / 2 + 40;
  over = nullptr;
  _exit = 0;
  foundBall = 0;
  alpha = 0;
  dAlpha = 1;
}

void TFindBall::_preparePole() {
  int W = 0, H = 0;
  _cardSize(W, H);
  // Replaces the rows of an earlier game with empty ones, so preparing again does not add to the
  // old grid.
  pole.assign(static_cast<size_t>(rows), {});
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      // A new card is a face-down miss, fading in.
      TFindCardPtr card = _newCard();
      card->game = this;
      card->x = static_cast<float>(posX + W * j + kGap * j);
      card->y = static_cast<float>(posY + H * i + kGap * i);
      // Needs x and y already set, since the centre is worked out from them.
      card->countDims(W, H);
      pole[static_cast<size_t>(i)].push_back(card);
    }
  }
}

std::vector<TFindCardPtr> TFindBall::_cardList() const {
  std::vector<TFindCardPtr> list;
  for (const auto& row : pole) list.insert(list.end(), row.begin(), row.end());
  return list;
}

void TFindBall::_prepareBall() {
  std::vector<TFindCardPtr> list = _cardList();
  if (list.empty()) return;
  // The draw runs from 1 to the list size, both included; taking 1 off gives a valid index.
  list[static_cast<size_t>(pf::randInt(1, static_cast<int>(list.size())) - 1)]->t = 1;
}

void TFindBall::_prepareRandomPoints() {
  const int n = pf::randInt(1, 3);
  for (int placed = 0; placed < n; ++placed) _hideOnRandomMiss(2);
}

// The misses are gathered afresh on each call, so a later call cannot overwrite the ball or a card
// placed earlier. With no miss left nothing changes.
void TFindBall::_hideOnRandomMiss(int kind) {
  std::vector<TFindCardPtr> misses;
  for (const TFindCardPtr& card : _cardList())
    if (card->t == 0) misses.push_back(card);
  if (misses.empty()) return;
  misses[static_cast<size_t>(pf::randInt(1, static_cast<int>(misses.size())) - 1)]->t = kind;
}

// The new state takes the card out of idle, so it stops reporting the mouse and cannot use up a
// second try during its flip.
void TFindBall::clickCard(TFindCard& card) {
  if (liczba <= 0) return;
  card.state = "SHOW";
  --liczba;
}

void TFindBall::givePoints(int x, int y) {
  // Angles 1, 4, 7 and so on to 358 give 120 sparks, three degrees apart.
  for (int angle = 1; angle <= 358; angle += 3) {
    TRGB colour;
    colour.r = pf::randInt(200, 255);
    colour.g = pf::randInt(0, 25);
    colour.b = pf::randInt(0, 25);
    // About half of the sparks turn from red to yellow, with red and green sharing one value.
    if (pf::randInt(0, 1) == 1) {
      const int v = pf::randInt(200, 255);
      colour.r = v;
      colour.g = v;
      colour.b = pf::randInt(0, 25);
    }
    createDirectedParticle(3, static_cast<float>(x), static_cast<float>(y), static_cast<float>(angle), 80, colour,
                           pf::randInt(700, 800));
  }
}

void TFindBall::cardShown(TFindCard& card) {
  playGameSound("spec-card-use");
  if (card.t == 1) {
    win();
  } else {
    givePoints(static_cast<int>(card.xC), static_cast<int>(card.yC));
  }
}

int TFindBall::_done() const { return foundBall; }

void TFindBall::_closeWith(const std::string& text) {
  showMessage(text, this);
  dAlpha = 0;
}

void TFindBall::win() {
  _closeWith(txtWin);
  foundBall = 1;
}

void TFindBall::lose() {
  _closeWith(txtLose);
  foundBall = 0;
}

void TFindBall::update() {
  updateSystem();
  _updateCards();
  _updateAlpha();
  _updateGame();
  updateAllParticles();
}

// Cards are updated even when no try is left, because the last flips must still finish. Only the
// hover is then dropped, which blocks clicks as well.
void TFindBall::_updateCards() {
  TFindCardPtr under;
  for (const TFindCardPtr& card : _cardList())
    if (card->update()) under = card;
  over = (_done() || liczba <= 0) ? nullptr : under;
  if (over && mouse && mouse->leftPressed) clickCard(*over);
}

// The loss waits until every card is idle or lies face up, so a ball turned with the last try can
// still win. The test of dAlpha keeps lose() from running again during the fade-out.
void TFindBall::_updateGame() {
  if (liczba > 0 || _done() || dAlpha != 1) return;
  for (const TFindCardPtr& card : _cardList())
    if (!card->state.empty() && card->state != "LIE") return;
  lose();
}

void TFindBall::draw() {
  _drawBack();
  _drawInfo();
  _drawCards();
  drawAllParticles();
}

void TFindBall::_drawBack() {
  if (mainGame) mainGame->draw();
  drawMiniGameBoard(alpha);
}

void TFindBall::_drawInfo() {
  pf::resetDrawState();
  pf::setColor(0, 0, 0);
  pf::setAlpha(0.3f * alpha);
  drawWrappedText(txtInfo, 321, 216, 378, "CENTER", 0, font, 0);
  pf::setColor(255, 255, 255);
  pf::setAlpha(alpha);
  drawWrappedText(txtInfo, 320, 215, 378, "CENTER", 0, font, 0);
  pf::setImageFont(font2);
  drawCentredShadowedText(txtLiczba + std::to_string(liczba), 512, 290, alpha, 0.3f * alpha, 1);
}

void TFindBall::_drawCards() {
  for (const TFindCardPtr& card : _cardList()) card->draw();
  // The hovered card is drawn a second time with light blending, which brightens it in place.
  if (over) {
    pf::setColor(255, 255, 255);
    pf::setBlend(pf::BLEND_LIGHT);
    pf::setAlpha(0.3f * alpha);
    over->drawPicture();
  }
  pf::resetDrawState();
}

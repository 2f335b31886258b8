// The cards: every face, back and overlay on one sheet, a close-up of the picture cards and the
// special ones, and the first level of the campaign laid out on its background.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Shots.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/TBackground.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

namespace {

void loadCards() {
  loadCardsData();
  loadSpecCardsData();
  loadBackgrounds();
  cardFrameImage = pf::loadImage("gfx/gui/mainGame/ramka.png");
  if (cardFrameImage) pf::midHandle(cardFrameImage);
  frameDelta = 1;
  pf::seedRandom(5);
}

void drawBackground(int id, float darken) {
  pf::resetDrawState();
  if (TBackgroundPtr b = getBackground(id)) {
    b->check();
    pf::drawImage(b->img, 0, 0);
  }
  pf::setColor(0, 0, 0);
  pf::setAlpha(darken);
  pf::drawRect(0, 0, 1024, 768);
  pf::resetDrawState();
}

// A card lying face up (or showing its back) at a place, drawn as the game draws it.
TCardPtr lyingCard(const TCardDataPtr& face, float x, float y, float rot = 0, int side = 1, int back = 0) {
  auto c = std::make_shared<TCard>();
  c->cd = face;
  c->dim = createSimpleDim(0, 0);
  c->dim->x = x;
  c->dim->y = y;
  c->rot = rot;
  c->side = side;
  c->revers = cardBackImage(back);
  return c;
}

}  // namespace

PD_SHOT(cards_faces) {
  startShot();
  loadCards();
  drawBackground(1, 0.45f);
  // The deck, a suit to a row; then the special faces, the backs and the power-up overlays.
  for (size_t i = 0; i < cardsDataList.size() && i < 52; ++i)
    lyingCard(cardsDataList[i], 50 + 77.0f * static_cast<float>(i % 13), 70 + 108.0f * static_cast<float>(i / 13))
        ->draw();
  for (size_t i = 0; i < specialCardsDataList.size(); ++i)
    lyingCard(specialCardsDataList[i], 50 + 77.0f * static_cast<float>(i), 520)->draw();
  for (int b = 0; b < 3; ++b) lyingCard(nullptr, 50 + 77.0f * static_cast<float>(6 + b), 520, 0, 0, b)->draw();
  for (int k = 1; k <= 4; ++k) {
    TCardPtr c = lyingCard(getCardData(k * 13 - 1), 50 + 77.0f * static_cast<float>(8 + k), 520);
    c->bonusC = k;
    c->draw();
  }
  // Collectible faces, tinted as they lie on the field until they are collected.
  for (size_t i = 0; i < specCardsDataList.size() && i < 13; ++i) {
    TCardPtr c = lyingCard(specCardsDataList[i], 50 + 77.0f * static_cast<float>(i), 650);
    c->spec = 1;
    c->draw();
  }
  pf::resetDrawState();
  pf::drawImage(cardMaskImage, 50 + 77 * 5, 520);
  return savedShot(out, "cards-faces.png");
}

PD_SHOT(cards_closeup) {
  startShot();
  loadCards();
  drawBackground(2, 0.35f);
  std::vector<TCardDataPtr> faces;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank : {1, 13, 12, 11, 10})
      if (TCardDataPtr f = getCardData(suit * 13 + rank)) faces.push_back(f);
  struct Picture {
    pf::ImagePtr img;
    int frame;
  };
  std::vector<Picture> pictures;
  for (const auto& f : faces) pictures.push_back({f->img, f->frame});
  for (const auto& f : specialCardsDataList) pictures.push_back({f->img, f->frame});
  for (const auto& back : cardBackImages) pictures.push_back({back, 0});
  // 28 cards enlarged, seven to a row, each with the shadow the game gives it.
  pf::setScale(1.75f, 1.75f);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const float x = 84 + 142.0f * static_cast<float>(i % 7), y = 104 + 188.0f * static_cast<float>(i / 7);
    pf::setColor(0, 0, 0);
    pf::setAlpha(0.3f);
    pf::drawImage(pictures[i].img, x + 3, y + 3, pictures[i].frame);
    pf::setColor(255, 255, 255);
    pf::setAlpha(1);
    pf::drawImage(pictures[i].img, x, y, pictures[i].frame);
  }
  pf::resetDrawState();
  return savedShot(out, "cards-closeup.png");
}

namespace {

// The first level of the campaign; nullptr when the content holds none.
std::shared_ptr<TLevel> firstLevel() {
  std::vector<std::string> files;
  for (const std::string& name : pf::listDir("data/levels"))
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".lvl") == 0) files.push_back(name);
  if (files.empty()) return nullptr;
  return loadLevel("data/levels/" + *std::min_element(files.begin(), files.end()));
}

}  // namespace

PD_SHOT(cards_level) {
  startShot();
  loadCards();
  auto lvl = firstLevel();
  if (!lvl || lvl->cards.empty()) {
    std::fprintf(stderr, "cards_level: no level under data/levels\n");
    return false;
  }
  lvl->checkCards(1);
  // Two cards dealt onto the spots, and the pointer resting on a free card.
  lvl->addCardFromDeck();
  lvl->addCardFromDeck();
  TCardPtr hovered;
  for (const auto& c : lvl->cards)
    if (c->side == 1 && !c->helpDeck) hovered = c;
  if (hovered) {
    mouse->x = static_cast<int>(hovered->dim->x);
    mouse->y = static_cast<int>(hovered->dim->y);
  }
  for (int i = 0; i < 40; ++i) {
    pf::headless::advanceTime(16);
    lvl->updateCards();
  }
  pf::cls();
  pf::resetDrawState();
  lvl->drawBack();
  lvl->drawCards();
  lvl->drawDeck();
  lvl->drawDeckCards();
  lvl->drawErasedCards();
  lvl->drawRezerwa();
  pf::resetDrawState();
  return savedShot(out, "cards-level.png");
}

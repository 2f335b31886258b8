#pragma once
// Cards and levels on the headless fake clock: frame factor 1, a seeded generator, card-sized
// plain pictures for the backs and the mask, and a card-game view that records what the cards
// ask of the card game and the profile.
#include <memory>
#include <string>
#include <vector>

#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/CardGameView.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "support/HeadlessTest.h"

// Records the calls and holds the lists the card game and the profile would hold.
class FakeCardGame : public CardGameView {
 public:
  std::shared_ptr<TLevel> playing;
  TCardList erased, back, additional, collection;
  TCardPtr hovered, selected;
  const TCard* hint = nullptr;
  int hintResets = 0, passResets = 0, rotations = 0;
  std::vector<TCardPtr> clickedSpec, events, attacks;
  // Places in the fan handed out by getSpecCardFlyPosition; nullptr: the rank value is held.
  TDimPtr flyPlace = createSimpleDim(900, 600);
  int attackMin = 0, attackMax = 0;
  // Runs inside enemyGoalHit, as the modal roulette would.
  std::function<void()> duringAttack;

  std::shared_ptr<TLevel> level() override { return playing; }
  TCardList* erasedCards() override { return &erased; }
  TCardList* backCards() override { return &back; }
  TCardList* additionalCards() override { return &additional; }
  bool isHintCard(const TCard* card) override { return card && card == hint; }
  TCardPtr specOver() override { return hovered; }
  TCardPtr specClicked() override { return selected; }
  void prepareHint() override { ++hintResets; }
  void clickSpecCard(const TCardPtr& card) override {
    clickedSpec.push_back(card);
    card->pickUp();
  }
  void specialEvent(const TCardPtr& card) override { events.push_back(card); }
  void enemyGoalHit(const TCardPtr& card) override {
    attacks.push_back(card);
    if (duringAttack) duringAttack();
  }
  void resetPass() override { ++passResets; }
  TCardList* specCards() override { return &collection; }
  TDimPtr getSpecCardFlyPosition(const TCardPtr& card) override {
    if (!flyPlace) return nullptr;
    collection.push_back(card);
    card->scDim = createSimpleDim(static_cast<int>(flyPlace->x), static_cast<int>(flyPlace->y));
    return card->scDim;
  }
  void countSpecCardsRotation() override { ++rotations; }
  void attackCardsRange(const TTeam*, int& min, int& max) override {
    min = attackMin;
    max = attackMax;
  }
};

class CardTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    frameDelta = 1;
    pf::seedRandom(11);
    game = std::make_shared<FakeCardGame>();
    setCardGameView(game);
    cardMaskImage = cardPicture(255);
    for (auto& back : cardBackImages) back = cardPicture(255);
    mouse = std::make_shared<TMouse>();
  }
  void TearDown() override {
    setCardGameView(nullptr);
    game.reset();
    cardMaskImage.reset();
    cardFrameImage.reset();
    for (auto& back : cardBackImages) back.reset();
    for (auto& overlay : powerUpCardImages) overlay.reset();
    cardsDataList.clear();
    specialCardsDataList.clear();
    specCardsDataList.clear();
    backgroundsList.clear();
    mouse.reset();
    HeadlessTest::TearDown();
  }

  // A 74 x 98 card picture, opaque, with its handle at its centre.
  static pf::ImagePtr cardPicture(int alpha, int w = 74, int h = 98) {
    pf::ImagePtr image = pf::createImage(w, h, 1);
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
      image->pixels[i] = image->pixels[i + 1] = image->pixels[i + 2] = 255;
      image->pixels[i + 3] = static_cast<uint8_t>(alpha);
    }
    image->changed();
    pf::midHandle(image);
    return image;
  }

  static TCardDataPtr face(int id, const std::string& nazwa = "", int kolor = 1) {
    auto f = std::make_shared<TCardData>();
    f->id = id;
    f->nazwa = nazwa.empty() ? std::to_string(id) : nazwa;
    f->kolor = kolor;
    f->seqN = rankValue(f->nazwa);
    return f;
  }

  // Registers plain faces 1 to n (ranks cycling A, 2 ... K) and the five special faces.
  static void registerFaces(int n = 52) {
    static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int id = 1; id <= n; ++id) cardsDataList.push_back(face(id, ranks[(id - 1) % 13], 1 + (id - 1) / 13));
    for (int id = 101; id <= 105; ++id) specialCardsDataList.push_back(face(id));
  }

  static TCardPtr card(int id, float x, float y, float rot = 0, int side = 1) {
    auto c = std::make_shared<TCard>();
    c->cd = face(id);
    c->dim = createSimpleDim(0, 0);
    c->dim->x = x;
    c->dim->y = y;
    c->rot = rot;
    c->side = side;
    c->revers = cardBackImages[0];
    return c;
  }

  // A level with these cards in drawing order, and the card game playing it.
  std::shared_ptr<TLevel> levelWith(const TCardList& cards) {
    auto lvl = std::make_shared<TLevel>();
    lvl->countSpots();
    for (const auto& c : cards) {
      c->level = lvl;
      lvl->cards.push_back(c);
    }
    game->playing = lvl;
    return lvl;
  }

  static void advance(int ms) { pf::headless::advanceTime(ms); }
  // Runs a card's update for n frames, the clock moving a frame's time each.
  static void frames(const TCardPtr& c, int n) {
    for (int i = 0; i < n; ++i) {
      c->update_off();
      advance(16);
    }
  }

  std::shared_ptr<FakeCardGame> game;
};

// Frames that repeat much of the frame before: the CPU canvas does not draw the repeated part again,
// and what it shows must still be, to the bit, what drawing every frame on a fresh screen shows.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

namespace {

using namespace gfxtest;

// A picture whose texels follow `seed`; only rewritten (and marked changed) when they differ.
void paint(pf::Image& image, int seed, int alpha) {
  std::vector<uint8_t> want(image.pixels.size());
  for (size_t i = 0; i < want.size(); i += 4) {
    const int n = static_cast<int>(i / 4);
    want[i] = static_cast<uint8_t>(n * 7 + seed * 50);
    want[i + 1] = static_cast<uint8_t>(n * 3 + seed * 90);
    want[i + 2] = static_cast<uint8_t>(200 - n - seed * 30);
    want[i + 3] = static_cast<uint8_t>(alpha < 0 ? (n * 37) % 256 : alpha);
  }
  if (want == image.pixels) return;
  image.pixels = want;
  image.changed();
}

struct Scene {
  pf::ImagePtr back = pf::createImage(64, 48, 1, pf::IMG_FILTERED);
  pf::ImagePtr sprite = pf::createImage(8, 8, 1, pf::IMG_FILTERED);
  pf::ImagePtr changing = pf::createImage(6, 6, 1, 0);
  std::vector<std::vector<uint8_t>> grabs;  // what the frames grabbed, in order

  void start(int backSeed) {
    pf::resetDrawState();
    pf::setViewport(0, 0, 64, 48);
    paint(*back, backSeed, 255);
    paint(*sprite, 1, -1);
    paint(*changing, 1, -1);
  }
  void base(float spriteX, float turn) {
    pf::cls();
    pf::drawImage(back, 0, 0);
    pf::setRotation(turn);
    pf::drawImage(sprite, spriteX, 10);
    pf::setRotation(0);
    pf::setAlpha(0.5f);
    pf::setColor(200, 40, 0);
    pf::drawRect(30, 5, 20, 9);
    pf::resetDrawState();
  }
  void extras() {
    pf::setColor(0, 90, 255);
    pf::drawOval(5, 25, 20, 12);
    pf::drawLine(0, 47, 63, 30);
    pf::resetDrawState();
  }
  void grab() {
    const pf::ImagePtr g = pf::grabImage(0, 0, 64, 48);
    grabs.push_back(g->pixels);
  }
};

struct Frame {
  bool clearsAll;  // starts with a clear of the whole canvas
  std::function<void(Scene&)> draw;
};

const std::vector<Frame>& frames() {
  static const std::vector<Frame> list = {
      {true, [](Scene& s) { s.start(1), s.base(10, 0); }},
      {true, [](Scene& s) { s.start(1), s.base(10, 0); }},
      {true, [](Scene& s) { s.start(1), s.base(10, 0); }},
      // A sprite moves: the frames part after the background.
      {true, [](Scene& s) { s.start(1), s.base(12.5f, 30); }},
      {true, [](Scene& s) { s.start(1), s.base(12.5f, 30); }},
      {true, [](Scene& s) { s.start(1), s.base(10, 0); }},
      // Longer than the frame before, then shorter, then longer again.
      {true, [](Scene& s) { s.start(1), s.base(10, 0), s.extras(); }},
      {true, [](Scene& s) { s.start(1), pf::cls(), pf::drawImage(s.back, 0, 0); }},
      {true, [](Scene& s) { s.start(1), s.base(10, 0), s.extras(); }},
      // Frames that draw over the one before, one of them after a clear of part of the canvas.
      {false,
       [](Scene& s) {
         s.start(1);
         pf::setBlend(pf::BLEND_LIGHT);
         pf::drawImage(s.sprite, 30, 20);
       }},
      {false,
       [](Scene& s) {
         s.start(1);
         pf::setBlend(pf::BLEND_LIGHT);
         pf::drawImage(s.sprite, 30, 20);
       }},
      {false,
       [](Scene& s) {
         s.start(1);
         pf::setViewport(20, 10, 16, 16);
         pf::setClsColor(0, 80, 0);
         pf::cls();
         pf::setClsColor(0, 0, 0);
         pf::setViewport(0, 0, 64, 48);
         pf::drawImage(s.changing, 2, 2);
       }},
      {true,
       [](Scene& s) {
         s.start(1), s.base(10, 0);
         pf::drawImage(s.changing, 40, 30);
         pf::drawImage(s.sprite, 50, 2);
       }},
      // A picture that changes after it was drawn: the draw before the change keeps its texels.
      {true,
       [](Scene& s) {
         s.start(1), s.base(10, 0);
         pf::drawImage(s.changing, 40, 30);
         paint(*s.changing, 2, 200);
         pf::drawImage(s.changing, 20, 30);
       }},
      // Grabbing in the middle of a frame sees what was drawn so far.
      {true,
       [](Scene& s) {
         s.start(1), s.base(10, 0), s.grab();
         pf::drawRect(1, 1, 3, 3);
       }},
      {true,
       [](Scene& s) {
         s.start(1), s.base(10, 0), s.grab();
         pf::drawRect(1, 1, 3, 3);
       }},
      // The background itself changes.
      {true, [](Scene& s) { s.start(2), s.base(10, 0); }},
      {true, [](Scene& s) { s.start(2), s.base(10, 0), s.extras(); }},
      {true, [](Scene& s) { s.start(2), s.base(10, 0), pf::drawImage(s.sprite, 50, 2); }},
  };
  return list;
}

struct Shown {
  std::vector<uint8_t> picture;
  std::vector<std::vector<uint8_t>> grabs;
};

Shown present(Scene& scene, const Frame& frame) {
  scene.grabs.clear();
  frame.draw(scene);
  pf::flip();
  return {pf::grabLastFrame()->pixels, scene.grabs};
}

// Frame `k` drawn on a fresh screen, with the frames since the last clear of the whole canvas.
Shown drawnAfresh(Scene& scene, size_t k) {
  size_t first = k;
  while (!frames()[first].clearsAll) --first;
  openScreen(64, 48);
  Shown shown;
  for (size_t i = first; i <= k; ++i) shown = present(scene, frames()[i]);
  return shown;
}

TEST(GfxRepeat, EveryFrameShowsWhatDrawingItAfreshShows) {
  Scene scene;
  std::vector<Shown> want;
  for (size_t k = 0; k < frames().size(); ++k) want.push_back(drawnAfresh(scene, k));

  openScreen(64, 48);
  for (size_t k = 0; k < frames().size(); ++k) {
    const Shown got = present(scene, frames()[k]);
    EXPECT_TRUE(got.picture == want[k].picture) << "frame " << k;
    EXPECT_TRUE(got.grabs == want[k].grabs) << "grabs of frame " << k;
  }
  // The frames differ from each other where they should, so the comparison is not idle.
  EXPECT_FALSE(want[0].picture == want[3].picture);
  EXPECT_FALSE(want[12].picture == want[13].picture);
  EXPECT_FALSE(want[8].picture == want[17].picture);
}

// A scene that changes a little from frame to frame, the way screens do: pictures move, fade,
// turn, come and go, change order and change their pixels, most of it standing still. Every frame
// must show what drawing it on a fresh screen shows.
struct Item {
  int picture = 0, kind = 0;  // kind 0 picture, 1 rectangle, 2 oval, 3 line
  float x = 0, y = 0, turn = 0, scale = 1, alpha = 1;
  int r = 255, g = 255, b = 255, blend = pf::BLEND_ALPHA;
};

struct Changing {
  std::mt19937 random{7};
  std::vector<pf::ImagePtr> pictures;
  std::vector<std::vector<int>> looks;  // each picture's seed in each frame
  std::vector<std::vector<Item>> frames;

  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
  float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

  Item item() {
    Item it;
    it.picture = between(0, static_cast<int>(pictures.size()) - 1);
    it.kind = between(0, 9) < 7 ? 0 : between(1, 3);
    it.x = static_cast<float>(between(-20, 170)) + (between(0, 1) ? real(0, 1) : 0);
    it.y = static_cast<float>(between(-20, 110)) + (between(0, 1) ? real(0, 1) : 0);
    it.turn = between(0, 3) == 0 ? real(0, 360) : 0;
    it.scale = between(0, 3) == 0 ? real(0.5f, 2.5f) : 1;
    it.alpha = between(0, 2) == 0 ? real(0, 1) : 1;
    it.r = between(0, 255), it.g = between(0, 255), it.b = between(0, 255);
    it.blend = between(0, 3) == 0 ? pf::BLEND_LIGHT : pf::BLEND_ALPHA;
    return it;
  }

  Changing() {
    const int sizes[][2] = {{160, 100}, {30, 20}, {12, 12}, {48, 8}, {7, 40}};
    for (const auto& size : sizes) pictures.push_back(pf::createImage(size[0], size[1], 1, pf::IMG_FILTERED));
    std::vector<Item> scene;
    scene.push_back(Item{});  // the background
    for (int i = 0; i < 12; ++i) scene.push_back(item());
    std::vector<int> look(pictures.size(), 1);
    for (int k = 0; k < 240; ++k) {
      const int changes = between(0, 3) == 0 ? 0 : between(1, 3);
      for (int c = 0; c < changes && scene.size() > 1; ++c) {
        const size_t i = static_cast<size_t>(between(1, static_cast<int>(scene.size()) - 1));
        switch (between(0, 7)) {
          case 0: scene[i].x += real(-6, 6), scene[i].y += real(-6, 6); break;
          case 1: scene[i].alpha = real(0, 1); break;
          case 2: scene.insert(scene.begin() + static_cast<ptrdiff_t>(i), item()); break;
          case 3: if (scene.size() > 3) scene.erase(scene.begin() + static_cast<ptrdiff_t>(i)); break;
          case 4: std::swap(scene[i], scene[static_cast<size_t>(between(1, static_cast<int>(scene.size()) - 1))]); break;
          case 5: scene.insert(scene.begin() + static_cast<ptrdiff_t>(i), scene[i]); break;
          case 6: look[static_cast<size_t>(between(0, static_cast<int>(pictures.size()) - 1))] = between(1, 3); break;
          default: scene[i].turn += real(-20, 20); break;
        }
      }
      frames.push_back(scene);
      looks.push_back(look);
    }
  }

  void draw(size_t k) {
    for (size_t p = 0; p < pictures.size(); ++p) paint(*pictures[p], looks[k][p], p == 0 ? 255 : -1);
    pf::resetDrawState();
    pf::cls();
    for (const Item& it : frames[k]) {
      pf::setRotation(it.turn);
      pf::setScale(it.scale, it.scale);
      pf::setAlpha(it.alpha);
      pf::setColor(it.r, it.g, it.b);
      pf::setBlend(it.blend);
      if (it.kind == 0) pf::drawImage(pictures[static_cast<size_t>(it.picture)], it.x, it.y);
      if (it.kind == 1) pf::drawRect(it.x, it.y, 25, 14);
      if (it.kind == 2) pf::drawOval(it.x, it.y, 30, 18);
      if (it.kind == 3) pf::drawLine(it.x, it.y, it.x + 40, it.y + 13);
    }
    pf::resetDrawState();
    pf::flip();
  }
};

TEST(GfxRepeat, AChangingSceneShowsWhatDrawingItAfreshShows) {
  Changing scene;
  std::vector<std::vector<uint8_t>> want;
  for (size_t k = 0; k < scene.frames.size(); ++k) {
    openScreen(160, 100);
    scene.draw(k);
    want.push_back(pf::grabLastFrame()->pixels);
  }
  openScreen(160, 100);
  for (size_t k = 0; k < scene.frames.size(); ++k) {
    scene.draw(k);
    ASSERT_TRUE(pf::grabLastFrame()->pixels == want[k]) << "frame " << k;
  }
}

}  // namespace

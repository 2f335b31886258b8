// Frames that repeat much of the frame before: the CPU canvas does not draw the repeated part again,
// and what it shows must still be, to the bit, what drawing every frame on a fresh screen shows.
#include <gtest/gtest.h>

#include <functional>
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

}  // namespace

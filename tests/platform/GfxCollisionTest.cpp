// The two pixel tests: a point against a placed picture, and two placed pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "GfxTestSupport.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

namespace {

using namespace gfxtest;

// 4 x 2, opaque but for texel (3, 1); texel (2, 1) sits just below the cut at alpha 127 and
// texel (1, 1) just on it at 128.
pf::ImagePtr probe() {
  // The two alpha values next to each other pin the limit exactly: 127 counts as empty, 128 as
  // solid.
  pf::ImagePtr image = filledImage(4, 2, {255, 255, 255});
  setTexel(*image, 0, 3, 1, {255, 255, 255, 0});
  setTexel(*image, 0, 2, 1, {255, 255, 255, 127});
  setTexel(*image, 0, 1, 1, {255, 255, 255, 128});
  image->changed();
  return image;
}

// One placement and one point. The angle is in degrees and turns clockwise on the screen, where y
// grows downward; a negative scale mirrors the picture about its handle.
struct PointCase {
  const char* what;
  float rot, sx, sy;
  float px, py;
  bool hit;
};

TEST(GfxPointHit, PlacesThePictureAsADrawWould) {
  pf::ImagePtr image = probe();  // drawn at (10, 10), handle top-left
  // A pixel is judged by its centre, turned back into the picture. In the quarter turn, pixel (9,
  // 13) has its centre at (-0.5, 3.5) from the handle, which turns back to (3.5, 0.5): texel (3,
  // 0), solid. Pixel (8, 13) gives (3.5, 1.5): texel (3, 1), empty. Doubled, pixel (16, 12) gives
  // (6.5, 2.5) / 2 = (3.25, 1.25), again texel (3, 1).
  const std::vector<PointCase> cases = {
      {"top-left texel", 0, 1, 1, 10, 10, true},
      {"left of it", 0, 1, 1, 9, 10, false},
      {"above it", 0, 1, 1, 10, 9, false},
      {"last opaque texel of the top row", 0, 1, 1, 13, 10, true},
      {"past the right edge", 0, 1, 1, 14, 10, false},
      {"transparent texel", 0, 1, 1, 13, 11, false},
      {"alpha 127", 0, 1, 1, 12, 11, false},
      {"alpha 128", 0, 1, 1, 11, 11, true},
      {"a point inside a pixel counts for the pixel", 0, 1, 1, 10.9f, 10.9f, true},
      {"quarter turn: texel (0, 0) goes left of the handle", 90, 1, 1, 9, 10, true},
      {"quarter turn: nothing right of the handle", 90, 1, 1, 10, 10, false},
      {"quarter turn: texel (3, 1)", 90, 1, 1, 8, 13, false},
      {"quarter turn: texel (3, 0)", 90, 1, 1, 9, 13, true},
      {"half turn", 180, 1, 1, 9, 9, true},
      {"half turn, the old corner", 180, 1, 1, 10, 10, false},
      {"doubled", 0, 2, 2, 17, 11, true},
      {"doubled, texel (3, 1) is 4 pixels", 0, 2, 2, 16, 12, false},
      {"doubled, past the end", 0, 2, 2, 18, 10, false},
      {"mirrored: texel (0, 0) left of the handle", 0, -1, 1, 9, 10, true},
      {"mirrored: texel (3, 1)", 0, -1, 1, 6, 11, false},
      {"mirrored: nothing right of the handle", 0, -1, 1, 10, 10, false},
      {"flipped upside down", 0, 1, -1, 10, 9, true},
      {"no width", 0, 0, 1, 10, 10, false},
      {"no height", 0, 1, 0, 10, 10, false},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(pf::imagePointHit(image, 0, 10, 10, c.rot, c.sx, c.sy, c.px, c.py), c.hit) << c.what;
  }
  // This changes the image's handle, so it has to follow the table. The top-left texel now lands
  // on (10 - 2, 10 - 1) = (8, 9), and x = 7 is outside.
  pf::midHandle(image);  // (2, 1)
  EXPECT_TRUE(pf::imagePointHit(image, 0, 10, 10, 0, 1, 1, 8, 9));
  EXPECT_FALSE(pf::imagePointHit(image, 0, 10, 10, 0, 1, 1, 7, 9));
  // No picture, or a frame number past the last one, counts as a miss.
  EXPECT_FALSE(pf::imagePointHit(nullptr, 0, 10, 10, 0, 1, 1, 10, 10));
  EXPECT_FALSE(pf::imagePointHit(image, 1, 10, 10, 0, 1, 1, 10, 10));
}

TEST(GfxPointHit, AgreesWithWhatIsDrawn) {
  openScreen(96, 96);
  // A ring: a test that ignored the picture's alpha would hit the hole.
  pf::ImagePtr ring = pf::createImage(21, 15, 1, 0);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 21; ++x) {
      // r is the squared distance from the centre, scaled so that the ellipse filling the picture
      // has r = 1. Along the middle row, texels 6 to 10 away from the centre are solid: 5 gives
      // 0.23 and 6 gives 0.33.
      const double dx = (x - 10) / 10.5, dy = (y - 7) / 7.5, r = dx * dx + dy * dy;
      setTexel(*ring, 0, x, y, {255, 255, 255, r < 1 && r > 0.3 ? 255 : 0});
    }
  ring->changed();
  pf::midHandle(ring);
  const struct {
    float rot, sx, sy;
  } placements[] = {{0, 1, 1}, {30, 1, 1}, {-75, 1.5f, 0.75f}, {200, -2, 1.25f}, {90, 1, -1}, {12.5f, 0.6f, 0.6f}};
  for (const auto& pl : placements) {
    pf::cls();
    pf::setRotation(pl.rot);
    pf::setScale(pl.sx, pl.sy);
    // The position lies between whole pixels, so a hit test that rounds differently from the draw
    // shows up as mismatches.
    pf::drawImage(ring, 47.3f, 46.8f);
    int mismatches = 0, hits = 0;
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) {
        const bool hit = pf::imagePointHit(ring, 0, 47.3f, 46.8f, pl.rot, pl.sx, pl.sy, x, y);
        hits += hit;
        // Counts errors both ways: a hit where nothing is lit, and a lit pixel without a hit.
        mismatches += hit != litAt(x, y);
      }
    EXPECT_EQ(mismatches, 0) << "rotation " << pl.rot << " scale " << pl.sx << ", " << pl.sy;
    // Without this, a draw that lit nothing and a test that hit nothing would agree perfectly.
    EXPECT_GT(hits, 20);
  }
}

pf::ImagePtr square(int side) { return filledImage(side, side, {255, 255, 255}); }

// Places the second picture only; the first stays at (20, 20) unturned, and the second's vertical
// scale stays 1.
struct OverlapCase {
  const char* what;
  float bx, by, rotB, sxB;
  bool overlap;
};

TEST(GfxOverlap, TwoPlacedPictures) {
  pf::ImagePtr a = square(10);  // at (20, 20), covering pixels 20..29
  pf::ImagePtr b = square(10);
  pf::midHandle(b);  // the diamond below turns around its centre
  // The second square reaches 5 each way from its handle: at x = 35 it covers 30..39 and misses,
  // at 34 it covers 29..38 and shares column 29. As a diamond at (35, 35) its box reaches back to
  // about 27.9, but its side is 5 from the centre and the corner (30, 30) is 7.07 away. At (33,
  // 33) the corner is only 4.24 away, so they overlap.
  const std::vector<OverlapCase> cases = {
      {"far apart", 60, 60, 0, 1, false},
      {"side by side", 35, 25, 0, 1, false},
      {"one column shared", 34, 25, 0, 1, true},
      {"corner to corner", 35, 35, 0, 1, false},
      {"one corner pixel shared", 34, 34, 0, 1, true},
      {"a diamond whose box reaches over the corner", 35, 35, 45, 1, false},
      {"the diamond moved in", 33, 33, 45, 1, true},
      {"inside", 25, 25, 0, 0.2f, true},
      {"no width", 25, 25, 0, 0, false},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(pf::imagesOverlap(a, 0, 20, 20, 0, 1, 1, b, 0, c.bx, c.by, c.rotB, c.sxB, 1), c.overlap) << c.what;
    // The same pair with its pictures swapped: the answer must not depend on their order.
    EXPECT_EQ(pf::imagesOverlap(b, 0, c.bx, c.by, c.rotB, c.sxB, 1, a, 0, 20, 20, 0, 1, 1), c.overlap) << c.what;
  }
  EXPECT_FALSE(pf::imagesOverlap(nullptr, 0, 20, 20, 0, 1, 1, b, 0, 25, 25, 0, 1, 1));
  EXPECT_FALSE(pf::imagesOverlap(a, 0, 20, 20, 0, 1, 1, nullptr, 0, 25, 25, 0, 1, 1));
  EXPECT_FALSE(pf::imagesOverlap(a, 3, 20, 20, 0, 1, 1, b, 0, 25, 25, 0, 1, 1));
}

TEST(GfxOverlap, TransparentPartsCoverNothing) {
  // A frame with a hole of 6 x 6 in the middle; a 4 x 4 square fits in the hole.
  pf::ImagePtr frame = filledImage(10, 10, {255, 255, 255});
  for (int y = 2; y < 8; ++y)
    for (int x = 2; x < 8; ++x) setTexel(*frame, 0, x, y, {0, 0, 0, 0});
  frame->changed();
  pf::ImagePtr small = square(4);
  // At (3, 3) the square covers 3..6, inside the hole at 2..7. At x = 1 in the next check it
  // covers 1..4 and touches the solid column 1.
  EXPECT_FALSE(pf::imagesOverlap(frame, 0, 0, 0, 0, 1, 1, small, 0, 3, 3, 0, 1, 1));
  EXPECT_TRUE(pf::imagesOverlap(frame, 0, 0, 0, 0, 1, 1, small, 0, 1, 3, 0, 1, 1));
  // Turned by 45 degrees around its corner, the square still fits the hole's middle.
  EXPECT_FALSE(pf::imagesOverlap(frame, 0, 0, 0, 0, 1, 1, small, 0, 5, 2.5f, 45, 1, 1));
}

TEST(GfxOverlap, AFieldOfCardsIsTestedQuickly) {
  // 150 rotated cards, every pair less than 150 pixels apart, as the cover test does it.
  pf::ImagePtr card = filledImage(70, 100, {255, 255, 255});
  pf::midHandle(card);
  // The fixed seed keeps the layout the same from run to run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> xs(50, 970), ys(50, 720), turns(-30, 30);
  struct Card {
    float x, y, rot;
  };
  std::vector<Card> cards(150);
  // Values in braces are evaluated from left to right, so each card draws x, y and turn in that
  // order.
  for (Card& c : cards) c = {xs(random), ys(random), turns(random)};
  const auto start = std::chrono::steady_clock::now();
  int pairs = 0, overlaps = 0;
  // Starting j after i takes each pair once, 150 * 149 / 2 = 11175 pairs before the distance
  // check.
  for (size_t i = 0; i < cards.size(); ++i)
    for (size_t j = i + 1; j < cards.size(); ++j) {
      const Card &a = cards[i], &b = cards[j];
      // The skip loses no overlap: a card's diagonal is about 122, so it reaches at most 61 from
      // its centre in any direction, and two cards 150 apart cannot touch.
      if (std::hypot(a.x - b.x, a.y - b.y) >= 150) continue;
      ++pairs;
      overlaps += pf::imagesOverlap(card, 0, a.x, a.y, a.rot, 1, 1, card, 0, b.x, b.y, b.rot, 1, 1);
    }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(pairs, 100);
  // With the next check, this makes sure the timed pairs include both overlapping cards and close
  // ones that miss.
  EXPECT_GT(overlaps, 0);
  EXPECT_LT(overlaps, pairs);
  // Generous for sanitizer builds; a release build takes well under a millisecond.
  EXPECT_LT(ms, 500) << pairs << " pairs";
}

}  // namespace

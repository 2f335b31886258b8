// Particles and emitters on the headless fake clock: lives, delays, paths, the kinds the game
// makes, emitter timing, loading, drawing and removals during walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/EffectsTestSupport.h"
#include "game/TBonusBow.h"
#include "platform/Files.h"
#include "platform/GfxTestSupport.h"

namespace {

using gfxtest::canvasAt;
using gfxtest::filledImage;
using gfxtest::near;
using gfxtest::Rgba;

TRGB rgb(int r, int g, int b) { return *createRGB(r, g, b); }

// The quadratic curve from a to b that is pulled towards the control value m; it meets a at t = 0
// and b at t = 1, but in general does not pass through m.
float curve(float a, float m, float b, float t) { return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * m + t * t * b; }

// Relies on new particles being added at the end of the list. The result is null when the list is
// empty, so check the size before dereferencing it.
TParticlePtr newest() {
  auto all = particlesList->items();
  return all.empty() ? nullptr : all.back();
}

class ParticleTest : public EffectsTest {
 protected:
  // Opens the screen and gives every image slot a white square of `size` pixels.
  void openWithImages(int size = 9) {
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
    // Nine slots give the image numbers 0 to 8, the highest being the one the flash uses.
    particleImages.assign(9, nullptr);
    for (auto& image : particleImages) {
      image = filledImage(size, size, {255, 255, 255, 255});
      // With the handle in the middle, a particle's position is the centre of its square, so the
      // tests can probe the canvas at that very point.
      pf::midHandle(image);
    }
  }
  // The draw state is reset and the canvas wiped before each probe, so a lit pixel can only come
  // from the drawing that follows.
  static void blackCanvas() {
    pf::resetDrawState();
    pf::setClsColor(0, 0, 0);
    pf::cls();
  }
};

TEST_F(ParticleTest, DelayedParticleIsFrozenAndInvisibleUntilItsDelayThenLivesFromItsBirth) {
  openWithImages();
  // The arguments run: image, start, end and control point, colour, then start and end of alpha,
  // scale and rotation, then blend, delay and life. This one waits 100 ms and then lives for 200.
  auto p = createParticle(0, 100, 100, 300, 100, 200, 100, rgb(255, 255, 255), 1, 0, 1, 1, 0, 0, 3, 100, 200);
  const int created = now();
  EXPECT_EQ(p->startTime, created + 100);

  advance(99);
  updateAllParticles();
  blackCanvas();
  drawAllParticles();
  EXPECT_FLOAT_EQ(p->x, 100);
  EXPECT_FLOAT_EQ(p->lifePer, 0);
  // A bornTime of 0 marks a particle that has not been born yet.
  EXPECT_EQ(p->bornTime, 0);
  EXPECT_FALSE(gfxtest::litAt(100, 100)) << "drawn before its delay";

  advance(11);  // first update after the delay: born now, life starts here
  updateAllParticles();
  EXPECT_EQ(p->bornTime, created + 110);
  EXPECT_FLOAT_EQ(p->lifePer, 0);
  blackCanvas();
  drawAllParticles();
  EXPECT_TRUE(gfxtest::litAt(100, 100));

  // Life is counted from the birth at 110, not from the end of the delay at 100: at 210 it is (210
  // - 110) / 200 = 0.5, which puts x halfway between 100 and 300.
  advance(100);
  updateAllParticles();
  EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
  EXPECT_FLOAT_EQ(p->x, 200);
  EXPECT_FLOAT_EQ(p->a, 0.5f);

  advance(100);  // exactly its life: still there, at the end of its path
  updateAllParticles();
  EXPECT_EQ(particlesList->size(), 1);
  EXPECT_FLOAT_EQ(p->x, 300);
  EXPECT_FLOAT_EQ(p->a, 0);

  // Removal needs more than the whole life: 200 of 200 ms still shows the particle, 201 removes
  // it.
  advance(1);
  updateAllParticles();
  EXPECT_TRUE(particlesList->empty());
}

// Kinds 1 to 4 are credited as they are; 0 and 5 credit nothing. The credit must come at 101 ms of
// a 100 ms life, together with the removal, and not at 100.
TEST_F(ParticleTest, APowerUpIsCreditedOnceWhenItsCarrierDies) {
  struct Case {
    int giveBonusC;
    std::vector<int> credited;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{2, {2}}, Case{3, {3}}, Case{4, {4}}, Case{5, {}}}) {
    SCOPED_TRACE(c.giveBonusC);
    powerUps.clear();
    auto p = createParticle(8, 0, 0, 0, 0, 0, 0, rgb(255, 255, 255), 1, 0, 1, 1, 0, 0, 3, 0, 100);
    p->giveBonusC = c.giveBonusC;
    updateAllParticles();
    advance(100);
    updateAllParticles();
    EXPECT_TRUE(powerUps.empty()) << "credited before it died";
    advance(1);
    updateAllParticles();
    EXPECT_EQ(powerUps, c.credited);
    advance(50);
    updateAllParticles();
    // The test still holds the particle after the list has let it go, so it can call both methods
    // on a dead one; neither may credit the power-up again.
    p->update();
    p->destroy();
    EXPECT_EQ(powerUps, c.credited) << "credited twice";
  }
}

TEST_F(ParticleTest, PathAlphaAndScaleFollowTheLifeWhileTheRotationStays) {
  auto p = createParticle(1, 10, 20, 410, 220, 300, -80, rgb(1, 2, 3), 0.8f, 0.2f, 0.5f, 2.5f, 30, 300, 4, 0, 1000);
  EXPECT_FLOAT_EQ(p->x, 10);
  EXPECT_FLOAT_EQ(p->y, 20);
  // This update is the birth. Without it the life would start at the first step below and each
  // expected value would be a quarter too far on.
  updateAllParticles();
  for (int step = 1; step <= 4; ++step) {
    advance(250);
    updateAllParticles();
    const float t = step * 0.25f;
    SCOPED_TRACE(t);
    // At t = 0.5, x is 0.25 * 10 + 0.5 * 300 + 0.25 * 410 = 255 and y is 5 - 40 + 55 = 20, while
    // alpha and scale run in a straight line to 0.5 and 1.5.
    EXPECT_NEAR(p->x, curve(10, 300, 410, t), 1e-3);
    EXPECT_NEAR(p->y, curve(20, -80, 220, t), 1e-3);
    EXPECT_FLOAT_EQ(p->per, t);
    EXPECT_NEAR(p->a, 0.8f + (0.2f - 0.8f) * t, 1e-6);
    EXPECT_NEAR(p->s, 0.5f + 2.0f * t, 1e-6);
    EXPECT_FLOAT_EQ(p->r, 30) << "the end rotation has no effect";
  }
}

// The first update puts such a particle at the end of its life, with lifePer at 1, instead of
// dividing by the life; a millisecond later it is removed.
TEST_F(ParticleTest, ALifeOfZeroOrLessEndsAtOnceWithoutDividingByZero) {
  for (int life : {0, -5}) {
    auto p = createParticle(0, 5, 5, 50, 50, 5, 5, rgb(255, 255, 255), 1, 0, 1, 1, 0, 0, 4, 0, life);
    updateAllParticles();
    EXPECT_FALSE(std::isnan(p->x));
    EXPECT_FLOAT_EQ(p->lifePer, 1);
    advance(1);
    updateAllParticles();
    EXPECT_TRUE(particlesList->empty());
  }
}

// What every particle of a kind has in common, checked over many draws.
struct Kind {
  std::string name;
  std::function<void(float x, float y)> make;
  // Both image bounds must turn up among the draws, so the range has to be exact and not merely
  // wide enough.
  int imageLo, imageHi, blend, life;
  // ds is the change over the life, not the final scale: 0.2 with a ds of 1.5 ends at 1.7.
  float startS, ds;
  std::function<bool(const TRGB&)> colour;
  // The path from (x, y) = (400, 300): start, end and control point.
  std::function<bool(const TParticle&)> path;
};

// Compares floats exactly, which suits paths made of whole numbers; the directed particle, whose
// end comes from an angle, is checked with a tolerance instead.
bool at(float px, float py, float x, float y) { return px == x && py == y; }
// All three points coincide, so the curve never leaves the spot.
bool stays(const TParticle& p) {
  return at(p.x1, p.y1, 400, 300) && at(p.x2, p.y2, 400, 300) && at(p.mx, p.my, 400, 300);
}
// The end lies at most 10 whole pixels away on each axis, and the control point is a corner
// between start and end: for an end at (407, 296) it is (407, 300) or (400, 296).
bool hop(const TParticle& p) {
  const float jx = p.x2 - 400, jy = p.y2 - 300;
  return at(p.x1, p.y1, 400, 300) && std::abs(jx) <= 10 && std::abs(jy) <= 10 && jx == std::trunc(jx) &&
         (at(p.mx, p.my, p.x2, 300) || at(p.mx, p.my, 400, p.y2));
}
// Takes the upper end of the path first. The control point is level with the upper end and
// straight above the lower one, so the path bends sideways before it drops.
bool fall(float sx, float sy, float ex, float ey, float mx, float my) {
  const float d = std::abs(ex - sx), drop = ey - sy;
  return d >= 30 && d <= 80 && drop >= 60 && drop <= 120 && at(mx, my, ex, sy);
}

TEST_F(ParticleTest, PresetsMakeTheirKindsOfParticle) {
  const std::vector<Kind> kinds = {
      {"green sparkle", createGreenSparkle, 0, 3, 4, 500, 1, 1,
       [](const TRGB& c) { return c.r == 0 && c.b == 0; }, hop},
      {"colour sparkle", createColorSparkle, 0, 3, 4, 100, 1, 1, [](const TRGB&) { return true; }, hop},
      {"star", createStarParticle, 0, 1, 4, 1000, 0.2f, 1.5f,
       [](const TRGB& c) { return c.r == c.g && c.g == c.b && c.r >= 200; }, stays},
      {"loss", createLossParticle, 4, 4, 4, 1000, 0.2f, 1.5f,
       [](const TRGB& c) { return c.r >= 200 && c.g == 0 && c.b == 0; },
       [](const TParticle& p) { return at(p.x1, p.y1, 400, 300) && fall(400, 300, p.x2, p.y2, p.mx, p.my); }},
      {"gain", createGainParticle, 4, 4, 4, 1000, 0.2f, 1.5f,
       [](const TRGB& c) { return c.r == 0 && c.g >= 200 && c.b == 0; },
       [](const TParticle& p) {
         // The gain is the loss run backwards: it ends at (400, 300) and starts below, so its ends
         // are swapped for the check.
         return at(p.x2, p.y2, 400, 300) && fall(400, 300, p.x1, p.y1, p.mx, p.my);
       }},
      {"directed", [](float x, float y) { createDirectedParticle(6, x, y, 90, 50, rgb(9, 8, 7), 321); }, 6, 6, 4,
       321, 1, 2, [](const TRGB& c) { return c.r == 9 && c.g == 8 && c.b == 7; },
       [](const TParticle& p) {
         // An angle of 90 with a distance of 50 leads straight down the screen to (400, 350), and
         // the control point is halfway, at 325.
         return at(p.x1, p.y1, 400, 300) && std::abs(p.x2 - 400) < 1e-3 && std::abs(p.y2 - 350) < 1e-3 &&
                std::abs(p.mx - 400) < 1e-3 && std::abs(p.my - 325) < 1e-3;
       }},
      {"flash", createFlashParticle, 8, 8, 3, 400, 1, 1,
       [](const TRGB& c) { return c.r == 255 && c.g == 255 && c.b == 255; }, stays},
      {"delayed flash", [](float x, float y) { createDelayedFlashParticle(x, y, 70, 222); }, 8, 8, 3, 222, 1, 1,
       [](const TRGB& c) { return c.r == 255 && c.g == 255 && c.b == 255; }, stays},
      {"line", [](float x, float y) { createLineParticle(x, y, x + 101, y - 51, 40); }, 2, 2, 4, 500, 0.5f, 1,
       [](const TRGB& c) { return c.r >= 200 && c.b == 0 && (c.g == 0 || c.g == c.r); },
       [](const TParticle& p) {
         // The midpoint would be (450.5, 274.5); the control point drops the fractions.
         return at(p.x1, p.y1, 400, 300) && at(p.x2, p.y2, 501, 249) && at(p.mx, p.my, 450, 274);
       }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    // The starting bounds lie outside the image numbers, so the first draw replaces both.
    int lo = 99, hi = -1, yellow = 0;
    for (int i = 0; i < 300; ++i) {
      particlesList->clear();
      k.make(400, 300);
      ASSERT_EQ(particlesList->size(), 1);
      const TParticle& p = *newest();
      lo = std::min(lo, p.n);
      hi = std::max(hi, p.n);
      EXPECT_EQ(p.blend, k.blend);
      EXPECT_EQ(p.lifeTime, k.life);
      EXPECT_FLOAT_EQ(p.startA, 1);
      EXPECT_FLOAT_EQ(p.da, 0);
      EXPECT_FLOAT_EQ(p.startS, k.startS);
      EXPECT_FLOAT_EQ(p.ds, k.ds);
      EXPECT_FLOAT_EQ(p.startR, 0);
      EXPECT_TRUE(k.colour(p.rgb)) << p.rgb.r << "," << p.rgb.g << "," << p.rgb.b;
      EXPECT_TRUE(k.path(p)) << p.x1 << "," << p.y1 << " -> " << p.x2 << "," << p.y2 << " via " << p.mx << ","
                             << p.my;
      if (p.rgb.g > 0 && p.rgb.r > 0) ++yellow;
      // One bad draw is enough; going on could repeat the same message up to 300 times.
      if (HasFailure()) return;
    }
    EXPECT_EQ(lo, k.imageLo);
    EXPECT_EQ(hi, k.imageHi);
    if (k.name == "line") {
      // A quarter of 300 draws is 75, with a standard deviation of 7.5, so the margin of 30 leaves
      // room for chance but still catches a wrong ratio.
      EXPECT_NEAR(yellow, 75, 30) << "yellow at 1 in 4";
    }
  }
  // The table does not check delays, so the two presets that take one are made again here: 70 and
  // 40 ms must show in startTime.
  particlesList->clear();
  createDelayedFlashParticle(1, 2, 70, 222);
  createLineParticle(1, 2, 3, 4, 40);
  auto all = particlesList->items();
  EXPECT_EQ(all[0]->startTime, now() + 70);
  EXPECT_EQ(all[1]->startTime, now() + 40);
}

// Particles an emitter made, by counting what it left in particlesList.
struct EmitterCase {
  // The interval counts from the last generation and can only be met on a frame. With 20 ms and
  // frames of 16, generations fall 32 ms apart, at 0, 32 and so on to 192: 7 within 200 ms, not
  // 11.
  int inter, duration, frameMs, generations;
};

TEST_F(ParticleTest, AnEmitterGeneratesOnStartThenEveryIntervalUntilItsEnd) {
  for (const EmitterCase& c : {EmitterCase{50, 300, 10, 6}, EmitterCase{20, 200, 16, 7}, EmitterCase{400, 300, 10, 1},
                               EmitterCase{301, 300, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.inter) + " every " + std::to_string(c.frameMs));
    particlesList->clear();
    auto e = createEmitter(3, 50, 60, 0, c.inter, c.duration, TRGB());
    int frames = 0;
    // The frame limit keeps an emitter that never ends from hanging the test.
    while (emittersList->size() > 0 && frames < 1000) {
      updateAllEmitters();
      // Leaves before the clock moves on, so that the checks below see the time of the update that
      // removed the emitter.
      if (emittersList->size() == 0) break;
      advance(c.frameMs);
      ++frames;
    }
    // Type 3 makes one particle at a time and nothing updates the particles here, so none die and
    // the list size equals the number of generations.
    EXPECT_EQ(particlesList->size(), c.generations);
    EXPECT_GT(now() - e->startTime, c.duration) << "removed before its end";
    EXPECT_LE(now() - e->startTime, c.duration + c.frameMs);
  }
}

TEST_F(ParticleTest, ADelayedEmitterWaitsAndOneFirstUpdatedAfterItsEndStillGeneratesOnce) {
  // The end counts the delay too: 100 + 300 = 400 ms from now.
  auto e = createEmitter(2, 10, 10, 100, 50, 300, rgb(1, 2, 3));
  EXPECT_EQ(e->endTime, now() + 400);
  EXPECT_EQ(e->rgb.g, 2);
  advance(99);
  updateAllEmitters();
  EXPECT_TRUE(particlesList->empty());
  // At 1099 ms the end has long passed, so a single update has to both generate and remove.
  advance(1000);
  updateAllEmitters();
  EXPECT_EQ(particlesList->size(), 1);
  EXPECT_TRUE(emittersList->empty());
}

TEST_F(ParticleTest, EachEmitterKindMakesItsParticles) {
  struct Case {
    // An image of -1 means that the number is not checked. Types 0 and 4 make nothing.
    int typ, count, image, life;
  };
  for (const Case& c : {Case{1, 2, -1, 100}, Case{2, 1, 8, 400}, Case{3, 1, -1, 500}, Case{0, 0, 0, 0},
                        Case{4, 0, 0, 0}}) {
    SCOPED_TRACE(c.typ);
    particlesList->clear();
    // The interval is far longer than the duration, and one update is run, so the count is that of
    // a single generation.
    createEmitter(c.typ, 70, 80, 0, 1000, 10, TRGB());
    updateAllEmitters();
    ASSERT_EQ(particlesList->size(), c.count);
    for (const auto& p : particlesList->items()) {
      EXPECT_EQ(p->lifeTime, c.life);
      if (c.image >= 0) {
        EXPECT_EQ(p->n, c.image);
      }
      EXPECT_FLOAT_EQ(p->x1, 70);
      EXPECT_FLOAT_EQ(p->y1, 80);
    }
  }
}

TEST_F(ParticleTest, UpdatingEmittersLeavesTheOtherObjectsOfTheList) {
  // The bow joins the same list as the emitters, as the size of 2 below shows, so the walk has to
  // tell the two apart.
  auto bow = createScoreBow(0, 0, 100, 100, nullptr, 10);
  createEmitter(3, 0, 0, 0, 10, 10, TRGB());
  ASSERT_EQ(emittersList->size(), 2);
  updateAllEmitters();
  EXPECT_EQ(bow->poczatek, 0) << "a bow in the emitter list is not an emitter";
  EXPECT_EQ(particlesList->size(), 1);
}

// Dying and living particles alternate, so each removal has a survivor next to it. A walk that
// lost its place on removal would miss that one and leave its lifePer at 0 instead of 150 / 1000 =
// 0.15.
TEST_F(ParticleTest, ParticlesThatDieInOneWalkAreAllRemovedAndNoneIsSkipped) {
  for (int i = 0; i < 50; ++i)
    createParticle(0, 0, 0, 10, 10, 5, 5, TRGB(), 1, 0, 1, 1, 0, 0, 4, 0, i % 2 == 0 ? 100 : 1000);
  updateAllParticles();
  advance(150);
  updateAllParticles();
  EXPECT_EQ(particlesList->size(), 25);
  for (const auto& p : particlesList->items()) EXPECT_FLOAT_EQ(p->lifePer, 0.15f);
}

// A power-up arriving runs a modal screen that walks the same list for a while, empties it for
// a new level and fills it again, all inside the outer walk.
TEST_F(ParticleTest, AWalkSurvivesAModalLoopThatWalksClearsAndRefillsTheList) {
  openWithImages();
  std::vector<TParticlePtr> before, after;
  for (int i = 0; i < 10; ++i) {
    auto p = createParticle(0, 1, 1, 2, 2, 1, 1, TRGB(), 1, 0, 1, 1, 0, 0, 4, 0, i < 5 ? 10 : 5000);
    // The carrier sits among particles that die in the same walk: 0 and 1 go before it, while 3
    // and 4 are still due when its power-up opens the modal loop.
    if (i == 2) p->giveBonusC = 1;
    before.push_back(p);
  }
  int modal = 0;
  effectHooks.givePowerUp = [&](int kind) {
    powerUps.push_back(kind);
    ++modal;
    // These walks run while the outer one is still busy with the carrier, and they must not credit
    // it again; modal staying at 1 proves that.
    for (int frame = 0; frame < 5; ++frame) {
      createStarParticle(10, 10);
      updateAllParticles();
      drawAllParticles();
    }
    particlesList->clear();
    for (int i = 0; i < 3; ++i) after.push_back(createParticle(1, 5, 5, 6, 6, 5, 5, TRGB(), 1, 0, 1, 1, 0, 0, 4, 0, 5000));
  };
  updateAllParticles();
  advance(20);
  updateAllParticles();
  EXPECT_EQ(modal, 1);
  EXPECT_EQ(powerUps, std::vector<int>{1});
  EXPECT_EQ(particlesList->items(), after);
  for (const auto& p : after) EXPECT_EQ(p->bornTime, 0) << "a walk reaches only what was there when it began";
  // The long-lived particles after the carrier left with the clear: the outer walk skipped them.
  for (int i = 3; i < 10; ++i) EXPECT_LT(before[static_cast<size_t>(i)]->bornTime, now()) << i;
  // The refilled particles are born in the next walk that begins after they were added.
  updateAllParticles();
  for (const auto& p : after) EXPECT_EQ(p->bornTime, now());
}

TEST_F(ParticleTest, ShippedParticlesLoadCentred) {
  loadParticles();
  ASSERT_EQ(particleImages.size(), 9u);
  for (size_t i = 0; i < particleImages.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(particleImages[i]);
    // The handle is half the size as a float, so an odd size keeps its half pixel.
    EXPECT_FLOAT_EQ(particleImages[i]->handleX, particleImages[i]->width() / 2.0f);
    EXPECT_FLOAT_EQ(particleImages[i]->handleY, particleImages[i]->height() / 2.0f);
  }
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(ParticleTest, AMissingParticleImageIsReportedOnceAndDrawingItShowsNothing) {
  ASSERT_TRUE(pf::writeTextFile("data/particles.dat",
                                "particles {\n\ti = 2\n\tp0 = \"gfx/particles/p0.png\"\n"
                                "\tp1 = \"gfx/particles/none.png\"\n\tp2 = \"GFX/Particles/P2.png\"\n}\n"));
  loadParticles();
  // The i in the file is the last index, not the count, so 2 gives three slots. The missing image
  // keeps an empty slot, and p2 stays at number 2.
  ASSERT_EQ(particleImages.size(), 3u);
  EXPECT_TRUE(particleImages[0]);
  EXPECT_FALSE(particleImages[1]);
  EXPECT_TRUE(particleImages[2]) << "file names match without regard to case";
  ASSERT_EQ(messageBoxes().size(), 1u);
  EXPECT_EQ(messageBoxes()[0], "NO PARTICLE IMG: gfx/particles/none.png");

  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  pf::cls();
  // Three numbers without a picture: 1 is the empty slot, 8 lies past the end of the three and -1
  // before the start.
  for (int n : {1, 8, -1}) createParticle(n, 300, 300, 300, 300, 300, 300, TRGB(), 1, 0, 1, 1, 0, 0, 4, 0, 100);
  updateAllParticles();
  drawAllParticles();
  EXPECT_FALSE(gfxtest::litAt(300, 300));
}

TEST_F(ParticleTest, DrawingTintsScalesAndBlendsAsTheParticleSays) {
  openWithImages(4);
  // On a grey ground both effects can be seen: light can still brighten it and a half-covering
  // tint can darken it.
  pf::setClsColor(100, 100, 100);
  pf::cls();
  // Light: the tint adds; alpha: the tint covers by the alpha; scale 2 doubles the square.
  createParticle(0, 200, 200, 200, 200, 200, 200, rgb(0, 255, 0), 1, 1, 2, 2, 0, 0, 4, 0, 1000);
  createParticle(0, 400, 200, 400, 200, 400, 200, rgb(255, 0, 0), 0.5f, 0.5f, 1, 1, 0, 0, 3, 0, 1000);
  // Gives birth to both particles, since an unborn one is not drawn. Start and end values are
  // equal, so the time of the drawing does not matter.
  updateAllParticles();
  drawAllParticles();
  // Adding green to the grey gives 100 + 255, capped at 255, and leaves red and blue at 100. The
  // doubled square is 8 pixels wide, from 196 to 203, so 197 is inside and 195 outside.
  EXPECT_TRUE(near(canvasAt(200, 200), Rgba{100, 255, 100, 255}));
  EXPECT_TRUE(near(canvasAt(197, 197), Rgba{100, 255, 100, 255}));
  EXPECT_TRUE(near(canvasAt(195, 200), Rgba{100, 100, 100, 255}));
  // Half red over half grey: 127.5 + 50 = 177.5 for red and 50 for the others, with a tolerance of
  // 3 for rounding. Unscaled, the square starts at 398, so 397 is still grey.
  EXPECT_TRUE(near(canvasAt(400, 200), Rgba{178, 50, 50, 255}, 3));
  EXPECT_TRUE(near(canvasAt(397, 200), Rgba{100, 100, 100, 255}));
}

}  // namespace

// The camera flashes of the main menu: the spots file, a flash's life from its delayed start to
// its end, where flashes go with one spot and with none, and the shipped spots.
#include <gtest/gtest.h>

#include <string>

#include "frame/TDeltaTime.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "screens/TFlashEffect.h"
#include "support/ScreenTest.h"

namespace {

// Drives the camera flashes by hand, without running the menu. A test writes a spots file into the
// content folder through spots(), which loads it into the global flashSpotsList. CreateFlash then
// takes a spot from there and puts a flash on the global flashesList, which updateAll() steps and
// drawAll() paints. Both lists and the image are globals, so TearDown empties them for the next
// test. Time stands still unless a test advances the fake clock, so the delays are exact.
class MainMenuFlashes : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    flashesList.clear();
    flashImage = pf::loadImage("gfx/gui/mainMenu/flash.png");
    ASSERT_TRUE(flashImage);
    // The handle is the point of the picture that lands on the drawing position, so the brightness
    // read at a flash's x, y is that of the picture around 85, 96.
    pf::setImageHandle(flashImage, 85, 96);
  }
  void TearDown() override {
    flashesList.clear();
    flashSpotsList.clear();
    flashImage = nullptr;
    ScreenTest::TearDown();
  }
  void spots(const std::string& text) {
    ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/data/spots.dat", text));
    loadFlashSpots("data/spots.dat");
  }
  // Sum of the red, green and blue bytes of an RGBA pixel, alpha left out: black 0x000000FF gives
  // 0, pure white gives 765.
  static int brightness(int x, int y) {
    const uint32_t c = pf::headless::canvasPixel(x, y);
    return static_cast<int>((c >> 24) + ((c >> 16) & 255) + ((c >> 8) & 255));
  }
};

TEST_F(MainMenuFlashes, TheSpotsFileIsReadInItsOrder) {
  spots("spots {\n\ti = 3\n\tspot1 = 100, 200\n\tspot2 = 300.75, 40\n\tspot3 = 7, 8\n}\n");
  ASSERT_EQ(flashSpotsList.size(), 3u);
  EXPECT_EQ(flashSpotsList[1]->x, 300.75f);
  EXPECT_EQ(flashSpotsList[1]->y, 40);
  EXPECT_EQ(flashSpotsList[2]->x, 7);
  // A missing file reads as no spots; a broken count stops at a bound instead of looping on.
  pf::deleteFile(contentFolder() + "/data/spots.dat");
  loadFlashSpots("data/spots.dat");
  EXPECT_TRUE(flashSpotsList.empty());
  // The count promises two billion spots and the file holds none, so reading on by the count alone
  // would take practically for ever.
  spots("spots {\n\ti = 2000000000\n}\n");
  EXPECT_LE(flashSpotsList.size(), 10000u);
}

TEST_F(MainMenuFlashes, AFlashWaitsForItsTimeBrightensInSixFramesAndDiesAwayInTwentyTwo) {
  spots("spots {\n\ti = 1\n\tspot1 = 512.9, 384.2\n}\n");
  auto flash = TFlashEffect::CreateFlash(100);
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->x, 512) << "the spot's coordinates are cut to whole numbers";
  EXPECT_EQ(flash->y, 384);
  EXPECT_EQ(flash->a, 0.5f);
  EXPECT_EQ(flash->da, 1.1f);
  EXPECT_GE(flash->s, 0.0f);
  EXPECT_LT(flash->s, 0.5f);
  EXPECT_GE(flash->ds, 0.6f);
  EXPECT_LT(flash->ds, 1.0f);

  // Before its time it is neither updated nor drawn.
  pf::cls();
  // The clock has not moved since the flash was made with a delay of 100 ms, so this pass must
  // leave it alone.
  TFlashEffect::updateAll();
  TFlashEffect::drawAll();
  EXPECT_EQ(flash->a, 0.5f);
  EXPECT_EQ(brightness(512, 384), 0);

  pf::headless::advanceTime(100);
  int rising = 0;
  // The target da turns 0 once the peak is reached, which ends the rise. From 0.5 to 1.1 in six
  // updates fits a step of 0.1. The limit of 50 keeps a flash that never peaks from hanging the
  // test.
  while (flash->da != 0 && rising < 50) {
    TFlashEffect::updateAll();
    ++rising;
  }
  EXPECT_EQ(rising, 6);
  EXPECT_EQ(flash->a, 1.1f);
  pf::cls();
  TFlashEffect::drawAll();
  EXPECT_GT(brightness(512, 384), 600) << "drawn at its spot once its time has come";
  EXPECT_EQ(brightness(30, 30), 0);
  int falling = 0;
  // A finished flash leaves the list, while the local pointer keeps it readable for the checks
  // below. Falling from 1.1 to 0 in 22 updates fits a step of 0.05.
  while (!flashesList.empty() && falling < 50) {
    TFlashEffect::updateAll();
    ++falling;
  }
  EXPECT_EQ(falling, 22);
  EXPECT_EQ(flash->a, 0.0f);
  EXPECT_EQ(flash->s, flash->ds) << "the scale has grown to its target by then";
}

TEST_F(MainMenuFlashes, OneSpotTakesEveryFlashAndNoSpotMakesNone) {
  spots("spots {\n\ti = 1\n\tspot1 = 40, 50\n}\n");
  for (int i = 0; i < 20; ++i) {
    auto flash = TFlashEffect::CreateFlash(i);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->x, 40);
    EXPECT_EQ(flash->y, 50);
  }
  EXPECT_EQ(flashesList.size(), 20u);
  spots("spots {\n\ti = 0\n}\n");
  EXPECT_FALSE(TFlashEffect::CreateFlash(0));
  EXPECT_FALSE(TFlashEffect::getRandomSpot());
  // Loading an empty spots file leaves the flashes already made alone, and the failed CreateFlash
  // added none.
  EXPECT_EQ(flashesList.size(), 20u);
}

TEST_F(MainMenuFlashes, TheShippedSpotsLieOnTheScreen) {
  loadFlashSpots("data/spots.dat");
  ASSERT_FALSE(flashSpotsList.empty());
  for (const auto& spot : flashSpotsList) {
    EXPECT_GE(spot->x, 0);
    EXPECT_LT(spot->x, 1024);
    EXPECT_GE(spot->y, 0);
    EXPECT_LT(spot->y, 768);
  }
}

}  // namespace

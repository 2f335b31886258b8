// The level backgrounds: the list, the lookup and the picture loaded on first use.
#include <gtest/gtest.h>

#include <string>

#include "CardTestSupport.h"
#include "platform/Files.h"

namespace {

// Checks how the background list is read from its data file, how ids resolve to entries and when a
// picture is loaded. SetUp writes a small list and one picture, and a test then calls
// loadBackgrounds before it creates levels, because a level takes its background at construction.
// Pictures stay null until drawBack or check needs them. Levels with the same id point at the same
// list entry, so they share its picture too.
class BackgroundTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    pf::createDir("gfx/test", true);
    // The width of 64 is what the sharing test reads back, so change both together.
    ASSERT_TRUE(pf::savePng(*cardPicture(255, 64, 48), "gfx/test/first.png"));
    ASSERT_TRUE(pf::writeTextFile("data/backgrounds.dat",
                                  pf::readBytes(std::string(PD_FIXTURES_DIR) + "/game/backgrounds/backgrounds.dat")));
  }
};

TEST_F(BackgroundTest, ListFollowsTheFileAndTheFirstOfAnIdWins) {
  loadBackgrounds();
  ASSERT_EQ(backgroundsList.size(), 3u);
  EXPECT_EQ(backgroundsList[1]->url, "gfx/test/second.png");
  // An id is not an index: id 4 sits at position 0 and id 1 at position 2, while an unlisted id
  // gives null.
  EXPECT_EQ(getBackground(4), backgroundsList[0]);
  EXPECT_EQ(getBackground(1), backgroundsList[2]);
  EXPECT_EQ(getBackground(2), nullptr);
  for (const auto& b : backgroundsList) EXPECT_EQ(b->img, nullptr);  // nothing loaded yet
  loadBackgrounds();
  EXPECT_EQ(backgroundsList.size(), 3u);  // replaced, not added to
}

TEST_F(BackgroundTest, APictureIsReadOnceAndSharedByEveryLevel) {
  loadBackgrounds();
  auto first = std::make_shared<TLevel>(), second = std::make_shared<TLevel>();
  first->setBackground(4);
  second->setBackground(4);
  first->drawBack();
  ASSERT_TRUE(first->backGround->img);
  EXPECT_EQ(first->backGround->img->width(), 64);
  const pf::ImagePtr loaded = first->backGround->img;
  // With the file gone, a second read would fail and raise a message box, so the equal pointers
  // below prove the picture was reused.
  pf::deleteFile("gfx/test/first.png");
  second->drawBack();
  EXPECT_EQ(second->backGround->img, loaded);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(BackgroundTest, AMissingPictureIsReportedOnceAndNothingIsDrawn) {
  loadBackgrounds();
  auto level = std::make_shared<TLevel>();  // takes background 1, whose picture is missing
  ASSERT_TRUE(level->backGround);
  // Each frame finds the picture still null, so the single message shows that a failed load is
  // remembered.
  for (int frame = 0; frame < 30; ++frame) level->drawBack();
  ASSERT_EQ(messageBoxes().size(), 1u);
  EXPECT_EQ(messageBoxes()[0], "Backgroud file 'gfx/test/nowhere.jpg' not found!");
  EXPECT_EQ(level->backGround->img, nullptr);
}

TEST_F(BackgroundTest, WithoutTheFileThereAreNoBackgrounds) {
  pf::deleteFile("data/backgrounds.dat");
  loadBackgrounds();
  EXPECT_TRUE(backgroundsList.empty());
  auto level = std::make_shared<TLevel>();
  EXPECT_EQ(level->backGround, nullptr);
  level->drawBack();
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(BackgroundTest, ShippedBackgroundsAreFullScreenPictures) {
  ASSERT_TRUE(pf::writeTextFile("data/backgrounds.dat", pf::readBytes(std::string(PD_CONTENT_DIR) + "/data/backgrounds.dat")));
  loadBackgrounds();
  EXPECT_GE(backgroundsList.size(), 7u);
  ASSERT_TRUE(getBackground(1));
  for (const auto& b : backgroundsList) {
    // Loads the picture without needing a level or a draw.
    b->check();
    ASSERT_TRUE(b->img) << b->url;
    EXPECT_EQ(b->img->width(), 1024) << b->url;
    EXPECT_EQ(b->img->height(), 768) << b->url;
  }
  EXPECT_TRUE(messageBoxes().empty());
}

}  // namespace

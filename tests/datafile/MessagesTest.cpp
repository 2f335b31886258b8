// Error boxes and the checked image loader.
#include <gtest/gtest.h>

#include "datafile/Messages.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "support/TempDir.h"

namespace {

// Checks the texts that showError and loadImageChecked put into message boxes, which the headless
// backend collects instead of displaying.
TEST(Messages, ShowErrorPrefixesTheText) {
  pf::headless::start();
  showError("zly plik");
  ASSERT_EQ(pf::headless::messageBoxes().size(), 1u);
  EXPECT_EQ(pf::headless::messageBoxes()[0], " >> BLAD! << : zly plik");
}

TEST(Messages, LoadImageCheckedReportsAMissingImage) {
  pf::headless::start();
  TempDir dir;
  const std::string missing = dir.file("none.png");
  EXPECT_EQ(loadImageChecked(missing, pf::IMG_DEFAULT), nullptr);
  ASSERT_EQ(pf::headless::messageBoxes().size(), 1u);
  // This message comes without the prefix that showError adds.
  EXPECT_EQ(pf::headless::messageBoxes()[0],
            "Couldn't load image file: " + missing + " - program will probably crash!");

  auto image = pf::createImage(3, 2);
  // A real file is written first, so the successful path runs from disk and the requested flag can
  // be checked on the result.
  ASSERT_TRUE(pf::savePng(*image, dir.file("ok.png")));
  auto loaded = loadImageChecked(dir.file("ok.png"), pf::IMG_MASKED);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_EQ(loaded->flags, pf::IMG_MASKED);
  // Still the one box from the missing image: a successful load adds none.
  EXPECT_EQ(pf::headless::messageBoxes().size(), 1u);
}

}  // namespace

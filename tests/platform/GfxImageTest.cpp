// Pictures: creating, handles, loading PNG and JPEG, strips, the masked flag, saving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Trace.h"
#include "support/TempDir.h"

namespace {

using namespace gfxtest;

// Creates, loads and saves pictures and checks their bytes, sizes, flags and handles. Many cases
// write a file into the fixture's temporary folder and load it back, while others read ready-made
// pictures from the fixtures folder. The backend is started for each case but no window is opened,
// since loading and saving work without one; the masking case opens its own because it also draws.
// Failed loads are checked through the trace, so a Traces object has to exist before the load it
// listens to.
const std::string kFixtures = PD_FIXTURES_DIR "/platform/";

// Pixels are four bytes each, red first, in rows without padding. In a picture 7 wide, texel (2,
// 1) starts at byte (7 + 2) * 4 = 36 of its frame. Nothing is range-checked here, and framePixels
// gives null for a missing frame, so the caller must pass a texel that exists.
Rgba texel(const pf::Image& image, int frame, int x, int y) {
  const uint8_t* p = image.framePixels(frame) + (static_cast<size_t>(y) * image.width() + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Collects the trace lines of a test.
struct Traces {
  std::vector<std::string> lines;
  // The sink holds `this`, so the object must stay where it is for as long as it listens.
  Traces() { pf::setTraceSink([this](const std::string& l) { lines.push_back(l); }); }
  // This removes the sink altogether rather than restoring an earlier one. Nested objects would
  // leave the outer one deaf, so use them one after another.
  ~Traces() { pf::setTraceSink(nullptr); }
  bool saw(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

class GfxImage : public ::testing::Test {
 protected:
  void SetUp() override { pf::headless::start(); }
  TempDir dir;
};

TEST_F(GfxImage, CreatedImagesAreTransparentWithTheirSizeAndFrames) {
  pf::ImagePtr image = pf::createImage(5, 3, 4, pf::IMG_MASKED);
  ASSERT_TRUE(image);
  EXPECT_EQ(pf::imageWidth(image), 5);
  EXPECT_EQ(pf::imageHeight(image), 3);
  EXPECT_EQ(image->frames(), 4);
  EXPECT_EQ(image->flags, pf::IMG_MASKED);
  // Width 5, height 3, 4 frames, 4 bytes: 240 in all. Frame 3 therefore starts at byte 180, and
  // frame 4, just past the end, has no pixels to point to.
  EXPECT_EQ(image->pixels.size(), 5u * 3 * 4 * 4);
  EXPECT_EQ(image->alphaAt(3, 4, 2), 0);
  EXPECT_EQ(image->framePixels(3), image->pixels.data() + 3 * 5 * 3 * 4);
  EXPECT_EQ(image->framePixels(4), nullptr);
  EXPECT_EQ(pf::createImage(1, 1)->flags, pf::IMG_DEFAULT);
  // A zero or negative size, no frames and an excessive width each give no picture at all instead
  // of a smaller one.
  for (auto [w, h, f] : {std::tuple{0, 3, 1}, {3, -1, 1}, {3, 3, 0}, {100000, 2, 1}}) {
    EXPECT_FALSE(pf::createImage(w, h, f)) << w << " " << h << " " << f;
  }
}

TEST_F(GfxImage, HandlesAndNoneImages) {
  pf::ImagePtr image = pf::createImage(7, 4);
  EXPECT_EQ(image->handleX, 0);
  pf::midHandle(image);
  EXPECT_EQ(image->handleX, 3);  // whole halves
  EXPECT_EQ(image->handleY, 2);
  pf::setImageHandle(image, 1.5f, -2);
  EXPECT_EQ(image->handleX, 1.5f);
  EXPECT_EQ(image->handleY, -2);
  pf::midHandle(nullptr);
  pf::setImageHandle(nullptr, 1, 1);
  EXPECT_EQ(pf::imageWidth(nullptr), 0);
  EXPECT_EQ(pf::imageHeight(nullptr), 0);
  // Reading outside the picture, here column -1 and then frame 1 of a single-frame picture,
  // answers as if transparent.
  EXPECT_EQ(image->alphaAt(0, -1, 0), 0);
  EXPECT_EQ(image->alphaAt(1, 0, 0), 0);
}

TEST_F(GfxImage, SavedPngLoadsBackExactly) {
  pf::ImagePtr image = pf::createImage(3, 2, 2);
  setTexel(*image, 1, 0, 0, {1, 2, 3, 4});
  setTexel(*image, 1, 2, 1, {250, 128, 0, 255});
  ASSERT_TRUE(pf::savePng(*image, dir.file("frame1.png"), 1));
  pf::ImagePtr back = pf::loadImage(dir.file("frame1.png"), 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->frames(), 1);
  EXPECT_EQ(back->flags, 0);
  EXPECT_EQ(std::vector<uint8_t>(back->framePixels(0), back->framePixels(0) + 3 * 2 * 4),
            std::vector<uint8_t>(image->framePixels(1), image->framePixels(1) + 3 * 2 * 4));
  EXPECT_FALSE(pf::savePng(*image, dir.file("no-frame.png"), 2));
  EXPECT_FALSE(pf::savePng(*image, dir.file("no-folder/x.png")));
}

TEST_F(GfxImage, OtherPngKindsBecomeRgba) {
  pf::ImagePtr grey = pf::loadImage(kFixtures + "grey.png");
  ASSERT_TRUE(grey);
  // Grey is copied into all three colour channels with full alpha. Black stays opaque, so loading
  // without explicit flags doesn't mask it.
  EXPECT_EQ(texel(*grey, 0, 0, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(texel(*grey, 0, 1, 0), (Rgba{128, 128, 128, 255}));
  EXPECT_EQ(texel(*grey, 0, 3, 1), (Rgba{255, 255, 255, 255}));

  pf::ImagePtr palette = pf::loadImage(kFixtures + "palette.png");
  ASSERT_TRUE(palette);
  EXPECT_EQ(texel(*palette, 0, 0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(texel(*palette, 0, 1, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(palette->alphaAt(0, 2, 0), 0);
}

TEST_F(GfxImage, JpegLoads) {
  pf::ImagePtr jpeg = pf::loadImage(kFixtures + "red-blue.jpg");
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width(), 16);
  EXPECT_EQ(jpeg->height(), 8);
  // JPEG is lossy, hence the wide tolerance. Columns 2 and 13 of 16 keep away from the middle,
  // where the two colours could smear.
  EXPECT_TRUE(near(texel(*jpeg, 0, 2, 4), {255, 0, 0, 255}, 12));
  EXPECT_TRUE(near(texel(*jpeg, 0, 13, 4), {0, 0, 255, 255}, 12));
}

TEST_F(GfxImage, UnreadableFilesGiveNoneAndATrace) {
  const std::string png = pf::readBytes(kFixtures + "palette.png");
  const std::string jpeg = pf::readBytes(kFixtures + "red-blue.jpg");
  // Each entry breaks at a different point: no bytes, no picture format, data that stops halfway,
  // the 8-byte PNG signature alone, and a JPEG cut within its headers.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"empty.png", ""},
      {"text.png", "not a picture at all"},
      {"cut.png", png.substr(0, png.size() / 2)},
      {"header-only.png", png.substr(0, 8)},
      {"cut.jpg", jpeg.substr(0, 20)},
  };
  for (const auto& [name, bytes] : files) {
    // A new listener for each file, so a trace from an earlier one can't satisfy the check.
    Traces traces;
    EXPECT_FALSE(pf::loadImage(dir.write(name, bytes))) << name;
    EXPECT_TRUE(traces.saw(name)) << name;
  }
  Traces traces;
  EXPECT_FALSE(pf::loadImage(dir.file("missing.png")));
  EXPECT_FALSE(pf::loadAnimImage(dir.file("missing.png"), 2, 2, 0, 1));
  EXPECT_TRUE(traces.saw("missing.png"));
}

TEST_F(GfxImage, PathsAreFoundWithoutRegardToCase) {
  // Writing an empty file first creates the Pics folder, which savePng wouldn't do; the picture
  // then replaces that file.
  ASSERT_TRUE(pf::savePng(*filledImage(2, 2, {9, 9, 9}), dir.write("Pics/Ball.png", "")));
  EXPECT_TRUE(pf::loadImage(dir.path() + "/PICS/ball.PNG"));
}

TEST_F(GfxImage, MaskedImagesTurnBlackTransparent) {
  pf::ImagePtr source = pf::createImage(3, 1);
  setTexel(*source, 0, 0, 0, {0, 0, 0, 255});
  // One step away from black must stay visible: the mask takes exact black only.
  setTexel(*source, 0, 1, 0, {1, 0, 0, 255});
  setTexel(*source, 0, 2, 0, {0, 0, 0, 255});
  ASSERT_TRUE(pf::savePng(*source, dir.file("mask.png")));

  pf::ImagePtr masked = pf::loadImage(dir.file("mask.png"), pf::IMG_MASKED);
  EXPECT_EQ(masked->alphaAt(0, 0, 0), 0);
  EXPECT_EQ(masked->alphaAt(0, 1, 0), 255);
  EXPECT_EQ(masked->alphaAt(0, 2, 0), 0);
  // The file itself still holds opaque black. The masking happens on loading and only with the
  // flag.
  EXPECT_EQ(pf::loadImage(dir.file("mask.png"), 0)->alphaAt(0, 0, 0), 255);

  ASSERT_TRUE(pf::openGraphics(8, 8, 0, 60));
  pf::setClsColor(0, 0, 200);
  pf::cls();
  pf::drawImage(masked, 0, 0);
  EXPECT_EQ(canvasAt(0, 0), (Rgba{0, 0, 200}));
  EXPECT_EQ(canvasAt(1, 0), (Rgba{1, 0, 0}));

  // Black written later into a masked picture turns transparent too.
  setTexel(*masked, 0, 1, 0, {0, 0, 0, 255});
  // setTexel writes plain bytes, and changed() is what applies the mask again. The alpha is 0
  // right after it, with no draw in between.
  masked->changed();
  EXPECT_EQ(masked->alphaAt(0, 1, 0), 0);
}

TEST_F(GfxImage, StripsTakeCellsRowByRow) {
  // Three columns and two rows of 2 x 3 cells, cell i coloured (10 i, 0, 0), plus a spare column
  // of pixels that makes no cell.
  pf::ImagePtr sheet = pf::createImage(7, 6);
  // Cell 4, for example, is in column 1 of row 1, covers texels x 2 to 3 and y 3 to 5, and has red
  // 45. The + 5 keeps cell 0 from being black.
  for (int cell = 0; cell < 6; ++cell)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 2; ++x) setTexel(*sheet, 0, (cell % 3) * 2 + x, (cell / 3) * 3 + y, {10 * cell + 5, 0, 0});
  const std::string path = dir.file("sheet.png");
  ASSERT_TRUE(pf::savePng(*sheet, path));

  // Takes four cells from cell 1 on, so frame f shows cell f + 1. Frame 2 is cell 3, the first of
  // the second row, with red 35.
  pf::ImagePtr strip = pf::loadAnimImage(path, 2, 3, 1, 4, 0);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->width(), 2);
  EXPECT_EQ(strip->height(), 3);
  EXPECT_EQ(strip->frames(), 4);
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(texel(*strip, f, 0, 0).r, 10 * (f + 1) + 5) << f;
    EXPECT_EQ(texel(*strip, f, 1, 2).r, 10 * (f + 1) + 5) << f;
  }

  Traces traces;
  // Cells 2 to 5 are all that remain, so ten requested frames become four, with a trace. The last
  // is cell 5 with red 55.
  pf::ImagePtr shorter = pf::loadAnimImage(path, 2, 3, 2, 10);
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->frames(), 4);
  EXPECT_EQ(texel(*shorter, 3, 0, 0).r, 55);
  EXPECT_TRUE(traces.saw("sheet.png"));

  // Cell 6 is one past the last, a cell 8 wide doesn't fit into 7 pixels, and a zero width gives
  // no cells. Here there is no shorter strip to fall back on.
  EXPECT_FALSE(pf::loadAnimImage(path, 2, 3, 6, 1));
  EXPECT_FALSE(pf::loadAnimImage(path, 8, 3, 0, 1));
  EXPECT_FALSE(pf::loadAnimImage(path, 0, 3, 0, 1));
}

// Every picture of the game is loaded at start; a loaded one keeps only its file's bytes until it
// is drawn, and then only the copy of the surface that drew it. Reading its pixels decodes them
// again and keeps them, and changing them makes them its own.
TEST_F(GfxImage, ALoadedPictureIsHeldOnlyByTheSurfaceThatDrawsIt) {
  ASSERT_TRUE(pf::savePng(*gradientImage(4, 2), dir.file("gradient.png")));
  pf::ImagePtr sheet = pf::createImage(6, 2);
  for (int cell = 0; cell < 3; ++cell)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) setTexel(*sheet, 0, cell * 2 + x, y, {0, 0, 60 * (cell + 1)});
  ASSERT_TRUE(pf::savePng(*sheet, dir.file("sheet.png")));

  pf::ImagePtr picture = pf::loadImage(dir.file("gradient.png"), 0);
  pf::ImagePtr strip = pf::loadAnimImage(dir.file("sheet.png"), 2, 2, 1, 2, 0);
  ASSERT_TRUE(picture && strip);
  EXPECT_TRUE(picture->pixels.empty());
  EXPECT_TRUE(strip->pixels.empty());
  // Each screen opened anew is a new surface that needs its own copy, decoded again.
  for (const bool rendererCanvas : {false, true, false, true}) {
    SCOPED_TRACE(rendererCanvas ? "renderer canvas" : "CPU canvas");
    openScreen(16, 16, rendererCanvas);
    pf::drawImage(picture, 0, 0);
    pf::drawImage(strip, 8, 0, 1);
    EXPECT_TRUE(picture->pixels.empty());
    EXPECT_TRUE(strip->pixels.empty());
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(canvasAt(x, y), gradientColour(x, y)) << x << ", " << y;
    EXPECT_EQ(canvasAt(9, 1), (Rgba{0, 0, 180}));
  }

  EXPECT_EQ(texel(*picture, 0, 3, 1), gradientColour(3, 1));
  EXPECT_EQ(texel(*strip, 0, 0, 0), (Rgba{0, 0, 120}));
  openScreen(16, 16, true);
  pf::drawImage(picture, 0, 0);
  EXPECT_FALSE(picture->pixels.empty());

  setTexel(*picture, 0, 0, 0, {1, 2, 3});
  picture->changed();
  EXPECT_FALSE(picture->source);
  for (const bool rendererCanvas : {false, true}) {
    openScreen(16, 16, rendererCanvas);
    pf::drawImage(picture, 0, 0);
    EXPECT_EQ(canvasAt(0, 0), (Rgba{1, 2, 3})) << rendererCanvas;
  }
}

}  // namespace

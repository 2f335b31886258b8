// The seven button kinds over scripted frames: frame drawn, scales and alphas.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/TButton.h"
#include "platform/Headless.h"

namespace {

// Loads a button from a description, feeds it mouse states one update at a time and checks its
// scales, alphas and the picture cell it paints. strip makes pictures whose cells can be told
// apart by grey level, frame sets the mouse and updates the button directly, and drawnCell paints
// it and reads back its centre. Since what is drawn follows from the last update, frame comes
// before drawnCell. With frameDelta at 1, each update moves an animation by one plain step.
class Buttons : public GuiTest {
 protected:
  // A strip of `frames` cells of 20 x 10 side by side, cell i filled with grey level 10 * (i + 1).
  std::string strip(int frames, bool vertical = false) {
    auto image = pf::createImage(vertical ? 20 : 20 * frames, vertical ? 10 * frames : 10);
    for (int i = 0; i < frames; ++i)
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
          // Cells advance along one axis only. In a horizontal strip, pixel (3, 4) of cell 2 lands
          // at (43, 4) and gets grey 30.
          const int px = vertical ? x : x + 20 * i, py = vertical ? y + 10 * i : y;
          uint8_t* p = image->framePixels(0) + 4 * (py * image->width() + px);
          // The level has to fit in a byte, so a strip can have at most 25 cells before the values
          // wrap.
          p[0] = p[1] = p[2] = static_cast<uint8_t>(10 * (i + 1));
          p[3] = 255;
        }
    // The cell count and direction are part of the name, so strips of different shapes in one test
    // do not overwrite each other.
    const std::string path = scratch.file("strip" + std::to_string(frames) + (vertical ? "v" : "h") + ".png");
    pf::savePng(*image, path);
    return path;
  }
  // The description has to declare exactly one widget; a FONT beside it does not count as one. The
  // returned pointer keeps the button alive after the local set is gone.
  TButtonPtr button(const std::string& declaration) {
    auto gui = loadText(declaration);
    EXPECT_EQ(gui->_listaObiektow.size(), 1u);
    return std::dynamic_pointer_cast<TButton>(gui->_listaObiektow.at(0));
  }
  // The grey level drawn at the button's centre (the cell number times 10).
  int drawnCell(const TButtonPtr& b) {
    // The background of 200 matches no cell level used here, so a button that paints nothing
    // cannot pass for a cell.
    pf::setClsColor(200, 200, 200);
    pf::cls();
    pf::resetDrawState();
    b->draw(0, 0);
    return red(pf::headless::canvasPixel(static_cast<int>(b->dim->x), static_cast<int>(b->dim->y)));
  }
  // pressed and held matter only when over is true; otherwise the mouse goes far away with both
  // cleared.
  void frame(const TButtonPtr& b, bool over, bool pressed = false, bool held = false) {
    if (over) point(static_cast<int>(b->dim->x), static_cast<int>(b->dim->y), pressed, held);
    else point(900, 700);
    b->update(0, 0);
  }
};

TEST_F(Buttons, SimpleGrowsInTwoFramesAndSnapsBackOnAClick) {
  const std::string path = strip(1);
  auto b = button("BUTTON s { GFX = \"" + path + "\" POSITION = \"100 100\" }\n");
  EXPECT_EQ(b->_typ, SIMPLE_BUTTON);
  // The 20 x 10 picture is centred on (100, 100), so it spans 90 to 110 across and 95 to 105 down.
  EXPECT_EQ(b->dim->x1, 90);
  EXPECT_EQ(b->dim->y2, 105);
  EXPECT_EQ(b->dim->w, 20);
  frame(b, true);
  EXPECT_FLOAT_EQ(b->_buttonScale, 1.05f);
  frame(b, true);
  EXPECT_FLOAT_EQ(b->_buttonScale, 1.1f);
  // The click resets the scale to 1.0 and the same update adds a step of 0.05, so 1.05 is seen and
  // never 1.0.
  frame(b, true, true);
  EXPECT_FLOAT_EQ(b->_buttonScale, 1.05f) << "back to 1.0, then growing again";
  frame(b, false);
  // One step already brings 1.05 back to 1.0; the second frame shows that the scale does not sink
  // below it.
  frame(b, false);
  EXPECT_FLOAT_EQ(b->_buttonScale, 1.0f);
}

TEST_F(Buttons, TextButtonStaysSmallWhileHeld) {
  auto b = button("BUTTON t { TYP = TEXT_BUTTON TXT = Play POSITION = \"200 100\" }\n");
  frame(b, true);
  frame(b, true);
  EXPECT_FLOAT_EQ(b->_buttonScale, 1.1f);
  frame(b, true, true);
  for (int i = 0; i < 5; ++i) {
    // Plain hovering would add 0.05 a frame, so a constant 1.0 shows that holding blocks the
    // growth.
    frame(b, true, false, true);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.0f);
  }
}

TEST_F(Buttons, BlendFadesItsHighlightAtPointZeroEight) {
  auto b = button("BUTTON b { TYP = BLEND_BUTTON GFX = \"" + strip(2) + "\" DIR = H POSITION = \"100 100\" }\n");
  EXPECT_EQ(b->_buttonAlpha, 0);
  EXPECT_EQ(b->dim->w, 20);
  frame(b, true);
  EXPECT_FLOAT_EQ(b->_buttonAlpha, 0.08f);
  // Together with the first frame this makes 21 steps of 0.08, or 1.68, so the alpha has to be
  // capped at exactly 1.
  for (int i = 0; i < 20; ++i) frame(b, true);
  EXPECT_EQ(b->_buttonAlpha, 1.0f);
  EXPECT_EQ(drawnCell(b), 20);
  frame(b, false);
  EXPECT_FLOAT_EQ(b->_buttonAlpha, 0.92f);
}

TEST_F(Buttons, BlendStripsFollowDir) {
  // The picture is 20 x 20 here; DIR = V splits its height in two, giving a 20 x 10 button.
  auto stacked = button("BUTTON b { TYP = BLEND_BUTTON GFX = \"" + strip(2, true) + "\" DIR = V POSITION = \"50 50\" }\n");
  EXPECT_EQ(stacked->dim->w, 20);
  EXPECT_EQ(stacked->dim->h, 10);
  EXPECT_EQ(stacked->_dir, 1);
}

TEST_F(Buttons, FourStepPicksItsFrameWhenDrawn) {
  auto b = button("BUTTON f { TYP = FSTEP_BUTTON GFX = \"" + strip(4) + "\" POSITION = \"100 100\" }\n");
  frame(b, false);
  EXPECT_EQ(drawnCell(b), 10);
  frame(b, true);
  EXPECT_EQ(drawnCell(b), 20);
  frame(b, true, true);
  EXPECT_EQ(drawnCell(b), 30);
  frame(b, true, false, true);
  EXPECT_EQ(drawnCell(b), 30);
  // The second argument switches the button to inactive, which picks the fourth cell even with the
  // mouse over it.
  b->setState(1, 0);
  frame(b, true);
  EXPECT_EQ(drawnCell(b), 40);
}

TEST_F(Buttons, FourStepBlendCrossFadesBetweenStates) {
  auto b = button("BUTTON f { TYP = FSTEP_BLEND_BUTTON GFX = \"" + strip(4) + "\" POSITION = \"100 100\" }\n");
  frame(b, true);
  EXPECT_EQ(b->_old4StepB, 0);
  EXPECT_EQ(b->_new4StepB, 1);
  EXPECT_FLOAT_EQ(b->_newAlpha, 0.05f);
  // At 0.05 a frame, 26 frames would reach 1.3; the alpha stops at 1 and only the hover cell
  // remains visible.
  for (int i = 0; i < 25; ++i) frame(b, true);
  EXPECT_EQ(b->_newAlpha, 1.0f);
  EXPECT_EQ(drawnCell(b), 20);
  frame(b, true, true);
  // On a change of state the former target becomes the start of the next fade: 0 to 1, then 1 to
  // 2, then 2 to 3.
  EXPECT_EQ(b->_old4StepB, 1);
  EXPECT_EQ(b->_new4StepB, 2);
  b->setState(1, 0);
  frame(b, false);
  EXPECT_EQ(b->_old4StepB, 2);
  EXPECT_EQ(b->_new4StepB, 3);
}

TEST_F(Buttons, CaptionIsOutlinedAndCentredAndCountDimsFollowsItsCaption) {
  auto b = button("FONT big { URL = \"" + contentFont() + "\" SIZE = 60 }\n"
                  "BUTTON t { TYP = TEXT_BUTTON TXT = I FONT = big POSITION = \"200 100\" OUTLINE = \"255 0 0\" "
                  "RGB = \"0 255 0\" }\n");
  // Text is measured in the current font, so the button's font has to be selected before its size
  // is compared.
  pf::setImageFont(b->_font);
  const float w = pf::textWidth("I"), h = pf::textHeight("I");
  EXPECT_FLOAT_EQ(b->dim->x1, 200 - w / 2);
  EXPECT_FLOAT_EQ(b->dim->y2, 100 + h / 2);
  pf::setClsColor(0, 0, 0);
  pf::cls();
  b->draw(0, 0);
  // Across the stem of the "I": outline red at its edges, the caption green on top inside.
  int first = -1, last = -1, greenInside = 0;
  for (int x = 150; x < 250; ++x) {
    const uint32_t p = pf::headless::canvasPixel(x, 100);
    // The background is black, so dim pixels are skipped and first and last mark the outer edges
    // of the outlined stem.
    if (red(p) + green(p) < 60) continue;
    if (first < 0) first = x;
    last = x;
    if (green(p) > 200 && red(p) < 60) ++greenInside;
  }
  ASSERT_GE(first, 0);
  EXPECT_GT(red(pf::headless::canvasPixel(first, 100)), green(pf::headless::canvasPixel(first, 100)));
  EXPECT_GT(red(pf::headless::canvasPixel(last, 100)), green(pf::headless::canvasPixel(last, 100)));
  EXPECT_GT(greenInside, 2);
  EXPECT_NEAR((first + last) / 2.0, 200, 3) << "centred on its position";
  // Assigning _txt does not touch the rectangle; code that changes a caption has to call CountDims
  // to keep the hit area right.
  b->_txt = "I I I";
  EXPECT_FLOAT_EQ(b->dim->x1, 200 - w / 2) << "until CountDims the rectangle keeps the old caption";
  b->CountDims();
  EXPECT_LT(b->dim->x1, 200 - w / 2);
}

TEST_F(Buttons, SpecialCaptionRunsAWaveOfOneEnlargedLetter) {
  auto b = button("BUTTON s { TYP = TEXT_SPEC_BUTTON1 TXT = \"A B\" POSITION = \"200 100\" }\n");
  EXPECT_FLOAT_EQ(b->dim->y2, 100) << "corners from the top of the caption to its baseline";
  point(200, 90);
  for (int i = 0; i < 4; ++i) b->update(0, 0);
  // Four updates of 0.08 make 0.32. The whole part picks the letter and the fraction enlarges it,
  // so letter 0 has scale 1.64.
  EXPECT_NEAR(b->_chrN, 0.32f, 1e-4);
  EXPECT_NEAR(b->_textScale[0], 1 + 0.32f * 2, 1e-3);
  EXPECT_EQ(b->_textScale[1], 1.0f);
  for (int i = 0; i < 9; ++i) b->update(0, 0);
  // Thirteen updates make 1.04, which would fall on the blank at index 1; skipping it adds 1 and
  // gives 2.04, on the "B".
  EXPECT_NEAR(b->_chrN, 2.04f, 1e-3) << "the blank is skipped";
  point(900, 700);
  b->update(0, 0);
  EXPECT_EQ(b->_chrN, 0);
  EXPECT_EQ(b->_textScale[2], 1.0f);
}

TEST_F(Buttons, LongAndEmptySpecialCaptionsAreSafe) {
  const pf::FontPtr font = pf::loadImageFont(contentFont(), 20);
  ASSERT_TRUE(font);
  const auto allPlain = [](const TButtonPtr& b, size_t from) {
    for (size_t i = from; i < b->_textScale.size(); ++i)
      if (b->_textScale[i] != 1.0f) return false;
    return true;
  };
  // Empty: the pointer is over it, yet there is no letter to enlarge.
  auto empty = createTextSpecButton("s", "", font, 200, 100, nullptr, nullptr, 1, 1);
  ASSERT_EQ(empty->dim->x1, empty->dim->x2);
  point(200, 100 - static_cast<int>(empty->dim->h) / 2);
  for (int i = 0; i < 30; ++i) empty->update(0, 0);
  EXPECT_EQ(empty->_over, 1);
  EXPECT_EQ(empty->_chrN, 0);
  EXPECT_TRUE(allPlain(empty, 0));
  empty->draw(0, 0);

  // Longer than the 200 letters made at the start: the wave reaches the letters beyond them.
  auto longer = createTextSpecButton("l", std::string(300, 'x'), font, 200, 100, nullptr, nullptr, 1, 1);
  ASSERT_GE(longer->_textScale.size(), 300u);
  point(static_cast<int>((longer->dim->x1 + longer->dim->x2) / 2), 100 - static_cast<int>(longer->dim->h) / 2);
  longer->_chrN = 279.2f;
  longer->update(0, 0);
  EXPECT_EQ(longer->_over, 1);
  EXPECT_NEAR(longer->_chrN, 279.28f, 1e-3);
  EXPECT_GT(longer->_textScale[279], 1.0f);
  EXPECT_TRUE(allPlain(longer, 280));
  longer->draw(0, 0);
  // A caption that grows after it was made grows its letters with it.
  longer->_txt = std::string(450, 'y');
  longer->_chrN = 420.1f;
  longer->update(0, 0);
  ASSERT_GE(longer->_textScale.size(), 450u);
  EXPECT_GT(longer->_textScale[420], 1.0f);
  longer->draw(0, 0);
}

TEST_F(Buttons, PictureWithoutColourIsDrawnBlack) {
  // RGB = "-1" leaves the button without a colour, and its picture of grey level 10 then comes out
  // as 0.
  auto b = button("BUTTON s { GFX = \"" + strip(1) + "\" POSITION = \"100 100\" RGB = \"-1\" }\n");
  EXPECT_FALSE(b->rgb);
  EXPECT_EQ(drawnCell(b), 0);
}

TEST_F(Buttons, MissingPictureIsReportedAndTreatedAsEmpty) {
  auto b = button("BUTTON s { GFX = \"none.png\" POSITION = \"100 100\" }\n");
  EXPECT_TRUE(sawMessageBox("none.png"));
  // A picture that cannot be loaded counts as zero wide, so both corners fall on the position
  // itself.
  EXPECT_EQ(b->dim->x1, 100);
  EXPECT_EQ(b->dim->x2, 100);
  b->update(0, 0);
  b->draw(0, 0);
  auto f = button("BUTTON f { TYP = FSTEP_BUTTON GFX = \"none.png\" }\n");
  f->draw(0, 0);
}

}  // namespace

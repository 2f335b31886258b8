// Paths inside a description are relative to its own folder, matched without regard to case, and
// reading never changes the current folder.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/GuiLookup.h"
#include "gui/TButton.h"
#include "gui/TText.h"
#include "gui/TWindow.h"
#include "platform/Files.h"

namespace {

using Folders = GuiTest;

TEST_F(Folders, EverythingIsFoundBesideTheDescriptionInAnyCase) {
  // The font is copied below the description's folder so that its relative URL, spelled in another
  // case, has something to match.
  scratch.write("screens/main/fonts/Big.ttf", pf::readBytes(contentFont()));
  writeTheme("screens/main/look");
  piece("screens/main/gfx/ball.png", 30, 20, 200);
  write("screens/main/texts/lines.txt", "Kick off\n");
  const std::string before = pf::currentDir();
  auto gui = loadGui(write("screens/main/main.gui",
                           "FONT big { URL = \"FONTS/big.TTF\" SIZE = 30 }\n"
                           "THEME look { URL = \"LOOK/Theme.TXT\" }\n"
                           "WINDOW w { POSITION = \"0 0 100 100\" THEME = look }\n"
                           "BUTTON b { GFX = \"gfx/BALL.png\" POSITION = \"50 50\" }\n"
                           "BUTTON t { TYP = TEXT_BUTTON FONT = big TXT = \"[Texts/LINES.txt|1]\" }\n"));
  EXPECT_EQ(pf::currentDir(), before);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  EXPECT_EQ(pf::fontSize(requireTextButton(gui, "t")->_font), 30);
  // "[Texts/LINES.txt|1]" stands for the first line of that file, not for a literal caption.
  EXPECT_EQ(requireTextButton(gui, "t")->_txt, "Kick off");
  EXPECT_EQ(pf::imageWidth(requireButton(gui, "b")->_image), 30);
  ASSERT_TRUE(requireWindow(gui, "w")->theme);
  // Index 8 is the last of the nine window pieces, the centre, so its presence shows that the list
  // was read to its end.
  EXPECT_TRUE(requireWindow(gui, "w")->theme->oknoImg[8]);
  EXPECT_EQ(gui->_myPath, pf::absolutePath(scratch.file("screens/main/main.gui")));
  // Reloading resolves the relative paths again, so both the current folder and the caption from
  // the text file are checked once more.
  gui->reload();
  EXPECT_EQ(pf::currentDir(), before);
  EXPECT_EQ(requireTextButton(gui, "t")->_txt, "Kick off");
}

TEST_F(Folders, TheFolderStaysOnEveryWayOutOfTheReader) {
  const std::string before = pf::currentDir();
  loadGui("nowhere/at/all.gui");
  EXPECT_EQ(pf::currentDir(), before);
  // A missing text file leaves the reader through an exception, and the current folder has to be
  // unchanged on that path too.
  EXPECT_THROW(loadText("TEXT t { TXT = \"[gone.txt|1]\" }\n"), pf::FileError);
  EXPECT_EQ(pf::currentDir(), before);
  // An unknown type, a missing font and a missing theme do not throw; loading goes on to the end.
  loadText("BUTTON b { TYP = nonsense }\nFONT f { URL = x.ttf }\nTHEME t { URL = none.txt }\n");
  EXPECT_EQ(pf::currentDir(), before);
}

TEST_F(Folders, ScreensGetInertStandInsForMissingOrWrongWidgets) {
  auto gui = loadText("TEXT t1 { TXT = Hello }\nBUTTON ok { TYP = TEXT_BUTTON TXT = OK }\n"
                      "BUTTON pic { GFX = none.png }\n");
  // Loading already reported none.png, so the list is emptied to keep the following checks to
  // messages from the lookups.
  clearSeen();
  auto missing = requireButton(gui, "yes");
  EXPECT_TRUE(sawMessageBox("Missing widget : yes (BUTTON)"));
  EXPECT_EQ(missing->_v, 0);
  EXPECT_EQ(missing->_a, 0);
  EXPECT_FALSE(gui->getItem("yes")) << "the stand-in is not part of the set";
  auto wrong = requireWindow(gui, "t1");
  EXPECT_TRUE(sawMessageBox("Widget t1 is not a WINDOW"));
  wrong->dim->h = 50;
  wrong->obliczSkale();
  wrong->draw(0, 0);
  EXPECT_TRUE(requireText(gui, "T1"));
  auto notCaption = requireTextButton(gui, "pic");
  EXPECT_TRUE(sawMessageBox("Widget pic is not a TEXT_BUTTON"));
  notCaption->_txt = "changed";
  notCaption->CountDims();
  notCaption->update(0, 0);
  notCaption->draw(0, 0);
  EXPECT_EQ(requireTextButton(gui, "OK")->_txt, "OK");
  // Only "no" fails: "pic" is asked for as a plain BUTTON here, and a text button under "ok" meets
  // its own need.
  EXPECT_EQ(checkGuiNeeds(gui, {{"ok", "TEXT_BUTTON"}, {"t1", "TEXT"}, {"no", "WINDOW"}, {"pic", "BUTTON"}}).size(), 1u);
}

}  // namespace

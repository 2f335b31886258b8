// The more-games carousel: slots and layout for 0, 1 and 3 games, sliding with held keys and
// buttons (never past either end), links opened only from the centre picture and only when they
// are web addresses, and the exit in the frame of its input.
#include <cmath>
#include <string>
#include <vector>

#include "ExtrasTestSupport.h"
#include "datafile/TDaxFile.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Shell.h"
#include "screens/TMoreGames.h"

namespace {

// Drives the carousel from a games file written by each test, or from the shipped one, through
// scripted input on numbered frames. The screen reads the file in its setup, so the file must be
// in place first; the script must be filled before the main loop runs, because the loop returns
// only when the screen is left. Checks made during the loop sit in scripted calls that read the
// screen's slots, its slide position and the list of opened links, while results and frame counts
// are checked afterwards.
const char* const kPictures[] = {"gfx/gui/more/game-tiki-taka-tiles.png", "gfx/gui/more/game-keepers-solitaire.png",
                                 "gfx/gui/more/game-free-kick-frenzy.png"};

class MoreGames : public ExtrasTest {
 protected:
  // A games file with these links (and the shipped pictures), then the screen set up from it.
  void setupWith(const std::vector<std::string>& urls, const std::string& count = "") {
    // A given count replaces the real number of links, so the file can announce a count that does
    // not match its entries, such as -3 with none.
    std::string text = "games {\n\ti = " + (count.empty() ? std::to_string(urls.size()) : count) + "\n";
    for (size_t k = 0; k < urls.size(); ++k)
      text += "\tgame" + std::to_string(k + 1) + " {\n\t\tgfx = \"" + kPictures[k % 3] + "\"\n\t\tid = " +
              std::to_string(k + 1) + "\n\t\turl = \"" + urls[k] + "\"\n\t}\n\n";
    text += "}\n\n";
    ASSERT_TRUE(pf::writeTextFile("data/MORE_GAMES.dat", text));
    screen.setup();
  }
  // Links are numbered from 1 like the entries in the file, so the number in an address tells
  // which game stands in a slot.
  static std::vector<std::string> links(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back("https://example.com/game" + std::to_string(k));
    return out;
  }
  std::string centreUrl() const { return screen.games[static_cast<size_t>(screen.ind)]->url; }
  std::vector<std::string> opened() const { return pf::headless::openedUrls(); }
  // A missing widget gives -1000, a point off the screen, so a click aimed at it hits nothing and
  // the test fails on the missing effect.
  float centreX(const char* id) {
    auto w = screen.gui->getItem(id);
    return w ? (w->dim->x1 + w->dim->x2) / 2 : -1000;
  }
  float centreY(const char* id) {
    auto w = screen.gui->getItem(id);
    return w ? (w->dim->y1 + w->dim->y2) / 2 : -1000;
  }

  TMoreGames screen;
};

TEST_F(MoreGames, SlotsHoldTwoEmptyPlacesOnTheRightAndTheGamesInFileOrder) {
  struct Case {
    int n;
    std::string count;
    size_t slots;
    int ind;
  };
  // A count beyond what a file can mean is cut, with a trace line, before anything is made.
  const Case cases[] = {{0, "", 4, 2},           {1, "", 6, 3}, {3, "", 10, 5}, {0, "-3", 4, 2},
                        {3, "2000000", 204, 102}, {3, "1e30", 204, 102}};
  for (const Case& c : cases) {
    SCOPED_TRACE("n = " + std::to_string(c.n) + " " + c.count);
    clearSeen();
    setupWith(links(c.n), c.count);
    EXPECT_EQ(sawTrace("MORE GAMES : " + c.count + " games cut to 100"), c.slots > 100);
    ASSERT_EQ(screen.games.size(), c.slots);
    EXPECT_EQ(screen.ind, c.ind);
    for (int i = 0; i < static_cast<int>(c.slots); ++i) {
      const auto& slot = *screen.games[static_cast<size_t>(i)];
      const int k = i - c.ind + 1;
      if (k >= 1 && k <= c.n) {
        EXPECT_TRUE(slot.img) << i;
        EXPECT_EQ(slot.url, "https://example.com/game" + std::to_string(k));
        EXPECT_EQ(slot.id, k);
      } else {
        EXPECT_FALSE(slot.img) << i;
        EXPECT_EQ(slot.url, "");
      }
    }
    // The centre stands at 210 at full size; each place to the right is 200 further and 0.8 the
    // size; the places to the left are invisible, larger and 600 apart.
    const auto& g = screen.games;
    const auto at = [&](int d) -> const TGameCom& { return *g[static_cast<size_t>(c.ind + d)]; };
    EXPECT_FLOAT_EQ(at(0).s, 1);
    EXPECT_FLOAT_EQ(at(0).x, 210);
    EXPECT_FLOAT_EQ(at(0).a, 1);
    EXPECT_FLOAT_EQ(at(1).s, 0.8f);
    EXPECT_FLOAT_EQ(at(1).x, 410);
    if (c.n > 0) {
      EXPECT_FLOAT_EQ(at(2).s, 0.64f);
    }
    EXPECT_FLOAT_EQ(at(1).a, 1);
    EXPECT_FLOAT_EQ(at(-1).s, 1.2f);
    EXPECT_FLOAT_EQ(at(-1).x, -390);
    EXPECT_FLOAT_EQ(at(-1).a, 0);
    EXPECT_FLOAT_EQ(at(-2).x, -990);
  }
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(MoreGames, AtTheEndOfASlideEverySlotShowsItsNeighbour) {
  setupWith(links(3));
  const auto& g = screen.games;
  const int last = static_cast<int>(g.size()) - 1;
  // The slide position is set by hand, without the main loop: -1 is the end of a slide to the
  // left, where each slot plus its offsets must match the resting place of the slot before it. If
  // they differed, the row would jump when the slots change over.
  screen.p = -1;
  for (int i = 1; i <= last; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(g[i]->s + screen.getS(i), g[i - 1]->s, 1e-5);
    EXPECT_NEAR(g[i]->a + screen.getA(i), g[i - 1]->a, 1e-5);
    EXPECT_NEAR(g[i]->x + screen.getAX(i), g[i - 1]->x, 1e-3);
  }
  // Slot 0 has no left neighbour to move to, so its offset stays 0.
  EXPECT_EQ(screen.getAX(0), 0);
  screen.p = 1;
  for (int i = 0; i < last; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(g[i]->s + screen.getS(i), g[i + 1]->s, 1e-5);
    EXPECT_NEAR(g[i]->a + screen.getA(i), g[i + 1]->a, 1e-5);
    EXPECT_NEAR(g[i]->x + screen.getAX(i), g[i + 1]->x, 1e-3);
  }
  // The last slot has no right neighbour either, so its size does not change.
  EXPECT_EQ(screen.getS(last), 0);
  // Half-way the offsets follow a sine: sin(45 degrees) of the way.
  screen.p = -0.5f;
  // The slot right of the centre travels from 410 to 210, that is -200 in full; half-way it has
  // gone -200 * 0.7071, about -141.4, rather than -100.
  EXPECT_NEAR(screen.getAX(screen.ind + 1), -200 * std::sin(std::acos(-1.0) / 4), 1e-3);
  screen.p = 0;
  EXPECT_EQ(screen.getS(screen.ind + 1), 0);
}

TEST_F(MoreGames, AHeldKeySlidesOncePerTwentyFramesAndNeverPastEitherEnd) {
  setupWith(links(3));
  const std::string first = "https://example.com/game1", second = "https://example.com/game2",
                    third = "https://example.com/game3";
  // Right at the first game: nothing to bring back.
  script.at(1).keyDown(pf::VK_RIGHT);
  script.at(30).keyUp(pf::VK_RIGHT);
  script.at(31).call([&] {
    EXPECT_EQ(screen.p, 0);
    EXPECT_EQ(screen.dP, 0);
    EXPECT_EQ(centreUrl(), first);
  });
  // Left brings the next game to the centre, one every 20 frames while it is held.
  script.at(31).keyDown(pf::VK_LEFT);
  // The position moves by 0.05 a frame: 19 steps give -0.95 here, and the next one completes the
  // slide, so the second game is in the centre at frame 52 and the third 20 frames later, at 72.
  script.at(51).call([&] {
    EXPECT_FLOAT_EQ(screen.p, -0.95f);
    EXPECT_EQ(centreUrl(), first);
  });
  script.at(52).call([&] { EXPECT_EQ(centreUrl(), second); });
  script.at(71).call([&] { EXPECT_EQ(centreUrl(), second); });
  script.at(72).call([&] { EXPECT_EQ(centreUrl(), third); });
  // At the last game it stays.
  script.at(130).call([&] {
    EXPECT_EQ(centreUrl(), third);
    EXPECT_EQ(screen.p, 0);
    EXPECT_EQ(screen.dP, 0);
  });
  // Both changes fall in one frame, so the opposite slide starts from rest and needs the same 21
  // frames as the first one: 130 to 151, then 171.
  script.at(130).keyUp(pf::VK_LEFT).keyDown(pf::VK_RIGHT);
  script.at(151).call([&] { EXPECT_EQ(centreUrl(), second); });
  script.at(171).call([&] { EXPECT_EQ(centreUrl(), first); });
  script.at(230).call([&] { EXPECT_EQ(centreUrl(), first); });
  script.at(230).key(pf::VK_ESCAPE);
  auto result = run([&] { return screen.mainLoop(); }, 300);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  EXPECT_TRUE(opened().empty());
  // The slots keep their number and the layout through every turn.
  EXPECT_EQ(screen.games.size(), 10u);
  EXPECT_FLOAT_EQ(screen.games[5]->x, 210);
}

TEST_F(MoreGames, HeldButtonsSlideTheRowToo) {
  setupWith(links(2));
  // The button is held for 35 frames, longer than one slide of 20, so the second game being in the
  // centre at frame 40 also shows that the row stopped at its end.
  script.at(5).move(centreX("NEXT"), centreY("NEXT")).mouseDown();
  script.at(40).call([&] { EXPECT_EQ(centreUrl(), "https://example.com/game2"); });
  script.at(40).mouseUp().move(centreX("PREV"), centreY("PREV"));
  // The new press comes one frame after the release and the move, so it begins over PREV.
  script.at(41).mouseDown();
  script.at(80).call([&] { EXPECT_EQ(centreUrl(), "https://example.com/game1"); });
  script.at(80).mouseUp().key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return screen.mainLoop(); }, 200));
  EXPECT_TRUE(opened().empty());
}

TEST_F(MoreGames, OnlyTheCentrePictureOpensItsLinkOncePerClick) {
  setupWith(links(3));
  // The second picture (x 290 to 530, drawn under the first one) and the label under the first.
  script.at(10).click(470, 340);
  script.at(12).click(210, 500);
  // Neither click may have opened anything, although the first one landed on a picture.
  script.at(20).call([&] { EXPECT_TRUE(opened().empty()); });
  script.at(20).move(210, 340);
  // Pointing is enough to mark the centre picture; no press has been made on it yet.
  script.at(22).call([&] { EXPECT_EQ(screen.over, screen.games[5].get()); });
  script.at(25).click(210, 340);
  // Held down over the picture: the press counts, the hold does not.
  script.at(40).mouseDown();
  script.at(60).mouseUp();
  script.at(70).call([&] {
    // One entry comes from the click at frame 25 and one from the 20-frame press at 40. A link
    // opened on every held frame would give many more.
    const std::vector<std::string> twice = {"https://example.com/game1", "https://example.com/game1"};
    EXPECT_EQ(opened(), twice);
  });
  script.at(70).move(900, 100);
  script.at(72).call([&] { EXPECT_EQ(screen.over, nullptr); });
  script.at(72).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return screen.mainLoop(); }, 200));
}

TEST_F(MoreGames, LinksThatAreNotWebAddressesAreRefused) {
  setupWith({"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x"});
  for (int k = 0; k < 3; ++k) {
    // Each link gets 30 frames: a click, then a one-frame tap of Left that brings the next game,
    // which needs about 20. The second click, at frame 40, therefore meets the second link at rest
    // in the centre.
    const int at = 10 + 30 * k;
    script.at(at).click(210, 340);
    script.at(at + 1).keyDown(pf::VK_LEFT);
    script.at(at + 2).keyUp(pf::VK_LEFT);
  }
  script.at(120).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return screen.mainLoop(); }, 200));
  EXPECT_TRUE(opened().empty());
  // The trace names each address, which proves that every click reached its link and was turned
  // down, not that it missed the picture.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x"})
    EXPECT_TRUE(sawTrace(std::string("Not opened (only http:// and https:// addresses are opened): ") + url));
}

TEST_F(MoreGames, EscapeOrTheExitButtonLeaveInTheFrameOfTheInput) {
  setupWith(links(1));
  script.at(10).key(pf::VK_ESCAPE);
  auto result = run([&] { return screen.mainLoop(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  // The count equals the frame of the key press, so no fade or extra frame follows.
  EXPECT_EQ(pf::headless::frameCount(), 10);

  // Frame numbers run on from the first loop, so the second script is placed relative to the
  // current frame.
  const int start = frameNow();
  // The pointer rests on the button for eight frames first; the final count shows that only the
  // click leaves.
  script.at(start + 2).move(centreX("EXIT"), centreY("EXIT"));
  script.at(start + 10).click(centreX("EXIT"), centreY("EXIT"));
  result = run([&] { return screen.mainLoop(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(pf::headless::frameCount(), start + 10);
}

TEST_F(MoreGames, WithNoGamesOnlyTheExitDoesAnything) {
  setupWith({});
  script.at(5).keyDown(pf::VK_LEFT);
  // Each key is held for 25 frames, longer than a full slide, so any movement would have had time
  // to begin.
  script.at(30).keyUp(pf::VK_LEFT).keyDown(pf::VK_RIGHT);
  script.at(55).keyUp(pf::VK_RIGHT);
  script.at(56).click(210, 340);
  script.at(57).click(centreX("NEXT"), centreY("NEXT"));
  script.at(60).call([&] {
    EXPECT_EQ(screen.p, 0);
    EXPECT_EQ(screen.dP, 0);
    // The centre slot exists but has no picture, so the pointer left over its place marks nothing.
    EXPECT_EQ(screen.over, nullptr);
  });
  script.at(60).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return screen.mainLoop(); }, 100));
  EXPECT_TRUE(opened().empty());
}

TEST_F(MoreGames, AMissingFileGivesAnEmptyCarousel) {
  ASSERT_TRUE(pf::deleteFile("data/MORE_GAMES.dat"));
  screen.setup();
  // The same four slots and centre 2 as with a count of zero, and no message box interrupts the
  // player.
  EXPECT_EQ(screen.games.size(), 4u);
  EXPECT_EQ(screen.ind, 2);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(MoreGames, AWindowCloseWaitsUntilTheScreenIsLeft) {
  setupWith(links(1));
  script.at(5).close();
  // The loop is still running 35 frames after the close request. Asking for the flag does not
  // clear it, since it is read again after the loop.
  script.at(40).call([&] { EXPECT_TRUE(pf::appTerminate()); });
  script.at(40).key(pf::VK_ESCAPE);
  auto result = run([&] { return screen.mainLoop(); }, 100);
  ASSERT_TRUE(result);
  EXPECT_EQ(pf::headless::frameCount(), 40);
  EXPECT_TRUE(pf::appTerminate()) << "the next screen's housekeeping ends the program";
}

TEST_F(MoreGames, ShippedGamesHavePicturesAndWebLinks) {
  // No games file is written here, so the screen reads the shipped one.
  screen.setup();
  ASSERT_TRUE(screen.back);
  ASSERT_TRUE(screen.readImg[0] && screen.readImg[1]);
  int games = 0;
  std::vector<std::string> urls;
  for (const auto& slot : screen.games) {
    // The empty slots around the games have no picture and are not counted.
    if (!slot->img) continue;
    ++games;
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(slot->url.rfind("https://", 0), 0u) << slot->url;
    EXPECT_EQ(slot->url.find_first_of(" \t\r\n"), std::string::npos) << slot->url;
    EXPECT_TRUE(pf::openUrl(slot->url)) << slot->url;
    urls.push_back(slot->url);
  }
  EXPECT_GE(games, 2);
  // The addresses must be recorded unchanged and in slot order.
  EXPECT_EQ(opened(), urls);
  EXPECT_TRUE(messageBoxes().empty());
}

}  // namespace

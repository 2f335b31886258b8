// The campaign result screens: their shipped content, the staged entrance and exit (20 frames of
// fade, 50 of panel, 20 of texts, and back the same way, from any stage), what each leaves in
// the profile, its music and its confetti, and the cup screen's lights, flashes and keys.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TournamentScreenTestSupport.h"
#include "gui/TGui.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TFazaPucharowa.h"
#include "screens/TFlashEffect.h"
#include "screens/TLoseGame.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TPucharowaLose.h"
#include "screens/TWinCup.h"

namespace {

using tournament_screens::TournamentScreenTest;

struct Kind {
  const char* name;
  std::function<std::shared_ptr<TResultPanel>()> make;
  const char* result;
  bool confetti;
  bool endsCampaign;
  bool lostMusic;
};

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> list = {
      {"group-phase loss", [] { return std::make_shared<TLoseGame>(); }, "TABELE", false, true, true},
      {"knockout phase reached", [] { return std::make_shared<TFazaPucharowa>(); }, "TABELE", true, false, false},
      {"knocked out", [] { return std::make_shared<TPucharowaLose>(); }, "TABELE", false, true, true},
      {"cup won", [] { return std::make_shared<TWinCup>(); }, "MAIN-MENU", true, true, false},
      {"match end (won)", [] { return std::make_shared<TMatchEndInfo>(); }, "TABELE", true, false, false},
  };
  return list;
}

class ResultScreens : public TournamentScreenTest {
 protected:
  void SetUp() override {
    TournamentScreenTest::SetUp();
    TKonfetti::setup();
    // A won match in progress: the player's team is side A.
    match = std::make_shared<TMecz>();
    match->sideA = std::make_shared<TTeam>();
    match->sideB = std::make_shared<TTeam>();
    match->wynik1 = 2;
    match->wynik2 = 1;
    profile->team = match->sideA;
    profile->mecz = match;
    profile->questLevel = std::make_shared<TLevel>();
    clearSeen();
  }

  // The main menu's lights may not be shipped yet; the cup screen reports them then.
  static bool lightsShipped() {
    return pf::fileType("gfx/gui/mainMenu/light-left.png") == 1 && pf::fileType("gfx/gui/mainMenu/light-right.png") == 1;
  }
  std::shared_ptr<TResultPanel> setUpScreen(const Kind& kind) {
    auto screen = kind.make();
    screen->setup();
    if (!lightsShipped() && std::string(kind.name) == "cup won") clearSeen();
    return screen;
  }
  // The timing tests run hundreds of frames: without its full-screen pictures a frame is drawn
  // many times faster, and the stages do not depend on them.
  static void withoutPictures(TResultPanel& screen) {
    screen.img = nullptr;
    screen.panel = nullptr;
    if (auto* cup = dynamic_cast<TWinCup*>(&screen)) {
      cup->cardsImg = cup->cupImg = nullptr;
      cup->light = {};
    }
  }

  struct Frame {
    float fade, per, alpha;
    int in;
  };
  // Runs the loop and records every frame; `exitAt(frames so far, last frame)` says when to send
  // the exit input, which `send` gives to the next frame.
  std::vector<Frame> runRecording(TResultPanel& screen, const std::function<bool(const std::vector<Frame>&)>& exitNow,
                                  const std::function<void()>& send) {
    std::vector<Frame> seen;
    bool sent = false;
    everyFrame(frameNow() + 1, [&] {
      seen.push_back({screen.fade, screen.per, screen.alpha, screen.in});
      if (!sent && exitNow(seen)) {
        send();
        sent = true;
      }
      return true;
    });
    result = run([&] { return screen.mainLoop(); }, 600);
    script.clear();
    return seen;
  }
  // Frame (from 1) at which the value first holds.
  static int firstFrame(const std::vector<Frame>& seen, const std::function<bool(const Frame&)>& test, int from = 0) {
    for (size_t i = static_cast<size_t>(from); i < seen.size(); ++i)
      if (test(seen[i])) return static_cast<int>(i) + 1;
    return -1;
  }

  TMeczPtr match;
  std::optional<std::string> result;
};

TEST_F(ResultScreens, ShippedContentLoadsWithEveryText) {
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    auto screen = setUpScreen(kind);
    EXPECT_TRUE(messageBoxes().empty()) << (messageBoxes().empty() ? "" : messageBoxes()[0]);
    EXPECT_TRUE(screen->img && screen->panel && screen->font);
    EXPECT_TRUE(screen->Gui && screen->Gui->getItem("ok"));
    clearSeen();
  }
  auto cup = std::make_shared<TWinCup>();
  cup->setup();
  EXPECT_TRUE(cup->cardsImg && cup->cupImg);
  const std::vector<std::pair<std::string, int>> files = {{"txt/loseGame.txt", 2}, {"txt/fazaPucharowa.txt", 2},
                                                          {"txt/pucharowaLose.txt", 3}, {"txt/winCup.txt", 2},
                                                          {"txt/matchEndInfo.txt", 6}};
  for (const auto& [file, lines] : files) {
    const TTxtFilePtr text = loadTxtFile(file);
    EXPECT_EQ(text->lines(), lines) << file;
    for (const auto& line : text->txt) {
      EXPECT_FALSE(line.empty()) << file;
      EXPECT_EQ(line.find('\r'), std::string::npos) << file;
    }
  }
  for (const auto& image : TKonfetti::konfettiImages) EXPECT_TRUE(image);
}

TEST_F(ResultScreens, EntranceAndExitTakeTwentyFiftyTwentyFramesWhateverEndsThem) {
  const std::vector<std::pair<const char*, std::function<void(TResultPanel&)>>> exits = {
      {"Esc", [](TResultPanel&) { pf::headless::keyPress(pf::VK_ESCAPE); }},
      {"Enter", [](TResultPanel&) { pf::headless::keyPress(pf::VK_RETURN); }},
      {"ok", [](TResultPanel& s) {
         const TGuiObjectPtr ok = s.Gui->getItem("ok");
         pf::headless::click(centreX(ok), centreY(ok));
       }}};
  // The stages are shared by the whole family: a loss on Esc, the cup (with the most to update)
  // on "ok" and the match end on Enter.
  for (const auto& [k, e] : std::vector<std::pair<size_t, size_t>>{{0, 0}, {3, 2}, {4, 1}}) {
    const Kind& kind = kinds()[k];
    {
      const auto& [how, send] = exits[e];
      SCOPED_TRACE(std::string(kind.name) + ", " + how);
      auto screen = setUpScreen(kind);
      withoutPictures(*screen);
      int shownAt = 0;
      const auto seen = runRecording(
          *screen, [&](const std::vector<Frame>& s) { return s.back().alpha == 1 && ++shownAt == 5; },
          [&, send = send] { send(*screen); });
      ASSERT_TRUE(result);
      EXPECT_EQ(*result, kind.result);
      EXPECT_EQ(firstFrame(seen, [](const Frame& f) { return f.fade == 0; }), 20);
      EXPECT_EQ(firstFrame(seen, [](const Frame& f) { return f.per > 0; }), 21);
      EXPECT_EQ(firstFrame(seen, [](const Frame& f) { return f.per == 1; }), 70);
      EXPECT_EQ(firstFrame(seen, [](const Frame& f) { return f.alpha > 0; }), 71);
      EXPECT_EQ(firstFrame(seen, [](const Frame& f) { return f.alpha == 1; }), 90);
      // The input reaches frame 95 (a frame's record shows what it began with); the same stages
      // run backwards, and the loop ends with the screen black.
      const int asked = firstFrame(seen, [](const Frame& f) { return f.in == 0; }) - 1;
      EXPECT_EQ(asked, 95);
      EXPECT_EQ(firstFrame(seen, [](const Frame& f) { return f.alpha == 0; }, asked), asked + 20);
      EXPECT_EQ(firstFrame(seen, [](const Frame& f) { return f.per == 0; }, asked), asked + 70);
      EXPECT_EQ(static_cast<int>(seen.size()), asked + 90);
      EXPECT_EQ(seen.back().fade, 1);
    }
  }
}

TEST_F(ResultScreens, EscapeDuringTheFadeInStillRunsTheWayOutAndReturnsTheResult) {
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    auto screen = setUpScreen(kind);
    withoutPictures(*screen);
    const auto seen = runRecording(
        *screen, [](const std::vector<Frame>& s) { return s.size() == 4; },
        [] { pf::headless::keyPress(pf::VK_ESCAPE); });
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, kind.result);
    // Frame 5 takes the key with the fade at 0.75; frame 6 turns the fade round and frame 12 is
    // black again. The panel and the texts never came.
    EXPECT_EQ(seen.size(), 12u);
    for (const Frame& f : seen) {
      EXPECT_EQ(f.per, 0);
      EXPECT_EQ(f.alpha, 0);
    }
  }
}

TEST_F(ResultScreens, OnlyTheThreeEndingsDropTheLevelInProgressAndOnlyTheLossesPlayTheLostMusic) {
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    auto screen = setUpScreen(kind);
    const auto level = std::make_shared<TLevel>();
    profile->questLevel = level;
    snd->music.clear();
    script.at(frameNow() + 2).key(pf::VK_ESCAPE);
    ASSERT_TRUE(run([&] { return screen->mainLoop(); }, 200));
    EXPECT_EQ(profile->questLevel == nullptr, kind.endsCampaign);
    EXPECT_EQ(snd->count("match-lost"), kind.lostMusic ? 1 : 0);
    EXPECT_EQ(snd->music.size(), kind.lostMusic ? 1u : 0u);
  }
}

TEST_F(ResultScreens, CelebrationsClearAndRunTheConfettiTheLossesOnlyClearIt) {
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    auto screen = setUpScreen(kind);
    withoutPictures(*screen);
    for (int i = 0; i < 5; ++i) TKonfetti::createNew();
    std::vector<int> pieces;
    everyFrame(frameNow() + 1, [&] {
      pieces.push_back(TKonfetti::konfettiList.size());
      return pieces.size() < 40;
    });
    script.at(frameNow() + 40).key(pf::VK_ESCAPE);
    ASSERT_TRUE(run([&] { return screen->mainLoop(); }, 200));
    // The pieces left from before are gone from the first frame on.
    if (kind.confetti) {
      EXPECT_EQ(pieces.front(), 1);
      // One piece every 50 ms: ten in 40 frames of 1/60 s.
      EXPECT_EQ(pieces.back(), 10);
    } else {
      EXPECT_EQ(pieces.front(), 0);
      EXPECT_EQ(pieces.back(), 0);
    }
  }
}

class CupScreen : public ResultScreens {
 protected:
  void SetUp() override {
    ResultScreens::SetUp();
    cup.setup();
    withoutPictures(cup);
    flashSpotsList = {std::make_shared<TDim>()};
    flashSpotsList[0]->x = 300;
    flashSpotsList[0]->y = 120;
    flashesList.clear();
    clearSeen();
  }
  void TearDown() override {
    flashSpotsList.clear();
    flashesList.clear();
    ResultScreens::TearDown();
  }
  TWinCup cup;
};

TEST_F(CupScreen, BothLightsFlareAtOnceAndDieAwayAndFlashesGoOffAtTheSpots) {
  std::vector<float> left, right;
  size_t flashes = 0;
  bool allAtSpot = true;
  everyFrame(frameNow() + 1, [&] {
    left.push_back(cup.la[0]);
    right.push_back(cup.la[1]);
    flashes = std::max(flashes, flashesList.size());
    for (const auto& f : flashesList) allAtSpot = allAtSpot && f->x == 300 && f->y == 120;
    return left.size() < 240;
  });
  const int start = pf::millisecs();
  script.at(frameNow() + 240).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return cup.mainLoop(); }, 600));
  // A flare rises by 0.01 a frame to its top in 100 frames, then falls as slowly.
  EXPECT_NEAR(left[49], 0.5f, 0.001f);
  EXPECT_NEAR(right[49], 0.5f, 0.001f);
  EXPECT_EQ(*std::max_element(left.begin(), left.end()), 1.0f);
  EXPECT_NEAR(left[149], 0.5f, 0.02f);
  EXPECT_EQ(left[239], 0.0f);
  for (int t : cup.lightTime) {
    EXPECT_GE(t, start + 6000);
    EXPECT_LE(t, start + 9000 + 20);
  }
  EXPECT_GT(flashes, 0u);
  EXPECT_TRUE(allAtSpot);
}

TEST_F(CupScreen, ArrowKeysMoveTheCardsPictureOnlyWithTheCheatsFile) {
  const auto holdRight = [&] {
    const int first = frameNow();
    script.at(first).keyDown(pf::VK_RIGHT);
    script.at(first + 10).keyUp(pf::VK_RIGHT).key(pf::VK_ESCAPE);
    ASSERT_TRUE(run([&] { return cup.mainLoop(); }, 400));
  };
  holdRight();
  EXPECT_EQ(cup.cx, 35);
  EXPECT_FALSE(sawTrace("C : "));
  ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/cheats.txt", "on\n"));
  holdRight();
  EXPECT_EQ(cup.cx, 45);
  EXPECT_EQ(cup.cy, 205);
  EXPECT_TRUE(sawTrace("C : 45, 205"));
}

}  // namespace

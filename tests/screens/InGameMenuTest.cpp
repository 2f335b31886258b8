// The in-game menu over the card game: the panel's fall and bounces before the buttons fade in,
// the restart question by retries left, the ways out (Escape, the buttons, a yes to the restart)
// and the options and help screens run over it.
#include <cmath>
#include <string>
#include <vector>

#include "frame/TOptions.h"
#include "frame/globals.h"
#include "gui/TButton.h"
#include "gui/TGui.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TInGameMenu.h"
#include "screens/TPopUp.h"
#include "support/OverCardGameTest.h"

namespace {

// The options dialog as far as the menu sees it: it runs over a screen and comes back.
class RecordingOptions : public TOptions {
 public:
  int runs = 0;
  TEkran* behind = nullptr;
  int mainLoop(TEkran* screen) override {
    ++runs;
    behind = screen;
    if (screen) screen->draw();
    return 0;
  }
};

class InGameMenu : public OverCardGameTest {
 protected:
  void SetUp() override {
    OverCardGameTest::SetUp();
    menu.setup();
    profile->CRetry = 3;
  }
  void TearDown() override {
    options.reset();
    OverCardGameTest::TearDown();
  }

  TGuiObjectPtr widget(const char* id) { return menu.Gui->getItem(id); }
  // A click on the widget where it stands when the frame begins (the buttons ride on the panel).
  void clickAt(int frame, const char* id) {
    script.at(frame).call([this, id] {
      const TGuiObjectPtr w = widget(id);
      pf::headless::click(centreX(w), centreY(w));
    });
  }
  // How many frames after its opening the menu has come to rest with its buttons shown, found by
  // running it once.
  int settledFrame() {
    int settled = 0;
    const int start = frameNow();
    everyFrame(start + 1, [&] {
      if (menu.state.empty()) {
        settled = frameNow() - start;
        pf::headless::keyPress(pf::VK_ESCAPE);
        return false;
      }
      return true;
    });
    run([&] { return menu.mainLoop(); }, 400);
    return settled;
  }

  TInGameMenu menu;
};

TEST_F(InGameMenu, ShippedContentHasFiveButtonsAndFourTexts) {
  EXPECT_TRUE(messageBoxes().empty());
  ASSERT_TRUE(menu.Gui);
  EXPECT_EQ(menu.Gui->_listaObiektow.size(), 5u);
  EXPECT_EQ(menu.tab.size(), menu.Gui->_listaObiektow.size());
  EXPECT_TRUE(menu.img);
  for (const std::string* t : {&menu.txtRetry, &menu.txtRetry1, &menu.txtRetry2, &menu.txtNoRetry})
    EXPECT_TRUE(!t->empty() && t->find("BEYOND") == std::string::npos) << *t;
  EXPECT_FALSE(menu.txtBut.empty());
}

TEST_F(InGameMenu, PanelLandsSevenTimesBeforeTheButtonsFadeIn) {
  struct Frame {
    float jump, jumpH, gAlpha, buttonAlpha, buttonLift;
    std::string state;
  };
  std::vector<Frame> seen;
  everyFrame(2, [&] {
    const TGuiObjectPtr resume = widget("RESUME");
    size_t i = 0;
    while (menu.Gui->_listaObiektow[i] != resume) ++i;
    seen.push_back({menu.jump, menu.jumpH, menu.gAlpha, resume->_alpha, menu.tab[i].y - resume->dim->y, menu.state});
    if (menu.state.empty()) {
      pf::headless::keyPress(pf::VK_ESCAPE);
      return false;
    }
    return true;
  });
  auto result = run([&] { return menu.mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "RESUME");
  ASSERT_GT(seen.size(), 30u);

  // The first fall starts with the panel's centre above the screen's top edge.
  EXPECT_LT(384 - seen.front().jump, -10);
  EXPECT_GT(384 - seen.front().jump, -17);

  int landings = 0;
  size_t firstShown = 0;
  float lastHeight = 400;
  std::vector<float> heights;
  for (size_t f = 0; f < seen.size(); ++f) {
    if (seen[f].jumpH < lastHeight) {
      ++landings;
      heights.push_back(seen[f].jumpH);
    }
    lastHeight = seen[f].jumpH;
    if (seen[f].gAlpha > 0 && firstShown == 0) firstShown = f;
    if (seen[f].gAlpha == 0) {
      EXPECT_EQ(seen[f].buttonAlpha, 0) << "frame " << f;
    }
    EXPECT_EQ(seen[f].state, f < seen.size() - 1 ? "BEGIN" : "");
    // The buttons move with the panel: a frame behind it, as the widgets are placed first.
    if (f > 0) {
      EXPECT_NEAR(seen[f].buttonLift, seen[f - 1].jump, 0.01) << "frame " << f;
    }
  }
  EXPECT_EQ(landings, 7);
  const std::vector<float> expected = {160, 64, 25.6f, 10.24f, 4.096f, 1.6384f, 0};
  ASSERT_EQ(heights.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 0.001);
  // Then the buttons fade in over 20 frames and the menu is idle.
  ASSERT_GT(firstShown, 0u);
  EXPECT_EQ(seen.size() - firstShown, 20u);
  EXPECT_EQ(seen.back().gAlpha, 1);
  EXPECT_EQ(seen.back().jump, 0);
  EXPECT_EQ(seen.back().buttonLift, 0);
}

TEST_F(InGameMenu, CardGameIsDrawnDarkenedBehindAndStandsStill) {
  script.at(60).key(pf::VK_ESCAPE);
  std::vector<float> fades;
  everyFrame(2, [&] {
    fades.push_back(menu.fade);
    return true;
  });
  auto result = run([&] { return menu.mainLoop(); }, 200);
  ASSERT_TRUE(result);
  EXPECT_EQ(game->updates, 0);
  EXPECT_EQ(game->draws, pf::headless::frameCount());
  EXPECT_EQ(game->otherScreenUpdates, pf::headless::frameCount());
  // 70 % black within 14 frames, and it stays so while the menu fades out after Escape.
  EXPECT_NEAR(fades[13], 0.7f, 1e-5);
  EXPECT_NEAR(fades.back(), 0.7f, 1e-5);
}

TEST_F(InGameMenu, RestartAsksByRetriesLeftAndNoKeepsTheMenuOpen) {
  // The buttons answer from the first frame on, so each case clicks at once.
  struct Case {
    int retries;
    bool hasProfile;
    std::string text;
    bool question;
  };
  const std::vector<Case> cases = {
      {0, true, menu.txtNoRetry, false},
      {1, true, menu.txtRetry, true},
      {2, true, menu.txtRetry1 + "2" + menu.txtRetry2, true},
      {5, true, menu.txtRetry1 + "5" + menu.txtRetry2, true},
      {-1, true, menu.txtNoRetry, false},
      {0, false, menu.txtNoRetry, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("retries " + std::to_string(c.retries) + (c.hasProfile ? "" : ", no profile"));
    profile->CRetry = c.retries;
    showProfile(c.hasProfile);
    const int click = frameNow() + 3;
    clickAt(click, "restart");
    std::string asked;
    int noShown = -1;
    script.at(click + 3).call([&] {
      asked = popUpScreen->txt;
      noShown = popUpScreen->gui->getItem("no")->_v;
    });
    // No for a question, Enter for the message: either way nothing is spent.
    script.at(click + 4).key(c.question ? pf::VK_ESCAPE : pf::VK_RETURN);
    std::string resultAfter;
    float dAlphaAfter = -1;
    script.at(click + 8).call([&] {
      resultAfter = menu.wynik;
      dAlphaAfter = menu.dAlpha;
      pf::headless::keyPress(pf::VK_ESCAPE);
    });
    auto result = run([&] { return menu.mainLoop(); }, 400);
    ASSERT_TRUE(result);
    const std::string caption = std::dynamic_pointer_cast<TButton>(widget("restart"))->_txt;
    EXPECT_EQ(caption, menu.txtBut + "(" + std::to_string(c.hasProfile ? c.retries : 0) + ")");
    EXPECT_EQ(asked, c.text);
    EXPECT_EQ(noShown, c.question ? 1 : 0);
    EXPECT_EQ(resultAfter, "RESUME");
    EXPECT_EQ(dAlphaAfter, 1) << "the menu stays open after the pop-up";
    EXPECT_EQ(*result, "RESUME");
    EXPECT_EQ(profile->CRetry, c.retries);
  }
}

TEST_F(InGameMenu, YesToRestartFadesOutWhereItStands) {
  const int settled = settledFrame();
  profile->CRetry = 2;
  const int click = frameNow() + settled;
  clickAt(click, "restart");
  script.at(click + 4).key(pf::VK_RETURN);
  std::vector<std::string> states;
  std::vector<float> jumps, fades;
  everyFrame(click + 6, [&] {
    states.push_back(menu.state);
    jumps.push_back(menu.jump);
    fades.push_back(menu.fade);
    return true;
  });
  auto result = run([&] { return menu.mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "RESTART");
  EXPECT_EQ(profile->CRetry, 2) << "the card game spends the retry, not the menu";
  for (size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(states[i], "");
    EXPECT_EQ(jumps[i], 0);
    EXPECT_NEAR(fades[i], 0.7f, 1e-5);
  }
}

TEST_F(InGameMenu, EscapeGivesResumeWithoutTheFlyOut) {
  const int settled = settledFrame();
  const int esc = frameNow() + settled;
  script.at(esc).key(pf::VK_ESCAPE);
  std::vector<std::string> states;
  std::vector<float> jumps;
  everyFrame(esc + 1, [&] {
    states.push_back(menu.state);
    jumps.push_back(menu.jump);
    return true;
  });
  auto result = run([&] { return menu.mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "RESUME");
  EXPECT_EQ(pf::headless::frameCount() - esc, 20) << "20 frames of fading after the key";
  for (size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(states[i], "");
    EXPECT_EQ(jumps[i], 0);
  }
}

TEST_F(InGameMenu, ResumeAndMainMenuFlyOutAndBrightenTheGame) {
  const int settled = settledFrame();
  for (const auto& [button, expected] : std::vector<std::pair<const char*, std::string>>{
           {"RESUME", "RESUME"}, {"MAINMENU", "MAIN-MENU"}}) {
    SCOPED_TRACE(button);
    const int click = frameNow() + settled;
    clickAt(click, button);
    float highest = 0;
    std::string state;
    everyFrame(click + 1, [&] {
      highest = std::max(highest, menu.jump);
      state = menu.state;
      return true;
    });
    auto result = run([&] { return menu.mainLoop(); }, 400);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, expected);
    EXPECT_EQ(state, "END");
    EXPECT_GT(highest, 900);
    EXPECT_EQ(menu.fade, 0) << "the card game is bright again when the menu has gone";
    EXPECT_EQ(pf::headless::frameCount() - click, 20);
  }
}

TEST_F(InGameMenu, ButtonsReactWhileStillInvisible) {
  clickAt(4, "MAINMENU");
  float gAlphaAtClick = -1;
  script.at(5).call([&] { gAlphaAtClick = menu.gAlpha; });
  auto result = run([&] { return menu.mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(gAlphaAtClick, 0);
  EXPECT_EQ(*result, "MAIN-MENU");
}

TEST_F(InGameMenu, OptionsAndHelpRunOverItAndComeBackToIt) {
  auto recorder = std::make_shared<RecordingOptions>();
  options = recorder;
  int helps = 0, helpFrame = 0;
  uint32_t darkAtHelp = 0;
  menu.help = [&] {
    ++helps;
    helpFrame = frameNow();
    darkAtHelp = pf::headless::screenPixel(100, 100);
  };
  const int settled = settledFrame();
  const int first = frameNow() + settled;
  clickAt(first, "OPTIONS");
  clickAt(first + 10, "HELP");
  // Back from help after its 20-frame fade, the menu is as it was and its buttons work.
  std::string stateBack;
  float gAlphaBack = -1;
  script.at(first + 60).call([&] {
    stateBack = menu.state;
    gAlphaBack = menu.gAlpha;
  });
  clickAt(first + 62, "RESUME");
  auto result = run([&] { return menu.mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "RESUME");
  EXPECT_EQ(recorder->runs, 1);
  EXPECT_EQ(recorder->behind, &menu);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(helpFrame, first + 11 + 20) << "help starts once the picture is black";
  EXPECT_EQ(darkAtHelp, 0x000000FFu);
  EXPECT_EQ(stateBack, "");
  EXPECT_EQ(gAlphaBack, 1);
}

TEST_F(InGameMenu, CardGameRestartsTheLevelAfterAYes) {
  profile->CRetry = 1;
  game->screens.inGameMenu = [this] { return menu.mainLoop(); };
  const int settled = settledFrame();
  const int click = frameNow() + settled;
  clickAt(click, "restart");
  script.at(click + 4).key(pf::VK_RETURN);
  auto done = run([&] { game->goMENU(); }, 400);
  ASSERT_TRUE(done);
  EXPECT_EQ(game->state, "RESTART");
  EXPECT_EQ(profile->CRetry, 0);
}

}  // namespace

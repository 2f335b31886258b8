#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Control.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/App.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "support/HeadlessTest.h"
#include "support/LocationLoopRig.h"

namespace {

// Replaces what every row runs with a stand-in that records the visit and returns the next
// location from a script.
class ControlLoop : public testing::Test {
 protected:
  void SetUp() override {
    saved = Control::routes();
    savedAfter = Control::afterLocation;
    for (auto& row : Control::routes()) {
      if (row.location == "END") continue;
      std::string name = row.location;
      // The name is captured by value because the string dies with this pass of the loop, long
      // before the action runs.
      row.run = [this, name] {
        visits.push_back(name);
        events.push_back("run " + name);
        return next.empty() ? std::string("END") : pop();
      };
    }
    Control::afterLocation = [this] { events.push_back("after"); };
    pf::setTraceSink([this](const std::string& line) { traces.push_back(line); });
  }
  void TearDown() override {
    Control::routes() = saved;
    Control::afterLocation = savedAfter;
    pf::setTraceSink(nullptr);
  }
  // The caller checks for an empty script first, as front() on an empty vector is undefined.
  std::string pop() {
    std::string s = next.front();
    next.erase(next.begin());
    return s;
  }

  std::vector<Control::Route> saved;
  std::function<void()> savedAfter;
  std::vector<std::string> next, visits, events, traces;
};

TEST_F(ControlLoop, LocationsAreMatchedWithoutRegardToCase) {
  Control::WHERE = "main-menu";
  next = {"Tabele", "END"};
  Control::mainLoop();
  EXPECT_EQ(visits, (std::vector<std::string>{"MAIN-MENU", "TABELE"}));
  EXPECT_EQ(traces.front(), "WHERE : MAIN-MENU");
}

TEST_F(ControlLoop, SavesAndFlushesAfterEveryLocationButNotAfterEnd) {
  Control::start();
  next = {"TABELE", "END"};
  Control::mainLoop();
  EXPECT_EQ(events, (std::vector<std::string>{"run MAIN-MENU", "after", "run TABELE", "after"}));
}

TEST_F(ControlLoop, MoreGoesBackToTheMainMenuWhateverItReturns) {
  Control::WHERE = "MORE";
  // MORE takes "EDITOR" from the script and the loop ignores it; the main menu then takes "END".
  next = {"EDITOR", "END"};
  Control::mainLoop();
  EXPECT_EQ(visits, (std::vector<std::string>{"MORE", "MAIN-MENU"}));
}

TEST_F(ControlLoop, UnknownAndEmptyLocationsGoToTheMainMenu) {
  for (std::string bad : {"NOWHERE", ""}) {
    visits.clear();
    Control::WHERE = bad;
    next = {"END"};
    Control::mainLoop();
    EXPECT_EQ(visits, (std::vector<std::string>{"MAIN-MENU"})) << "location '" << bad << "'";
  }
}

TEST_F(ControlLoop, PlayingLevelOnlyInTheCardGame) {
  Control::WHERE = "main-game";
  EXPECT_EQ(Control::isPlayerPlayingLevel(), 1);
  Control::WHERE = "TABELE";
  EXPECT_EQ(Control::isPlayerPlayingLevel(), 0);
}

TEST_F(ControlLoop, EveryLocationOfTheFlowHasARowInOrder) {
  std::vector<std::string> names;
  // The comparison is exact, so adding, removing or moving a row means changing the list below.
  for (const auto& row : saved) names.push_back(row.location);
  EXPECT_EQ(names, (std::vector<std::string>{"MAIN-MENU", "MAIN-GAME", "STORY", "TABELE", "EDITOR",
                                              "FAZA-PUCHAROWA-START", "LOSE-THE-WHOLE-GAME",
                                              "FAZA-PUCHAROWA-LOSE", "WIN-ALL", "MORE", "TUTORIAL", "NEW-QUEST",
                                              "RESUME-QUEST", "GET-NEXT-LEVEL", "RESTART-LEVEL",
                                              "START-NEW-WORLD-CUP", "END"}));
}

using BetweenLocations = HeadlessTest;

TEST_F(BetweenLocations, KeysTypingAndClicksThatOneLocationLeftNeverReachTheNext) {
  mouse = std::make_shared<TMouse>();
  LocationLoopRig rig;
  rig.replace("MAIN-MENU", [] {
    // Input of the menu's last frame that it did not take, one click of it already read.
    pf::headless::keyPress(pf::VK_RETURN);
    pf::headless::typeText("x");
    pf::headless::click(300, 200);
    pf::pollSystem();
    mouse->update();
    EXPECT_EQ(mouse->leftPressed, 1);
    // And some that comes while the loop is between the two.
    pf::headless::keyPress(pf::VK_ESCAPE);
    pf::headless::click(310, 210);
    pf::headless::click(310, 210, pf::MOUSE_RIGHT);
    return std::string("TABELE");
  });
  int keys = -1, typed = -1, left = -1, right = -1;
  rig.replace("TABELE", [&] {
    left = mouse->leftPressed;
    pf::pollSystem();
    mouse->update();
    keys = pf::keyHit(pf::VK_RETURN) + pf::keyHit(pf::VK_ESCAPE);
    typed = pf::getChar();
    left += mouse->leftPressed;
    right = mouse->rightPressed;
    return std::string("END");
  });
  Control::WHERE = "MAIN-MENU";
  Control::mainLoop();
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(typed, 0);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 0);
}

}  // namespace

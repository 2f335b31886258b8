// The main menu runs headless: the stripes and buttons come in one after another on the first
// visit and together later, a hovered stripe slides further in and turns red, and every button
// and key leads where it should, with the screens it opens stood in for.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "frame/TOptions.h"
#include "game/TLevel.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TCredits.h"
#include "screens/TEnterText.h"
#include "screens/TQuestContinue.h"

namespace {

using namespace menu_test;

// Whether a key hit or a typed character is still waiting for the screen that opens now.
bool inputPending() {
  // The hits are added, not joined with ||, so both keys are asked even when the first one had a
  // hit.
  const int hits = pf::keyHit(pf::VK_SPACE) + pf::keyHit(pf::VK_RETURN);
  return hits > 0 || pf::getChar() != 0;
}

// Stands in for the options dialog: it returns at once, so the menu goes on, and notes the screen
// behind it and whether old input was still waiting at the moment it opened.
class StubOptions : public TOptions {
 public:
  int calls = 0;
  TEkran* behind = nullptr;
  bool stale = false;
  int mainLoop(TEkran* screen) override {
    ++calls;
    behind = screen;
    stale = inputPending();
    return 0;
  }
};

class StubCredits : public TCredits {
 public:
  int calls = 0;
  bool stale = false;
  // The comma operator runs these from left to right: the waiting input is looked at first, then
  // the call is counted, and the last value is returned.
  int mainLoop() override { return stale = inputPending(), ++calls, 0; }
};

// It starts without players of its own, so a test that puts it in place of profileManager has to
// hand over the list and the current profile first.
class StubProfiles : public TProfileManager {
 public:
  int calls = 0;
  bool stale = false;
  std::string mainLoop() override { return stale = inputPending(), ++calls, ""; }
};

class StubResume : public TQuestContinue {
 public:
  std::string answer;
  int calls = 0;
  std::string mainLoop(TEkran*) override { return ++calls, answer; }
};

// A null answer stands for a choice left with Escape.
class StubTeamChoice : public TWyborKraju {
 public:
  TTeamPtr answer;
  int calls = 0;
  TTeamPtr mainLoop() override { return ++calls, answer; }
};

// Answers the name prompt from a list, one answer a call, and notes the frame of each call.
class StubEnterText : public TEnterText {
 public:
  std::vector<std::string> answers;
  std::vector<int> frames;
  std::vector<TEkran*> behind;
  std::string mainloop(TEkran* screen, const std::string&, const std::string&, int hideCancel) override {
    // One is added because the frame being made is not counted yet. The test compares this number
    // with frames noted by its script.
    frames.push_back(pf::headless::frameCount() + 1);
    behind.push_back(screen);
    EXPECT_EQ(hideCancel, 1) << "the first name cannot be cancelled";
    const size_t i = frames.size() - 1;
    // Once the list is used up the prompt counts as cancelled, the same as an answer of "//",
    // instead of reading past the end.
    return i < answers.size() ? answers[i] : "//";
  }
};

// Runs the real menu held in the global mainMenuScreen. runMenu() comes back only when the menu
// loop has ended, so a test has to put its input and its looks at the menu into the script
// beforehand, as frame numbers counted from frameNow().
class MainMenu : public MenuTest {
 protected:
  TMainMenu& menu() { return *mainMenuScreen; }
  void clickOn(int frame, const std::string& id) {
    // The position is taken now, when the click is planned, not in the frame of the click. That is
    // enough for buttons that stay in their place.
    auto w = widget(menu().Gui, id);
    if (w) script.at(frame).click(centreX(w), centreY(w));
  }
  // An empty result equals no string, so comparing it with the wanted answer also fails when the
  // menu gave none.
  std::optional<std::string> runMenu() {
    return run([this] { return menu().mainLoop(); });
  }
  // Between two runs of a table: nothing of one reaches the next, as between two locations.
  void nextCase() {
    // Frame numbers run on from one run to the next, so a step left in the script could still fire
    // during the following case.
    script.clear();
    pf::flushKeys();
    mouse->clear();
  }
};

TEST_F(MainMenu, StripesSlideInOneAfterAnotherOnTheFirstVisitAndTogetherLater) {
  // With a player set, the menu does not stop to ask for a name.
  playAs("Zidane");
  std::vector<std::array<float, 4>> first, later;
  std::vector<float> buttons;
  auto record = [this](std::vector<std::array<float, 4>>& into, size_t frames) {
    // Makes a watcher that stores the four stripe positions once a frame and stops itself by
    // returning false when the wanted number of rows is there. It keeps a reference to the list,
    // which must outlive the run.
    return [this, &into, frames] {
      const auto& p = menu().perP;
      into.push_back({p[0], p[1], p[2], p[3]});
      return into.size() < frames;
    };
  };
  // A call at frame n sees the menu after frame n - 1.
  everyFrame(frameNow() + 1, [&, rec = record(first, 44)] {
    // Stored in the same call as the stripe row, so one index means the same frame in both lists.
    buttons.push_back(menu().guiA);
    return rec();
  });
  // The 44 rows are taken at frames 1 to 44 from here, so Escape at 45 does not disturb them.
  script.at(frameNow() + 45).key(pf::VK_ESCAPE);
  ASSERT_EQ(runMenu(), "END");
  EXPECT_EQ(menu().maxPaski, 3);

  // The first row in which stripe k has gone past `above` (or reached it, with `reached`).
  auto firstFrame = [](const std::vector<std::array<float, 4>>& rows, int k, float above, bool reached = false) {
    for (size_t f = 0; f < rows.size(); ++f) {
      const float v = rows[f][static_cast<size_t>(k)];
      // Equality is needed for the resting place: a stripe stops exactly there and never goes
      // above it, so a plain "greater than" would find no row.
      if (v > above || (reached && v == above)) return static_cast<int>(f);
    }
    return -1;
  };
  const int started = firstFrame(first, 0, 0);
  ASSERT_GE(started, 0);
  EXPECT_LE(started, 1) << "stripe 0 sets off as the menu opens";
  for (int k = 1; k < 4; ++k) {
    SCOPED_TRACE(k);
    const int moved = firstFrame(first, k, 0);
    ASSERT_GT(moved, 0);
    // Both happen in the same row: if stripe 0 first stands above 0.3 in row 9, stripe 1 is first
    // above 0 in row 9 and still exactly 0 in row 8.
    EXPECT_EQ(moved, firstFrame(first, k - 1, 0.3f)) << "a stripe sets off as the one before passes 0.3";
    EXPECT_EQ(first[static_cast<size_t>(moved - 1)][static_cast<size_t>(k)], 0.0f);
  }
  const int arrived = firstFrame(first, 3, menu().startP, true);
  ASSERT_GT(arrived, 0);
  for (int f = 0; f < static_cast<int>(first.size()); ++f) {
    // Only rows before the last stripe's arrival are held to 0; the row of the arrival itself is
    // left open.
    if (first[static_cast<size_t>(f)][3] < menu().startP) {
      EXPECT_EQ(buttons[static_cast<size_t>(f)], 0) << f;
    }
  }
  EXPECT_GT(buttons.back(), 0) << "the buttons fade in once the last stripe has arrived";
  for (const auto& row : first)
    for (float v : row) EXPECT_LE(v, menu().startP) << "nothing hovered: no stripe goes past its rest";

  // The menu object is the same one, so this is its second visit. Four rows are enough, as the
  // stripes no longer wait for each other.
  everyFrame(frameNow() + 1, record(later, 4));
  script.at(frameNow() + 5).key(pf::VK_ESCAPE);
  ASSERT_EQ(runMenu(), "END");
  const int laterStart = firstFrame(later, 0, 0);
  ASSERT_GE(laterStart, 0);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(firstFrame(later, k, 0), laterStart) << "stripe " << k << " starts at once";
}

TEST_F(MainMenu, AHoveredStripeSlidesFurtherInAndTurnsRed) {
  playAs("Zidane");
  auto play = widget(menu().Gui, "PLAYQUEST");
  auto more = widget(menu().Gui, "MORE");
  // A pixel left of the resting stripe 0 that the stripe covers once it has slid in.
  const int px = 810, py = 420;
  // The target of the button without a stripe starts at -1, so the 0 expected below can only come
  // from the scripted look at the menu.
  uint32_t atRest = 0, hovered = 0;
  float target = 0, tintA = 0, tintB = 0, tintLater = 0, back = 0, moreTarget = -1;
  const int settled = frameNow() + 105;  // after the 100-frame fade-in
  script.at(settled).call([&] { atRest = pf::headless::screenPixel(px, py); });
  // The resting pixel is read in the step before this move, so it shows the stripe without the
  // pointer on it.
  script.at(settled).move(centreX(play), centreY(play));
  script.at(settled + 6).call([&] { tintA = menu().overA[0]; });
  script.at(settled + 11).call([&] {
    target = menu().dPerP[0];
    tintB = menu().overA[0];
  });
  // At 0.04 a frame the red needs 25 frames to go from 0 to 1, so after 40 it is full and the
  // slide has had time to end.
  script.at(settled + 40).call([&] {
    tintLater = menu().overA[0];
    hovered = pf::headless::screenPixel(px, py);
  });
  // One move serves two checks: the pointer leaves stripe 0, which must return, and lands on a
  // button whose index, 4, lies past the four stripes.
  script.at(settled + 41).move(centreX(more), centreY(more));
  script.at(settled + 50).call([&] {
    back = menu().dPerP[0];
    moreTarget = menu().dPerP[4];
  });
  script.at(settled + 51).key(pf::VK_ESCAPE);
  ASSERT_EQ(runMenu(), "END");
  EXPECT_EQ(target, 1.0f);
  EXPECT_GT(tintA, 0.0f);
  // Five frames lie between the two readings, and 5 x 0.04 = 0.2. Both are taken well before the
  // red reaches its limit of 1, which would shorten the difference.
  EXPECT_NEAR(tintB - tintA, 0.2f, 0.001f) << "the red rises by 0.04 a frame";
  EXPECT_EQ(tintLater, 1.0f);
  const auto red = [](uint32_t c) { return c >> 24; };
  const auto green = [](uint32_t c) { return (c >> 16) & 255; };
  // The pixel must not be red beforehand, otherwise the check after the slide would prove nothing.
  EXPECT_FALSE(red(atRest) > 200 && green(atRest) < 60) << std::hex << atRest;
  EXPECT_GT(red(hovered), 200u) << std::hex << hovered;
  EXPECT_LT(green(hovered), 60u) << std::hex << hovered;
  EXPECT_EQ(back, 0.7f) << "the stripe goes back to rest";
  EXPECT_EQ(moreTarget, 0.0f) << "the more-games button has no stripe";
}

TEST_F(MainMenu, EveryButtonAndEscapeLeadWhereTheyShould) {
  playAs("Zidane");
  auto stubOptions = std::make_shared<StubOptions>();
  auto stubCredits = std::make_shared<StubCredits>();
  options = stubOptions;
  creditsScreen = stubCredits;
  auto profiles = std::make_shared<StubProfiles>();
  profiles->profiles = profileManager->profiles;
  profiles->profile = profileManager->profile;
  profiles->loaded = 1;
  profileManager = profiles;

  struct Case {
    const char* button;  // nullptr: Escape
    const char* want;
    int* calls;          // the screen that opens over the menu, which then goes on
  };
  const Case cases[] = {
      {"EDITOR", "EDITOR", nullptr},       {"MORE", "MORE", nullptr},
      {"EXIT", "END", nullptr},            {nullptr, "END", nullptr},
      {"SETTINGS", "END", &stubOptions->calls}, {"CREDITS", "END", &stubCredits->calls},
      {"manager", "END", &profiles->calls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button ? c.button : "Escape");
    // Deleted before each case, so a file found afterwards was written by this very run.
    pf::deleteFile(profilesFile);
    const int at = frameNow() + 3;
    if (c.button) {
      clickOn(at, c.button);
    } else {
      script.at(at).key(pf::VK_ESCAPE);
    }
    // A screen that opens over the menu comes back to it; Escape then ends the menu.
    if (c.calls) script.at(at + 4).key(pf::VK_ESCAPE);
    // The counters run on through the table, so a case is judged by the difference.
    const int before = c.calls ? *c.calls : 0;
    ASSERT_EQ(runMenu(), c.want);
    // A fade of 1 is full black and 0 is the menu in clear view.
    EXPECT_EQ(menu().fade, 1.0f) << "the menu leaves after its fade to black";
    if (c.calls) {
      EXPECT_EQ(*c.calls, before + 1);
    }
    if (std::string(c.want) == "END") {
      EXPECT_EQ(pf::fileType(profilesFile), 1) << "leaving saves the profiles";
    }
    nextCase();
  }
  EXPECT_EQ(stubOptions->behind, &menu()) << "the options are drawn over the menu";
  options = nullptr;
  creditsScreen = nullptr;
}

// Space, Enter and letters mean nothing on the menu; the screen a button opens must not find them
// waiting (the credits would take them as their exit, a name prompt as the name).
TEST_F(MainMenu, KeysTheMenuIgnoresDoNotReachTheScreensItOpens) {
  playAs("Zidane");
  auto stubOptions = std::make_shared<StubOptions>();
  auto stubCredits = std::make_shared<StubCredits>();
  auto profiles = std::make_shared<StubProfiles>();
  profiles->profiles = profileManager->profiles;
  profiles->profile = profileManager->profile;
  profiles->loaded = 1;
  options = stubOptions;
  creditsScreen = stubCredits;
  profileManager = profiles;
  // Pointers to the flags, since their values are only set when the screens open during the run.
  const std::pair<const char*, const bool*> cases[] = {
      {"SETTINGS", &stubOptions->stale}, {"CREDITS", &stubCredits->stale}, {"manager", &profiles->stale}};
  for (const auto& [button, stale] : cases) {
    SCOPED_TRACE(button);
    const int at = frameNow() + 3;
    // The keys come two frames before the click, so they have arrived and been left unused by the
    // time the button opens its screen.
    script.at(at).key(pf::VK_SPACE).key(pf::VK_RETURN).type("ab");
    clickOn(at + 2, button);
    script.at(at + 4).key(pf::VK_ESCAPE);
    ASSERT_EQ(runMenu(), "END");
    EXPECT_FALSE(*stale);
    nextCase();
  }
  options = nullptr;
  creditsScreen = nullptr;
}

TEST_F(MainMenu, TheCampaignButtonResumesOrStartsAWorldCup) {
  const TProfilePtr player = playAs("Zidane");
  auto resume = std::make_shared<StubResume>();
  auto choice = std::make_shared<StubTeamChoice>();
  questContinueScreen = resume;
  wyborKrajuScreen = choice;
  auto brazil = std::make_shared<TTeam>();
  brazil->id = 4;
  brazil->name = "Brazil";

  struct Case {
    const char* name;
    bool resumable;
    const char* answer;  // of the resume dialog
    bool teamPicked;     // false: the team choice was left with Escape
    const char* want;
    int resumeCalls, choiceCalls;
    bool teamSet;
  };
  const Case cases[] = {
      {"nothing to resume: the team choice", false, "", true, "START-NEW-WORLD-CUP", 0, 1, true},
      {"resume", true, "Resume", false, "RESUME-QUEST", 1, 0, false},
      {"a new world cup over a campaign", true, "NEW", true, "START-NEW-WORLD-CUP", 1, 1, true},
      {"the resume dialog left", true, "", false, "END", 1, 0, false},
      {"the team choice left with Escape", false, "", false, "END", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->questLevel = c.resumable ? std::make_shared<TLevel>() : nullptr;
    player->team = player->chosenTeam = nullptr;
    resume->answer = c.answer;
    resume->calls = 0;
    choice->answer = c.teamPicked ? brazil : nullptr;
    choice->calls = 0;
    const int at = frameNow() + 3;
    float fadeTarget = -1, logoTarget = -1;
    clickOn(at, "PLAYQUEST");
    // A call at frame n runs before the buttons of frame n - 1 are tested.
    script.at(at + 2).call([&] {
      fadeTarget = menu().dFade;
      logoTarget = menu().dp;
    });
    const bool goesOn = std::string(c.want) == "END";
    if (goesOn) script.at(at + 6).key(pf::VK_ESCAPE);
    ASSERT_EQ(runMenu(), c.want);
    EXPECT_EQ(resume->calls, c.resumeCalls);
    EXPECT_EQ(choice->calls, c.choiceCalls);
    // The team comes with the world cup drawn for it, not with the choice.
    EXPECT_EQ(player->team, nullptr);
    EXPECT_EQ(player->chosenTeam, c.teamSet ? brazil : nullptr);
    if (goesOn) {
      // Nothing changed: the menu stayed until Escape.
      EXPECT_EQ(fadeTarget, 0.0f);
      EXPECT_EQ(logoTarget, menu().startP);
    } else if (std::string(c.want) == "START-NEW-WORLD-CUP") {
      EXPECT_EQ(logoTarget, 0.0f) << "the logo rises while the screen fades out";
    }
    nextCase();
  }
  questContinueScreen = nullptr;
}

TEST_F(MainMenu, WithoutAPlayerItAsksForANameOnceItIsInViewAndTakesNoInputBefore) {
  // Marked as loaded but with no player in it, which is the state that makes the menu ask for a
  // name.
  profileManager->loaded = 1;
  auto entry = std::make_shared<StubEnterText>();
  // The first prompt is cancelled and the second gets a name, so the menu has to ask exactly
  // twice.
  entry->answers = {"//", "Ann"};
  enterTextScreen = entry;
  const int start = frameNow();
  // Falls into the fade-in and must be ignored. If it counted, the menu would leave before asking
  // and the prompt would have no calls.
  clickOn(start + 30, "EXIT");
  int inView = 0;
  everyFrame(start + 1, [&] {
    if (menu().fade == 0) inView = frameNow();
    // Stops watching at the first frame with the fade gone, so inView keeps that frame and not a
    // later one.
    return inView == 0;
  });
  std::string caption;
  script.at(start + 104).call([&] { caption = std::static_pointer_cast<TButton>(menu().Gui->getItem("manager"))->_txt; });
  // The same click as before, now after the fade-in and the name, so this time it ends the menu.
  clickOn(start + 110, "EXIT");
  ASSERT_EQ(runMenu(), "END");
  ASSERT_EQ(entry->frames.size(), 2u);
  EXPECT_GE(inView, start + 100) << "the fade-in takes 100 frames";
  EXPECT_EQ(entry->frames[0], inView) << "asked as the fade-in ends";
  EXPECT_EQ(entry->frames[1], inView + 1) << "asked again after Escape";
  EXPECT_EQ(entry->behind[0], &menu());
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Ann");
  EXPECT_EQ(caption, "Hello, Ann!   Change player");
  EXPECT_NE(pf::readTextFile(profilesFile).find("\"Ann\""), std::string::npos);
  EXPECT_EQ(pf::fileType(currentProfile()->url), 1) << "the new profile is saved at once";
  enterTextScreen = nullptr;
}

TEST_F(MainMenu, ThePlayerButtonGreetsThePlayerOrAsksWhoIsPlaying) {
  menu().prepare();
  auto manager = std::static_pointer_cast<TButton>(menu().Gui->getItem("manager"));
  EXPECT_EQ(manager->_txt, "Who is playing?");
  const float shortWidth = manager->dim->w;
  playAs("Maradona");
  // Called directly, as no menu loop runs here to bring the caption up to date after the change of
  // player.
  menu()._prepareProfileManagerButton();
  EXPECT_EQ(manager->_txt, "Hello, Maradona!   Change player");
  EXPECT_GT(manager->dim->w, shortWidth) << "its rectangle follows the caption";
}

TEST_F(MainMenu, DeveloperKeysWorkOnlyWithTheCheatsFile) {
  playAs("Zidane");
  int findBall = 0, penalty = 0, find3 = 0, shootOut = 0, cupWon = 0;
  menu().developerScreens = {[&] { ++findBall; }, [&] { ++penalty; }, [&] { ++find3; }, [&] { ++shootOut; },
                             [&] { ++cupWon; }};
  // The run without the file has to come first, because the file stays in the content folder once
  // it is written.
  for (const bool cheats : {false, true}) {
    SCOPED_TRACE(cheats ? "with cheats.txt" : "without");
    if (cheats) {
      ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/cheats.txt", "\n"));
    }
    findBall = penalty = find3 = shootOut = cupWon = 0;
    // Put back to a known value, so that a change can only come from the Right key held during
    // this run.
    menu().cx = 33;
    // Forgets traces of the run before, which the check for "C : " would otherwise find.
    clearSeen();
    const int at = frameNow() + 3;
    float alphaBefore = -1, alphaAfter = -1;
    script.at(at).key('B').key('P').key('C').key('R').key('M').key(pf::VK_SPACE).keyDown(pf::VK_RIGHT);
    // Calls run before the keys of the frame before are tested.
    script.at(at + 1).call([&] { alphaBefore = menu().alpha; });
    script.at(at + 2).call([&] { alphaAfter = menu().alpha; });
    script.at(at + 3).keyUp(pf::VK_RIGHT);
    script.at(at + 5).key(pf::VK_ESCAPE);
    ASSERT_EQ(runMenu(), "END");
    nextCase();
    const int n = cheats ? 1 : 0;
    EXPECT_EQ(findBall, n);
    EXPECT_EQ(penalty, n);
    EXPECT_EQ(find3, n);
    EXPECT_EQ(shootOut, n);
    EXPECT_EQ(cupWon, n);
    if (cheats) {
      EXPECT_LT(alphaAfter, alphaBefore) << "Space drops the alpha, which then eases back";
      // Right is held for three frames, and at least two steps of 1 from 33 must have come
      // through. The trace has to show the final value, such as "C : 35, 176".
      EXPECT_GE(menu().cx, 35);
      EXPECT_TRUE(sawTrace("C : " + std::to_string(menu().cx) + ", 176"));
    } else {
      // Without the file Space does nothing, and the alpha simply goes on rising with the fade-in.
      EXPECT_GT(alphaAfter, alphaBefore);
      EXPECT_EQ(menu().cx, 33);
      EXPECT_FALSE(sawTrace("C : "));
    }
  }
}

}  // namespace

// The profiles screen runs headless with the real text entry and pop-up: a new profile's file is
// written at once but it joins the list only with OK, a name taken up to letter case is refused,
// a renamed profile keeps its folder and progress over a restart, deleting and choosing load the
// right profile, the list scrolls, and the first player is asked for over the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileManagerTestSupport.h"
#include "gui/TButton.h"
#include "gui/TGui.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TEnterText.h"
#include "screens/TPopUp.h"

namespace {

using namespace profile_test;

// Frames after which a 20-frame fade-in is surely over.
constexpr int kIn = 24;
// Frames a name typed into the text entry takes: its fade-in, a character a frame, its fade-out.
constexpr int kTyped = 70;

// Fixture that queues clicks, keys and callbacks at absolute frame numbers before the screen runs.
// runScreen() then plays them, and the assertions look at what is left or at what a callback
// captured on the way. An input queued too early would meet a fade, hence the kIn and kTyped
// offsets in the tests.
class ProfilesScreen : public ProfileManagerTest {
 protected:
  void SetUp() override {
    ProfileManagerTest::SetUp();
    // Full-screen veils tell these tests nothing and cost time under the sanitizers.
    const std::string scratch = dataFolder() + "/stand-in.png";
    // Both veils are replaced before the three setups, so whatever those load is already the 8 by
    // 8 picture.
    ASSERT_TRUE(pf::savePng(*pf::createImage(8, 8), scratch));
    for (const char* file : {"gfx/gui/enterText/dim.png", "gfx/gui/popUp/dim.png"})
      ASSERT_TRUE(pf::writeBytes(contentFolder() + "/" + file, pf::readBytes(scratch)));
    manager().setup();
    enterTextScreen = std::make_shared<TEnterText>();
    enterTextScreen->setup();
    popUpScreen = std::make_shared<TPopUp>();
    popUpScreen->setup();
    // The streamed front() is evaluated only when the assertion fails, that is when there is a box
    // to show.
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }
  // The screens go before the base fixture is torn down, the reverse of SetUp, so neither outlives
  // its test.
  void TearDown() override {
    enterTextScreen = nullptr;
    popUpScreen = nullptr;
    ProfileManagerTest::TearDown();
  }

  // Null when the item is not a TButton, which press() turns into a failure naming the id.
  TButtonPtr button(const std::string& id) { return std::dynamic_pointer_cast<TButton>(manager().Gui->getItem(id)); }
  // The centre is read while the script is written, not when the frame comes, so the button must
  // not move in between. A failed ASSERT leaves only this helper; the test itself goes on without
  // the click.
  void press(int frame, const std::string& id) {
    auto b = button(id);
    ASSERT_TRUE(b) << id;
    script.at(frame).click(centreX(b), centreY(b));
  }
  // The button opens the text entry, which then gets the text and Enter.
  void pressAndType(int frame, const std::string& id, const std::string& text) {
    press(frame, id);
    // Text and Enter are queued on the frame of the click. The entry takes them one by one, so the
    // next input has to wait kTyped frames.
    script.at(frame).type(text).key(pf::VK_RETURN);
  }
  // Rows count from 0 at the top of the visible part, not from the start of the list. The click
  // lands 10 pixels below the row's top edge.
  void clickRow(int frame, int row) {
    script.at(frame).click(400, static_cast<float>(TProfileManager::kRowY + TProfileManager::kRowStep * row + 10));
  }
  // Callers wrap this in ASSERT_TRUE: an empty optional fails the test, while any string, even an
  // empty one, passes.
  std::optional<std::string> runScreen() {
    return run([this] { return manager().mainLoop(); });
  }
  // Keeps the list's order, so comparing the result checks the order as well as the names.
  static std::vector<std::string> names(const std::vector<TProfileDataPtr>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e->name);
    return out;
  }
  using Names = std::vector<std::string>;
};

// Two rounds with the same name: the first ends with CANCEL, the second with OK. The number beside
// each name in listOf is the CRetry stored in that player's file.
TEST_F(ProfilesScreen, ANewProfileIsSavedAtOnceButJoinsTheListOnlyWithOk) {
  listOf({{"Ann", 2}});
  // Kept as a pointer so that the check after OK proves the same object is still playing, not a
  // copy loaded again.
  const TProfilePtr ann = manager().profile;
  int s = frameNow();
  pressAndType(s + kIn, "NEW", "Bob");
  Names working;
  // _profilesList is the copy the open screen works on, and profiles is the list that OK replaces.
  // The callback is queued before the click on CANCEL, while the copy still holds Bob.
  script.at(s + kIn + kTyped).call([&] { working = names(manager()._profilesList); });
  press(s + kIn + kTyped, "CANCEL");
  ASSERT_TRUE(runScreen());
  EXPECT_EQ(working, (Names{"Ann", "Bob"}));
  EXPECT_EQ(names(manager().profiles), Names{"Ann"}) << "CANCEL keeps the list";
  const std::string bobFile = profilesFolder + getProfileID("Bob") + "/profile.dat";
  EXPECT_EQ(pf::fileType(bobFile), 1) << "the new profile's file stays after CANCEL";
  // The entry is built from name and ID alone, because after CANCEL no list holds one for Bob.
  EXPECT_EQ(loadProfile(createProfileData("Bob", getProfileID("Bob")))->CRetry, 1) << "a fresh profile";

  // Frame numbers run on from the first round, so the base is taken anew. Bob is accepted although
  // his file exists: a name counts as taken by the list, not by the disk.
  s = frameNow();
  pressAndType(s + kIn, "NEW", "Bob");
  press(s + kIn + kTyped, "OK");
  ASSERT_TRUE(runScreen());
  EXPECT_EQ(names(manager().profiles), (Names{"Ann", "Bob"}));
  EXPECT_EQ(currentProfile(), ann) << "OK with the current player picked keeps playing it";
  EXPECT_NE(listText().find("\"Bob\", \"66-79-66-\""), std::string::npos) << listText();
}

// "aNN" and "Ann" share the ID 65-78-78-, since IDs use capitals. Accepting the name would put a
// fresh profile over Ann's file, which is why its bytes are compared before and after.
TEST_F(ProfilesScreen, ANameTakenUpToLetterCaseIsRefusedAndNothingIsTouched) {
  listOf({{"Ann", 4}});
  const std::string annFile = manager().profiles.front()->url;
  const std::string before = pf::readBytes(annFile);
  const int s = frameNow();
  pressAndType(s + kIn, "NEW", "aNN");
  std::string shown;
  // Read while the message is still up; Enter closes it two frames later, and the list and OK
  // follow eight frames after that.
  script.at(s + kIn + kTyped).call([&] { shown = popUpScreen->txt; });
  script.at(s + kIn + kTyped + 2).key(pf::VK_RETURN);  // closes the message
  Names working;
  script.at(s + kIn + kTyped + 10).call([&] { working = names(manager()._profilesList); });
  press(s + kIn + kTyped + 10, "OK");
  ASSERT_TRUE(runScreen());
  EXPECT_EQ(shown, popupTextTaken);
  EXPECT_EQ(popupTextTaken, "That name is already taken. Please choose another one.");
  EXPECT_EQ(working, Names{"Ann"});
  EXPECT_EQ(pf::readBytes(annFile), before) << "the other player's file is untouched";
  EXPECT_EQ(names(manager().profiles), Names{"Ann"});
}

// Three backspaces remove the offered "Ann" before "Zoe" is typed. The folder stays 65-78-78-, the
// codes of A, N and N, so from here on name and folder no longer match.
TEST_F(ProfilesScreen, ARenamedProfileKeepsItsFolderAndProgressOverARestart) {
  listOf({{"Ann", 4}, {"Bob", 1}});
  const std::string annFolder = folderOf(*manager().profiles.front());
  int s = frameNow();
  // The current player is picked when the screen opens; its name is offered for editing.
  pressAndType(s + kIn, "RENAME", "\b\b\bZoe");
  press(s + kIn + kTyped, "OK");
  ASSERT_TRUE(runScreen());
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Zoe");
  EXPECT_EQ(names(manager().profiles), (Names{"Zoe", "Bob"}));
  EXPECT_EQ(folderOf(*manager().profiles.front()), annFolder);
  const std::string text = listText();
  // The list stores the new name beside the old folder ID, and ActProfile refers to the player by
  // that ID, so a rename leaves it valid.
  EXPECT_NE(text.find("ActProfile = \"65-78-78-\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"Zoe\", \"65-78-78-\""), std::string::npos) << text;

  // The next start finds the same profile under its new name.
  profileManager = std::make_shared<TProfileManager>();
  // A new manager stands for a restart. It needs setup() as well as loadProfiles(), because its
  // screen is run again below.
  manager().setup();
  manager().loadProfiles();
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Zoe");
  EXPECT_EQ(currentProfile()->CRetry, 4);
  EXPECT_EQ(folderOf(*currentProfile()), annFolder);

  // The old name is free again, and gets a folder of its own.
  const std::string zoeBytes = pf::readBytes(currentProfile()->url);
  s = frameNow();
  pressAndType(s + kIn, "NEW", "Ann");
  press(s + kIn + kTyped, "OK");
  ASSERT_TRUE(runScreen());
  ASSERT_EQ(names(manager().profiles), (Names{"Zoe", "Bob", "Ann"}));
  EXPECT_NE(folderOf(*manager().profiles[2]), annFolder);
  EXPECT_TRUE(isProfileID(manager().profiles[2]->getMyID())) << manager().profiles[2]->getMyID();
  EXPECT_EQ(pf::readBytes(currentProfile()->url), zoeBytes);
}

// "bob" differs from "Bob" only in case, so renaming follows the same rule as creating. The pop-up
// keeps its text after closing, so it can be read once the run is over.
TEST_F(ProfilesScreen, RenamingToAnotherPlayersNameIsRefused) {
  listOf({{"Ann", 4}, {"Bob", 1}});
  const int s = frameNow();
  pressAndType(s + kIn, "RENAME", "\b\b\bbob");
  script.at(s + kIn + kTyped + 2).key(pf::VK_RETURN);
  press(s + kIn + kTyped + 10, "OK");
  ASSERT_TRUE(runScreen());
  EXPECT_EQ(names(manager().profiles), (Names{"Ann", "Bob"}));
  EXPECT_EQ(popUpScreen->txt, popupTextTaken);
}

TEST_F(ProfilesScreen, DeletingTheCurrentPlayerAndOkPlaysTheFirstOneLeft) {
  listOf({{"Ann", 4}, {"Bob", 7}, {"Cleo", 2}});
  const std::string annFolder = folderOf(*manager().profiles.front());
  const int s = frameNow();
  int renameShown = -1, deleteShown = -1, deleteAfter = -1;
  // Queued ahead of the click on DELETE, so it sees both buttons while the current player is still
  // picked.
  script.at(s + kIn).call([&] {
    renameShown = button("RENAME")->_v;
    deleteShown = button("DELETE")->_v;
  });
  press(s + kIn, "DELETE");
  script.at(s + kIn + 5).key(pf::VK_RETURN);  // yes
  script.at(s + kIn + 10).call([&] { deleteAfter = button("DELETE")->_v; });
  press(s + kIn + 10, "OK");
  ASSERT_TRUE(runScreen());
  EXPECT_EQ(renameShown, 1);
  EXPECT_EQ(deleteShown, 1);
  EXPECT_EQ(deleteAfter, 0) << "nothing is picked after a delete";
  EXPECT_EQ(names(manager().profiles), (Names{"Bob", "Cleo"}));
  // The deleted player was the current one, so OK moves on to the first entry left. CRetry 7 is
  // Bob's number, not Ann's 4.
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Bob");
  EXPECT_EQ(currentProfile()->CRetry, 7) << "loaded from its file";
  EXPECT_EQ(pf::fileType(annFolder + "/profile.dat"), 1) << "no file is deleted";
}

// Escape answers no to the first question, so both rows are still there when row 1, Bob, is picked
// and deleted.
TEST_F(ProfilesScreen, TheLastProfileCannotBeDeletedAndNoAnswersNo) {
  listOf({{"Ann", 4}, {"Bob", 7}});
  const int s = frameNow();
  press(s + kIn, "DELETE");
  script.at(s + kIn + 5).key(pf::VK_ESCAPE);  // no
  clickRow(s + kIn + 10, 1);
  press(s + kIn + 12, "DELETE");
  script.at(s + kIn + 17).key(pf::VK_RETURN);  // yes: Bob goes
  // Nothing is picked after a delete, and that alone hides DELETE. Picking Ann first makes sure it
  // is hidden because she is the last entry.
  clickRow(s + kIn + 22, 0);
  int deleteShown = -1;
  script.at(s + kIn + 24).call([&] { deleteShown = button("DELETE")->_v; });
  script.at(s + kIn + 24).key(pf::VK_ESCAPE);
  ASSERT_TRUE(runScreen());
  EXPECT_EQ(deleteShown, 0) << "one entry is left";
  EXPECT_EQ(names(manager().profiles), (Names{"Ann", "Bob"})) << "Escape is CANCEL";
}

TEST_F(ProfilesScreen, ButtonsAreDeadOnceTheScreenIsLeaving) {
  // A button pressed during the fade-out after OK or CANCEL: the committed list keeps its names,
  // and no profile folder is made that the list would never hold.
  for (const char* leave : {"OK", "CANCEL"}) {
    for (const char* late : {"RENAME", "NEW", "DELETE"}) {
      SCOPED_TRACE(std::string(leave) + " then " + late);
      profileManager = std::make_shared<TProfileManager>();
      manager().setup();
      listOf({{"Ann", 4}, {"Bob", 1}});
      const int s = frameNow();
      press(s + kIn, leave);
      pressAndType(s + kIn + 5, late, "Eve");
      script.at(s + kIn + 10).key(pf::VK_RETURN);  // would answer the delete question
      ASSERT_TRUE(runScreen());
      EXPECT_EQ(names(manager().profiles), (Names{"Ann", "Bob"}));
      EXPECT_EQ(currentProfile()->name, "Ann");
      EXPECT_EQ(pf::fileType(profilesFolder + getProfileID("Eve")), 0);
      EXPECT_EQ(pf::fileType(profilesFolder + getProfileID("AnnEve")), 0);
    }
  }
}

// A click on a row only marks the entry in clicked; OK then loads that player's file and writes
// its ID as ActProfile.
TEST_F(ProfilesScreen, ChoosingAnotherPlayerLoadsItsProfile) {
  listOf({{"Ann", 4}, {"Bob", 7}});
  const int s = frameNow();
  clickRow(s + kIn, 1);
  TProfileDataPtr clicked;
  script.at(s + kIn + 3).call([&] { clicked = manager().clicked; });
  press(s + kIn + 3, "OK");
  ASSERT_TRUE(runScreen());
  ASSERT_TRUE(clicked);
  EXPECT_EQ(clicked->name, "Bob");
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Bob");
  EXPECT_EQ(currentProfile()->CRetry, 7);
  EXPECT_NE(listText().find("ActProfile = \"66-79-66-\""), std::string::npos);
}

TEST_F(ProfilesScreen, MoreThanTenProfilesScrollOneRowAtATime) {
  listOf({{"P01", 1}, {"P02", 1}, {"P03", 1}, {"P04", 1}, {"P05", 1}, {"P06", 1}, {"P07", 1}, {"P08", 1},
          {"P09", 1}, {"P10", 1}, {"P11", 1}, {"P12", 1}});
  const int s = frameNow();
  std::vector<int> starts;
  // With 12 entries and ten rows, startN can reach 12 - 10 = 2. Four clicks try to go past that,
  // and the four on DOWN try to go below 0.
  for (int i = 0; i < 4; ++i) press(s + kIn + 2 * i, "UP");
  script.at(s + kIn + 9).call([&] { starts.push_back(manager().startN); });
  TProfileDataPtr hoveredRow0;
  script.at(s + kIn + 9).move(400, static_cast<float>(TProfileManager::kRowY + 10));
  // Captured on the frame of the first DOWN click but queued before it, so the list is still
  // scrolled by 2 and the top row shows the third entry, P03.
  script.at(s + kIn + 12).call([&] { hoveredRow0 = manager().over; });
  for (int i = 0; i < 4; ++i) press(s + kIn + 12 + 2 * i, "DOWN");
  script.at(s + kIn + 21).call([&] { starts.push_back(manager().startN); });
  script.at(s + kIn + 21).key(pf::VK_ESCAPE);
  ASSERT_TRUE(runScreen());
  EXPECT_EQ(starts, (std::vector<int>{2, 0})) << "up to the last entry in the tenth row, down to the first";
  ASSERT_TRUE(hoveredRow0);
  EXPECT_EQ(hoveredRow0->name, "P03");
}

// Each createNewProfile() call asks once and returns, leaving no current player after Escape or a
// refused name.
TEST_F(ProfilesScreen, TheFirstPlayerIsAskedForUntilANameThatIsFreeIsGiven) {
  listOf({{"Ann", 4}});
  // The list is kept and only the current player is cleared, so "ANN" still collides with Ann.
  manager().profile = nullptr;
  int s = frameNow();
  // Escape leaves the question: nothing happens, the menu asks again.
  script.at(s + kIn).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([this] { manager().createNewProfile(); }));
  EXPECT_FALSE(currentProfile());
  s = frameNow();
  // No button has to be pressed first: createNewProfile() opens the entry itself, so typing is
  // queued from the first frame.
  script.at(s).type("ANN").key(pf::VK_RETURN);
  script.at(s + kTyped).key(pf::VK_RETURN);  // the message about the name taken
  ASSERT_TRUE(run([this] { manager().createNewProfile(); }));
  EXPECT_FALSE(currentProfile());
  EXPECT_EQ(popUpScreen->txt, popupTextTaken);
  s = frameNow();
  script.at(s).type("Dan").key(pf::VK_RETURN);
  ASSERT_TRUE(run([this] { manager().createNewProfile(); }));
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Dan");
  EXPECT_EQ(names(manager().profiles), (Names{"Ann", "Dan"}));
  EXPECT_NE(listText().find("ActProfile = \"68-65-78-\""), std::string::npos);
  EXPECT_EQ(pf::fileType(currentProfile()->url), 1);

  // The next start finds the new player playing, with what was played since.
  currentProfile()->CUndo = 3;
  manager().save();
  profileManager = std::make_shared<TProfileManager>();
  // No setup() this time: only the data is read and no screen is run.
  manager().loadProfiles();
  EXPECT_EQ(names(manager().profiles), (Names{"Ann", "Dan"}));
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Dan");
  EXPECT_EQ(currentProfile()->CUndo, 3);
}

}  // namespace

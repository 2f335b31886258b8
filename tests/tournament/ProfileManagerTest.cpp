// The profile list: profile IDs, "profiles.dat" written and read back, a missing list, a list
// with folders that are no profile IDs or a current profile it does not hold, and the end of
// the program before the list was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProfileManagerTestSupport.h"
#include "datafile/TDaxFile.h"

namespace {

using namespace profile_test;

// The numbers are Unicode code points, not bytes: the micro sign is two bytes in UTF-8 but gives
// the single number 924. A letter without a capital keeps its own code, and a space counts as 32.
TEST(ProfileID, IsTheCodesOfTheUpperCasedNameEachFollowedByADash) {
  struct Case {
    const char* name;
    const char* id;
  };
  const Case cases[] = {
      {"Ab", "65-66-"},
      {"ab", "65-66-"},
      {"\xC2\xB5", "924-"},    // micro sign: its capital is the Greek Mu
      {"\xC3\x9F", "223-"},    // sharp s has no capital of its own
      {"\xC3\xBF", "376-"},    // y with diaeresis
      {"\xC3\xA9t\xC3\xA9", "201-84-201-"},
      {"A b", "65-32-66-"},
      {"", ""},
  };
  // The explicit std::string picks the overload that takes a name; the one below takes an entry
  // and gives an empty ID for null.
  for (const Case& c : cases) EXPECT_EQ(getProfileID(std::string(c.name)), c.id) << c.name;
  EXPECT_EQ(getProfileID(TProfileDataPtr()), "");
}

// An ID is one or more groups of digits, each closed by a dash. It becomes a folder name, so path
// parts, spaces and line ends must be refused, as must an empty group like the one in "65--66-".
TEST(ProfileID, OnlyDigitsAndDashesNameAProfileFolder) {
  for (const char* good : {"65-", "65-66-", "924-0-"}) EXPECT_TRUE(isProfileID(good)) << good;
  for (const char* bad : {"", "-", "65", "65-66", "-65-", "65--66-", "6a-", "../65-", "65-/", "65-66-\n", " 65-"})
    EXPECT_FALSE(isProfileID(bad)) << bad;
}

// Once url is set, the ID is the name of the folder holding the file, and the name no longer
// matters. Otherwise a rename would point the entry at another folder.
TEST(ProfileID, AnEntryKeepsTheIDOfItsFolderWhenItsNameChanges) {
  TProfileData entry;
  entry.name = "Ann";
  EXPECT_EQ(entry.getMyID(), "65-78-78-") << "before it has a folder: from the name";
  entry.url = "/x/Profiles/65-78-78-/profile.dat";
  entry.name = "Bob";
  EXPECT_EQ(entry.getMyID(), "65-78-78-");
}

// fileType() gives 0 for nothing there, 1 for a file and 2 for a folder. Loading creates the
// missing list with a count of 0 and "NULL" as the current profile, and still sets loaded.
TEST_F(ProfileManagerTest, AMissingListIsWrittenEmptyAndNobodyIsPlaying) {
  ASSERT_EQ(pf::fileType(profilesFile), 0);
  manager().loadProfiles();
  EXPECT_EQ(manager().loaded, 1);
  EXPECT_FALSE(manager().profile);
  EXPECT_FALSE(currentProfile());
  EXPECT_TRUE(manager().profiles.empty());
  auto file = loadDaxFile(profilesFile);
  EXPECT_EQ(file->getString("Profiles::ActProfile", 0), "NULL");
  EXPECT_EQ(file->getFloat("Profiles::i", 0, 0), 0);
}

TEST_F(ProfileManagerTest, TheListAndTheCurrentProfileComeBackAsTheyWereSaved) {
  listOf({{"Ann", 2}, {"Bob", 5}, {"Chloe", 3}});
  // Bob is made current by hand, from the middle of the list, so coming back with the first entry
  // would not pass.
  manager().profile = loadProfile(manager().profiles[1]);
  manager().profile->CUndo = 4;  // played since it was loaded
  manager().save();
  const std::string text = listText();
  EXPECT_NE(text.find("ActProfile = \"66-79-66-\""), std::string::npos) << text;
  EXPECT_NE(text.find("Profile3 = \"Chloe\", \"67-72-76-79-69-\""), std::string::npos) << text;

  profileManager = std::make_shared<TProfileManager>();
  manager().loadProfiles();
  ASSERT_EQ(manager().profiles.size(), 3u);
  EXPECT_EQ(manager().profiles[0]->name, "Ann");
  EXPECT_EQ(manager().profiles[2]->name, "Chloe");
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Bob");
  EXPECT_EQ(currentProfile()->CRetry, 5);
  EXPECT_EQ(currentProfile()->CUndo, 4);
  // The lookup returns the very entry the list holds, not a copy, and null for an ID no entry has.
  EXPECT_EQ(manager().getProfileData("66-79-66-"), manager().profiles[1]);
  EXPECT_FALSE(manager().getProfileData("1-"));
}

TEST_F(ProfileManagerTest, EntriesWhoseFolderIsNoProfileIDAreLeftOut) {
  // Written by hand or by another program: folders that lead outside the Profiles folder, into it,
  // or are not numbers at all, and a current profile among them.
  ASSERT_TRUE(pf::writeTextFile(profilesFile,
                                "Profiles {\n\ti = 5\n\tActProfile = \"../../evil-\"\n"
                                "\tProfile1 = \"Evil\", \"../../evil-\"\n"
                                "\tProfile2 = \"Ann\", \"65-78-78-\"\n"
                                "\tProfile3 = \"Empty\", \"\"\n"
                                "\tProfile4 = \"Letters\", \"6a-\"\n"
                                "\tProfile5 = \"Bob\", \"66-79-66-\"\n}\n"));
  // Only Bob has a file. Ann is listed without one and must still be kept, since an entry is
  // judged by its ID alone.
  saved("Bob", 6);
  manager().loadProfiles();
  ASSERT_EQ(manager().profiles.size(), 2u);
  EXPECT_EQ(manager().profiles[0]->name, "Ann");
  EXPECT_EQ(manager().profiles[1]->name, "Bob");
  // Each entry left out is traced with its name.
  for (const char* name : {"Evil", "Empty", "Letters"}) EXPECT_TRUE(sawTrace(std::string("('") + name + "')"));
  EXPECT_EQ(pf::fileType(dataFolder() + "/evil-"), 0) << "no folder is made outside the Profiles folder";
  EXPECT_EQ(pf::fileType(myDocsFolder + "/evil-"), 0);
  // The current profile named no listed entry: the first one is played, so saving has a place.
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Ann");
  // Saving writes only the entries that were kept, so the refused ones disappear from the file for
  // good.
  manager().save();
  EXPECT_NE(listText().find("ActProfile = \"65-78-78-\""), std::string::npos);
  EXPECT_EQ(listText().find("evil"), std::string::npos);
}

// Each case damages the list in one way while all three profile files stay intact. Players the
// list has lost are taken back from their folders, and ActProfile counts if it can still be read;
// if not, the first entry plays.
TEST_F(ProfileManagerTest, ADamagedListLosesNobodyAndIsWrittenWholeAgain) {
  const std::string head = "Profiles {\n\ti = 3\n\tActProfile = \"66-79-66-\"\n";
  const std::string ann = "\tProfile1 = \"Ann\", \"65-78-78-\"\n";
  const std::string bob = "\tProfile2 = \"Bob\", \"66-79-66-\"\n";
  const std::string chloe = "\tProfile3 = \"Chloe\", \"67-72-76-79-69-\"\n";
  const std::string whole = head + ann + bob + chloe + "}\n";
  struct Case {
    const char* what;
    std::string text;
    const char* playing;  // the current profile after loading
  };
  // The first cut keeps 12 characters of Bob's line, up to the blank after "=", so ActProfile
  // survives and Bob plays. The second keeps 14, ending after "i ", so ActProfile is lost and Ann
  // plays. The PNG text is given its length because it contains zero bytes. In the last case the
  // first entry for a folder wins, so "Bobby" never shows up.
  const Case cases[] = {
      {"cut off in an entry", whole.substr(0, head.size() + ann.size() + 12), "Bob"},
      {"cut off before the count", whole.substr(0, 14), "Ann"},
      {"empty", "", "Ann"},
      {"not a data file", std::string("\x89PNG\r\n\x1a\n\0\0{{{\"", 12), "Ann"},
      {"without its count", "Profiles {\n\tActProfile = \"66-79-66-\"\n" + ann + bob + chloe + "}\n", "Bob"},
      {"a count too small", "Profiles {\n\ti = 1\n\tActProfile = \"66-79-66-\"\n" + ann + bob + chloe + "}\n",
       "Bob"},
      {"a count too large", "Profiles {\n\ti = 7\n\tActProfile = \"66-79-66-\"\n" + ann + bob + "}\n", "Bob"},
      {"an entry twice", "Profiles {\n\ti = 4\n\tActProfile = \"66-79-66-\"\n" + ann + bob + chloe +
                             "\tProfile4 = \"Bobby\", \"66-79-66-\"\n}\n",
       "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a new folder, because the save at the end of the one before has
    // rewritten the profiles.
    pf::deleteDirTree(profilesFolder);
    pf::createDir(profilesFolder, true);
    saved("Ann", 2);
    saved("Bob", 5);
    saved("Chloe", 3);
    ASSERT_TRUE(pf::writeBytes(profilesFile, c.text));
    profileManager = std::make_shared<TProfileManager>();
    manager().loadProfiles();
    std::vector<std::string> names;
    for (const auto& e : manager().profiles) names.push_back(e->name);
    // Sorted because a player taken back may stand elsewhere in the list than before; only who is
    // there counts.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Chloe"}));
    ASSERT_TRUE(currentProfile());
    EXPECT_EQ(currentProfile()->name, c.playing);
    // 5 and 2 are the numbers saved above for Bob and Ann, so a blank profile under the right name
    // would fail.
    EXPECT_EQ(currentProfile()->CRetry, std::string(c.playing) == "Bob" ? 5 : 2) << "its progress is there";

    // Saved again, the list is whole: the next start reads it as it is.
    manager().save();
    profileManager = std::make_shared<TProfileManager>();
    // The first load may have traced "taken back"; without clearing, that would be mistaken for
    // the second load's trace.
    clearSeen();
    manager().loadProfiles();
    EXPECT_EQ(manager().profiles.size(), 3u);
    EXPECT_FALSE(sawTrace("taken back"));
    ASSERT_TRUE(currentProfile());
    EXPECT_EQ(currentProfile()->name, c.playing);
  }
}

// Taking back from folders is for damaged lists only. Here the count of 1 matches the one entry,
// so Bob's folder is ignored; doing otherwise would bring every deleted player back at the next
// start.
TEST_F(ProfileManagerTest, AWholeListKeepsADeletedProfileOutAndAProfileWithoutItsNameIsNamedByItsFolder) {
  saved("Ann", 2);
  saved("Bob", 5);
  ASSERT_TRUE(pf::writeTextFile(profilesFile,
                                "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n"
                                "\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n"));
  manager().loadProfiles();
  ASSERT_EQ(manager().profiles.size(), 1u) << "Bob was deleted from the list; his files stay, he does not";

  // A damaged list, and a folder whose file has lost its name.
  ASSERT_TRUE(pf::createDir(profilesFolder + "68-65-78-"));
  ASSERT_TRUE(pf::writeTextFile(profilesFolder + "68-65-78-/profile.dat", "Profile {\n\tretry = 1\n}\n"));
  // The count says 1 but no entry follows and the brace is missing, so the list is damaged and all
  // three folders are taken back, Bob's included.
  ASSERT_TRUE(pf::writeBytes(profilesFile, "Profiles {\n\ti = 1\n"));
  profileManager = std::make_shared<TProfileManager>();
  manager().loadProfiles();
  std::vector<std::string> names;
  for (const auto& e : manager().profiles) names.push_back(e->name);
  // Ann and Bob get their names from their files. For the third, 68, 65 and 78 are turned back
  // into D, A and N; the result is in capitals because the ID holds no others.
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "DAN"}));
}

// The list names Ann, but she has neither folder nor file. Loading makes the folder, and save()
// then writes the file into it.
TEST_F(ProfileManagerTest, ANamedProfileWithoutAFileStartsCleanAndKeepsItsName) {
  ASSERT_TRUE(pf::writeTextFile(profilesFile,
                                "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n"
                                "\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n"));
  manager().loadProfiles();
  ASSERT_TRUE(currentProfile());
  EXPECT_EQ(currentProfile()->name, "Ann");
  EXPECT_EQ(pf::fileType(profilesFolder + "65-78-78-"), 2) << "its folder is made";
  manager().save();
  EXPECT_EQ(pf::fileType(profilesFolder + "65-78-78-/profile.dat"), 1);
}

// save() must do nothing until loadProfiles() has run. Otherwise a failed start would replace the
// stored players with the manager's empty list.
TEST_F(ProfileManagerTest, TheEndHookBeforeTheListWasReadLeavesItByteForByte) {
  const std::string stored =
      "Profiles {\r\n\ti = 1\r\n\tActProfile = \"65-78-78-\"\r\n\tProfile1 = \"Ann\", \"65-78-78-\"\r\n}\r\n";
  ASSERT_TRUE(pf::writeBytes(profilesFile, stored));
  // Start-up failed before the last loading step: the manager holds an empty list.
  manager().save();
  EXPECT_EQ(pf::readBytes(profilesFile), stored);
  EXPECT_EQ(pf::fileType(profilesFolder + "65-78-78-"), 0) << "nor is any profile written";
  // Once read, the list is written again.
  manager().loadProfiles();
  manager().save();
  // The counterpart of the check above: differing bytes show that save() now does write, and Ann's
  // entry shows that it wrote the list it had read.
  EXPECT_NE(pf::readBytes(profilesFile), stored);
  EXPECT_NE(listText().find("\"Ann\""), std::string::npos);
}

}  // namespace

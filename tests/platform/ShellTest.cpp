#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/App.h"
#include "platform/Shell.h"
#include "support/EnvVar.h"
#include "support/HeadlessTest.h"

namespace {

std::string passwdHome() { return getpwuid(getuid())->pw_dir; }

TEST(AppDataFolder, FollowsXdgDataHomeThenHomeThenTheAccountsHome) {
  // `account` stands in for the password database's home; nullptr: the real database.
  struct Case {
    const char* xdg;
    const char* home;
    const char* account;
    std::string expected;
  };
  const Case cases[] = {
      {"/data/home", "/home/ann", "/home/bob", "/data/home"},
      {"/data/home/", "/home/ann", "/home/bob", "/data/home"},
      {"relative/data", "/home/ann", "/home/bob", "/home/ann/.local/share"},
      {"", "/home/ann", "/home/bob", "/home/ann/.local/share"},
      {nullptr, "/home/ann", "/home/bob", "/home/ann/.local/share"},
      {nullptr, "/home/ann/", "/home/bob", "/home/ann/.local/share"},
      {nullptr, nullptr, "/home/bob/", "/home/bob/.local/share"},
      {nullptr, "relative", "/home/bob", "/home/bob/.local/share"},
      {nullptr, "relative", "relative", ""},
      {nullptr, nullptr, "", ""},
      {nullptr, nullptr, nullptr, passwdHome() + "/.local/share"},
  };
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    if (c.account) pf::setAccountHomeLookup([account = std::string(c.account)] { return account; });
    else pf::setAccountHomeLookup(nullptr);
    EXPECT_EQ(pf::appDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)")
                                               << ", " << (c.account ? c.account : "(database)");
  }
  pf::setAccountHomeLookup(nullptr);
}

using ShellTest = HeadlessTest;

TEST_F(ShellTest, MakePrivateClosesTheFolderToOthersAndSaysSo) {
  TempDir dir;
  std::string folder = dir.file("Pitchdeal");
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  // The process's umask takes bits away from the mode given to mkdir, so chmod is needed to make
  // the folder fully open at the start.
  chmod(folder.c_str(), 0777);
  EXPECT_TRUE(pf::makePrivate(folder));
  struct stat st;
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  // st_mode also holds the file type; the mask leaves just the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(sawTrace("private"));
  EXPECT_TRUE(sawTrace(folder));

  EXPECT_FALSE(pf::makePrivate(dir.file("missing")));
  std::string file = dir.write("file.txt", "");
  chmod(file.c_str(), 0644);
  EXPECT_FALSE(pf::makePrivate(file));
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u) << "only folders are touched";
}

TEST_F(ShellTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"http://example.org/games", true},
      {"https://example.org/?a=1&b=2", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"/usr/bin/xterm", false},
      {" http://example.org", false},
      {"httpx://example.org", false},
      {"http:/example.org", false},
      {"", false},
  };
  // Collects the accepted addresses in order; the record must hold them exactly as given, so the
  // upper-case one stays upper-case.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(pf::openUrl(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
    else EXPECT_TRUE(sawTrace(std::string("Not opened")));
  }
  EXPECT_EQ(pf::headless::openedUrls(), expected);
  EXPECT_TRUE(sawTrace("file:///etc/passwd"));
}

TEST_F(ShellTest, AHeadlessMessageBoxIsPrintedRecordedAndPassedToTheSink) {
  pf::setAppTitle("Pitchdeal");
  std::vector<std::string> sunk;
  // Capturing must begin before the box is raised, as its text goes to stderr at once. The printed
  // form holds the title and the message, while the recorded one below is the message alone.
  testing::internal::CaptureStderr();
  pf::messageBox("Couldn't load image file: gfx/x.png");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Pitchdeal"), std::string::npos) << err;
  EXPECT_NE(err.find("Couldn't load image file: gfx/x.png"), std::string::npos) << err;
  EXPECT_EQ(pf::headless::messageBoxes(), (std::vector<std::string>{"Couldn't load image file: gfx/x.png"}));
  EXPECT_TRUE(sawMessageBox("gfx/x.png"));
  pf::headless::clearMessageBoxes();
  EXPECT_TRUE(pf::headless::messageBoxes().empty());
}

}  // namespace

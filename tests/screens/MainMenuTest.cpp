// The main menu runs headless: its stripes and buttons come in as they should on the first and on
// later visits, hovering moves a stripe, and each button leads where it should.
#include <gtest/gtest.h>

#include <vector>

#include "MenuTestSupport.h"
#include "platform/Input.h"
#include "tournament/ProfileID.h"

namespace {

using namespace menu_test;

using MainMenu = MenuTest;

TEST_F(MainMenu, HoverTintsTheStripe) {
  playAs("Zidane");
  TMainMenu& menu = *mainMenuScreen;
  auto play = widget(menu.Gui, "PLAYQUEST");
  script.at(2).move(centreX(play), centreY(play));
  float over = -1, target = -1;
  script.at(300).call([&] { over = menu.overA[0]; target = menu.dPerP[0]; });
  script.at(301).key(pf::VK_ESCAPE);
  auto result = run([&] { return menu.mainLoop(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "END");
  EXPECT_EQ(over, 1.0f);
  EXPECT_EQ(target, 1.0f);
}

}  // namespace

// The tables screen: the group table and matches as they stand ("-:-" for a match not played),
// the red marks of the player, the tab hit areas, the knockout bracket at its positions, the
// developer key that needs the cheats file and the two ways out, at once.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TournamentScreenTestSupport.h"
#include "datafile/TTxtFile.h"
#include "gui/TGui.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TTabele.h"
#include "tournament/TPoziom.h"

namespace {

using tournament_screens::TournamentScreenTest;

class TablesScreen : public TournamentScreenTest {
 protected:
  void SetUp() override {
    TournamentScreenTest::SetUp();
    // A seed whose draw puts the player's team into group 2.
    buildCup(5);
    ASSERT_EQ(cup()->getProfileGroupI(), kPlayerGroup);
    tables.setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes()[0];
    clearSeen();
  }

  TWorldCupPtr cup() const { return profile->worldCup; }

  // Opens the screen, takes what its second frame draws, gives `input` to its fourth frame and
  // leaves with Esc in that frame.
  std::vector<DrawnItem> openAndLook(const std::function<void()>& input = nullptr) {
    std::vector<DrawnItem> frame;
    const int first = frameNow();
    script.at(first).call([this] { clearDrawn(); });
    script.at(first + 1).call([&] { frame = drawn; });
    if (input) script.at(first + 2).call(input);
    script.at(first + 3).key(pf::VK_ESCAPE);
    result = run([&] { return tables.mainLoop(); }, 60);
    EXPECT_TRUE(result);
    return frame;
  }

  // The item of that text at (x, y), drawn last in that frame (the text over its shadow).
  static std::optional<DrawnItem> at(const std::vector<DrawnItem>& items, const std::string& text, float x, float y) {
    std::optional<DrawnItem> found;
    for (const auto& item : items)
      if (!item.image && item.text == text && item.x == x && item.y == y) found = item;
    return found;
  }
  static bool isColour(const DrawnItem& item, int r, int g, int b) {
    return item.r == r && item.g == g && item.b == b;
  }

  static constexpr int kPlayerGroup = 1;
  TTabele tables;
  std::optional<std::string> result;
};

TEST_F(TablesScreen, ShippedTextsFillTheFieldsFromTheirLines) {
  const TTxtFilePtr file = loadTxtFile("txt/tabele.txt");
  ASSERT_EQ(file->lines(), 16);
  for (const auto& line : file->txt) EXPECT_EQ(line.find('\r'), std::string::npos);
  // The fields take their lines out of order: team 4, score 5, group 6.
  const std::vector<std::pair<const std::string*, int>> fields = {
      {&tables.txtData, 1},     {&tables.txtGodzina, 2},     {&tables.txtMiasto, 3},
      {&tables.txtGrupa, 6},    {&tables.txtWynik, 5},       {&tables.txtDruzyna, 4},
      {&tables.txtMecze, 7},    {&tables.txtWin, 8},         {&tables.txtRemis, 9},
      {&tables.txtLose, 10},    {&tables.txtBramki, 11},     {&tables.txtPunkty, 12},
      {&tables.txtMeczeGrupy, 13}, {&tables.txtFazaGrupowa, 14}, {&tables.txtFazaPucharowa, 15},
      {&tables.txtGroupBig, 16}};
  for (const auto& [field, line] : fields) EXPECT_EQ(*field, getTxtLine(file, line)) << "line " << line;
  EXPECT_TRUE(tables.gfx && tables.tab_picked && tables.tab_normal && tables.tab_back && tables.tab_wc);
  EXPECT_TRUE(tables.font && tables.font2 && tables.opisFont && tables.opisTabFont);
}

TEST_F(TablesScreen, MatchesNotPlayedShowDashesAndPlayedOnesTheirScoreEvenNil) {
  const TGrupaPtr group = cup()->grupaGracza;
  group->mecze[1]->roztrzygniety = 1;  // 0:0, played
  group->mecze[3]->wynik1 = 0;         // 0:0, not played yet
  group->mecze[4]->wynik1 = 2;
  group->mecze[4]->wynik2 = 1;
  group->mecze[4]->roztrzygniety = 1;
  const auto frame = openAndLook();
  const char* expected[6] = {"-:-", "0:0", "-:-", "-:-", "2:1", "-:-"};
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    const float y = static_cast<float>(360 + 34 * c);
    pf::setImageFont(tables.font2);
    const auto score = at(frame, expected[c], static_cast<float>(512 - halfTextWidth(expected[c])), y);
    ASSERT_TRUE(score);
    const TMeczPtr& m = group->mecze[static_cast<size_t>(c)];
    EXPECT_TRUE(at(frame, m->sideA->name, 480 - pf::textWidth(m->sideA->name), y));
    EXPECT_TRUE(at(frame, m->sideB->name, 540, y));
  }
  // Before the first match every team has all zeros, in draw order with the player first.
  for (int i = 0; i < 4; ++i) {
    const TTeamPtr& t = group->team[static_cast<size_t>(i)];
    const float y = static_cast<float>(165 + 33 * i);
    EXPECT_TRUE(at(frame, t->name, 200, y)) << i;
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(),
                            [&](const DrawnItem& d) { return d.y == y && (d.text == "0" || d.text == "0:0"); }),
              6);
  }
  EXPECT_EQ(group->team[0], profile->team);
}

TEST_F(TablesScreen, ThePlayerTheCurrentMatchAndThePlayersTabAreRed) {
  const TGrupaPtr group = cup()->grupaGracza;
  profile->mecz = group->mecze[2];  // the player's second match
  const auto frame = openAndLook();
  for (int i = 0; i < 4; ++i) {
    const TTeamPtr& t = group->team[static_cast<size_t>(i)];
    const auto row = at(frame, t->name, 200, static_cast<float>(165 + 33 * i));
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(row->alpha, 0.8f);
    EXPECT_TRUE(t == profile->team ? isColour(*row, 200, 0, 0) : isColour(*row, 0, 0, 0)) << t->name;
  }
  for (int c = 0; c < 6; ++c) {
    const TMeczPtr& m = group->mecze[static_cast<size_t>(c)];
    const auto name = at(frame, m->sideB->name, 540, static_cast<float>(360 + 34 * c));
    ASSERT_TRUE(name) << c;
    EXPECT_TRUE(c == 2 ? isColour(*name, 200, 0, 0) : isColour(*name, 0, 0, 0)) << c;
  }
  // Tab labels: the group shown black, the others grey, the player's group red.
  auto label = [&](const std::vector<DrawnItem>& items, int g) {
    const std::string text = tables.txtGroupBig + cup()->grupa[static_cast<size_t>(g)]->nazwa;
    pf::setImageFont(tables.font);
    return at(items, text, static_cast<float>(83 + 107 * g + 51 - halfTextWidth(text)), 71);
  };
  for (int g = 0; g < 8; ++g) {
    const auto l = label(frame, g);
    ASSERT_TRUE(l) << g;
    EXPECT_TRUE(g == kPlayerGroup ? isColour(*l, 200, 0, 0) : isColour(*l, 100, 100, 100)) << g;
  }
  // Another group shown: its label black, the player's still red.
  tables.prepare();
  clearDrawn();
  tables.grupa = cup()->grupa[5];
  tables.draw();
  const auto shownLabel = label(drawn, 5);
  const auto playersLabel = label(drawn, kPlayerGroup);
  ASSERT_TRUE(shownLabel && playersLabel);
  EXPECT_TRUE(isColour(*shownLabel, 0, 0, 0));
  EXPECT_TRUE(isColour(*playersLabel, 200, 0, 0));
}

TEST_F(TablesScreen, TabHitAreasStartLeftOfTheTabsAndDriftOnePixelPerTab) {
  // Hit area of tab i from x 79 + 108 i, tabs drawn from 83 + 107 i (all 102 wide); the shown
  // tab's area from y 47, 54 high; the others' from y 60, 48 high (pictures drawn from y 56).
  ASSERT_EQ(pf::imageWidth(tables.tab_picked), 102);
  ASSERT_EQ(pf::imageWidth(tables.tab_normal), 102);
  ASSERT_EQ(pf::imageHeight(tables.tab_picked), 54);
  ASSERT_EQ(pf::imageHeight(tables.tab_normal), 48);
  struct Case {
    const char* what;
    float x, y;
    int shows;  // group index shown after a click there
  } cases[] = {
      {"tab 1 at its hit area's left edge, 4 px left of the picture", 79, 61, 0},
      {"tab 1 above its area", 100, 59, kPlayerGroup},
      {"tab 1 below its picture but in its area", 100, 106, 0},
      {"tab 5 in its area", 79 + 108 * 4 + 50, 80, 4},
      {"between the areas of tabs 7 and 8", 830, 70, kPlayerGroup},
      {"the left edge of tab 8's picture, short of its area", 833, 70, kPlayerGroup},
      {"tab 8 inside its area", 836, 70, 7},
      {"tab 8 right of its picture but in its area", 937, 70, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openAndLook([&] { pf::headless::click(c.x, c.y); });
    EXPECT_EQ(tables.grupa, cup()->grupa[static_cast<size_t>(c.shows)]);
  }
  // The shown tab's area reaches 9 pixels above its picture, the others' start 4 below theirs.
  const struct {
    float x, y;
    int over;  // -1: none
  } hovers[] = {{79 + 108 * kPlayerGroup + 50, 48, kPlayerGroup},
                {79 + 108 * kPlayerGroup + 50, 46, -1},
                {79 + 108 * 5 + 50, 58, -1},
                {79 + 108 * 5 + 50, 60, 5}};
  for (const auto& h : hovers) {
    SCOPED_TRACE(std::to_string(h.x) + ", " + std::to_string(h.y));
    openAndLook([&] { pf::headless::mouseMoveTo(h.x, h.y); });
    EXPECT_EQ(tables.overGrupa, h.over < 0 ? nullptr : cup()->grupa[static_cast<size_t>(h.over)]);
    EXPECT_EQ(tables.grupa, cup()->grupaGracza);
  }
  // In the knockout phase no tab answers.
  cup()->faza = 1;
  openAndLook([&] { pf::headless::click(79 + 50, 80); });
  EXPECT_EQ(tables.grupa, cup()->grupaGracza);
  EXPECT_EQ(tables.overGrupa, nullptr);
}

TEST_F(TablesScreen, BracketNamesAndFlagsSitAtTheirRoundsPositions) {
  cup()->goToPucharowa();
  ASSERT_EQ(cup()->poziom, 4);
  const auto frame = openAndLook();
  const struct {
    int r;
    float x, y0, step, dyB;
  } rounds[] = {{1, 155, 135, 63, 25}, {2, 365, 145, 126, 65}, {3, 565, 178, 251, 126}, {4, 705, 240, 260, 253}};
  int names = 0;
  for (const auto& round : rounds) {
    const TPoziomPtr p = cup()->getPoziom(round.r);
    for (size_t c = 0; c < p->mecze.size(); ++c) {
      SCOPED_TRACE("round " + std::to_string(round.r) + " match " + std::to_string(c));
      const TMeczPtr& m = p->mecze[c];
      const float y = round.y0 + round.step * static_cast<float>(c);
      for (const auto& [side, sy] : {std::pair{m->sideA, y}, std::pair{m->sideB, y + round.dyB}}) {
        ASSERT_TRUE(side);
        const auto name = at(frame, side->name, round.x, sy);
        const auto shadow = at(frame, side->name, round.x + 1, sy + 1);
        ASSERT_TRUE(name && shadow);
        EXPECT_TRUE(m == cup()->meczGracza ? isColour(*name, 200, 0, 0) : isColour(*name, 100, 100, 100));
        EXPECT_EQ(name->alpha, 1);
        EXPECT_TRUE(isColour(*shadow, 0, 0, 0));
        EXPECT_EQ(shadow->alpha, 0.5f);
        const bool flag = std::any_of(frame.begin(), frame.end(), [&](const DrawnItem& d) {
          return d.image == side->flag && d.x == round.x - 25 && d.y == sy + 10 && isColour(d, 255, 255, 255);
        });
        EXPECT_TRUE(flag);
        ++names;
      }
    }
  }
  EXPECT_EQ(names, 30);
  // The player's match is the final, and the player is in it.
  const TMeczPtr final = cup()->getPoziom(4)->mecze[0];
  EXPECT_EQ(cup()->meczGracza, final);
  EXPECT_TRUE(final->sideA == profile->team || final->sideB == profile->team);
}

TEST_F(TablesScreen, RoundsNotYetFilledShowNoNamesAndAReloadShowsNoRedMatch) {
  cup()->faza = 1;
  cup()->createFazaPucharowa(*profile);
  auto frame = openAndLook();
  const auto namesAt = [](const std::vector<DrawnItem>& items, float x) {
    return std::count_if(items.begin(), items.end(), [x](const DrawnItem& d) { return !d.image && d.x == x; });
  };
  EXPECT_EQ(namesAt(frame, 155), 16);
  EXPECT_EQ(namesAt(frame, 365) + namesAt(frame, 565) + namesAt(frame, 705), 0);
  const auto red = [](const std::vector<DrawnItem>& items) {
    return std::count_if(items.begin(), items.end(), [](const DrawnItem& d) { return d.r == 200 && !d.image; });
  };
  EXPECT_EQ(red(frame), 2);  // both sides of the player's match
  // A profile read back in the knockout phase does not know its match until the next round.
  cup()->meczGracza = nullptr;
  frame = openAndLook();
  EXPECT_EQ(namesAt(frame, 155), 16);
  EXPECT_EQ(red(frame), 0);
}

TEST_F(TablesScreen, PlayAndEscapeLeaveInTheirFrameForTheGameOrAfterTheCampaignTheMenu) {
  // The tables are sorted when the screen opens: give the last team of the group the most points.
  const TGrupaPtr group = cup()->grupaGracza;
  const TTeamPtr leader = group->team[3];
  leader->punkty = 3;
  const TGuiObjectPtr play = tables.Gui->getItem("PLAY");
  ASSERT_TRUE(play);
  struct Case {
    const char* what;
    bool click, levelInProgress;
    const char* expected;
  } cases[] = {{"PLAY with a level to play", true, true, "MAIN-GAME"},
               {"Esc with a level to play", false, true, "MAIN-GAME"},
               {"PLAY after the campaign ended", true, false, "MAIN-MENU"},
               {"Esc after the campaign ended", false, false, "MAIN-MENU"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    profile->questLevel = c.levelInProgress ? std::make_shared<TLevel>() : nullptr;
    const int frame = frameNow() + 3;
    if (c.click) {
      script.at(frame).click(centreX(play), centreY(play));
    } else {
      script.at(frame).key(pf::VK_ESCAPE);
    }
    const auto r = run([&] { return tables.mainLoop(); }, 60);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, c.expected);
    EXPECT_EQ(pf::headless::frameCount(), frame);
    EXPECT_EQ(tables.fade, 1);
  }
  EXPECT_EQ(snd->count("tabs"), 4);
  EXPECT_EQ(group->team[0], leader);
}

TEST_F(TablesScreen, TheDeveloperKeyFillsTheBracketOnlyWithTheCheatsFile) {
  openAndLook([] { pf::headless::keyPress('N'); });
  EXPECT_EQ(cup()->faza, 0);
  for (const auto& g : cup()->grupa)
    for (const auto& m : g->mecze) EXPECT_EQ(m->roztrzygniety, 0);

  ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/cheats.txt", "on\n"));
  openAndLook([] { pf::headless::keyPress('N'); });
  EXPECT_EQ(cup()->faza, 1);
  EXPECT_EQ(cup()->poziom, 4);
  EXPECT_TRUE(cup()->getPoziom(4)->mecze[0]->sideA);
}

}  // namespace

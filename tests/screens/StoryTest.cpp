// The story screen: the shipped story, paging with the buttons shown only where a page follows
// or comes before, the cross-fade of the texts, and the ways out from any page.
#include <string>
#include <vector>

#include "frame/globals.h"
#include "gui/TGui.h"
#include "gui/TText.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TStory.h"
#include "support/ScreenTest.h"

namespace {

// The tests that page through a story write their own small one to disk and open it with setStory,
// so they do not depend on the shipped texts. The helpers then read the widgets to see what a
// player would see.
class Story : public ScreenTest {
 protected:
  // A story "test" of pages with these ids (texts "page <id>"), listed after the shipped one.
  void writeStory(const std::vector<int>& ids) {
    std::string pages, texts;
    for (size_t i = 0; i < ids.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      pages += "\tstory" + n + " {\n\t\tid = " + std::to_string(ids[i]) + "\n\t\ttxt = " + n +
               "\n\t\tgfx = \"gfx/story/worldcup-1.jpg\"\n\t}\n";
      texts += "page " + std::to_string(ids[i]) + "\n";
    }
    ASSERT_TRUE(pf::writeTextFile("txt/story-test.txt", texts));
    ASSERT_TRUE(pf::writeTextFile("data/story-test.dat", "story {\n\ttxtFile = \"txt/story-test.txt\"\n\ti = " +
                                                               std::to_string(ids.size()) + "\n" + pages + "}\n"));
    // This replaces the index of stories. Its i is the number of entries, as i in the page file is
    // the number of pages, so both must change along with the blocks they count.
    ASSERT_TRUE(pf::writeTextFile(
        "data/story.dat",
        "storys {\n\ti = 2\n\tstory1 {\n\t\tid = \"WORLDCUP\"\n\t\turl = \"data/stories/worldcup.dat\"\n\t}\n"
        "\tstory2 {\n\t\tid = \"Test\"\n\t\turl = \"data/story-test.dat\"\n\t}\n}\n"));
  }

  TGuiObjectPtr widget(const char* id) { return story.Gui->getItem(id); }
  void clickAt(int frame, const char* id) {
    // The widget is looked up when the frame comes, not when the click is scripted, so the click
    // goes to where the button lies at that moment. The id is kept as a bare pointer and must
    // outlive the run, as a literal does.
    script.at(frame).call([this, id] {
      const TGuiObjectPtr w = widget(id);
      pf::headless::click(centreX(w), centreY(w));
    });
  }
  // Which of next, prev, ok and skip can be seen and clicked, as "n p o s" with "-" for hidden.
  std::string buttons() {
    std::string out;
    for (const char* id : {"next", "prev", "ok", "skip"}) {
      const TGuiObjectPtr w = widget(id);
      // A button counts only when it is both visible and active; one that is drawn but dead, or
      // hidden but clickable, shows as "-". The middle page of three gives "np-s".
      out += w->_v && w->_a ? id[0] : '-';
    }
    return out;
  }
  // The cast is not checked, so the id must name a TText.
  std::string textOf(const char* id) { return std::dynamic_pointer_cast<TText>(widget(id))->_txt; }
  float alphaOf(const char* id) { return widget(id)->_alpha; }

  TStory story;
};

TEST_F(Story, ShippedStoryHasItsPagesPicturesAndTexts) {
  story.setup();
  EXPECT_TRUE(messageBoxes().empty());
  ASSERT_FALSE(story.storysList.empty());
  for (const auto& data : story.storysList) {
    SCOPED_TRACE(data->id);
    story.setStory(data->id);
    ASSERT_FALSE(story.storys.empty());
    EXPECT_EQ(story.maxStory, static_cast<int>(story.storys.size()));
    for (size_t i = 0; i < story.storys.size(); ++i) {
      // Turning the page looks for the next id, so a gap in the shipped ids would make the pages
      // after it unreachable.
      EXPECT_EQ(story.storys[i]->id, static_cast<int>(i + 1)) << "pages run from 1 without gaps";
      EXPECT_TRUE(story.storys[i]->img);
      EXPECT_FALSE(story.storys[i]->txt.empty());
      EXPECT_EQ(story.storys[i]->txt.find("BEYOND"), std::string::npos);
    }
  }
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(Story, PagingShowsOnlyTheButtonsThatLeadSomewhere) {
  writeStory({1, 2, 3});
  // The story is listed as "Test" and asked for as "TEST" here and "test" elsewhere, so the lookup
  // has to ignore case.
  story.setStory("TEST");
  ASSERT_EQ(story.storys.size(), 3u);
  struct Seen {
    int page;
    std::string buttons;
  };
  std::vector<Seen> seen;
  auto look = [&] { seen.push_back({story.aktStory->id, buttons()}); };
  // Plain frame numbers work because this test runs a single loop. Each look comes two frames
  // after a click, which gives the turned page time to set its buttons.
  script.at(3).call(look);
  clickAt(4, "next");
  script.at(6).call(look);
  clickAt(7, "next");
  script.at(9).call(look);
  clickAt(10, "prev");
  script.at(12).call(look);
  // The script has gone back to page 2, where ok is hidden, so it must turn to page 3 again before
  // ok can be clicked.
  clickAt(13, "next");
  clickAt(15, "ok");
  auto result = run([&] { return story.mainLoop(); }, 100);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "GET-Next-QUEST-LEVEL");
  EXPECT_EQ(pf::headless::frameCount(), 15) << "it ends in the frame of the click";
  ASSERT_EQ(seen.size(), 4u);
  const std::vector<std::pair<int, std::string>> expected = {{1, "n--s"}, {2, "np-s"}, {3, "-po-"}, {2, "np-s"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].page, expected[i].first) << i;
    EXPECT_EQ(seen[i].buttons, expected[i].second) << i;
  }
}

TEST_F(Story, TextsCrossFadeAsThePageTurns) {
  writeStory({1, 2});
  story.setStory("test");
  struct Seen {
    std::string akt, last;
    float aktAlpha, lastAlpha, pageAlpha;
  };
  std::vector<Seen> seen;
  clickAt(30, "next");
  // From the frame after the one whose click turned the page.
  everyFrame(32, [&] {
    seen.push_back({textOf("textAkt"), textOf("textLast"), alphaOf("textAkt"), alphaOf("textLast"),
                    story.aktStory->alpha});
    if (seen.size() < 25) return true;
    pf::headless::keyPress(pf::VK_ESCAPE);
    return false;
  });
  float firstPageAlpha = -1, firstLastAlpha = -1;
  // Sampled in the last frame before the click, when the first page must be fully shown. The -1
  // start values fail the checks if this never runs.
  script.at(29).call([&] {
    firstPageAlpha = story.aktStory->alpha;
    firstLastAlpha = alphaOf("textLast");
  });
  ASSERT_TRUE(run([&] { return story.mainLoop(); }, 100));
  // The first page has faded in with no page behind it.
  EXPECT_EQ(firstPageAlpha, 1);
  EXPECT_EQ(firstLastAlpha, 0);
  ASSERT_EQ(seen.size(), 25u);
  // The new page starts from nothing over the old one.
  EXPECT_EQ(seen[0].akt, "page 2");
  EXPECT_EQ(seen[0].last, "page 1");
  // One step of the fade has been made by the first record. At 0.05 a step a full fade takes 20
  // frames, so 25 records are enough to see the end.
  EXPECT_EQ(seen[0].pageAlpha, 0.05f);
  for (const Seen& s : seen) {
    // The two texts always add up to full strength: with the new one at 0.25 the old one is at
    // 0.75. The comparison allows for float rounding.
    EXPECT_FLOAT_EQ(s.lastAlpha, 1 - s.aktAlpha);
  }
  EXPECT_EQ(seen.back().aktAlpha, 1);
}

TEST_F(Story, EnterAndEscapeLeaveFromAnyPage) {
  writeStory({1, 2, 3});
  for (int key : {pf::VK_RETURN, pf::VK_ESCAPE}) {
    for (int page = 1; page <= 3; ++page) {
      SCOPED_TRACE("key " + std::to_string(key) + " on page " + std::to_string(page));
      // Opening the story again goes back to page 1, from which goNext is called page - 1 times:
      // not at all for page 1, twice for page 3.
      story.setStory("test");
      for (int i = 1; i < page; ++i) story.goNext();
      const int press = frameNow() + 2;
      script.at(press).key(key);
      auto result = run([&] { return story.mainLoop(); }, 100);
      ASSERT_TRUE(result);
      EXPECT_EQ(*result, "GET-Next-QUEST-LEVEL");
      EXPECT_EQ(pf::headless::frameCount(), press);
      // The key leaves the story without turning the page on its way out.
      EXPECT_EQ(story.aktStory->id, page);
    }
  }
}

TEST_F(Story, SkipLeavesAndAGapInThePagesStopsNext) {
  writeStory({1, 2, 4});
  story.setStory("test");
  int pageAfterNext = 0;
  clickAt(3, "next");
  // The second click asks for the page after 2, and no page has id 3. The story must stay on page
  // 2 rather than jump to id 4, and skip must still work from there.
  clickAt(5, "next");
  script.at(7).call([&] { pageAfterNext = story.aktStory->id; });
  clickAt(8, "skip");
  auto result = run([&] { return story.mainLoop(); }, 100);
  ASSERT_TRUE(result);
  EXPECT_EQ(pageAfterNext, 2) << "there is no page 3 to turn to";
  EXPECT_EQ(pf::headless::frameCount(), 8);
}

TEST_F(Story, WithoutAStoryOnlyOkIsLeft) {
  story.setStory("no such story");
  EXPECT_TRUE(story.storys.empty());
  std::string shown;
  // Only the widgets are read here, because with storys empty there is no page whose id could be
  // recorded. The loop still has to run and take the click on ok, or the player could not get past
  // a missing story.
  script.at(3).call([&] { shown = buttons(); });
  clickAt(4, "ok");
  auto result = run([&] { return story.mainLoop(); }, 100);
  ASSERT_TRUE(result);
  EXPECT_EQ(shown, "--o-");
  EXPECT_EQ(*result, "GET-Next-QUEST-LEVEL");
}

}  // namespace

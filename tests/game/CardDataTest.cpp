// The card faces: the face loader on fixture files and on the shipped ones, rank values and the
// lookups.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "platform/Files.h"

namespace {

std::string fixture(const std::string& name) { return std::string(PD_FIXTURES_DIR) + "/game/cards/" + name; }

// Makes the pictures for the fixture data before each test. useAs then puts a fixture at the path
// a loader reads, so it has to run before the load call.
class CardDataTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    pf::createDir("gfx/test", true);
    // A strip of four cells, each filled with its own grey, and a single picture.
    pf::ImagePtr strip = pf::createImage(296, 98, 1);
    for (int y = 0; y < 98; ++y)
      for (int x = 0; x < 296; ++x) {
        uint8_t* p = strip->framePixels(0) + (static_cast<size_t>(y) * 296 + x) * 4;
        // x / 74 is a whole-number division that gives the cell, 0 to 3, so the greys are 40, 100,
        // 160 and 220. One byte is then enough to tell which cell was cut out.
        p[0] = p[1] = p[2] = static_cast<uint8_t>(40 + 60 * (x / 74));
        p[3] = 255;
      }
    ASSERT_TRUE(pf::savePng(*strip, "gfx/test/strip.png"));
    ASSERT_TRUE(pf::savePng(*cardPicture(255), "gfx/test/single.png"));
  }

  void useAs(const std::string& fixtureName, const std::string& target) {
    ASSERT_TRUE(pf::writeTextFile(target, pf::readBytes(fixture(fixtureName))));
  }
};

struct FaceExpect {
  int id;
  bool plainList;  // in cardsDataList, else in specialCardsDataList
  bool picture;
  int frame;
  int seqN;
};

struct LoaderCase {
  const char* file;
  std::vector<FaceExpect> faces;
  std::vector<const char*> traces;
};

TEST_F(CardDataTest, FaceLoaderReadsEveryFixtureAsTheFileSays) {
  // A wrong image or cell number costs a face only its picture: it stays in its list with its id
  // and rank value, and frame keeps the number from the file, even 4 or -1. The last column holds
  // the messages each file must produce.
  const std::vector<LoaderCase> cases = {
      {"strips.dat",
       {{1, true, true, 0, 14}, {2, true, true, 3, 13}, {100, true, true, 0, 12}, {101, false, true, 0, 101},
        {7, true, true, 2, 0}, {8, true, true, 1, 10}},
       {}},
      {"bad-numbers.dat",
       {{1, true, false, 0, 2}, {2, true, false, 0, 3}, {3, true, false, 4, 4}, {4, true, false, 0, 5},
        {5, true, false, 0, 6}, {6, true, true, 3, 7}, {7, true, false, -1, 8}},
       {"face 1 (id 1) names image 0", "face 2 (id 2) names image 5", "face 3 (id 3) names cell 4",
        "image 2 has no usable strip", "face 5 (id 5) has no picture", "face 7 (id 7) names cell -1"}},
      {"missing-ids.dat", {{0, true, false, 0, 11}, {0, true, false, 0, 0}, {9, true, false, 0, 0}}, {}},
  };
  for (const LoaderCase& c : cases) {
    SCOPED_TRACE(c.file);
    // TearDown empties the lists only when the whole test is over, so each file needs empty lists
    // here, and the messages of the file before must not count for this one.
    cardsDataList.clear();
    specialCardsDataList.clear();
    clearSeen();
    useAs(c.file, "data/cards.dat");
    loadCardsData();
    size_t plain = 0, special = 0;
    for (const FaceExpect& e : c.faces) {
      SCOPED_TRACE("id " + std::to_string(e.id));
      TCardDataList& list = e.plainList ? cardsDataList : specialCardsDataList;
      // at refers to the counter of the list this face belongs to, so list[at++] walks both lists
      // independently, each in its own order.
      size_t& at = e.plainList ? plain : special;
      ASSERT_LT(at, list.size());
      const TCardDataPtr& f = list[at++];
      EXPECT_EQ(f->id, e.id);
      EXPECT_EQ(f->img != nullptr, e.picture);
      EXPECT_EQ(f->frame, e.frame);
      EXPECT_EQ(f->seqN, e.seqN);
      if (f->img) {
        EXPECT_FLOAT_EQ(f->img->handleX, f->img->width() / 2.0f);
        EXPECT_FLOAT_EQ(f->img->handleY, f->img->height() / 2.0f);
      }
    }
    // Both counters must have reached the end of their lists, or the loader made faces that the
    // row does not name.
    EXPECT_EQ(plain, cardsDataList.size());
    EXPECT_EQ(special, specialCardsDataList.size());
    for (const char* t : c.traces) EXPECT_TRUE(sawTrace(t));
  }
}

TEST_F(CardDataTest, StripsAndSingleImagesGiveTheirCells) {
  useAs("strips.dat", "data/cards.dat");
  loadCardsData();
  const TCardDataPtr ace = getCardData(1), king = getCardData(2), queen = getCardData(100);
  ASSERT_TRUE(ace && king && queen);
  EXPECT_EQ(ace->img, king->img);  // one image entry, two cells
  EXPECT_EQ(ace->img->frames(), 4);
  EXPECT_EQ(ace->img->width(), 74);
  EXPECT_EQ(ace->img->height(), 98);
  EXPECT_EQ(queen->img->frames(), 1);
  // Cell 3 holds the fourth grey of the strip.
  EXPECT_EQ(king->img->framePixels(3)[0], 40 + 60 * 3);
  EXPECT_TRUE(ace->img->flags & pf::IMG_FILTERED);
}

TEST_F(CardDataTest, LookupsKeepPlainSpecialAndCollectibleFacesApart) {
  useAs("strips.dat", "data/cards.dat");
  useAs("collectible.dat", "data/specCards.dat");
  loadCardsData();
  loadSpecCardsData();
  // 100 is plain but not among the faces a refilled deck gets; 101 is special.
  ASSERT_TRUE(getCardData(100));
  EXPECT_EQ(getCardData(100)->nazwa, "Q");
  std::vector<int> plainIds;
  for (const auto& f : getPlainCardsData()) plainIds.push_back(f->id);
  EXPECT_EQ(plainIds, (std::vector<int>{1, 2, 7, 8}));
  ASSERT_TRUE(getCardData(101));
  EXPECT_EQ(getCardData(101)->nazwa, "101");
  EXPECT_EQ(specialCardsDataList.size(), 1u);
  // Collectible faces: only in their own list, whatever their id.
  EXPECT_EQ(specCardsDataList.size(), 4u);
  EXPECT_EQ(getCardData(200), nullptr);
  ASSERT_TRUE(getSpecCardData(200));
  EXPECT_EQ(getSpecCardData(200)->frame, 2);
  // Id 101 exists twice, as a special and as a collectible face. Which one is found depends on the
  // lookup: "K" here, "101" from getCardData.
  EXPECT_EQ(getSpecCardData(101)->nazwa, "K");
  EXPECT_EQ(getCardData(101)->nazwa, "101");
  // Every collectible image is a strip: an entry without cells gives its faces no picture.
  ASSERT_TRUE(getSpecCardData(3));
  EXPECT_EQ(getSpecCardData(3)->img, nullptr);
  EXPECT_TRUE(sawTrace("data/specCards.dat: image 2 has no usable strip"));
  // By rank text and suit, without regard to case.
  EXPECT_EQ(getCardDataByFace("k", 2), getCardData(2));
  // The K in this file has suit 2. The right text with suit 1 finds nothing, because both have to
  // match.
  EXPECT_EQ(getCardDataByFace("K", 1), nullptr);
}

// Letters count only as capitals: "a" gives 0, although getCardDataByFace ignores case. Other text
// that is no rank gives 0 too. Digits give their own number with no limit at 14, so "101" gives
// 101, well clear of the plain values 2 to 14.
TEST(CardRankValue, FollowsTheRankText) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"A", 14}, {"K", 13}, {"Q", 12}, {"J", 11}, {"2", 2}, {"7", 7}, {"10", 10},
      {"a", 0},  {"k", 0},  {"X", 0},  {"", 0},   {"101", 101}};
  for (const auto& [text, value] : cases) EXPECT_EQ(rankValue(text), value) << text;
}

TEST_F(CardDataTest, MissingFilesLeaveTheListsEmpty) {
  // The lists are empty already, since TearDown clears them after each test. What counts is that
  // the loaders come through without their files and add nothing.
  pf::deleteFile("data/cards.dat");
  pf::deleteFile("data/specCards.dat");
  loadCardsData();
  loadSpecCardsData();
  loadPowerUpData();
  EXPECT_TRUE(cardsDataList.empty());
  EXPECT_TRUE(specialCardsDataList.empty());
  EXPECT_TRUE(specCardsDataList.empty());
  EXPECT_EQ(getCardData(1), nullptr);
}

TEST_F(CardDataTest, ShippedFacesHoldAFullDeckAndTheSpecialCards) {
  loadCardsData();
  loadSpecCardsData();
  std::set<int> plain;
  for (const auto& f : cardsDataList) {
    plain.insert(f->id);
    EXPECT_TRUE(f->img) << "plain face " << f->id << " has no picture";
    EXPECT_GE(f->kolor, 1);
    EXPECT_LE(f->kolor, 4);
    // rankValue gives 0 for text it does not know, so the lower bound of 2 also catches a plain
    // face with a misspelt rank.
    EXPECT_GE(f->seqN, 2) << f->id;
    EXPECT_LE(f->seqN, 14) << f->id;
  }
  for (int id = 1; id <= 52; ++id) EXPECT_TRUE(plain.count(id)) << "no plain face " << id;
  // The collection draws from the first 13 plain faces: 13 distinct ranks.
  ASSERT_GE(cardsDataList.size(), 13u);
  std::set<int> firstRanks;
  // A rank met twice goes into the set once, so a size of 13 means that all differ. The order of
  // the file matters: only its first 13 plain entries count.
  for (size_t i = 0; i < 13; ++i) firstRanks.insert(cardsDataList[i]->seqN);
  EXPECT_EQ(firstRanks.size(), 13u);
  std::set<std::string> plainTexts;
  for (const auto& f : cardsDataList) plainTexts.insert(f->nazwa);
  for (int id = 101; id <= 105; ++id) {
    const TCardDataPtr f = getCardData(id);
    ASSERT_TRUE(f) << "no special face " << id;
    EXPECT_TRUE(f->img) << "special face " << id << " has no picture";
    // A rank value comes from the text alone, so a special face with a plain text such as "7"
    // would take that card's value.
    EXPECT_FALSE(plainTexts.count(f->nazwa)) << "special face " << id << " shares a plain rank text";
  }
  for (const auto& back : cardBackImages) {
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->handleX, back->width() / 2.0f);
  }
  ASSERT_TRUE(cardMaskImage);
  EXPECT_FLOAT_EQ(cardMaskImage->handleY, cardMaskImage->height() / 2.0f);
  // Slot 0 stays null and the overlays fill 1 to 4, so the number of an overlay is also its index.
  EXPECT_EQ(powerUpCardImages[0], nullptr);
  for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(powerUpCardImages[i]) << "overlay " << i;
  EXPECT_FALSE(specCardsDataList.empty());
  for (const auto& f : specCardsDataList) EXPECT_TRUE(f->img) << "collectible face " << f->id;
}

}  // namespace

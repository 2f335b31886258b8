// The level file: the writer against a golden file, the reader on it and on hand-written,
// truncated and garbled files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "platform/Files.h"

namespace {

std::string fixture(const std::string& name) { return std::string(PD_FIXTURES_DIR) + "/game/levels/" + name; }

class LevelFileTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    registerFaces();
    for (int id : {5, 14}) specCardsDataList.push_back(face(id));
    for (int id : {1, 2}) {
      auto background = std::make_shared<TBackground>();
      background->id = id;
      backgroundsList.push_back(background);
    }
  }

  // A level in the middle of play: fractional places, a card dealt from the deck, a reserve
  // card turned in the editor, a measured progress, cards on their way out and cards landing.
  std::shared_ptr<TLevel> levelInPlay() {
    auto lvl = std::make_shared<TLevel>();
    lvl->id = 3;
    lvl->deckX = 412;
    lvl->deckY = 690;
    lvl->spots = 4;
    lvl->countSpots();
    lvl->setBackground(2);
    lvl->deckImg = 1;
    lvl->wildShotMin = 1, lvl->wildShotMax = 2;
    lvl->wildCardsMin = 0, lvl->wildCardsMax = 2;
    lvl->bonusShuffleMin = 0, lvl->bonusShuffleMax = 1;
    lvl->bonusUndoMin = 1, lvl->bonusUndoMax = 1;
    lvl->bonusRetryMin = 0, lvl->bonusRetryMax = 3;
    lvl->bonusRestoreMin = 2, lvl->bonusRestoreMax = 1;
    lvl->cardsCounter = 17;
    auto add = [&](TCardList& list, int id, float x, float y, float rot) {
      TCardPtr c = card(id, x, y, rot);
      c->cd = getCardData(id);
      c->level = lvl;
      list.push_back(c);
      return c;
    };
    add(lvl->listaRezerwowych, kReserveCardId, 120.6f, 690, 35);
    add(lvl->listaRezerwowych, 7, 200, 691.9f, 0);
    add(lvl->listaRezerwowych, kReserveCardId, 160, 690, 0)->state = "ERASE-4";  // used up, flying off
    TCardPtr joining = add(lvl->listaRezerwowych, 8, 400, 400, 0);
    joining->rezerwa(lvl->listaRezerwowych[2]);
    joining->update_off();
    add(lvl->cards, 14, 300.25f, 220.5f, -8.5f);
    add(lvl->cards, 5, 350, 240, 12.75f)->spec = 1;
    add(lvl->cards, 40, 502, 700, 0)->helpDeck = 1;
    add(lvl->cards, 33, 600, 200, 0)->state = "ERASE-4";
    TCardPtr dealing = add(lvl->cards, 41, 450, 680, 0);
    dealing->helpDeck = 1;
    dealing->moveToSpot(createSimpleDim(592, 690));
    dealing->update_off();
    add(lvl->cards, 9, 640.125f, 410, 359.5f);
    lvl->deck = {getCardData(5), getCardData(40), getCardData(kEventCardId)};
    return lvl;
  }
};

TEST_F(LevelFileTest, TheWriterMatchesTheGoldenFile) {
  ASSERT_EQ(levelInPlay()->save("written.lvl"), 1);
  EXPECT_EQ(pf::readBytes("written.lvl"), pf::readBytes(fixture("golden.lvl")));
}

TEST_F(LevelFileTest, TheGoldenFileReadsBackAsTheLevelWasSaved) {
  auto lvl = loadLevel(fixture("golden.lvl"));
  EXPECT_EQ(lvl->id, 3);
  EXPECT_EQ(lvl->TLevelData::id, 0);
  EXPECT_EQ(lvl->deckX, 412);
  EXPECT_EQ(lvl->deckY, 690);
  EXPECT_EQ(lvl->deckImg, 0);  // read from a key no writer writes
  ASSERT_TRUE(lvl->backGround);
  EXPECT_EQ(lvl->backGround->id, 2);
  EXPECT_EQ(lvl->wildShotMin, 1);
  EXPECT_EQ(lvl->wildShotMax, 2);
  EXPECT_EQ(lvl->bonusRetryMax, 3);
  EXPECT_EQ(lvl->bonusRestoreMin, 2);
  EXPECT_EQ(lvl->bonusRestoreMax, 1);
  EXPECT_EQ(lvl->cardsCounter, 17);
  ASSERT_EQ(lvl->spot.size(), 2u);  // the editor's four spots are not kept
  EXPECT_FLOAT_EQ(lvl->spot[1]->x, 592);

  // The cards in drawing order, fractions kept; the one on its way out is gone, the one being
  // dealt lies on its spot.
  struct Expect {
    int id;
    float x, y, rot;
    int helpDeck, spec;
  };
  const std::vector<Expect> expected = {{14, 300.25f, 220.5f, -8.5f, 0, 0},
                                        {5, 350, 240, 12.75f, 0, 1},
                                        {40, 502, 700, 0, 1, 0},
                                        {41, 592, 690, 0, 1, 0},
                                        {9, 640.125f, 410, 359.5f, 0, 0}};
  ASSERT_EQ(lvl->cards.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const TCardPtr& c = lvl->cards[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(c->cd->id, expected[i].id);
    EXPECT_FLOAT_EQ(c->dim->x, expected[i].x);
    EXPECT_FLOAT_EQ(c->dim->y, expected[i].y);
    EXPECT_FLOAT_EQ(c->rot, expected[i].rot);
    EXPECT_EQ(c->helpDeck, expected[i].helpDeck);
    EXPECT_EQ(c->spec, expected[i].spec);
    EXPECT_EQ(c->numer, static_cast<int>(i) + 1);
    EXPECT_EQ(c->level.lock(), lvl);
    EXPECT_EQ(c->revers, cardBackImages[static_cast<size_t>(lvl->reversN)]);
    EXPECT_EQ(c->side, 0);
  }
  // The reshuffle places: layout cards only, in whole numbers, numbered as in the file.
  ASSERT_EQ(lvl->allCards.size(), 3u);
  EXPECT_FLOAT_EQ(lvl->allCards[0]->x, 300);
  EXPECT_FLOAT_EQ(lvl->allCards[0]->w, -8);
  EXPECT_FLOAT_EQ(lvl->allCards[2]->w, 359);
  EXPECT_FLOAT_EQ(lvl->allCards[2]->h, 5);
  ASSERT_EQ(lvl->allowedSpec.size(), 1u);
  EXPECT_EQ(lvl->allowedSpec[0], getSpecCardData(5));

  ASSERT_EQ(lvl->listaRezerwowych.size(), 3u);  // the used-up reserve card is gone
  EXPECT_EQ(lvl->listaRezerwowych[0]->cd->id, kReserveCardId);
  EXPECT_FLOAT_EQ(lvl->listaRezerwowych[0]->dim->x, 120);
  EXPECT_FLOAT_EQ(lvl->listaRezerwowych[0]->rot, 0);
  EXPECT_EQ(lvl->listaRezerwowych[0]->side, 1);
  EXPECT_FLOAT_EQ(lvl->listaRezerwowych[1]->dim->y, 691);
  EXPECT_FLOAT_EQ(lvl->listaRezerwowych[2]->dim->x, 160);  // kept where it was flying to

  ASSERT_EQ(lvl->deck.size(), 3u);
  EXPECT_EQ(lvl->deck[0]->id, 5);
  EXPECT_EQ(lvl->deck[2]->id, kEventCardId);
  EXPECT_EQ(lvl->deckPom, lvl->deck);

}

TEST_F(LevelFileTest, ALevelInProgressKeepsItsCardBackAndPowerUpMarksWhereALayoutHasNone) {
  auto lvl = levelInPlay();
  lvl->reversN = 2;
  const std::vector<std::pair<int, int>> marks = {{14, 1}, {5, 0}, {40, 4}, {41, 2}, {9, 3}};
  for (const auto& [id, mark] : marks)
    for (const TCardPtr& c : lvl->cards)
      if (c->cd->id == id) c->bonusC = mark;
  ASSERT_EQ(lvl->saveInPlay("play.lvl"), 1);
  auto back = loadLevel("play.lvl");
  EXPECT_EQ(back->reversN, 2);
  ASSERT_EQ(back->cards.size(), marks.size());
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(back->cards[i]->cd->id, marks[i].first);
    EXPECT_EQ(back->cards[i]->bonusC, marks[i].second) << marks[i].first;
    EXPECT_EQ(back->cards[i]->revers, cardBackImages[2]);
  }
  // A layout leaves both out, and an older save, which lacks the keys, reads with no marks.
  ASSERT_EQ(lvl->save("layout.lvl"), 1);
  EXPECT_EQ(pf::readTextFile("layout.lvl").find("bonusC"), std::string::npos);
  EXPECT_EQ(pf::readTextFile("layout.lvl").find("reversN"), std::string::npos);
  const auto layout = loadLevel("layout.lvl");
  for (const TCardPtr& c : layout->cards) EXPECT_EQ(c->bonusC, 0);
  // Marks and backs that cannot be are none and left to chance.
  std::string text = pf::readTextFile("play.lvl");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"reversN = 2", "reversN = 7"},
                                 {"bonusC = 4", "bonusC = 9"}, {"bonusC = 1", "bonusC = -1"}})
    text.replace(text.find(from), from.size(), to);
  ASSERT_TRUE(pf::writeTextFile("odd.lvl", text));
  auto odd = loadLevel("odd.lvl");
  EXPECT_GE(odd->reversN, 0);
  EXPECT_LE(odd->reversN, 2);
  EXPECT_EQ(odd->cards[0]->bonusC, 0);
  EXPECT_EQ(odd->cards[2]->bonusC, 0);
  EXPECT_EQ(odd->cards[3]->bonusC, 2);
}

TEST_F(LevelFileTest, AHandWrittenFileInOtherLetterCaseReadsTheSame) {
  auto golden = loadLevel(fixture("golden.lvl"));
  auto hand = loadLevel(fixture("mixed-case.lvl"));
  golden->deckImg = hand->deckImg;
  ASSERT_EQ(golden->save("a.lvl"), 1);
  ASSERT_EQ(hand->save("b.lvl"), 1);
  EXPECT_EQ(pf::readBytes("b.lvl"), pf::readBytes("a.lvl"));
}

TEST_F(LevelFileTest, BrokenFilesReadAsFarAsTheyGoWithoutACrash) {
  struct Case {
    const char* file;
    int deckX, cards, reserve, deck;
    std::vector<const char*> traces;
  };
  const std::vector<Case> cases = {
      {"missing.lvl", 0, 0, 0, 0, {}},
      {"truncated.lvl", 0, 0, 0, 0, {}},
      {"garbled.lvl", 412, 2, 1, 1,
       {"card 2 has face id 999", "reserve card 2 has face id 0", "deck face 1 has face id 77",
        "level::deck::i = 2000000000 cut to 2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    clearSeen();
    auto lvl = loadLevel(fixture(c.file));
    EXPECT_EQ(lvl->deckX, c.deckX);
    EXPECT_EQ(static_cast<int>(lvl->cards.size()), c.cards);
    EXPECT_EQ(static_cast<int>(lvl->listaRezerwowych.size()), c.reserve);
    EXPECT_EQ(static_cast<int>(lvl->deck.size()), c.deck);
    EXPECT_EQ(lvl->spot.size(), 2u);
    ASSERT_TRUE(lvl->backGround);
    EXPECT_EQ(lvl->backGround->id, 1);  // an unknown background keeps background 1
    for (const char* t : c.traces) EXPECT_TRUE(sawTrace(t));
  }
}

}  // namespace

// The level model: defaults, spots, the deck fan and dealing, the playable counts and the start
// set-up of a campaign level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "game/TCardStates.h"

namespace {

// Fixture for the level model. It supplies registered faces, card backs of a known width and a
// ready campaign layout, so that the positions expected in the tests can be worked out by hand.
class LevelTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    registerFaces();
    // Backs 100 pixels wide, as in the deck geometry worked out by hand.
    for (auto& back : cardBackImages) back = cardPicture(255, 100, 140);
  }

  // Counts how often a face occurs in a deck, where the same face may lie several times.
  static int countFace(const TCardDataList& deck, int id) {
    return static_cast<int>(std::count_if(deck.begin(), deck.end(), [id](const TCardDataPtr& f) { return f->id == id; }));
  }

  // Twelve pairs of overlapping cards (the upper one free), two apart, and a deck of ten faces.
  std::shared_ptr<TLevel> campaignLevel() {
    TCardList cards;
    for (int i = 0; i < 12; ++i) {
      // Six pairs go in a row, and i / 6 is a whole-number division that picks the row. Pair 7
      // lies at x = 80 + 150 * 1 = 230 and y = 150 + 250 = 400, with its upper card at 250, 430.
      const float x = 80 + 150.0f * (i % 6), y = 150 + 250.0f * static_cast<float>(i / 6);
      cards.push_back(card(1 + i, x, y, 0, 1));
      cards.push_back(card(20 + i, x + 20, y + 30, 0, 1));
    }
    // Each card gets the registered face object with the same id in place of the one it was built
    // with.
    for (auto& c : cards) c->cd = getCardData(c->cd->id);
    cards[5]->cd = getCardData(kReserveCardId);  // a special face lying face down
    auto lvl = levelWith(cards);
    // Ids 30 to 39 go into the deck. Ids 30 and 31 also lie on the field, so a face id alone does
    // not tell where a card came from.
    for (int i = 0; i < 10; ++i) lvl->deck.push_back(getCardData(30 + i));
    return lvl;
  }
};

TEST_F(LevelTest, ANewLevelHasItsDefaults) {
  auto background = std::make_shared<TBackground>();
  background->id = 1;
  backgroundsList.push_back(background);
  std::set<int> backs;
  // The back is drawn at random for each new level, so many levels are built to see all three.
  for (int i = 0; i < 60; ++i) {
    TLevel level;
    EXPECT_EQ(level.deckX, 512);
    EXPECT_EQ(level.deckY, 700);
    EXPECT_EQ(level.spots, 2);
    EXPECT_TRUE(level.spot.empty());
    EXPECT_EQ(level.backGround, background);
    EXPECT_EQ(level.over, nullptr);
    EXPECT_EQ(level.TLevelData::id, 0);
    EXPECT_EQ(level.url, "");
    backs.insert(level.reversN);
  }
  EXPECT_EQ(backs, (std::set<int>{0, 1, 2}));
  backgroundsList.clear();
  // A level can also be built while no background is registered, and then simply has none.
  EXPECT_EQ(TLevel().backGround, nullptr);
}

TEST_F(LevelTest, SpotsLieRightOfTheDeck) {
  TLevel level;
  level.deckX = 400;
  level.deckY = 650;
  level.spots = 3;
  level.countSpots();
  ASSERT_EQ(level.spot.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Spots are 90 pixels apart, the first one a full step from the deck: 490, 580 and 670 for a
    // deck at 400.
    EXPECT_FLOAT_EQ(level.spot[static_cast<size_t>(i)]->x, 400 + 90 * (i + 1));
    EXPECT_FLOAT_EQ(level.spot[static_cast<size_t>(i)]->y, 650);
  }
  level.setBackground(77);  // no such background: the current one stays
  EXPECT_EQ(level.backGround, nullptr);
}

TEST_F(LevelTest, TheDeckFansOutToTheLeft) {
  auto lvl = levelWith({});
  lvl->reversN = 1;
  // Each further face shifts the top by nine tenths of the step before: 10, then 9, then 8.1.
  // Three faces give 512 - 27.1 = 484.9, and the fraction is cut off, hence 484.
  const std::vector<int> expected = {512, 502, 493, 484};
  for (size_t n = 0; n < expected.size(); ++n) {
    lvl->deck.assign(n, getCardData(1));
    EXPECT_EQ(lvl->getDeckDim()->x, expected[n]) << n << " faces";
    EXPECT_EQ(lvl->getDeckDim()->y, 700);
  }
  lvl->deck.assign(1, getCardData(1));
  // The argument is added to the number of faces in the deck: 1 + 2 gives the place for three
  // faces. A sum below zero counts as an empty deck.
  EXPECT_EQ(lvl->getDeckDim2(2)->x, 484);
  EXPECT_EQ(lvl->getDeckDim2(-5)->x, 512);
  // Out by 10 and back by 9 x 1.1.
  EXPECT_EQ(lvl->getDeckDimReverse()->x, 511);

  // The top of the deck is hovered in a back-sized box around it.
  mouse->x = 502 - 49;
  mouse->y = 700;
  EXPECT_EQ(lvl->updateDeckOVER(), 1);
  mouse->x = 502 - 51;
  EXPECT_EQ(lvl->updateDeckOVER(), 0);
  // This is exactly where an empty deck lies, so only the lack of cards can make the answer 0.
  mouse->x = 512;
  lvl->deck.clear();
  EXPECT_EQ(lvl->updateDeckOVER(), 0);  // nothing left to deal
}

// The spots are at 512 + 90 = 602 and 512 + 180 = 692. On a tie the first one is taken, so the
// third card goes to 602 again.
TEST_F(LevelTest, DealingFillsTheEmptierSpotFirstAndTheEmptyDeckRestores) {
  auto lvl = levelWith({card(1, 100, 100)});
  lvl->deck = {getCardData(3), getCardData(4), getCardData(5), getCardData(6)};
  std::vector<float> spotsTaken;
  std::vector<float> remembered;
  for (int i = 0; i < 3; ++i) {
    TCardPtr dealt = lvl->addCardFromDeck();
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->helpDeck, 1);
    EXPECT_EQ(dealt->side, 0);
    EXPECT_EQ(dealt->level.lock(), lvl);
    EXPECT_EQ(dealt->revers, cardBackImages[static_cast<size_t>(lvl->reversN)]);
    spotsTaken.push_back(dealt->endDim->x);
    remembered.push_back(dealt->dimPam->x);
  }
  EXPECT_EQ(spotsTaken, (std::vector<float>{602, 692, 602}));
  EXPECT_EQ(remembered, (std::vector<float>{602, 692, 602}));
  EXPECT_TRUE(sawTrace("SPOT [0] : 1"));
  EXPECT_TRUE(sawTrace("SPOT [1] : 1"));
  ASSERT_EQ(lvl->cards.size(), 4u);
  // The deck is dealt from the back of the list, so its last entry is the top card.
  EXPECT_EQ(lvl->cards[1]->cd->id, 6);  // the top card is dealt first
  // The dealt card starts where the top of the deck was.
  EXPECT_FLOAT_EQ(lvl->cards[1]->startDim->x, 477);  // four faces: 512, 502, 493, 484.9, 477.6
  lvl->addCardFromDeck();
  EXPECT_TRUE(lvl->deck.empty());
  // The deck itself is empty here, and only dealt cards lie on the field. They count as moving
  // because no frame has been run since the deal.
  EXPECT_EQ(lvl->isDeckCard(), 1);
  EXPECT_EQ(lvl->isCardMoving(), 1);

  // The restore: the cards dealt that are still in play go back, in the order they lie.
  removeCard(lvl->cards, lvl->cards[2].get());
  // Calling for a card with an empty deck deals nothing: the call returns null and only refills
  // the deck.
  EXPECT_EQ(lvl->addCardFromDeck(), nullptr);
  ASSERT_EQ(lvl->deck.size(), 3u);
  EXPECT_EQ(lvl->deck[0]->id, 6);
  EXPECT_EQ(lvl->deck[1]->id, 4);
  EXPECT_EQ(lvl->deck[2]->id, 3);
  ASSERT_EQ(lvl->cards.size(), 1u);
  EXPECT_EQ(lvl->cards[0]->cd->id, 1);
}

// The top card leaves first, from 484 while three faces are there, and the bottom one last, from
// 502. In the field list the order is the other way round, so the bottom card is drawn first.
TEST_F(LevelTest, TheWholeDeckJoinsTheFieldBottomFirst) {
  auto lvl = levelWith({card(1, 100, 100)});
  lvl->deck = {getCardData(3), getCardData(4), getCardData(3)};
  lvl->addDeckCardsToCards();
  EXPECT_TRUE(lvl->deck.empty());
  ASSERT_EQ(lvl->cards.size(), 4u);
  EXPECT_EQ(lvl->cards[1]->cd->id, 3);
  EXPECT_EQ(lvl->cards[2]->cd->id, 4);
  EXPECT_EQ(lvl->cards[3]->cd->id, 3);
  // Each started where the top of the deck was when it left.
  EXPECT_FLOAT_EQ(lvl->cards[3]->dim->x, 484);
  EXPECT_FLOAT_EQ(lvl->cards[1]->dim->x, 502);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(lvl->cards[i]->helpDeck, 1);

  // The face is handed in by the caller, so this works with an empty deck and leaves it empty.
  TCardPtr taken = lvl->addFromDeck(getCardData(9), 1);
  EXPECT_EQ(lvl->cards.back(), taken);
  EXPECT_TRUE(lvl->deck.empty());
}

TEST_F(LevelTest, EditorDrawsFromTheDeckAndRefillsItWithPlainFaces) {
  auto lvl = levelWith({});
  std::set<int> drawn;
  // A set drops repeats, so a size of 52 proves that no face was drawn twice.
  for (int i = 0; i < 52; ++i) drawn.insert(lvl->getCardFromDeck()->id);
  EXPECT_EQ(drawn.size(), 52u);  // each plain face once, then the deck is refilled
  EXPECT_TRUE(lvl->deck.empty());
  EXPECT_TRUE(lvl->getCardFromDeck());
  // With no registered faces there is nothing to refill from, and every way of picking a card has
  // to answer null.
  cardsDataList.clear();
  lvl->deck.clear();
  EXPECT_EQ(lvl->getCardFromDeck(), nullptr);
  EXPECT_EQ(lvl->getRandomCard(), nullptr);
  EXPECT_EQ(lvl->getRandomCardForBonus(), nullptr);
  EXPECT_EQ(lvl->getCardByIndex(0), nullptr);
  EXPECT_EQ(lvl->getCardByIndex(-1), nullptr);
}

TEST_F(LevelTest, PlayableCountsAreTheLayoutLeftAndDifferOnlyInWhereJustPairedCardsCount) {
  auto lvl = levelWith({card(1, 100, 100), card(2, 300, 100), card(3, 500, 100), card(4, 700, 100)});
  lvl->cards[1]->helpDeck = 1;
  lvl->cards[2]->state = "ERASE";
  lvl->cards[3]->eraseDefinitly2(createSimpleDim(0, -250), 0);  // sent away for good
  TCardPtr reserve = card(kReserveCardId, 100, 690), plain = card(7, 200, 690), leaving = card(8, 300, 690);
  leaving->state = "ERASE";
  lvl->listaRezerwowych = {reserve, plain, leaving};
  EXPECT_EQ(lvl->countOnlyPlayableCards(), 1);  // field 1
  EXPECT_EQ(lvl->countPlayableCards(), 2);      // field 1 and 3
  EXPECT_EQ(lvl->countPlayableCardsWin(), 1);
  EXPECT_EQ(lvl->playerWins(), 0);
  lvl->cards.erase(lvl->cards.begin());
  // Won with a plain card left in the reserve: every count agrees there is nothing left.
  EXPECT_EQ(lvl->countOnlyPlayableCards(), 0);
  EXPECT_EQ(lvl->countPlayableCardsWin(), 0);
  EXPECT_EQ(lvl->playerWins(), 1);
  EXPECT_EQ(lvl->playerLose(), 0);
}

TEST_F(LevelTest, StartSetUpKeepsItsInvariantsOverManySeeds) {
  for (int seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    pf::seedRandom(seed);
    // The counter is cleared for each seed, so that the last check sees the resets of this set-up
    // alone.
    game->passResets = 0;
    auto lvl = campaignLevel();
    // The limits must work in either order: 3 and 1 still mean one to three event cards.
    lvl->wildShotMin = 3;  // given the wrong way round
    lvl->wildShotMax = 1;
    lvl->wildCardsMin = lvl->wildCardsMax = 3;
    lvl->bonusShuffleMin = 0, lvl->bonusShuffleMax = 2;
    lvl->bonusUndoMin = 1, lvl->bonusUndoMax = 1;
    lvl->bonusRetryMin = 0, lvl->bonusRetryMax = 1;
    lvl->bonusRestoreMin = 2, lvl->bonusRestoreMax = 0;
    game->attackMin = game->attackMax = 2;
    std::multiset<int> facesBefore;
    // The faces are noted before the set-up as a multiset, which would show a face lost and
    // another doubled as well as a changed total.
    for (const auto& c : lvl->cards) facesBefore.insert(c->cd->id);

    lvl->prepareAtStart(nullptr);

    std::multiset<int> facesAfter;
    for (const auto& c : lvl->cards) facesAfter.insert(c->cd->id);
    EXPECT_EQ(facesAfter, facesBefore);  // faces swapped, none lost
    const int events = countFace(lvl->deck, kEventCardId), attacks = countFace(lvl->deck, kAttackCardId);
    EXPECT_GE(events, 1);
    EXPECT_LE(events, 3);
    EXPECT_EQ(attacks, 2);
    // The ten original faces plus the events and attacks account for the whole deck, so nothing
    // else was added or dropped.
    EXPECT_EQ(static_cast<int>(lvl->deck.size()), 10 + events + attacks);
    // The front is the bottom of the deck, the card dealt last.
    EXPECT_NE(lvl->deck.front()->id, kAttackCardId);
    int marked = 0, shuffle = 0, undo = 0, retry = 0, restore = 0;
    for (const auto& c : lvl->cards) {
      if (c->spec) {
        ++marked;
        EXPECT_EQ(c->side, 0) << "a collectible mark on a face-up card";
        EXPECT_LE(c->cd->id, kMaxPlainCardId) << "a collectible mark on a special face";
        EXPECT_EQ(c->bonusC, 0) << "a collectible card with a power-up";
      }
      // Each comparison adds 1 or 0, so the power-up codes 1 to 4 are tallied without branches.
      shuffle += c->bonusC == 1, retry += c->bonusC == 2, undo += c->bonusC == 3, restore += c->bonusC == 4;
    }
    // Where both limits are equal the number is exact. The others are random, so mostly their
    // upper limit is checked.
    EXPECT_EQ(marked, 3);
    EXPECT_LE(shuffle, 2);
    EXPECT_EQ(undo, 1);
    EXPECT_LE(retry, 1);
    EXPECT_LE(restore, 2);
    EXPECT_EQ(game->passResets, 1);
  }
}

TEST_F(LevelTest, StartSetUpMarksNothingItCannotMarkFully) {
  // Two face-down cards, one of them special: too few plain candidates for two marks.
  TCardPtr lower = card(1, 100, 100), upper = card(2, 110, 110), special = card(kLockCardId, 400, 100),
           top = card(3, 410, 110);
  auto lvl = levelWith({lower, upper, special, top});
  for (auto& c : lvl->cards) c->cd = getCardData(c->cd->id);
  // Two marks are asked for and only one card qualifies. The rule is all or nothing, so not even
  // that one is marked.
  lvl->wildCardsMin = lvl->wildCardsMax = 2;
  for (int seed = 1; seed <= 20; ++seed) {
    pf::seedRandom(seed);
    lvl->_prepareWildCards();
    for (const auto& c : lvl->cards) EXPECT_EQ(c->spec, 0);
  }
  lvl->wildCardsMin = lvl->wildCardsMax = 1;
  for (int seed = 1; seed <= 20; ++seed) {
    pf::seedRandom(seed);
    // Marks from the round before are wiped, or the check below could pass without the call doing
    // anything.
    for (auto& c : lvl->cards) c->spec = 0;
    lvl->_prepareWildCards();
    EXPECT_EQ(lower->spec, 1);
    EXPECT_EQ(special->spec, 0);
  }
  // No attack card goes into an empty deck; a huge range is cut.
  game->attackMin = game->attackMax = 5;
  lvl->deck.clear();
  lvl->_prepareBramki(nullptr);
  EXPECT_TRUE(lvl->deck.empty());
  lvl->wildShotMin = lvl->wildShotMax = 2000000000;
  lvl->_prepareWildShots();
  // The deck was empty before the call, so its size is the number of cards added: the cut limit,
  // not two billion.
  EXPECT_EQ(static_cast<int>(lvl->deck.size()), kMaxLevelEntries);
  // Power-ups stop once every card carries a mark.
  lvl->bonusUndoMin = lvl->bonusUndoMax = 2000000000;
  lvl->_prepareUndoBonus();
  // The card marked as collectible takes no power-up, so each card ends with one mark or the other
  // and the call returns long before the requested count.
  for (const auto& c : lvl->cards) EXPECT_TRUE(c->bonusC == 3 || c->spec == 1);
}

TEST_F(LevelTest, AfterAReshuffleTheDeckCardsLineUpAtTheDeck) {
  TCardPtr a = card(1, 100, 100), h1 = card(2, 602, 700), h2 = card(3, 692, 700);
  h1->helpDeck = h2->helpDeck = 1;
  h1->side = h2->side = 0;
  auto lvl = levelWith({h1, a, h2});
  // The time is read before the call, since the start times are set relative to it.
  const int now = pf::millisecs();
  lvl->makeDeckAfterShuffle();
  EXPECT_EQ(h1->side, 1);
  EXPECT_EQ(h1->state, "SHUFFLE3");
  EXPECT_FLOAT_EQ(h1->dimPam->x, 512);
  EXPECT_EQ(h1->time, now + 5);
  // Starts are 5 milliseconds apart and only deck cards are counted: the field card lying between
  // the two does not add a step.
  EXPECT_EQ(h2->time, now + 10);
  EXPECT_EQ(a->state, "");
}

TEST_F(LevelTest, AnEmptyEditorLevelHasTwoSpotsAndItsBackgroundLoaded) {
  // Backgrounds have to be loaded first, because a new level takes its background from the
  // registered list.
  loadBackgrounds();
  auto lvl = createEmptyLevel();
  ASSERT_EQ(lvl->spot.size(), 2u);
  ASSERT_TRUE(lvl->backGround);
  EXPECT_EQ(lvl->backGround->id, 1);
  EXPECT_TRUE(lvl->backGround->img);

  lvl->cards = {card(1, 100, 100)};
  lvl->listaRezerwowych = {card(kReserveCardId, 100, 690)};
  lvl->wildCardsMax = 4;
  auto copy = cloneLevel(lvl);
  EXPECT_EQ(copy->wildCardsMax, 4);
  EXPECT_EQ(copy->backGround, lvl->backGround);
  ASSERT_EQ(copy->cards.size(), 1u);
  // A copied card keeps a weak link to its original, which tells the two apart although they look
  // the same.
  EXPECT_EQ(copy->cards[0]->copyOf.lock(), lvl->cards[0]);
  ASSERT_EQ(copy->spot.size(), 2u);
  // The background object is shared between the levels, but the spots are new objects, so moving
  // those of the copy leaves the original alone.
  EXPECT_NE(copy->spot[0], lvl->spot[0]);
}

}  // namespace

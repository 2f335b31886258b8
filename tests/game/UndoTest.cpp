// The undo journal: what an undo gives back and what it keeps, the points still in flight, draws
// from the deck, entries that other moves have made void, and a random game in which no card is
// ever lost, doubled or put where another lies.
#include <random>
#include <set>

#include "RulesTestSupport.h"
#include "game/TBonusBow.h"

namespace {

using rules_test::faceOf;
using UndoTest = rules_test::RulesTest;

TEST_F(UndoTest, UndoOfAGoalTakesBackGoalMeterPointsAndPassButKeepsWhatThePairEarned) {
  auto level = playing({faceOf(1, 7), faceOf(1, 8), faceOf(2, 8), faceOf(3, 2)});
  // The counters start at values other than zero, so a real restore can be told from a reset. The
  // meter needs 100 and holds 60: the pair's 50 base points alone bring it to 110, which is one
  // goal.
  opponent->goalScore = 100;
  match->punkty = 60;
  match->allScore = 500;
  level->score = 40;
  game->dPass = game->pass = 0.3f;
  game->lastSeqN = 7;
  game->seqCombo = 3;
  const TCardPtr a = level->cards[1], b = level->cards[2];
  a->bonusC = 3;
  // Copied as numbers because the cards move while they are erased and fly back; the exact
  // comparison at the end needs the old places.
  const float ax = a->dim->x, bx = b->dim->x;
  // Starting from none shows that the single undo found after the frames came from the marked
  // card. The undo below then spends it, which brings the count back to 0.
  profile->CUndo = 0;
  game->clickCard(a);
  game->clickCard(b);
  ASSERT_EQ(game->zapis.size(), 1u);
  EXPECT_EQ(game->seqCombo, 4);  // 8 after 7 goes on with the run
  frames(150);                   // the points and the power-up arrive
  EXPECT_EQ(match->wynik1, 1);
  EXPECT_EQ(profile->CUndo, 1);
  game->cofnij();
  EXPECT_EQ(profile->CUndo, 0);
  // Scores and run state are checked before another frame runs: they return at the undo itself,
  // while the cards still have to fly back through backCards.
  EXPECT_EQ(match->wynik1, 0);
  EXPECT_EQ(level->wynik1, 0);
  EXPECT_EQ(match->punkty, 60);
  EXPECT_EQ(match->allScore, 500);
  EXPECT_EQ(level->score, 40);
  EXPECT_FLOAT_EQ(game->dPass, 0.3f);
  EXPECT_EQ(game->lastSeqN, 7);
  EXPECT_EQ(game->seqCombo, 3);
  EXPECT_EQ(a->bonusC, 0);  // the mark was cashed for good
  EXPECT_TRUE(game->erasedCards->empty());
  ASSERT_TRUE(settle());
  EXPECT_TRUE(game->backCards->empty());
  ASSERT_TRUE(containsCard(level->cards, a.get()) && containsCard(level->cards, b.get()));
  EXPECT_EQ(a->dim->x, ax);
  EXPECT_EQ(b->dim->x, bx);
  EXPECT_EQ(a->side, 1);
  EXPECT_EQ(a->state, "NORMAL");
}

TEST_F(UndoTest, PointsOfTheUndonePairStillInFlightNeverArrive) {
  // The lone two keeps the layout from being cleared by the two pairs, which would end the level.
  auto level = playing({faceOf(1, 4), faceOf(2, 4), faceOf(1, 9), faceOf(2, 9), faceOf(3, 2)});
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);  // 50 points in two bows
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);  // the nines, 50 more
  EXPECT_EQ(bowPoints().size(), 4u);
  game->cofnij();
  EXPECT_EQ(bowPoints(), (std::vector<int>{25, 25}));
  frames(150);
  // Without the undo both pairs would land and give 100. The bows left over carry 25 + 25, so 50
  // also shows that the undo did not cancel too much.
  EXPECT_EQ(match->punkty, 50);
  EXPECT_EQ(level->score, 50);
}

TEST_F(UndoTest, UndoOfADrawPutsTheFaceBackOnTopAndEventCardsAreNeverRecorded) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7), faceOf(3, 2)});
  // The back of the vector is the top of the deck, so the five is drawn first and the three stays.
  level->deck = {getCardData(faceOf(4, 3)), getCardData(faceOf(4, 5))};
  game->giveDeckCard();
  frames(25);
  ASSERT_EQ(level->deck.size(), 1u);
  const TCardPtr drawn = level->cards.back();
  game->cofnij();
  // The drawn card object is gone at once and a different one flies to the deck in its place. The
  // face joins level->deck only when that flight ends, hence settle() before the size check.
  EXPECT_FALSE(containsCard(level->cards, drawn.get()));
  EXPECT_EQ(level->cards.back()->state, "MOVE-BACK-TO-DECK");
  ASSERT_TRUE(settle());
  ASSERT_EQ(level->deck.size(), 2u);
  EXPECT_EQ(level->deck.back()->id, faceOf(4, 5));
  for (const TCardPtr& c : level->cards) EXPECT_FALSE(c->helpDeck);
  // An event card drawn leaves no entry: an undo reaches the draw before it.
  int events = 0;
  game->screens.eventPanel = [&events] {
    ++events;
    return 0;
  };
  game->giveDeckCard();
  frames(25);
  // Pushed on top, so the next draw turns up the event card while the journal still holds the
  // entry for the five.
  level->deck.push_back(getCardData(kEventCardId));
  game->giveDeckCard();
  EXPECT_EQ(game->zapis.size(), 1u);
  frames(30);
  EXPECT_EQ(events, 1);
  game->cofnij();
  ASSERT_TRUE(settle());
  EXPECT_EQ(level->deck.back()->id, faceOf(4, 5));
  EXPECT_TRUE(game->zapis.empty());
}

TEST_F(UndoTest, ADrawFlyingBackReachesTheDeckWhateverIsPairedDuringItsFlight) {
  for (int pairAfter : {2, 8, 12, 16, 19}) {
    auto level = playing({faceOf(1, 7), faceOf(2, 7), faceOf(3, 2)});
    level->deck = {getCardData(faceOf(4, 5))};
    game->giveDeckCard();
    frames(25);
    ASSERT_TRUE(level->cards.back()->helpDeck);
    profile->CUndo = 1;
    game->cofnij();
    const TCardPtr drawn = level->cards.back();  // a copy of the drawn card flies back
    ASSERT_EQ(drawn->state, "MOVE-BACK-TO-DECK") << pairAfter;
    frames(pairAfter);
    // The pair runs the cover test while the card shows its back on the way.
    game->clickCard(level->cards[0]);
    game->clickCard(level->cards[1]);
    ASSERT_TRUE(settle()) << pairAfter;
    EXPECT_FALSE(containsCard(level->cards, drawn.get())) << "stopped on the table after " << pairAfter << " frames";
    ASSERT_EQ(level->deck.size(), 1u) << pairAfter;
    EXPECT_EQ(level->deck.back()->id, faceOf(4, 5));
  }
}

TEST_F(UndoTest, AnEmptyJournalCostsNothingAndEveryLevelStartsWithAnEmptyOne) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7)});
  profile->CUndo = 1;
  game->cofnij();
  EXPECT_EQ(profile->CUndo, 1);
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);
  EXPECT_EQ(game->zapis.size(), 1u);
  // Laying out a new level has to empty the journal, since its entry refers to cards of the old
  // one.
  playing({faceOf(1, 3), faceOf(2, 3)});
  EXPECT_TRUE(game->zapis.empty());
}

TEST_F(UndoTest, EntriesThatOtherMovesMadeVoidAreDropped) {
  struct Case {
    const char* name;
    std::function<void(TLevel&)> move;
    size_t entriesLeft;
  } cases[] = {
      {"a restore takes the drawn card back",
       [this](TLevel&) {
         // The deck's only card has already been drawn, so this second call finds it empty and
         // uses the restore instead of drawing.
         profile->CRestore = 1;
         game->giveDeckCard();
       },
       0},
      {"the drawn card goes to the reserve",
       [this](TLevel& l) {
         // reserveCard() takes its card off level->cards again, so back() is still the card drawn
         // before the move.
         game->clickCard(reserveCard(game->level, kReserveCardId));
         game->clickCard(l.cards.back());
         frames(40);
       },
       0},
      {"a reshuffle", [this](TLevel&) { game->shuffle(); }, 0},
      {"the collection took another card of the paired rank",
       [this](TLevel& l) {
         // The pair adds a second entry to that of the draw. Replacing the collected six with
         // another six voids the pair's entry only, which leaves 1.
         const TCardPtr fan = collected(faceOf(3, 6));
         game->clickSpecCardUse(fan);
         game->clickCard(l.cards[1]);
         removeCard(profile->specCards, fan.get());
         collected(faceOf(4, 6));
       },
       1},
      {"an event takes field and deck cards", [this](TLevel&) { game->eraseCards(1); }, 1},
  };
  for (const Case& c : cases) {
    profile->specCards.clear();
    auto level = playing({faceOf(1, 2), faceOf(1, 6), faceOf(2, 10)});
    level->deck = {getCardData(faceOf(4, 9))};
    profile->CReshuffle = 1;
    game->giveDeckCard();
    frames(25);
    c.move(*level);
    ASSERT_TRUE(settle()) << c.name;
    // Called directly so that the count shows which entries survive before any undo uses them up.
    game->_dropInvalidUndo();
    EXPECT_EQ(game->zapis.size(), c.entriesLeft) << c.name;
    const auto before = facesInPlay();
    // Each undo costs one, and no row leaves more than one entry, so five are enough for the loop.
    profile->CUndo = 5;
    while (!game->zapis.empty()) game->cofnij();
    ASSERT_TRUE(settle()) << c.name;
    EXPECT_EQ(facesInPlay(), before) << c.name;
    // facesInPlay() counts by rank text and cannot tell suits apart, so the drawn nine is also
    // checked by its id for a second copy in the deck.
    EXPECT_LE(std::count_if(level->deck.begin(), level->deck.end(),
                            [](const TCardDataPtr& f) { return f->id == faceOf(4, 9); }),
              1)
        << c.name;
  }
}

TEST_F(UndoTest, AReserveCardPairedComesBackToTheReserveAndADrawFlyingBackIsCalledOff) {
  auto level = playing({faceOf(1, 5), faceOf(2, 2)});
  // Held by pointer because pairing and undoing change the positions in level->cards.
  const TCardPtr two = level->cards[1];
  const TCardPtr parked = reserveCard(level, faceOf(3, 5));
  game->clickCard(parked);
  game->clickCard(level->cards[0]);
  game->cofnij();
  ASSERT_TRUE(settle());
  EXPECT_TRUE(containsCard(level->listaRezerwowych, parked.get()));
  EXPECT_FALSE(containsCard(level->cards, parked.get()));
  // A drawn card paired, both undone at once: the card flying back to its spot goes to the deck.
  level->deck = {getCardData(faceOf(4, 2))};
  game->giveDeckCard();
  frames(25);
  game->clickCard(level->cards.back());
  game->clickCard(two);
  ASSERT_EQ(game->zapis.size(), 2u);
  // The first undo sends both twos flying back; the second takes back the draw before either has
  // landed.
  game->cofnij();
  game->cofnij();
  ASSERT_TRUE(settle());
  EXPECT_EQ(level->deck.size(), 1u);
  int twos = 0;
  // Both the drawn card and the field card are twos, so a count of 2 would mean the drawn one
  // landed on its spot as well as returning to the deck.
  for (const TCardPtr& c : level->cards) twos += c->cd->seqN == 2;
  EXPECT_EQ(twos, 1);
}

// Random play: pairs, draws, restores, reserve moves, reshuffles and undos, one after another
// while the cards of the last move are still flying.
TEST_F(UndoTest, RandomPlayNeverLosesDoublesOrStacksACard) {
  int moves = 0, undos = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    // One generator chooses the moves and the other serves the game, so both are seeded for a run
    // to repeat exactly.
    std::mt19937 rng(seed);
    pf::seedRandom(static_cast<int>(seed));
    auto level = std::make_shared<TLevel>();
    level->deckX = 412;
    level->deckY = 640;
    level->countSpots();
    int n = 0;
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 8; ++i) {
        const float x = 140 + 96 * i + 40 * row, y = 220 + 60 * row;
        // Row 0 holds ranks 2 to 9 and row 1 the same ranks shifted by three: 5, 6, 7, 8, 9, 2, 3,
        // 4. Each rank therefore has a partner in another column.
        placeCard(level, faceOf(1 + row, 2 + (i + 3 * row) % 8), x, y);
        level->allCards.push_back(createDim(static_cast<int>(x), static_cast<int>(y), 0, ++n));
      }
    // Steps of five modulo 12 give ten different ranks: 2, 7, 12, 5, 10, 3, 8, 13, 6, 11.
    for (int i = 0; i < 10; ++i) level->deck.push_back(getCardData(faceOf(3 + i % 2, 2 + (i * 5) % 12)));
    for (int i = 0; i < 2; ++i) reserveCard(level, kReserveCardId, 60, 560 + 90 * i);
    game->setLevel(level, match);
    game->setState("GAME");
    profile->CRestore = 3;
    const auto start = facesInPlay();
    for (int step = 0; step < 160 && game->state == "GAME"; ++step) {
      if (game->_shuffle == 0) {
        game->picked = nullptr;
        // A band whose move is impossible falls through to the next: a roll of 20 draws when there
        // is no pair, and undoes when there is nothing to draw or restore either. Rolls from 85 up
        // only let time pass.
        const int roll = static_cast<int>(rng() % 100);
        const auto pairs = game->getCardsPairesList();
        if (roll < 35 && !pairs.empty()) {
          const auto& pair = pairs[rng() % pairs.size()];
          game->clickCard(pair->card1);
          game->clickCard(pair->card2);
          ++moves;
        } else if (roll < 60 && (!level->deck.empty() || profile->CRestore > 0)) {
          game->giveDeckCard();
        } else if (roll < 80) {
          profile->CUndo = 9;
          // Counted before the call, because the undo itself shortens the journal; an undo with no
          // entry does not count.
          undos += game->zapis.empty() ? 0 : 1;
          game->cofnij();
        } else if (roll < 85) {
          profile->CReshuffle = 1;
          game->shuffle();
        }
      }
      // From 0 to 24 frames, so the next move can come in the same frame or in the middle of a
      // flight.
      frames(static_cast<int>(rng() % 25));
      // Every card is in one place only.
      std::set<const TCard*> seen;
      for (const TCardList* list : {&level->cards, &level->listaRezerwowych, game->backCards.get(),
                                    game->erasedCards.get()})
        for (const TCardPtr& c : *list) EXPECT_TRUE(seen.insert(c.get()).second) << "seed " << seed;
      // The set above catches one card object held twice; this catches a face lost or copied into
      // a new object.
      ASSERT_EQ(facesInPlay(), start) << "seed " << seed << " step " << step;
    }
    std::printf("seed %u: %s after %d pairs and %d undos\n", seed, game->state.c_str(), moves, undos);
    if (game->state != "GAME") continue;
    ASSERT_TRUE(settle(800)) << "seed " << seed;
    ASSERT_EQ(facesInPlay(), start) << "seed " << seed;
    std::set<std::pair<int, int>> places;
    for (const TCardPtr& c : level->cards) {
      // Drawn cards lie on the deck's spots and not in the layout, so they are left out of the
      // check for shared places.
      if (c->helpDeck) continue;
      EXPECT_TRUE(places.insert({wholePart(c->dim->x), wholePart(c->dim->y)}).second) << "seed " << seed;
    }
  }
  // The totals run over all four seeds and guard against a test that passes because hardly
  // anything was played.
  EXPECT_GT(moves, 30);
  EXPECT_GT(undos, 15);
}

}  // namespace

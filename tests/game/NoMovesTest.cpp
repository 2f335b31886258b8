// The no-moves test: which layouts open the no-moves dialog, that it waits for every card to come
// to rest, what its answers do, and the developer's deck-check log.
#include "RulesTestSupport.h"
#include "platform/App.h"
#include "platform/Files.h"

namespace {

using rules_test::faceOf;
using NoMovesTest = rules_test::RulesTest;

TEST_F(NoMovesTest, OpensOnlyWhenNeitherTheCardsOnShowNorTheDeckHoldAMove) {
  struct Case {
    const char* name;
    std::vector<int> field;
    std::vector<int> reserve;
    std::vector<int> deck;
    bool opens;
  } cases[] = {
      {"two reserve players are no pair", {kReserveCardId, kReserveCardId}, {}, {}, true},
      {"a reserve player on the layout takes a card of it", {kReserveCardId, faceOf(1, 2)}, {}, {}, false},
      {"two locks pair", {kLockCardId, kLockCardId}, {}, {}, false},
      {"a lock pairs with a key", {kLockCardId, faceOf(1, 2), kKeyCardId}, {}, {}, false},
      {"a key in the reserve pairs with a lock", {kLockCardId}, {kKeyCardId}, {}, false},
      {"a key in the deck matches a lock", {kLockCardId, faceOf(1, 2)}, {}, {kKeyCardId}, false},
      {"a lock matches no other special face in the deck", {kLockCardId, faceOf(1, 2)}, {}, {kEventCardId}, true},
      {"a reserve player takes no lock", {kLockCardId}, {kReserveCardId}, {}, true},
      {"a reserve card pairs with the field", {faceOf(1, 7)}, {faceOf(2, 7)}, {}, false},
      {"a reserve player takes a field card", {faceOf(1, 7)}, {kReserveCardId}, {}, false},
      {"a reserve card matches the deck", {faceOf(1, 7)}, {faceOf(2, 5)}, {faceOf(3, 5)}, false},
      {"two deck cards of one rank", {faceOf(1, 7)}, {}, {faceOf(3, 5), faceOf(4, 5)}, false},
      {"nothing matches", {faceOf(1, 7), faceOf(2, 9)}, {}, {faceOf(3, 5)}, true},
  };
  for (const Case& c : cases) {
    auto level = playing(c.field);
    float x = 60;
    for (int id : c.reserve) reserveCard(level, id, x += 80, 640);
    for (int id : c.deck) level->deck.push_back(getCardData(id));
    profile->CRestore = 0;
    dialogs = 0;
    game->_updatePaires();
    EXPECT_EQ(dialogs, c.opens ? 1 : 0) << c.name;
  }
}

TEST_F(NoMovesTest, ALockAndAKeyArePairedAndTheLayoutIsCleared) {
  auto level = fixtureLevel("lock-and-key.lvl");
  game->setLevel(level, match);
  profile->CRestore = 0;
  int summaries = 0;
  game->screens.winScreen = [&] {
    ++summaries;
    return std::string("GET-NEXT-LEVEL");
  };
  ScriptedPlayer player(*game);
  player.attach(script);
  auto result = run([&] { return game->mainLoop(0); }, 3000);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "GET-NEXT-LEVEL");
  EXPECT_EQ(dialogs, 0) << "the no-moves dialog opened over the lock and the key";
  EXPECT_EQ(player.pairClicks, 2);
  EXPECT_EQ(summaries, 1);
  EXPECT_EQ(level->countOnlyPlayableCards(), 0);
}

// The 7 and the 9 make no move, so in each row nothing but the busy thing holds the dialog back;
// the same layout opens it at the end of the test.
TEST_F(NoMovesTest, WaitsUntilNoCardIsOnItsWayAnywhere) {
  struct Case {
    const char* name;
    std::function<void(TLevel&)> busy;
  } cases[] = {
      {"a card flying back from an undo", [this](TLevel& l) { game->backCards->push_back(l.cards[0]); }},
      {"a card flying into the deck", [this](TLevel&) { game->addDeckCards(1); }},
      {"a card flying to the reserve",
       [this](TLevel& l) {
         TCardPtr c = reserveCard(game->level, faceOf(3, 3));
         c->rezerwa(l.cards[0]);
       }},
      {"a collected card flying into the fan", [this](TLevel&) { collected(faceOf(4, 4))->state = "FLY-TO-SPEC-CARDS"; }},
      {"a removed card still flying to the pile",
       [this](TLevel&) {
         TCardPtr c = placeCard(game->level, faceOf(3, 12), 700, 400);
         c->erase(createSimpleDim(485, 755), 0);
         c->moveP = 0.5f;
       }},
      {"a reshuffle", [this](TLevel&) { game->_shuffle = 1; }},
  };
  for (const Case& c : cases) {
    // These are held outside the level, so they are put back by hand. Left over, the motion of one
    // row could hold back the dialog in the next and hide its failure.
    profile->specCards.clear();
    game->additionalCards->clear();
    game->_shuffle = 0;
    auto level = playing({faceOf(1, 7), faceOf(2, 9)});
    profile->CRestore = 0;
    c.busy(*level);
    dialogs = 0;
    game->_updatePaires();
    EXPECT_EQ(dialogs, 0) << c.name;
    // No dialog could also mean that a move was found; this text shows that the check stopped
    // because something was still moving.
    EXPECT_EQ(game->textTwo, "CIAGLE COS SIE DZIEJE") << c.name;
  }
  // Once all is still the dialog opens, in the game only.
  profile->specCards.clear();
  game->additionalCards->clear();
  game->_shuffle = 0;
  playing({faceOf(1, 7), faceOf(2, 9)});
  profile->CRestore = 0;
  // Nothing moves now, so the state alone decides. The count is 0 from the last busy row, and the
  // single dialog must come from the second call.
  game->state = "WIN";
  game->_updatePaires();
  EXPECT_EQ(dialogs, 0);
  game->state = "GAME";
  game->_updatePaires();
  EXPECT_EQ(dialogs, 1);
}

TEST_F(NoMovesTest, TheDialogsAnswersEndRetryOrReshuffle) {
  struct Case {
    const char* answer;
    const char* state;
  } cases[] = {{"END", "WIN"}, {"RETRY", "RESTART"}, {"SHUFFLE", "GAME"}};
  for (const Case& c : cases) {
    auto level = playing({faceOf(1, 7), faceOf(2, 9), faceOf(3, 4)});
    level->allCards = {createDim(200, 400, 0, 1), createDim(300, 400, 0, 2), createDim(400, 400, 0, 3)};
    profile->CRestore = 0;
    // One of each is left, so a spent one reads 0 and an untouched one 1: RETRY and SHUFFLE use up
    // their own, END uses neither.
    profile->CReshuffle = profile->CRetry = 1;
    game->allreadyWin = 0;
    answer = c.answer;
    // With 0 here, a time later than the clock can only have been set during the call.
    game->hintTime = 0;
    game->_updatePaires();
    EXPECT_EQ(game->state, c.state) << c.answer;
    EXPECT_GT(game->hintTime, pf::millisecs()) << "the hint starts again after the dialog";
    EXPECT_EQ(profile->CRetry, std::string(c.answer) == "RETRY" ? 0 : 1) << c.answer;
    EXPECT_EQ(profile->CReshuffle, std::string(c.answer) == "SHUFFLE" ? 0 : 1) << c.answer;
    EXPECT_EQ(game->_shuffle, std::string(c.answer) == "SHUFFLE" ? 1 : 0) << c.answer;
  }
}

TEST_F(NoMovesTest, DeckCheckLogIsWrittenOnceWithMHeldAndTheCheatsFile) {
  auto level = playing({faceOf(1, 7), faceOf(2, 9)});
  // The 7 has no partner, while the 9 of the field matches the 9 of the deck, so the log gets both
  // outcomes and no dialog opens.
  level->deck = {getCardData(faceOf(3, 5)), getCardData(faceOf(3, 9))};
  profile->CRestore = 0;
  pf::headless::keyDownEvent('M');
  pf::pollSystem();
  game->_updatePaires();
  EXPECT_NE(pf::fileType("log.txt"), 1) << "no log without the cheats file";
  // An empty file is enough: its presence turns the log on, not its content.
  ASSERT_TRUE(pf::writeTextFile("cheats.txt", ""));
  game->_updatePaires();
  ASSERT_EQ(pf::fileType("log.txt"), 1);
  const std::string log = pf::readTextFile("log.txt");
  EXPECT_NE(log.find("BADANIE KARTY 'C': " + std::to_string(faceOf(1, 7)) + " helpDeck: 0 side = 1\n"),
            std::string::npos);
  EXPECT_NE(log.find("  POROWNUJE KARTE 'C' z karta 'CD' : " + std::to_string(faceOf(3, 5)) + "\n----NIE PASUJE! OK----\n"),
            std::string::npos);
  EXPECT_NE(log.find("----PASUJE! OK----\n"), std::string::npos);  // the 9 of the deck
  EXPECT_EQ(dialogs, 0);
}

}  // namespace

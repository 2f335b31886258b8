// The card animation states over frames on the fake clock: where a card is, which side it shows
// and which lists it is in at the end of each state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "game/TCardStates.h"

namespace {

// Each test puts cards into a level of the fake game, starts an animation by calling the card's
// own method and then steps frames. Progress goes by frames, while the clock only decides when a
// delayed animation may start, so the expected frame counts are exact or nearly so.
class CardAnimationTest : public CardTest {
 protected:
  // Updates the card frame by frame until done() holds; the number of frames it took, or -1.
  int runUntil(const TCardPtr& c, const std::function<bool()>& done, int limit = 400) {
    // The update comes before the clock step, so the first frame runs at the time the animation
    // was started. The condition is tested only after a frame, so one that already holds still
    // gives 1.
    for (int i = 1; i <= limit; ++i) {
      c->update_off();
      advance(16);
      if (done()) return i;
    }
    return -1;
  }
  int runToState(const TCardPtr& c, const std::string& state, int limit = 400) {
    return runUntil(c, [&] { return c->state == state; }, limit);
  }
};

// The frame bounds are inclusive. A y of NAN and a negative side mean that the value is not
// checked, as for a reshuffle flight whose height varies.
struct StateCase {
  const char* what;
  std::function<void(FakeCardGame&, const TCardPtr&, const std::shared_ptr<TLevel>&)> start;
  std::string endState;
  int minFrames, maxFrames;
  float x, y;
  int side;
  float sx;
};

TEST_F(CardAnimationTest, EachStateEndsWhereAndHowItShould) {
  const std::vector<StateCase> cases = {
      {"pair flies to the pile", [](auto&, auto& c, auto&) { c->erase(createSimpleDim(485, 755), 0); }, "LIE", 50,
       50, 485, 755, 1, 1},
      {"deal-in at the start", [](auto&, auto& c, auto&) { c->showOnBegining(0); }, "", 20, 20, 300, 300, 1, 1},
      {"flies out when the level is won", [](auto&, auto& c, auto&) { c->flyOut(0); }, "", 100, 100, -200, -200, 1,
       1},
      {"first reshuffle flight waits off the screen", [](auto&, auto& c, auto&) {
         // The place given here is only stored for the landing; this first flight ends at x -400
         // whatever it is.
         c->shuffle(0, createDim(400, 300, 15, 7));
       }, "SHUFFLE2", 101, 101, -400, NAN, -1, 1},
      {"reshuffle landing", [](auto&, auto& c, auto&) {
         // The landing reads its target from dimPam, which shuffle() normally fills; this case
         // starts at the landing and so sets it directly.
         c->dimPam = createDim(400, 320, 15, 7);
         c->shuffle3(0);
       }, "", 101, 101, 400, 320, -1, 1},
      {"plain card joins the reserve", [](auto&, auto& c, auto&) {
         auto reserve = std::make_shared<TCard>();
         reserve->dim = createSimpleDim(120, 690);
         c->rezerwa(reserve);
       }, "", 25, 25, 120, 690, 1, 1},
      {"undo puts a pair back", [](auto& t, auto& c, auto& lvl) {
         // A card being undone is on the back list, not on the field, so the case moves it there
         // before the flight starts.
         removeCard(lvl->cards, c.get());
         t.back.push_back(c);
         c->moveBack(createSimpleDim(250, 260));
       }, "NORMAL", 25, 25, 250, 260, 1, 1},
      {"undo of a deck draw flies back to the deck", [](auto&, auto& c, auto&) {
         c->helpDeck = 1;
         c->moveToDeck(createSimpleDim(484, 700), 0);
       }, "MOVE-BACK-TO-DECK", 20, 20, 484, 700, 0, 1},
      {"extra card flies into the deck", [](auto& t, auto& c, auto& lvl) {
         removeCard(lvl->cards, c.get());
         t.additional.push_back(c);
         c->moveToDeck2(createSimpleDim(484, 700), 0);
       }, "MOVE-TO-DECK", 100, 100, 484, 700, 0, 1},
  };
  for (const StateCase& sc : cases) {
    SCOPED_TRACE(sc.what);
    // A new card and level for each case keep progress, lists and turn from one animation out of
    // the next.
    TCardPtr c = card(4, 300, 300, 12, 1);
    auto lvl = levelWith({c});
    sc.start(*game, c, lvl);
    // Some animations run in the very state they end in. Waiting for that state would stop after
    // one frame, so for these the progress reaching 1 marks the end.
    const int taken = sc.endState == c->state ? runUntil(c, [&] { return c->moveP == 1 || c->sPer == 1; })
                                              : runToState(c, sc.endState);
    EXPECT_GE(taken, sc.minFrames);
    EXPECT_LE(taken, sc.maxFrames);
    frames(c, 3);  // a state at rest or at its end stays there
    EXPECT_EQ(c->state, sc.endState);
    EXPECT_NEAR(c->dim->x, sc.x, 0.01);
    if (!std::isnan(sc.y)) {
      EXPECT_NEAR(c->dim->y, sc.y, 0.01);
    }
    if (sc.side >= 0) {
      EXPECT_EQ(c->side, sc.side);
    }
    EXPECT_NEAR(c->sx, sc.sx, 1e-5);
  }
}

TEST_F(CardAnimationTest, APairedCardLeavesTheFieldAndEndsFaceUpOnThePile) {
  TCardPtr c = card(4, 300, 300, 12, 1), other = card(5, 700, 300);
  auto lvl = levelWith({c, other});
  c->erase(createSimpleDim(485, 755), 0);
  // The card leaves the field when the flight starts, not when it lands, so it no longer counts as
  // a card in play while it is still moving; the game's erased list takes it over.
  EXPECT_FALSE(containsCard(lvl->cards, c.get()));
  ASSERT_EQ(game->erased.size(), 1u);
  EXPECT_EQ(game->erased[0], c);
  runToState(c, "LIE");
  // The turn began at 12 degrees and ends on a full circle, so the card lies straight on the pile.
  EXPECT_FLOAT_EQ(c->rot, 360);
  EXPECT_EQ(c->isCardErased(), 1);
  // Sent away for good: it falls below the screen and stays there.
  c->eraseDefinitly(0);
  EXPECT_EQ(c->state, "ERASE-2");
  frames(c, 40);
  EXPECT_FLOAT_EQ(c->dim->y, 850);
  EXPECT_FLOAT_EQ(c->dim->x, 485);
  frames(c, 5);
  EXPECT_FLOAT_EQ(c->dim->y, 850);
  // Away with no target: 400 pixels off in its quarter's direction.
  TCardPtr d = card(4, 300, 300);
  levelWith({d});
  d->erase(nullptr, 0);
  EXPECT_NEAR(std::hypot(d->endDim->x - 300, d->endDim->y - 300), 400, 1.5);
  EXPECT_LT(d->endDim->y, 300);  // the top-left quarter flies up and to the right
  EXPECT_GT(d->endDim->x, 300);
}

TEST_F(CardAnimationTest, SendingAwayAFlyingPairCardGoesOnWithItsFlight) {
  TCardPtr c = card(4, 300, 300);
  levelWith({c});
  c->erase(createSimpleDim(485, 755), 0);
  frames(c, 10);
  const float progress = c->moveP;
  c->eraseDefinitly(500);
  EXPECT_EQ(c->state, "ERASE-3");
  frames(c, 1);
  EXPECT_GT(c->moveP, progress);
  // The flight takes 50 frames in all: 10 before the call, 1 after it and 39 here. Sending the
  // card away neither restarts the flight nor makes it wait for the 500 ms; the fall in ERASE-2
  // follows on arrival.
  EXPECT_EQ(runToState(c, "ERASE-2"), 39);
  EXPECT_NEAR(c->dim->x, 485, 0.01);
}

TEST_F(CardAnimationTest, DelayedAnimationsWaitUnchangedAndOthersStartAtOnce) {
  TCardPtr c = card(4, 300, 300, 12, 1);
  levelWith({c});
  c->erase(createSimpleDim(485, 755), 100);
  frames(c, 6);  // 96 ms
  EXPECT_FLOAT_EQ(c->moveP, 0);
  EXPECT_FLOAT_EQ(c->dim->x, 300);
  EXPECT_FLOAT_EQ(c->rot, 12);
  // These two frames take the clock past the 100 ms of delay.
  frames(c, 2);
  EXPECT_GT(c->moveP, 0);

  TCardPtr d = card(4, 300, 300);
  levelWith({d});
  d->erase(createSimpleDim(485, 755), 0);
  // The clock has not moved since erase(), so a delay of 0 must already count as over at the same
  // millisecond.
  d->update_off();
  EXPECT_GT(d->moveP, 0);

  // The deal onto a spot ignores any old delay.
  TCardPtr e = card(4, 300, 300, 0, 0);
  levelWith({e});
  // A start time this far ahead would hold the card still for the whole test if moveToSpot() did
  // not disregard it.
  e->time = pf::millisecs() + 100000;
  e->moveToSpot(createSimpleDim(600, 700));
  e->update_off();
  EXPECT_GT(e->moveP, 0);
}

TEST_F(CardAnimationTest, ADealtCardTurnsUpHalfWayAndOpensItsEvent) {
  registerFaces();
  auto lvl = levelWith({});
  lvl->deckX = 412;
  // The spots are laid out from deckX, so it has to be set first: with 412 the first spot is at
  // 502 and the next at 592, 90 apart.
  lvl->countSpots();
  // Cards are drawn from the end of the deck, so the event card comes first, then the attack card.
  lvl->deck = {getCardData(7), getCardData(kAttackCardId), getCardData(kEventCardId)};
  TCardPtr dealt = lvl->addCardFromDeck();
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->cd->id, kEventCardId);
  EXPECT_EQ(dealt->side, 0);
  EXPECT_EQ(dealt->state, "MOVE");
  frames(dealt, 9);
  EXPECT_EQ(dealt->side, 0);
  frames(dealt, 1);
  EXPECT_EQ(dealt->side, 1);
  // The width shrinks to nothing at frame 10 of 20, exactly where the side changes, so the swap of
  // faces is not seen; it grows back to 1 by the landing.
  EXPECT_NEAR(dealt->sx, 0, 1e-4);
  EXPECT_TRUE(game->events.empty());
  frames(dealt, 10);
  EXPECT_EQ(dealt->state, "NORMAL");
  EXPECT_NEAR(dealt->sx, 1, 1e-4);
  EXPECT_NEAR(dealt->dim->x, 502, 0.01);
  EXPECT_NEAR(dealt->dim->y, 700, 0.01);
  // The event is reported on arrival, not when the face turns up, so it cannot open while the card
  // is still in the air.
  ASSERT_EQ(game->events.size(), 1u);
  EXPECT_EQ(game->events[0], dealt);

  TCardPtr attack = lvl->addCardFromDeck();
  // Five frames more than the flight needs; the attack is still reported once.
  frames(attack, 25);
  EXPECT_NEAR(attack->dim->x, 592, 0.01);  // the second spot
  ASSERT_EQ(game->attacks.size(), 1u);
  EXPECT_EQ(game->attacks[0], attack);
  EXPECT_EQ(game->events.size(), 1u);
}

TEST_F(CardAnimationTest, DeckFlightsAddTheirFaceOnceAndLeaveTheirList) {
  TCardPtr back = card(9, 502, 700), extra = card(10, -150, -150, 0, 0);
  back->helpDeck = 1;
  auto lvl = levelWith({back});
  game->additional.push_back(extra);
  extra->level = lvl;
  back->moveToDeck(createSimpleDim(484, 700), 0);
  extra->moveToDeck2(createSimpleDim(484, 700), 250);
  // Only the extra card is updated here. The clock runs for both, but the other card has not moved
  // yet.
  frames(extra, 15);  // 240 ms: still waiting
  EXPECT_FLOAT_EQ(extra->dim->x, -150);
  // This is far longer than both flights need, so a card that added its face again on a later
  // frame would make the deck larger than 2. The undelayed card takes 20 frames and lands first,
  // which gives the order 9, 10.
  for (int i = 0; i < 150; ++i) {
    back->update_off();
    extra->update_off();
    advance(16);
  }
  ASSERT_EQ(lvl->deck.size(), 2u);
  EXPECT_EQ(lvl->deck[0]->id, 9);
  EXPECT_EQ(lvl->deck[1]->id, 10);
  EXPECT_FALSE(containsCard(lvl->cards, back.get()));
  EXPECT_TRUE(game->additional.empty());
  EXPECT_EQ(back->side, 0);
  EXPECT_EQ(extra->side, 0);
}

TEST_F(CardAnimationTest, ReshuffleFlightsFlipFiveTimesAndHelpDeckCardsReturnToTheDeck) {
  TCardPtr layout = card(4, 300, 300, 0, 1), helper = card(8, 502, 700, 0, 1);
  helper->helpDeck = 1;
  auto lvl = levelWith({layout, helper});
  helper->shuffle(0, createDim(400, 300, 15, 7));
  // A card from the help deck ignores the place it is offered: its target is off the screen and
  // its number is -1, since it goes back to the deck and not into the layout.
  EXPECT_FLOAT_EQ(helper->dimPam->x, -200);
  EXPECT_EQ(helper->numer, -1);
  layout->shuffle(0, createDim(640, 200, 20, 3));
  EXPECT_EQ(layout->numer, 3);
  EXPECT_FLOAT_EQ(layout->dRot, 20);
  runToState(layout, "SHUFFLE2");
  EXPECT_FLOAT_EQ(layout->dim->x, -400);
  EXPECT_NEAR(layout->dim->y, 300, 50.01);

  // The side is set again so that the flips are counted from a known start: 1, 0, 1, 0, 1, 0.
  layout->side = 1;
  layout->shuffle3(0);
  int toggles = 0, last = layout->side;
  for (int i = 0; i < 102 && layout->state == "SHUFFLE3"; ++i) {
    layout->update_off();
    advance(16);
    if (layout->side != last) ++toggles;
    last = layout->side;
  }
  EXPECT_EQ(toggles, 5);
  EXPECT_EQ(layout->state, "");
  EXPECT_EQ(layout->side, 0);  // five half-turns: a card stored face up lands face down
  EXPECT_NEAR(layout->dim->x, 640, 0.01);
  // Four full turns are added to the target's 20 degrees, so the card spins in flight and still
  // lands at the angle asked for.
  EXPECT_NEAR(layout->rot, 20 + 1440, 0.01);

  runToState(helper, "SHUFFLE2");
  helper->shuffle3(0);
  runToState(helper, "");
  // On landing the helper's face joins the deck and the card object leaves the field, so the same
  // card is not in play twice.
  EXPECT_FALSE(containsCard(lvl->cards, helper.get()));
  ASSERT_EQ(lvl->deck.size(), 1u);
  EXPECT_EQ(lvl->deck[0]->id, 8);
}

TEST_F(CardAnimationTest, AHelpDeckCardSentToTheReserveGoesBackToTheDeck) {
  TCardPtr helper = card(8, 502, 700);
  helper->helpDeck = 1;
  auto lvl = levelWith({helper});
  // The helper stands in both the field and the reserve list, and both must let it go when its
  // face returns to the deck. A plain card sent the same way stays as part of the reserve.
  lvl->listaRezerwowych.push_back(helper);
  auto reserve = card(kReserveCardId, 120, 690);
  helper->rezerwa(reserve);
  runToState(helper, "");
  EXPECT_FALSE(containsCard(lvl->cards, helper.get()));
  EXPECT_FALSE(containsCard(lvl->listaRezerwowych, helper.get()));
  ASSERT_EQ(lvl->deck.size(), 1u);
}

TEST_F(CardAnimationTest, UndoneCardJoinsTheFieldAndIsCoveredAgain) {
  TCardPtr below = card(4, 250, 260, 0, 1), undone = card(5, 600, 700);
  auto lvl = levelWith({below});
  game->back.push_back(undone);
  undone->level = lvl;
  undone->moveBack(createSimpleDim(260, 270));
  runToState(undone, "NORMAL");
  ASSERT_EQ(lvl->cards.size(), 2u);
  // The undone card is added at the end of the list. It overlaps the card at 250, 260, which is
  // turned face down again because it is now covered.
  EXPECT_EQ(lvl->cards[1], undone);
  EXPECT_TRUE(game->back.empty());
  EXPECT_EQ(below->side, 0);
}

TEST_F(CardAnimationTest, EventAndSpecialRemovalsLeaveTheirLists) {
  // Sent away by an event: leaves the field of the level being played on arrival.
  TCardPtr sent = card(4, 300, 300);
  auto lvl = levelWith({sent, card(5, 700, 300)});
  sent->eraseDefinitly2(createSimpleDim(-100, -250), 0);
  // Unlike a paired card, one sent away by an event stays on the field list until it has arrived.
  EXPECT_TRUE(containsCard(lvl->cards, sent.get()));
  EXPECT_EQ(runUntil(sent, [&] { return !containsCard(lvl->cards, sent.get()); }) <= 51, true);
  EXPECT_NEAR(sent->dim->y, -250, 0.01);

  // A collectible card of a rank value already held is thrown 800 pixels away.
  game->flyPlace = nullptr;
  TCardPtr spare = card(6, 300, 300);
  spare->spec = 1;
  auto lvl2 = levelWith({spare});
  EXPECT_EQ(spare->pickUp(), 1);
  EXPECT_EQ(spare->state, "ERASE-SPEC");
  EXPECT_NEAR(std::hypot(spare->endDim->x - 300, spare->endDim->y - 300), 800, 1.5);
  EXPECT_TRUE(containsCard(game->erased, spare.get()));
  // The thrown card stays on the erased list for its whole flight of about 100 frames, which keeps
  // it updated and drawn after it has left the field.
  const int taken = runUntil(spare, [&] { return !containsCard(game->erased, spare.get()); });
  EXPECT_GE(taken, 100);
  EXPECT_LE(taken, 101);
  EXPECT_FALSE(containsCard(lvl2->cards, spare.get()));

  // A destroyed collected card fades out and leaves the collection.
  TCardPtr held = card(7, 900, 650);
  held->spec = 1;
  game->collection.push_back(held);
  held->destroyMe(nullptr, 0);
  // The collection gives up the card at once, while the fade still runs from the erased list.
  EXPECT_FALSE(containsCard(game->collection, held.get()));
  EXPECT_EQ(game->rotations, 1);
  // atan2 gives angles from -180 to 180, so 225 degrees reads as -135: up and to the left, as y
  // grows downwards.
  EXPECT_NEAR(std::atan2(held->endDim->y - 650, held->endDim->x - 900) * 180 / M_PI, 225 - 360, 0.5);
  runUntil(held, [&] { return held->moveP == 1; });
  EXPECT_NEAR(held->ca, 0, 1e-5);
  EXPECT_FALSE(containsCard(game->erased, held.get()));
}

TEST_F(CardAnimationTest, ACollectibleTurnedUpFliesIntoTheCollection) {
  TCardPtr wild = card(6, 300, 300, 400, 0);
  wild->spec = 1;
  auto lvl = levelWith({wild});
  lvl->checkCards(0);
  EXPECT_EQ(runToState(wild, "FLY-OFF"), 14);
  ASSERT_EQ(game->clickedSpec.size(), 1u);
  // The card belongs to the collection from the start of its flight, long before it reaches its
  // place there.
  EXPECT_EQ(game->collection.size(), 1u);
  EXPECT_EQ(wild->pickedUp, 1);
  // The turn is brought into one circle before the flight, 400 becoming 40, so the card does not
  // unwind an extra full turn.
  EXPECT_FLOAT_EQ(wild->startK, 40);
  // Each count starts where the last state ended, so the flight from here to rest takes 20 + 20 +
  // 50 + 20 = 110 frames.
  EXPECT_EQ(runToState(wild, "FLY-PREPARE"), 20);
  EXPECT_EQ(runToState(wild, "FLY-TO-SPEC-CARDS"), 20);
  EXPECT_EQ(runToState(wild, "HIDE-DOWN"), 50);
  EXPECT_FLOAT_EQ(wild->dim->x, 900);
  EXPECT_FLOAT_EQ(wild->dim->y, 600);
  EXPECT_EQ(wild->side, 1);
  EXPECT_EQ(runToState(wild, ""), 20);
}

TEST_F(CardAnimationTest, AFanCardSlidesUpWhileHoveredAndBackWhenLeft) {
  TCardPtr held = card(6, 900, 650);
  held->spec = 1;
  game->collection.push_back(held);
  game->hovered = held;
  held->state = "PULL-UP";
  runUntil(held, [&] { return held->sPer == 1; });
  EXPECT_NEAR(held->specOdl, 0.2, 1e-5);
  // At full height the card stays in PULL-UP for as long as it is hovered; the first update
  // without the hover starts the way down.
  EXPECT_EQ(held->state, "PULL-UP");
  game->hovered = nullptr;
  held->update_off();
  EXPECT_EQ(held->state, "PULL-DOWN");
  const int taken = runToState(held, "");
  // Adding small steps in single precision can shift the end by a frame, hence the range around
  // 25.
  EXPECT_GE(taken, 24);
  EXPECT_LE(taken, 26);
  EXPECT_NEAR(held->specOdl, 0, 1e-5);
}

TEST_F(CardAnimationTest, HintPulseSwellsThreeTimesThenEndsTheHint) {
  TCardPtr c = card(4, 300, 300);
  int frame = 0;
  while (game->hintResets == 0 && frame < 200) {
    // The pulse is counted in frames and does not read the clock, so no time is advanced here.
    c->_updatePair();
    ++frame;
  }
  EXPECT_EQ(game->hintResets, 1);
  EXPECT_EQ(frame, 120);  // six half-swings of 20 frames
  EXPECT_EQ(c->pairCount, 0);
}

TEST_F(CardAnimationTest, AModalScreenOpenedByACardUpdateLeavesTheWalkIntact) {
  registerFaces();
  TCardPtr first = card(3, 200, 200), gone = card(4, 400, 200), last = card(5, 600, 200);
  auto lvl = levelWith({first, gone, last});
  lvl->countSpots();
  lvl->deck = {getCardData(kAttackCardId)};
  TCardPtr attack = lvl->addCardFromDeck();
  // The attack card is placed before two others, so that when it arrives the outer walk still has
  // both the removed card and the last one ahead of it.
  lvl->cards = {first, attack, gone, last};
  // The attack roulette keeps the cards animating behind it, and its outcome takes a card away.
  game->duringAttack = [&] {
    removeCard(lvl->cards, gone.get());
    lvl->updateCards_off();
  };
  // The attack card needs 20 frames to arrive; these 19 leave it one step short, so the roulette
  // opens inside the single walk measured below.
  for (int i = 0; i < 19; ++i) lvl->updateCards();
  last->showOnBegining(0);
  const float before = last->moveP;
  lvl->updateCards();  // the attack card arrives
  ASSERT_EQ(game->attacks.size(), 1u);
  // A deal-in moves by 1/20 per update. A gain of 0.05 would mean that the walk skipped the last
  // card after the removal, and 0.15 that it met the card twice.
  EXPECT_NEAR(last->moveP - before, 2 * 0.05f, 1e-5);  // once inside the roulette, once after it
  EXPECT_FALSE(containsCard(lvl->cards, gone.get()));
  EXPECT_EQ(lvl->cards.size(), 3u);
}

TEST_F(CardAnimationTest, CopiesPointBackAndKeepWhatTheUndoNeeds) {
  TCardPtr c = card(4, 300.7f, 200.2f, 33, 0);
  auto lvl = levelWith({c});
  c->spec = 1;
  c->bonusC = 3;
  c->numer = 12;
  c->sx = 0.4f;
  c->scDim = createSimpleDim(10, 20);
  c->scK = 230;
  c->state = "NORMAL";
  TCardPtr copy = cloneCard(c);
  EXPECT_EQ(copy->copyOf.lock(), c);
  EXPECT_EQ(copy->level.lock(), lvl);
  EXPECT_EQ(copy->cd, c->cd);
  // The copy's place is cut to whole pixels, 300.7 to 300, and held in an object of its own, so
  // moving one card does not move the other.
  EXPECT_FLOAT_EQ(copy->dim->x, 300);
  EXPECT_FLOAT_EQ(copy->dim->y, 200);
  EXPECT_NE(copy->dim, c->dim);
  // The width is not copied: a card caught in the middle of a flip at 0.4 is restored at full
  // width.
  EXPECT_FLOAT_EQ(copy->sx, 1);
  EXPECT_EQ(copy->bonusC, 3);
  EXPECT_EQ(copy->numer, 12);
  EXPECT_EQ(copy->state, "NORMAL");
  EXPECT_FLOAT_EQ(copy->scK, 230);
  EXPECT_NE(copy->scDim, c->scDim);
  EXPECT_TRUE(copy->subCards.empty());
  // The level and the source are only pointed to: they go when nothing else holds them.
  std::weak_ptr<TLevel> watch = lvl;
  lvl.reset();
  // The fake game also holds the level being played, so both owners must let go before the level
  // can end.
  game->playing.reset();
  c.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(copy->copyOf.expired());
}

TEST_F(CardAnimationTest, EditorLinesTurnAndCountTheirCards) {
  TCardPtr head = card(1, 100, 100), a = card(2, 150, 100), b = card(3, 200, 100);
  // The head is the first entry of its own list, so counting the line gives 3 with nothing added
  // for the head.
  head->giveSubCards({head, a, b});
  a->_parent = head;
  b->_parent = head;
  EXPECT_EQ(head->countCards(), 3);
  EXPECT_EQ(head->manyCards(), 1);
  // Turning the head turns the whole line, while turning a card within it, as below, changes that
  // card alone: 10 + 5 = 15.
  head->rotate(10);
  EXPECT_FLOAT_EQ(head->rot, 10);
  EXPECT_FLOAT_EQ(a->rot, 10);
  a->rotate(5);
  EXPECT_FLOAT_EQ(a->rot, 15);
  EXPECT_FLOAT_EQ(b->rot, 10);
  head->countLastDim();
  EXPECT_FLOAT_EQ(head->lastDim->x, 200);
  EXPECT_EQ(head->removeLastSubCard(), b);
  // Only the head keeps the list, so asking another card of the line gives nothing and removes
  // nothing.
  EXPECT_EQ(a->removeLastSubCard(), nullptr);
  a->countLastDim();
  EXPECT_FLOAT_EQ(a->lastDim->x, 150);
  // Each card is written as fields split by spaces and closed by a bar. Fractional values carry
  // nine significant digits, so the number of decimals shrinks as the value grows; the third field
  // is the card's id. The removed card no longer appears.
  EXPECT_EQ(head->getStateString(),
            "100.000000 100.000000 1 10.0000000 1.00000000 1.00000000|150.000000 100.000000 2 15.0000000 "
            "1.00000000 1.00000000|");
}

}  // namespace

// Laying a layout out in the editor's own loop: single cards and the grid, lines dragged out
// along the curve, the K key over and off a card, the reserve and spot limits, the wheel, the
// right button, and the two ways out.
#include <algorithm>

#include "EditorTestSupport.h"
#include "game/TBackground.h"
#include "gui/TGui.h"

namespace {

using EditorPlacing = EditorTest;

TEST_F(EditorPlacing, CardsLieWhereTheMouseWasOrOnTheElevenPixelGrid) {
  const int s = frameNow() + kIn;
  place(s, 100, 57);
  // The grid is switched on between two clicks at the same point, so the first card shows the free
  // position and the second the snapped one.
  script.at(s + 3).key('G');
  place(s + 6, 100, 57);
  place(s + 9, 520, 333);
  leaveAt(s + 12);
  ASSERT_TRUE(runEditor());
  const TCardList& cards = editor->level->cards;
  ASSERT_EQ(cards.size(), 3u);
  // With the grid on, coordinates become multiples of 11: (100, 57) gives (9 * 11, 5 * 11) = (99,
  // 55), and (520, 333) gives (47 * 11, 30 * 11) = (517, 330).
  struct Want {
    float x, y;
  } want[] = {{100, 57}, {99, 55}, {517, 330}};
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->dim->x, want[i].x) << i;
    EXPECT_EQ(cards[i]->dim->y, want[i].y) << i;
    EXPECT_TRUE(isPlainFace(cards[i]->cd)) << i;
  }
  EXPECT_EQ(editor->toGrid, 1);
  // Faces come out of the deck: the layout and the deck together hold every plain face once.
  EXPECT_EQ(editor->level->deck.size() + cards.size(), getPlainCardsData().size());
}

TEST_F(EditorPlacing, AStraightLineLaysElevenCardsShortOfTheEndAndAClickFinishesIt) {
  const int s = frameNow() + kIn;
  // The button goes down at s, the mouse moves at s + 16 and the button comes up at s + 18, so
  // what follows has to be scripted later than that.
  dragLine(s, 200, 300, 420, 300);
  std::vector<float> handle;
  // Copies the coordinates while the line is still open, before the click that finishes it. If
  // there is no handle the vector stays empty and the comparison below fails instead of reading
  // through a null pointer.
  script.at(s + 22).call([&] {
    if (editor->point[3]) handle = {editor->point[3]->x, editor->point[3]->y};
  });
  // Both clicks hit the same point. The total of 12 cards, eleven in the line and one single,
  // shows that the first of them placed nothing.
  place(s + 25, 600, 560);  // finishes the line
  place(s + 28, 600, 560);  // places a card
  leaveAt(s + 31);
  ASSERT_TRUE(runEditor());
  const TCardList& cards = editor->level->cards;
  ASSERT_EQ(cards.size(), 12u);
  const TCardPtr head = cards[0];
  ASSERT_EQ(head->subCards.size(), 10u);
  EXPECT_EQ(head->side, 0) << "the head of a line is turned face down";
  // The pull is 220 pixels long and eleven cards divide it into steps of 20, so they lie at 200,
  // 220 and so on up to 400. The end point at 420 stays free.
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(cards[i]->dim->x, 200 + 20 * i) << i;
    EXPECT_EQ(cards[i]->dim->y, 300) << i;
    if (i > 0) {
      EXPECT_EQ(cards[i]->_parent.lock(), head) << i;
    }
  }
  // The head remembers where the line was let go, not where its last card lies.
  EXPECT_EQ(head->lastDim->x, 420);
  EXPECT_EQ((std::vector<float>{310, 300}), handle) << "the handle sits at the curve's middle";
  EXPECT_EQ(cards[11]->dim->x, 600);
  EXPECT_TRUE(cards[11]->subCards.empty());
  EXPECT_EQ(editor->edited, cards[11]);
}

TEST_F(EditorPlacing, TheHandleBendsTheLineAndPlusAndMinusChangeItsLength) {
  const int s = frameNow() + kIn;
  dragLine(s, 200, 300, 420, 300);
  // Pull the handle (the curve's middle, (310, 300)) up: the control point follows the mouse.
  script.at(s + 21).move(310, 300);
  // The press has to land on the handle, so the mouse is moved there one frame earlier and the
  // pull follows while the button is held.
  script.at(s + 22).mouseDown();
  script.at(s + 24).move(310, 200);
  script.at(s + 26).mouseUp();
  TDimPtr control;
  // Fetched while the line is still being edited, after the handle was released.
  script.at(s + 28).call([&] { control = editor->point[1]; });
  // The plus button lies 50 pixels right of the handle, now at the curve's middle (310, 250).
  script.at(s + 29).move(360, 250);
  // The handle sits on the curve and not on the control point: with ends at y = 300 and control at
  // y = 200 the middle is 0.25 * 300 + 0.5 * 200 + 0.25 * 300 = 250. Both buttons are found from
  // there, plus at x = 310 + 50 and minus at x = 310 - 50.
  script.at(s + 31).click(360, 250);
  size_t afterPlus = 0;
  script.at(s + 33).call([&] { afterPlus = editor->level->cards.size(); });
  script.at(s + 34).move(260, 250);
  script.at(s + 36).click(260, 250);
  script.at(s + 38).click(260, 250);
  leaveAt(s + 41);
  ASSERT_TRUE(runEditor());
  ASSERT_TRUE(control);
  EXPECT_EQ(control->x, 310);
  EXPECT_EQ(control->y, 200);
  EXPECT_EQ(afterPlus, 12u) << "plus adds a card and places none";
  const TCardList& cards = editor->level->cards;
  // Eleven cards, one more from plus, then two fewer from minus.
  ASSERT_EQ(cards.size(), 10u) << "minus twice takes two off";
  const TCardPtr head = cards[0];
  ASSERT_EQ(head->subCards.size(), 9u);
  // The middle card of ten lies at t = 0.5: the curve's middle.
  EXPECT_EQ(cards[5]->dim->x, 310);
  EXPECT_EQ(cards[5]->dim->y, 250);
  // Card i of ten lies at t = i / 10. At t = 0.2 the curve gives y = 0.64 * 300 + 0.32 * 200 +
  // 0.04 * 300 = 268, clearly above the ends at 300.
  EXPECT_LT(cards[2]->dim->y, 300) << "the line is bent";
  EXPECT_EQ(editor->level->deck.size() + cards.size(), getPlainCardsData().size()) << "faces went back";
}

TEST_F(EditorPlacing, KOverACardMarksItAndElsewhereAddsALock) {
  const int s = frameNow() + kIn;
  place(s, 300, 300);
  keyAt(s + 3, 300, 300, 'K');
  // Away from any card the same key adds a lock, so the list grows here but not with the K presses
  // at (300, 300).
  keyAt(s + 6, 700, 300, 'K');
  keyAt(s + 9, 700, 500, 'M');
  // J over the card changes its face and leaves it where it is: the count stays at three and the
  // card keeps index 0.
  keyAt(s + 12, 300, 300, 'J');
  keyAt(s + 15, 300, 300, 'K');
  leaveAt(s + 18);
  ASSERT_TRUE(runEditor());
  const TCardList& cards = editor->level->cards;
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(faceId(cards[0]), kEventCardId);
  EXPECT_EQ(cards[0]->spec, 0) << "a second K takes the mark off again";
  EXPECT_EQ(faceId(cards[1]), kLockCardId);
  EXPECT_EQ(cards[1]->dim->x, 700);
  EXPECT_EQ(faceId(cards[2]), kKeyCardId);
  EXPECT_EQ(cards[2]->side, 1);
}

// The counterpart of the test before: a single K leaves the mark on, so a spec of 0 there comes
// from the second press and not from K doing nothing.
TEST_F(EditorPlacing, CollectibleMarkIsSetByK) {
  const int s = frameNow() + kIn;
  place(s, 300, 300);
  keyAt(s + 3, 300, 300, 'K');
  leaveAt(s + 6);
  ASSERT_TRUE(runEditor());
  ASSERT_EQ(editor->level->cards.size(), 1u);
  EXPECT_EQ(editor->level->cards[0]->spec, 1);
}

TEST_F(EditorPlacing, ReserveHoldsThreeAndSpotsStayBetweenTwoAndFour) {
  const int s = frameNow() + kIn;
  place(s, 500, 300);
  keyAt(s + 3, 500, 300, pf::VK_SPACE);  // over a card: no reserve player
  // Four places side by side, at x = 60, 150, 240 and 330. The fourth press must be refused, which
  // leaves three.
  for (int i = 0; i < 4; ++i) keyAt(s + 6 + 3 * i, 60.0f + 90 * i, 560, pf::VK_SPACE);
  std::vector<size_t> spots;
  std::vector<int> deckArea;
  // Records the number of spots together with whether the mouse counts as over the deck, while the
  // mouse rests at one point.
  auto spotsNow = [&] {
    spots.push_back(editor->level->spot.size());
    deckArea.push_back(editor->deckOver);
  };
  // The deck starts at (790, 585) with its spots to the right; (1018, 585) is past the second.
  script.at(s + 19).move(1018, 585);
  // Three presses would take two spots to five, but they stop at four. The four minus presses
  // below would go down to zero and stop at two.
  for (int i = 0; i < 3; ++i) script.at(s + 20 + i * 2).key(pf::VK_ADD);
  script.at(s + 27).call(spotsNow);
  for (int i = 0; i < 4; ++i) script.at(s + 28 + i * 2).key(pf::VK_SUBTRACT);
  script.at(s + 37).call(spotsNow);
  leaveAt(s + 40);
  ASSERT_TRUE(runEditor());
  EXPECT_EQ(editor->level->listaRezerwowych.size(), 3u);
  for (const TCardPtr& r : editor->level->listaRezerwowych) EXPECT_EQ(faceId(r), kReserveCardId);
  EXPECT_EQ(editor->level->listaRezerwowych[0]->dim->x, 60);
  EXPECT_EQ(editor->level->cards.size(), 1u);
  EXPECT_EQ(spots, (std::vector<size_t>{4, 2}));
  EXPECT_EQ(deckArea, (std::vector<int>{1, 0})) << "the deck area widens with each spot";
  EXPECT_EQ(editor->level->spots, 2);
}

TEST_F(EditorPlacing, TheWheelTurnsTheNextCardOverALoneCardAndTheWholeLineOverAMember) {
  const int s = frameNow() + kIn;
  place(s, 300, 600);
  script.at(s + 3).move(300, 600);
  // The mouse is over the first card, yet the notch goes to the rotation kept for the next card:
  // the first stays at 0 and the second is placed at 15.
  script.at(s + 4).wheel(1);
  place(s + 7, 700, 600);
  // The line is dragged out while the kept rotation is 15, so all eleven cards begin with 15.
  dragLine(s + 10, 200, 300, 420, 300);
  place(s + 33, 800, 100);  // finishes the line, places nothing
  float rotBefore = 0;
  script.at(s + 36).call([&] { rotBefore = editor->mouseRot; });
  script.at(s + 36).move(360, 300);
  // Two notches of 15 over a member of the line add 30 to each of its cards, from 15 to 45. The
  // kept rotation stays at 15, as the card placed next shows.
  script.at(s + 38).wheel(2);
  place(s + 41, 800, 100);
  leaveAt(s + 44);
  ASSERT_TRUE(runEditor());
  const TCardList& cards = editor->level->cards;
  ASSERT_EQ(cards.size(), 14u);
  EXPECT_EQ(cards[0]->rot, 0) << "the card under the wheel keeps its rotation";
  EXPECT_EQ(cards[1]->rot, 15);
  EXPECT_EQ(rotBefore, 15);
  // Indexes 2 to 12 are the line; 0 and 1 are the single cards before it and 13 is the card placed
  // after it.
  EXPECT_EQ(editor->mouseRot, 15) << "a notch over a line turns the line only";
  for (int i = 2; i < 13; ++i) EXPECT_EQ(cards[i]->rot, 45) << i;
  EXPECT_EQ(cards[13]->rot, 15);
}

TEST_F(EditorPlacing, RightButtonTakesCardsOffAndGivesTheirFacesBack) {
  const int s = frameNow() + kIn;
  place(s, 300, 600);
  place(s + 3, 700, 600);
  keyAt(s + 6, 500, 600, 'K');  // a lock
  // Before anything is taken off there are 14 cards: two single ones, the lock and the eleven of
  // the line. Three removals leave 11.
  dragLine(s + 9, 200, 300, 420, 300);
  keyAt(s + 30, 60, 100, pf::VK_SPACE);
  size_t deckBefore = 0;
  TCardDataPtr removedFace;
  // Both values must be taken before the first removal, since they are the base for checking where
  // the face went and by how much the deck grew.
  script.at(s + 32).call([&] {
    deckBefore = editor->level->deck.size();
    removedFace = editor->level->cards[0]->cd;
  });
  script.at(s + 33).move(300, 600);
  script.at(s + 34).click(300, 600, pf::MOUSE_RIGHT);
  script.at(s + 36).move(500, 600);
  script.at(s + 37).click(500, 600, pf::MOUSE_RIGHT);  // the lock: its face is no deck face
  script.at(s + 39).move(900, 450);
  script.at(s + 40).click(900, 450, pf::MOUSE_RIGHT);  // nothing there
  script.at(s + 42).move(420, 300);
  script.at(s + 43).click(420, 300, pf::MOUSE_RIGHT);  // the line's last card, on top
  script.at(s + 45).move(60, 100);
  script.at(s + 46).click(60, 100, pf::MOUSE_RIGHT);  // the reserve player
  leaveAt(s + 49);
  ASSERT_TRUE(runEditor());
  const TLevel& level = *editor->level;
  ASSERT_EQ(level.cards.size(), 11u);
  EXPECT_EQ(level.cards[0]->dim->x, 700);
  // Three cards go but two faces come back, those of the single card and of the line card. The
  // lock's face was not drawn from the deck.
  EXPECT_EQ(level.deck.size(), deckBefore + 2);
  EXPECT_EQ(level.deck[deckBefore], removedFace) << "a face goes back to the end of the deck";
  EXPECT_TRUE(level.listaRezerwowych.empty());
  EXPECT_EQ(std::count_if(level.cards.begin(), level.cards.end(), [](const TCardPtr& c) { return c->cd->id == kLockCardId; }), 0);
  // With the first card and the lock gone, index 0 is the card at x = 700 and the head of the line
  // has moved up to index 1. Its list of followers still has ten entries although one of those
  // cards was taken off.
  const TCardPtr head = level.cards[1];
  EXPECT_EQ(head->subCards.size(), 10u) << "the line keeps its gap";
}

TEST_F(EditorPlacing, DeckAndReservePlayersAreDraggedWithoutPlacingCards) {
  const int s = frameNow() + kIn;
  keyAt(s, 100, 300, pf::VK_SPACE);
  // The deck, grabbed 10 pixels right of its centre, and the reserve player, grabbed off centre.
  script.at(s + 2).move(800, 590);
  // The distance between mouse and centre is kept during a drag. The deck at (790, 585) is grabbed
  // at (800, 590), so letting go at (700, 490) puts it at (690, 485).
  script.at(s + 3).mouseDown();
  script.at(s + 5).move(700, 490);
  script.at(s + 7).mouseUp();
  script.at(s + 9).move(110, 290);
  // Grabbed 10 right of and 10 above its centre at (100, 300), so the mouse at (310, 390) leaves
  // the reserve player at (300, 400).
  script.at(s + 10).mouseDown();
  script.at(s + 12).move(310, 390);
  script.at(s + 14).mouseUp();
  leaveAt(s + 17);
  ASSERT_TRUE(runEditor());
  const TLevel& level = *editor->level;
  EXPECT_TRUE(level.cards.empty());
  EXPECT_EQ(level.deckX, 690);
  EXPECT_EQ(level.deckY, 485);
  ASSERT_EQ(level.spot.size(), 2u);
  EXPECT_EQ(level.spot[1]->x, 870) << "the spots move with the deck";
  ASSERT_EQ(level.listaRezerwowych.size(), 1u);
  EXPECT_EQ(level.listaRezerwowych[0]->dim->x, 300);
  EXPECT_EQ(level.listaRezerwowych[0]->dim->y, 400);
}

TEST_F(EditorPlacing, ArrowsAndNumberKeysChooseOnlyBackgroundsThatExist) {
  std::vector<int> ids;
  // Minus one stands for a level without a background, so a missing one shows up in the comparison
  // instead of crashing the run.
  auto seen = [&] { ids.push_back(editor->level->backGround ? editor->level->backGround->id : -1); };
  int f = frameNow() + kIn;
  // Each step presses one key several times, one press a frame, and then records the background
  // shown.
  const struct Step {
    int vk;
    int count;
  } steps[] = {{pf::VK_LEFT, 1}, {pf::VK_RIGHT, 2}, {pf::VK_RIGHT, 40}, {'2', 1}, {'9', 1}};
  for (const Step& st : steps) {
    for (int i = 0; i < st.count; ++i) script.at(f++).key(st.vk);
    // A call runs inside the present of the frame before it, ahead of that frame's key checks.
    script.at(++f).call(seen);
    ++f;
  }
  leaveAt(f + 1);
  ASSERT_TRUE(runEditor());
  int last = 0;
  while (getBackground(last + 1)) ++last;
  // With four or more backgrounds the end reached by 40 presses differs from the 3 reached by two,
  // so the stop at the last one is really tested.
  ASSERT_GE(last, 4);
  // Left stays on background 1, two steps right reach 3, 40 more stop at the last one, and 2 picks
  // its own number. Key 9 changes nothing, so 2 is recorded twice.
  EXPECT_EQ(ids, (std::vector<int>{1, 3, last, 2, 2}));
}

TEST_F(EditorPlacing, EscapeLeavesAtOnceAndExitFadesOutFirst) {
  int s = frameNow() + kIn;
  leaveAt(s);
  auto result = runEditor();
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  // Allows one frame at most between the key and the end of the loop, which leaves no room for a
  // fade.
  EXPECT_LE(pf::headless::frameCount() - (s - 1), 1);
  EXPECT_EQ(editor->wynik, "");

  // A later visit starts with a new empty level but keeps the grid and the rotation.
  editor->toGrid = 1;
  // Set between the two visits. The card placed next proves that both lasted: its rotation is 30
  // and its x is 27 * 11 = 297 for a click at 300.
  editor->mouseRot = 30;
  s = frameNow() + kIn;
  place(s, 300, 300);
  // Taken from the interface before the loop runs, because the script needs the button's centre to
  // aim the click.
  const TGuiObjectPtr exit = editor->Gui ? editor->Gui->getItem("exit") : nullptr;
  ASSERT_TRUE(exit);
  script.at(s + 2).move(centreX(exit), centreY(exit));
  script.at(s + 4).click(centreX(exit), centreY(exit));
  result = runEditor();
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  // Leaving through the button stores its target here, whereas Escape left it empty although both
  // visits return the same screen name.
  EXPECT_EQ(editor->wynik, "MAIN-MENU");
  EXPECT_GT(pf::headless::frameCount() - (s + 3), 10) << "the exit button fades out";
  ASSERT_EQ(editor->level->cards.size(), 1u) << "the exit click places no card";
  EXPECT_EQ(editor->level->cards[0]->rot, 30);
  EXPECT_EQ(editor->level->cards[0]->dim->x, 297);
  EXPECT_TRUE(editor->fileUrl.empty());
}

}  // namespace

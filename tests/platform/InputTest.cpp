/*
 * Sends input in by two main routes, the headless event functions and SDL events pushed on SDL's
 * own queue, and checks the state that game code reads back. Events wait until pollSystem or
 * pumpWindowEvents applies them, so the tests queue first, poll, then query. After that keyDown
 * and mouseDown tell what is held, keyHit and mouseHit return a count and reset it, and getChar
 * takes from one queue shared by typed text and control keys. The queries change state, so the
 * order of the checks matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/detail/Backend.h"
#include "platform/detail/InputState.h"
#include "support/HeadlessTest.h"

namespace hl = pf::headless;

namespace {

// Takes characters until getChar returns 0, its sign for an empty queue, so the queue is empty
// afterwards and a second look at the same characters is not possible.
std::vector<int> drainChars() {
  std::vector<int> codes;
  while (int c = pf::getChar()) codes.push_back(c);
  return codes;
}

using InputTest = HeadlessTest;

TEST_F(InputTest, EventsTakeEffectAtTheNextPoll) {
  hl::keyDownEvent('A');
  hl::click(10, 20);
  EXPECT_FALSE(pf::keyDown('A'));
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_LEFT), 0);
  pf::pollSystem();
  EXPECT_TRUE(pf::keyDown('A'));
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_LEFT), 1);
}

TEST_F(InputTest, KeyHitsAreCountedPerKeyAndConsumedByTheQuery) {
  // Two presses of A and one of B, each shorter than a frame.
  hl::keyPress('A');
  hl::keyPress('B');
  hl::keyPress('A');
  pf::pollSystem();
  // Both keys are up again when the poll ends, so keyDown alone would miss these presses; the hit
  // count keeps them. The first query for A returns 2 and clears it, the second returns 0, and B's
  // count is untouched by either.
  EXPECT_FALSE(pf::keyDown('A'));
  EXPECT_EQ(pf::keyHit('A'), 2);
  EXPECT_EQ(pf::keyHit('A'), 0);
  EXPECT_EQ(pf::keyHit('B'), 1);
  EXPECT_EQ(pf::keyHit('C'), 0);
}

TEST_F(InputTest, AHeldKeyCountsOneHitAndStaysHeldUntilReleased) {
  hl::keyDownEvent(pf::VK_SPACE);
  pf::pollSystem();
  // The second poll brings no event: it must neither release the key nor count the press again.
  pf::pollSystem();
  EXPECT_TRUE(pf::keyDown(pf::VK_SPACE));
  EXPECT_EQ(pf::keyHit(pf::VK_SPACE), 1);
  hl::keyDownEvent(pf::VK_SPACE);  // still down: not a new press
  pf::pollSystem();
  EXPECT_EQ(pf::keyHit(pf::VK_SPACE), 0);
  hl::keyUpEvent(pf::VK_SPACE);
  pf::pollSystem();
  EXPECT_FALSE(pf::keyDown(pf::VK_SPACE));
}

TEST_F(InputTest, KeyCodesOutsideTheTableAreNeverHeldOrHit) {
  // 0 and 256 are the nearest codes on either side of 1 to 255. Each goes through the event, the
  // poll and both queries, so every step has to cope with an index it cannot store.
  for (int vk : {0, -1, 256, 1000}) {
    hl::keyDownEvent(vk);
    pf::pollSystem();
    EXPECT_FALSE(pf::keyDown(vk)) << vk;
    EXPECT_EQ(pf::keyHit(vk), 0) << vk;
  }
}

TEST_F(InputTest, EitherSideHoldsTheGenericModifier) {
  struct Case {
    int left, right, generic;
  };
  // The second side goes down while the first already holds the generic key, so the generic count
  // stays at 1. Letting go of the left side must not release the generic key while the right side
  // holds it; only the second release does.
  for (Case c : {Case{pf::VK_LSHIFT, pf::VK_RSHIFT, pf::VK_SHIFT}, Case{pf::VK_LCONTROL, pf::VK_RCONTROL, pf::VK_CONTROL},
                 Case{pf::VK_LMENU, pf::VK_RMENU, pf::VK_MENU}}) {
    hl::keyDownEvent(c.left);
    hl::keyDownEvent(c.right);
    pf::pollSystem();
    EXPECT_TRUE(pf::keyDown(c.generic)) << c.generic;
    EXPECT_EQ(pf::keyHit(c.generic), 1) << "both sides make one press of " << c.generic;
    hl::keyUpEvent(c.left);
    pf::pollSystem();
    EXPECT_TRUE(pf::keyDown(c.generic)) << c.generic;
    EXPECT_FALSE(pf::keyDown(c.left));
    EXPECT_TRUE(pf::keyDown(c.right));
    hl::keyUpEvent(c.right);
    pf::pollSystem();
    EXPECT_FALSE(pf::keyDown(c.generic)) << c.generic;
  }
}

TEST_F(InputTest, TypedCharactersQueueInOrderWithBackspaceEnterAndEscape) {
  hl::typeText("ab");
  hl::keyPress(pf::VK_BACK);
  hl::typeText("\xC3\xA9");  // é, Latin-1 233
  hl::keyPress(pf::VK_RETURN);
  hl::typeText("\xE2\x82\xAC" "x");  // the euro sign lies outside Latin-1
  hl::keyPress('Q');                // a letter key types nothing by itself
  hl::keyPress(pf::VK_ESCAPE);
  pf::pollSystem();
  // Backspace, Enter and Escape queue their control codes 8, 13 and 27 at the place where they
  // were pressed among the text. The euro sign is dropped without a substitute, and Q leaves no
  // entry because letters come from text events alone.
  EXPECT_EQ(drainChars(), (std::vector<int>{'a', 'b', 8, 233, 13, 'x', 27}));
  EXPECT_EQ(pf::getChar(), 0);
}

TEST_F(InputTest, CharactersStayQueuedAcrossPollsUntilTaken) {
  hl::typeText("hi");
  pf::pollSystem();
  EXPECT_EQ(pf::getChar(), 'h');
  // Here 'i' is still waiting from the first poll, so the new character has to be appended behind
  // it rather than replace the queue.
  hl::typeText("!");
  pf::pollSystem();
  EXPECT_EQ(drainChars(), (std::vector<int>{'i', '!'}));
}

TEST_F(InputTest, ARepeatingKeyTypesAgainWithoutNewHits) {
  // These calls go straight to the input state, so they take effect without a poll. The press
  // queues one 8 and each repeat another, three in all, while the repeated A adds nothing because
  // letters arrive as text.
  pf::detail::inputKey(pf::VK_BACK, true);
  pf::detail::inputKeyRepeat(pf::VK_BACK);
  pf::detail::inputKeyRepeat(pf::VK_BACK);
  pf::detail::inputKeyRepeat('A');
  EXPECT_EQ(drainChars(), (std::vector<int>{8, 8, 8}));
  EXPECT_EQ(pf::keyHit(pf::VK_BACK), 1);
}

TEST_F(InputTest, FlushKeysForgetsHitsAndCharactersButNotHeldKeys) {
  hl::keyDownEvent(pf::VK_LEFT);
  hl::keyPress(pf::VK_ESCAPE);
  hl::typeText("abc");
  pf::pollSystem();
  // Left is down at this point: the flush drops its uncounted hit but leaves it held, since no
  // release has come.
  pf::flushKeys();
  EXPECT_EQ(pf::keyHit(pf::VK_ESCAPE), 0);
  EXPECT_EQ(pf::keyHit(pf::VK_LEFT), 0);
  EXPECT_EQ(pf::getChar(), 0);
  EXPECT_TRUE(pf::keyDown(pf::VK_LEFT));
}

TEST_F(InputTest, APressAndReleaseBetweenTwoPollsCountsAsOneHit) {
  hl::click(100.5f, 200.25f);
  hl::click(300, 400, pf::MOUSE_RIGHT);
  hl::click(300, 400, pf::MOUSE_RIGHT);
  pf::pollSystem();
  // The position is that of the last event, 300 and 400, although the left click happened
  // elsewhere. Hits are kept per button, so the two right clicks do not mix with the left one.
  EXPECT_FLOAT_EQ(pf::mouseX(), 300);
  EXPECT_FLOAT_EQ(pf::mouseY(), 400);
  EXPECT_FALSE(pf::mouseDown(pf::MOUSE_LEFT));
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_LEFT), 1);
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_LEFT), 0);
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_RIGHT), 2);
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_MIDDLE), 0);
  for (int button : {0, -1, 8, 99}) EXPECT_EQ(pf::mouseHit(button), 0) << button;
}

TEST_F(InputTest, AHeldButtonAndFlushMouse) {
  hl::mouseMoveTo(12, 34);
  hl::mouseButtonEvent(pf::MOUSE_MIDDLE, true);
  pf::pollSystem();
  EXPECT_TRUE(pf::mouseDown(pf::MOUSE_MIDDLE));
  EXPECT_FLOAT_EQ(pf::mouseX(), 12);
  // Only the pending hit goes; the button stays down until its own release event is polled.
  pf::flushMouse();
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_MIDDLE), 0);
  EXPECT_TRUE(pf::mouseDown(pf::MOUSE_MIDDLE));
  hl::mouseButtonEvent(pf::MOUSE_MIDDLE, false);
  pf::pollSystem();
  EXPECT_FALSE(pf::mouseDown(pf::MOUSE_MIDDLE));
}

TEST_F(InputTest, WheelPositionAccumulatesAndSpeedIsTheChangeSinceTheLastCall) {
  // The first call also sets the point that later speeds are measured from. Reading mouseZ does
  // not move that point, so after 3 the two turns of -2 and -3 give position -2 and speed -5.
  EXPECT_EQ(pf::mouseZSpeed(), 0);
  hl::wheel(3);
  pf::pollSystem();
  EXPECT_EQ(pf::mouseZ(), 3);
  EXPECT_EQ(pf::mouseZSpeed(), 3);
  EXPECT_EQ(pf::mouseZSpeed(), 0);
  hl::wheel(-2);
  hl::wheel(-3);
  pf::pollSystem();
  EXPECT_EQ(pf::mouseZ(), -2);
  EXPECT_EQ(pf::mouseZSpeed(), -5);
}

TEST_F(InputTest, CloseIsLatchedAndSuspendFollowsTheWindow) {
  hl::requestClose();
  EXPECT_FALSE(pf::appTerminate());
  pf::pollSystem();
  EXPECT_TRUE(pf::appTerminate());
  // This poll carries no close event, which shows that the request stays set until resetTerminate
  // clears it.
  pf::pollSystem();
  EXPECT_TRUE(pf::appTerminate());
  hl::resetTerminate();
  EXPECT_FALSE(pf::appTerminate());

  hl::setSuspended(true);
  pf::pollSystem();
  EXPECT_TRUE(pf::appSuspended());
  hl::setSuspended(false);
  pf::pollSystem();
  EXPECT_FALSE(pf::appSuspended());
}

TEST_F(InputTest, StartForgetsInputAndPendingEvents) {
  hl::keyDownEvent('A');
  hl::typeText("x");
  pf::pollSystem();
  // A is already applied state, while B is still an unpolled event. The poll after start shows
  // that B was discarded and is not delivered late.
  hl::keyPress('B');
  hl::start();
  pf::pollSystem();
  EXPECT_FALSE(pf::keyDown('A'));
  EXPECT_EQ(pf::keyHit('A'), 0);
  EXPECT_EQ(pf::keyHit('B'), 0);
  EXPECT_EQ(pf::getChar(), 0);
}

// The window's events, pushed through SDL's own queue.
class WindowEventsTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // Only SDL's event part is started, which is enough for its queue to work without a window.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops events that the start itself or earlier use left in the queue, so that a test sees
    // just what it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    InputTest::TearDown();
  }
  // Builds a key event as SDL would deliver it. SDL_PushEvent copies the event into the queue, so
  // the local one may go out of scope; nothing reaches the input state until pumpWindowEvents
  // runs.
  static void key(SDL_Scancode scancode, SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  }
  static void window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowEventsTest, KeysArriveAsVirtualKeyCodes) {
  struct Case {
    SDL_Scancode scancode;
    SDL_Keycode sym;
    int vk;
  };
  // The expected codes are mostly plain numbers, so the table does not lean on the pf constants.
  // For letters the key symbol decides, not the position: scancode Q with symbol a gives 'A'.
  // Return and keypad Enter both give 13.
  const Case cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 'A'},       {SDL_SCANCODE_Z, SDLK_z, 'Z'},
      {SDL_SCANCODE_Q, SDLK_a, 'A'},  // a French keyboard's A key
      {SDL_SCANCODE_0, SDLK_0, '0'},       {SDL_SCANCODE_9, SDLK_9, '9'},
      {SDL_SCANCODE_F1, SDLK_F1, 112},     {SDL_SCANCODE_F4, SDLK_F4, 115},
      {SDL_SCANCODE_F12, SDLK_F12, 123},   {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {SDL_SCANCODE_UP, SDLK_UP, 38},      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},  {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 105}, {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27}, {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32}, {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
      {SDL_SCANCODE_TAB, SDLK_TAB, 9},     {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162}, {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 163},
      {SDL_SCANCODE_LALT, SDLK_LALT, 164}, {SDL_SCANCODE_RALT, SDLK_RALT, 165},
  };
  for (const Case& c : cases) {
    // Each case ends with its key released and its hit consumed. Without that, the second case for
    // 'A' or 13 would find the key already down and count no new press.
    key(c.scancode, c.sym, true);
    pf::detail::pumpWindowEvents();
    EXPECT_TRUE(pf::keyDown(c.vk)) << SDL_GetScancodeName(c.scancode);
    EXPECT_EQ(pf::keyHit(c.vk), 1) << SDL_GetScancodeName(c.scancode);
    key(c.scancode, c.sym, false);
    pf::detail::pumpWindowEvents();
    EXPECT_FALSE(pf::keyDown(c.vk)) << SDL_GetScancodeName(c.scancode);
  }
}

TEST_F(WindowEventsTest, LeftAltHoldsTheGenericAltAndRightAltDoesNotHoldLeft) {
  key(SDL_SCANCODE_RALT, SDLK_RALT, true);
  pf::detail::pumpWindowEvents();
  EXPECT_TRUE(pf::keyDown(pf::VK_MENU));
  EXPECT_FALSE(pf::keyDown(pf::VK_LMENU));
}

TEST_F(WindowEventsTest, TextAndSynthesisedKeysShareOneQueueAndRepeat) {
  auto text = [](const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text field is a fixed array inside the event, so sizeof gives its capacity and the copy
    // always ends in a zero.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  };
  // H gives one character although it has a key event and a text event, because only the text
  // counts. Backspace gives 8 twice, once for the press and once for the repeat, yet a single hit.
  // The bytes C3 BC become the one code 252.
  key(SDL_SCANCODE_H, SDLK_h, true);
  text("h");
  key(SDL_SCANCODE_H, SDLK_h, false);
  key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
  key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true, true);
  key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, false);
  text("\xC3\xBC");  // ü
  key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
  pf::detail::pumpWindowEvents();
  EXPECT_EQ(drainChars(), (std::vector<int>{'h', 8, 8, 252, 13}));
  EXPECT_EQ(pf::keyHit(pf::VK_BACK), 1);
}

TEST_F(WindowEventsTest, CloseAndFocusChanges) {
  key(SDL_SCANCODE_LALT, SDLK_LALT, true);
  // The release of Alt goes to another window once focus is lost, so losing focus itself has to
  // let go of held keys.
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  pf::detail::pumpWindowEvents();
  EXPECT_TRUE(pf::appSuspended());
  EXPECT_FALSE(pf::keyDown(pf::VK_LMENU)) << "Alt+Tab must not leave Alt held";
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  pf::detail::pumpWindowEvents();
  EXPECT_FALSE(pf::appSuspended());
  window(SDL_WINDOWEVENT_MINIMIZED);
  pf::detail::pumpWindowEvents();
  EXPECT_TRUE(pf::appSuspended());
  window(SDL_WINDOWEVENT_RESTORED);
  pf::detail::pumpWindowEvents();
  EXPECT_FALSE(pf::appSuspended());

  EXPECT_FALSE(pf::appTerminate());
  window(SDL_WINDOWEVENT_CLOSE);
  pf::detail::pumpWindowEvents();
  EXPECT_TRUE(pf::appTerminate());
  // Cleared so that the SDL_QUIT event has to set the request by itself, not inherit it from the
  // window's close event.
  pf::headless::resetTerminate();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  pf::detail::pumpWindowEvents();
  EXPECT_TRUE(pf::appTerminate());
}

}  // namespace

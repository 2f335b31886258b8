// The card-game screen's loop: preparing a level, the states from the deal to the end, the
// buttons and keys, and leaving.
#include "audio/TGlobalSnd.h"
#include "frame/Cheats.h"
#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBonusBow.h"
#include "game/TCard.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"

namespace {

int screenCentreX() { return static_cast<int>(pf::virtualWidth()) / 2; }
int screenCentreY() { return static_cast<int>(pf::virtualHeight()) / 2; }

// Where the sliding score panel opens when the mouse points at it.
bool overScoreArea() { return mouse && mouse->y < 100 && mouse->x > 700; }

// A widget missing from the loaded layout is passed over, so a layout without one of the buttons
// still works.
void setButton(TGui& gui, const char* id, bool active) {
  if (TGuiObjectPtr w = gui.getItem(id)) w->setState(1, active ? 1 : 0);
}

}  // namespace

// The view is installed last, when the lists it hands out already exist. From then on cards,
// levels and effects can reach this screen.
TMainGame::TMainGame()
    : erasedCards(std::make_shared<TCardList>()),
      backCards(std::make_shared<TCardList>()),
      eventsCards(std::make_shared<TCardList>()),
      additionalCards(std::make_shared<TCardList>()),
      bowsList(std::make_shared<TObjectList>()),
      driveDim(createDim(528, 744, 161, 83)) {
  eraseDim[0] = createSimpleDim(485, 755);
  eraseDim[1] = createSimpleDim(565, 755);
  installMainGameView(*this);
}

// The view and the effect hooks hold a reference to this object, so they must go before it does.
TMainGame::~TMainGame() { removeMainGameView(*this); }

// newGame runs first and leaves an empty level behind. When no level is passed in, that one stays,
// so checkCards has a level to work on either way.
void TMainGame::setLevel(const std::shared_ptr<TLevel>& newLevel, const std::shared_ptr<TMecz>& match) {
  newGame();
  if (newLevel) level = newLevel;
  mecz = match;
  level->checkCards(1);
}

void TMainGame::newGame() {
  level = std::make_shared<TLevel>();
  erasedCards = std::make_shared<TCardList>();
  backCards = std::make_shared<TCardList>();
  // The journal's entries point at cards of the level just replaced and could not be played back
  // on the new one.
  zapis.clear();
}

std::string TMainGame::mainLoop(int test) {
  prepare(test);
  runModalLoop([this] {
    if (fade == 0) {
      _controlGUI();
      _controlKEYBOARD();
    }
    if (fade == 1 && dFade == 1) toExit = 1;
    return toExit != 0;
  });
  pf::trace("WYNIK : " + wynik);
  if (wynik == "RESTART-LEVEL") clearLastLevel();
  return wynik;
}

// _prepareSelf has to come before _prepareSound: it clears the state, and an empty state would
// fall through _updateState straight into GAME, without waiting for the deal.
int TMainGame::prepare(int test) {
  if (!level) newGame();
  _prepareSelf(test);
  _prepareSound();
  _prepareCards();
  _preparePass();
  _prepareDelta();
  _prepareHint();
  _prepareSounds();
  return 0;
}

void TMainGame::_prepareSelf(int test) {
  testing = test;
  wynik.clear();
  // The screen starts covered and opens, since fade moves from 1 towards a dFade of 0.
  fade = 1;
  dFade = 0;
  toExit = 0;
  picked = nullptr;
  over = nullptr;
  deckCount = 0;
  wP = dWP = 0;
  maskA = 0;
  dMaskA = 1;
  allreadyWin = 0;
  eventsCards = std::make_shared<TCardList>();
  additionalCards = std::make_shared<TCardList>();
  // Nothing from the last level may pay into this one: points and power-ups still in flight,
  // captions, particles and a selected collected card all go.
  specOver = specClicked = lastOver = lastSpecOver = nullptr;
  bowsList->clear();
  if (captionsList) captionsList->clear();
  if (particlesList) particlesList->clear();
  if (emittersList) emittersList->clear();
  state.clear();
}

void TMainGame::_prepareSound() {
  if (globalSnd) globalSnd->playMySound("start-" + std::to_string(pf::randInt(1, 2)));
  setState("BEGIN");
}

void TMainGame::_prepareCards() {
  int i = 0;
  // The cards get 30, 60, 90 and so on in list order, so they do not all start at once.
  for (const TCardPtr& c : TCardList(level->cards)) c->showOnBegining(++i * 30);
  matchSequenceReset(nullptr);
  _shuffle = 0;
  // Drawn and wiped again without a flip in between, so this first drawing is not shown.
  draw();
  pf::cls();
}

void TMainGame::_preparePass() {
  erasedCards = std::make_shared<TCardList>();
  // A kick cut off by the end of the last level would otherwise hold back the pass, which eases
  // only while kickFrame is 0.
  kickFrame = dKickFrame = 0;
}

void TMainGame::_prepareSounds() {
  TProfile* p = profile();
  // The choice follows the match number, so it stays the same through a match: an even meczID
  // gives "tovik-". It is made before the check for sound, so the field is set in either case.
  pickedCommentator = p && p->meczID % 2 == 0 ? "tovik-" : "";
  if (!globalSnd) return;
  if (!options || options->mute == 0) {
    globalSnd->playLevelMusic();
  } else {
    globalSnd->stopAllMusic();
  }
  if (p && p->levelId == 1) {
    globalSnd->playIntroComment(pickedCommentator, 1);
    createImgCaption(effectImage(8), static_cast<float>(screenCentreX()), static_cast<float>(screenCentreY() - 200),
                     2000);
  }
  globalSnd->playBeginComment(pickedCommentator, 0);
}

// Names are upper-cased here, which is why "Restart" from retry reaches the RESTART branch. The
// whistle sounds at every call with GAME, even if that is the state already. Code that assigns
// state directly gets neither the trace nor the sound.
void TMainGame::setState(const std::string& name) {
  const std::string upper = pf::upperCase(name);
  if (upper != state) pf::trace("STATE : " + upper);
  state = upper;
  if (state == "GAME" && globalSnd) globalSnd->playMySound("gwizdek-begin");
}

void TMainGame::setStartData() {
  state = "BEGIN";
  toExit = 0;
}

// Moves are accepted only in GAME and with no shuffle running. The buttons, the keys and clicks on
// cards all ask here.
bool TMainGame::_inputOpen() const { return state == "GAME" && _shuffle == 0; }

void TMainGame::update() {
  updateSystem();
  _updateMask();
  _updateState();
  _updateFade();
  _updateCardsShuffle();
  updateAllEmitters(emittersList);
  _updateErasedCards();
  _updateSpecCards();
  updateAllEmitters(emittersList);
  updateAllParticles(particlesList);
  _updateWyniki();
  _updateBows();
  _updatePass();
  _updateBackCards();
  _dropLostPicks();
  updateAllCaptions(captionsList);
  _updateHint();
  // The undo button is offered only for a move that can still be played back.
  _dropInvalidUndo();
  _updateGui();
  _updatePaires();
}

void TMainGame::_updateFromOtherScreen() {}

void TMainGame::_updateMask() { easeToward(maskA, dMaskA, 0.01f, frameDelta); }

// One state runs per frame, and a change made inside it takes effect in the next. LOSE and BEGIN1
// do nothing, so the screen stays in them until something else sets the state.
void TMainGame::_updateState() {
  if (state == "BEGIN") {
    _STATE_Begin();
  } else if (state == "CHECK-MATCH") {
    _STATE_CheckMatch();
  } else if (state == "GAME") {
    _STATE_Game();
  } else if (state == "EVENT") {
    _STATE_Event();
  } else if (state == "WIN") {
    _STATE_Win();
  } else if (state == "END") {
    // The fade-out runs; the loop ends when it is complete.
  } else if (state == "MAIN-MENU") {
    toExit = 1;
    wynik = "MAIN-MENU";
  } else if (state == "RESTART") {
    toExit = 1;
    wynik = "RESTART-LEVEL";
  } else if (state == "LOSE") {
    _STATE_Lose();
  } else if (state == "BEGIN1") {
    _STATE_Begin1();
  } else {
    // A name without a branch leads back to play. _STATE_Event relies on this when it sets NORMAL.
    setState("GAME");
  }
}

// An empty state marks a card whose deal is over. Play goes on when all cards are there; a level
// with no cards passes at once, as 0 equals 0.
void TMainGame::_STATE_Begin() {
  level->updateCards();
  size_t dealt = 0;
  for (const TCardPtr& c : level->cards)
    if (c->state.empty()) ++dealt;
  if (dealt == level->cards.size()) setState("CHECK-MATCH");
}

// The hint restarts only after the start panel has been shown, so time spent on the panel does not
// count towards it.
void TMainGame::_STATE_CheckMatch() {
  TProfile* p = profile();
  if (p && p->levelId == 1 && screens.matchStartInfo) screens.matchStartInfo();
  setState("GAME");
  _prepareHint();
}

void TMainGame::_STATE_Game() {
  _GAME_update_over();
  _GAME_update_winOrLose();
}

void TMainGame::_STATE_Event() {
  if (screens.eventPanel) screens.eventPanel();
  // The roulette restarts the hint when it closes; so does its stand-in.
  _prepareHint();
  // Walks a copy, so _flyOff may change the list. The cards leave before checkCards looks at the
  // level again.
  for (const TCardPtr& c : TCardList(*eventsCards)) _flyOff(c, -200, -100, 0);
  eventsCards = std::make_shared<TCardList>();
  level->checkCards(0);
  // NORMAL has no branch of its own: the next update turns it into GAME. Until then _inputOpen is
  // false, so the click that closed the panel cannot also pick a card.
  setState("NORMAL");
}

void TMainGame::_STATE_Win() {
  level->updateCards();
  // The win screen waits until the last caption is gone and the fade is open.
  if ((captionsList && !captionsList->empty()) || fade != 0) return;
  wynik = "GET-NEXT-LEVEL";
  if (screens.winScreen) screens.winScreen();
  // Leaving WIN at once keeps the win screen from being called again next frame. With dFade at 1
  // the fade then runs to its end, and mainLoop stops there.
  state = "END";
  dFade = 1;
}

void TMainGame::_STATE_Begin1() {}

void TMainGame::_STATE_Lose() {}

// over is found afresh each frame. A click on the deck is handled before one on a card, and
// because drawing from the deck can change the state, GAME is tested again before clickCard.
void TMainGame::_GAME_update_over() {
  if (overScoreArea()) showWyniki();
  over = nullptr;
  level->updateCards();
  over = level->over;
  const bool hit = mouse && mouse->leftPressed == 1 && _inputOpen();
  // updateDeckOVER stands first so that it runs in every frame, not only when the mouse is
  // pressed.
  if (level->updateDeckOVER() && hit) giveDeckCard();
  if (over && hit && state == "GAME") clickCard(over);
  lastOver = over;
}

void TMainGame::_GAME_update_winOrLose() {
  forEachCard(*additionalCards, [](const TCardPtr& c) { c->update(); });
  // The click handled just before may have started an event or another state. The win is then left
  // for a later frame in GAME.
  if (state != "GAME") return;
  if (level->playerWins()) {
    WIN();
    if (globalSnd) globalSnd->playMySound("perfect");
  }
}

void TMainGame::showWyniki() {
  wynikiTime = pf::clockIn(7000);
  dWP = 1;
}

void TMainGame::_updateWyniki() {
  if (pf::clockDiff(pf::millisecs(), wynikiTime) > 0) dWP = 0;
  easeToward(wP, dWP, 0.02f, frameDelta);
}

void TMainGame::_updateBows() { updateAllBows(bowsList); }

void TMainGame::WIN() {
  if (allreadyWin) return;
  if (testing) {
    allreadyWin = 1;
    toExit = 1;
    pf::messageBox("KONIEC LEVELU");
    return;
  }
  if (globalSnd) globalSnd->winLevel();
  allreadyWin = 1;
  const int n = level->countPlayableCards();
  setState("WIN");
  dMaskA = 0;
  if (TProfile* p = profile()) p->checkWorldCupData();
  const int image = n == 0 ? 10 : n <= 3 ? 1 : n <= 6 ? 3 : 14;
  createSpecImgCaption(effectImage(image), static_cast<float>(screenCentreX()), static_cast<float>(screenCentreY()),
                       3000);
  giveDeckCards();
  const TCardList field = level->cards;
  int m = 0;
  // A card already sent away for good keeps its own flight.
  for (auto it = field.rbegin(); it != field.rend(); ++it)
    if ((*it)->state != cardstate::ERASE_4) (*it)->flyOut(++m * 10);
}

// The lose screen's answer is the name of the next state. Without such a screen play simply
// continues.
void TMainGame::LOSE() { setState(screens.loseScreen ? screens.loseScreen() : "GAME"); }

// The RESTART state sets toExit in the next update, so leaving does not wait for the fade.
// mainLoop then calls clearLastLevel before it returns.
void TMainGame::retry() {
  if (TProfile* p = profile()) p->CRetry -= 1;
  dFade = 1;
  setState("Restart");
}

// Only RESTART and MAIN-MENU do anything; other answers, RESUME among them, return to play with
// the state unchanged.
void TMainGame::goMENU() {
  const std::string answer = pf::upperCase(screens.inGameMenu ? screens.inGameMenu() : "RESUME");
  if (answer == "RESTART") {
    retry();
  } else if (answer == "MAIN-MENU") {
    setState("MAIN-MENU");
  }
}

void TMainGame::_controlGUI() {
  if (!Gui || !_inputOpen()) return;
  if (Gui->clickedItem("MENU")) goMENU();
  // Asked again after each button, because its handler may have left GAME or begun a shuffle, and
  // a second move must not start on top of that.
  if (!_inputOpen()) return;
  if (Gui->clickedItem("shuffle")) shuffle();
  if (!_inputOpen()) return;
  if (Gui->clickedItem("back")) cofnij();
  if (!_inputOpen()) return;
  if (Gui->clickedItem("retry")) retry();
}

void TMainGame::_updateGui() {
  if (Gui) {
    TProfile* p = profile();
    const bool open = _inputOpen();
    setButton(*Gui, "MENU", open);
    setButton(*Gui, "shuffle", open && p && p->CReshuffle > 0 && backCards->empty());
    setButton(*Gui, "back", open && p && p->CUndo > 0 && !zapis.empty());
    setButton(*Gui, "retry", open && p && p->CRetry > 0);
  }
  TEkran::_updateGui();
}

void TMainGame::_controlKEYBOARD() {
  // Keys pressed while the game is not being played are dropped, not kept for later.
  const bool escape = pf::keyHit(pf::VK_ESCAPE) > 0;
  if (!_inputOpen()) return;
  if (escape) {
    // Escape leaves at once, without the menu and without a fade.
    wynik = "MAIN-MENU";
    toExit = 1;
    return;
  }
  if (!cheatsOn()) return;
  if (pf::keyHit('W')) WIN();
  if (pf::keyHit('G')) goal();
  if (pf::keyHit('V')) goalOpponent();
  if (pf::keyHit(pf::VK_SPACE)) {
    level->checkCards(0);
    showWyniki();
  }
  if (pf::keyHit('E')) specialEvent(nullptr);
  if (pf::keyDown(pf::VK_ADD)) dPass += 0.01f;
  if (pf::keyDown(pf::VK_SUBTRACT)) dPass -= 0.01f;
  if (pf::keyHit('K')) createPassBow(524, 688, 370, 724, bowsList);
  if (pf::keyDown(pf::VK_LEFT)) driveDim->x -= 1;
  if (pf::keyDown(pf::VK_RIGHT)) driveDim->x += 1;
  if (pf::keyDown(pf::VK_UP)) driveDim->y -= 1;
  if (pf::keyDown(pf::VK_DOWN)) driveDim->y += 1;
  if (pf::keyDown('Q')) driveDim->h -= 1;
  if (pf::keyDown('A')) driveDim->h += 1;
  if (pf::keyDown('Z')) driveDim->w -= 1;
  if (pf::keyDown('X')) driveDim->w += 1;
  if (pf::keyHit('D')) addDeckCards(5);
  if (pf::keyHit('F')) eventLoseSpecCard();
  if (pf::keyHit('H')) giveNewRandomSpecCard();
  if (pf::keyHit('Q')) removeScore(100);
  if (pf::keyHit('T') && testing) {
    pf::messageBox("TESTOWANIE ZAKONCZONE");
    toExit = 1;
  }
  if (pf::keyHit('R')) cofnij();
}

// With 120 in the meter and a level score of 300 the difference is -180, so the meter becomes 0.
// Setting the score to 0 makes a second call harmless, as there is nothing left to subtract.
void TMainGame::clearLastLevel() {
  if (!mecz || !level) return;
  // The goals of the level stay; the meter never goes below empty.
  mecz->punkty -= level->score;
  if (mecz->punkty < 0) mecz->punkty = 0;
  level->score = 0;
}

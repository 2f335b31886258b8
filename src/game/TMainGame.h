#pragma once
// The card-game screen: plays one level from the deal to its end and returns where the game goes
// next ("GET-NEXT-LEVEL", "RESTART-LEVEL" or "MAIN-MENU"; "" after a test from the editor).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "game/CardList.h"
#include "game/TCardData.h"
#include "game/TSafeList.h"
#include "gui/TDim.h"
#include "platform/BitmapFont.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

class TLevel;
class TMecz;
class TProfile;
class TZdarzenie;
class TCardPair;

// The screens that the card game opens over itself. Each one that is not set answers at once the
// way a player who leaves it straight away would.
struct TMainGameScreens {
  // The match start information on a match's first level.
  std::function<int()> matchStartInfo;
  // The event roulette; it applies its event itself.
  std::function<int()> eventPanel;
  // The opponent-attack roulette: 1 when the opponent scores.
  std::function<int()> enemyGoalPanel;
  // The in-game menu: "RESUME", "SETTINGS", "RESTART" or "MAIN-MENU".
  std::function<std::string()> inGameMenu;
  // The level summary.
  std::function<std::string()> winScreen;
  // The lost-level screen: the state to go to.
  std::function<std::string()> loseScreen;
  // The no-moves dialog: "END", "SHUFFLE" or "RETRY".
  std::function<std::string()> decisionScreen;
};

class TMainGame : public TEkran {
 public:
  TMainGame();
  ~TMainGame() override;

  pf::ImagePtr deck;
  pf::ImagePtr panelGorny, panelDolny;
  std::array<pf::ImagePtr, 2> imgRestore;
  pf::ImagePtr driveImg, panelWynikow, panelCzasu, flag;
  std::array<pf::ImagePtr, 2> holderImg;
  std::array<pf::ImagePtr, 2> singleHolder;
  float maskA = 0, dMaskA = 0;
  pf::ImagePtr mask;
  std::shared_ptr<TMecz> mecz;
  int bestPass = 0;
  float bestMultiplier = 0;
  std::string state;
  int _shuffle = 0;
  int deckCount = 0;
  float wP = 0, dWP = 0;
  int wynikiTime = 0;
  std::string pickedCommentator;
  std::shared_ptr<TLevel> level;
  TCardPtr over, picked, specOver, specClicked, lastOver, lastSpecOver;
  int countedPaires = 0;
  int lastSeqN = 0;
  int seqCombo = 1;
  TCardDataPtr sequenceCard;
  int minPassCombo = 2;
  std::shared_ptr<TCardList> erasedCards, backCards, eventsCards, additionalCards;
  std::array<TDimPtr, 2> eraseDim;
  TObjectListPtr bowsList;
  std::vector<std::shared_ptr<TZdarzenie>> zapis;
  int toExit = 0;
  std::shared_ptr<TCardPair> hintPair;
  int hintTime = 0;
  int testing = 0;
  int allreadyWin = 0;
  pf::BitmapFontPtr scoreFont, cardFont, deckFont;
  pf::FontPtr passFont, scorePanelFont, timeFont, ballFont, pairsFont, infoFont, scoreInfoFont, capFont;
  std::string txtScore, txtPass, txtSeqCard, txtNone, txtCardsLeft, txtTime, txtPaires, txtPointsMatch,
      txtColorMatch, txtPerfectMatch, txtCzyRetry, txtWinInfo;
  std::string textOne, textTwo, textTree, textFour;
  pf::ImagePtr kickAnim;
  float kickFrame = 0, dKickFrame = 0;
  TDimPtr driveDim;
  pf::ImagePtr pilka;
  std::array<pf::ImagePtr, 2> ludziki;
  float pass = 0, dPass = 0, maxPass = 0;

  // Screens opened over the card game (see TMainGameScreens).
  TMainGameScreens screens;

  // Set-up (once, while loading).
  void setup() override;
  virtual void _setupGUI();
  virtual void _setupGFX();
  virtual void _setupFonts();
  virtual void _setupTxt();

  // Drawing.
  void draw() override;
  virtual void _drawOnEditor();
  virtual void _drawBack();
  virtual void _drawMask();
  virtual void _drawRestore();
  virtual void _drawLevel();
  // x and y are the text's centre; white when no colour is given.
  virtual void _drawInfoText(const std::string& text, int x, int y, int r = 255, int g = 255, int b = 255);
  virtual void _drawPicked();
  virtual void _drawRezerwowi();
  virtual void _drawPanel();
  virtual void _drawWyniki();
  virtual void _drawPass();
  virtual void _drawPassFlag(float v, float angle, int dx, int dy);
  virtual void _drawInfo();
  virtual void _drawErasedCards();
  virtual void _drawBackCards();
  virtual void _drawSpecCards();
  virtual void _drawPanel2();
  virtual void _drawPair();
  virtual void _drawPairesInfo();
  virtual void _drawDEBUG();

  // States and the loop.
  virtual void setLevel(const std::shared_ptr<TLevel>& newLevel, const std::shared_ptr<TMecz>& match);
  virtual void newGame();
  virtual std::string mainLoop(int test);
  virtual int prepare(int test);
  virtual void _prepareSelf(int test);
  virtual void _prepareSound();
  virtual void _prepareCards();
  virtual void _preparePass();
  virtual void _prepareSounds();
  virtual void setState(const std::string& name);
  virtual void setStartData();
  virtual void WIN();
  virtual void LOSE();
  virtual void retry();
  virtual void goMENU();
  virtual void _controlGUI();
  virtual void _controlKEYBOARD();
  void update() override;
  virtual void _updateFromOtherScreen();
  virtual void _updateMask();
  virtual void _updateState();
  virtual void _STATE_Begin();
  virtual void _STATE_CheckMatch();
  virtual void _STATE_Game();
  virtual void _STATE_Event();
  virtual void _STATE_Win();
  virtual void _STATE_Begin1();
  virtual void _STATE_Lose();
  virtual void _GAME_update_over();
  virtual void _GAME_update_winOrLose();
  virtual void showWyniki();
  virtual void _updateWyniki();
  virtual void _updateBows();
  // The buttons follow what the player may do now, then the widgets update as on every screen.
  void _updateGui() override;
  virtual void clearLastLevel();

  // Pairing and scoring. Cards are taken by value: the lists they come from change on the way.
  virtual void clickCard(TCardPtr card);
  virtual int matchCards(const TCardPtr& c1, const TCardPtr& c2);
  virtual int theSameColor(const TCardDataPtr& a, const TCardDataPtr& b);
  virtual int matchSequenceRight(const TCardPtr& card);
  virtual void matchSequence(const TCardPtr& card);
  virtual void matchSequenceReset(const TCardPtr& card);
  virtual void giveSequencePass();
  virtual void addPass(float x);
  virtual void removePass(float x);
  virtual void _updatePass();
  virtual void addScore(int points, const TCardPtr& c1, const TCardPtr& c2);
  virtual int getGoalScore();
  virtual void goal();
  virtual void goalOpponent();
  virtual void removeScore(int points);
  virtual void addScoreCaption(int value, const std::string& kind, int x, int y);
  virtual std::string getPassTxt();
  virtual std::string getBestPassTxt();
  virtual std::string getLevelTime();
  virtual std::string getTimeString(int start, float progress);
  virtual float progressCount();
  virtual int getMatchLevelNumber();
  virtual std::string getSequenceCardTxt();

  // Deck, reserve, special and collected cards.
  virtual void giveDeckCard();
  virtual void giveDeckCards();
  // Events: extra cards into the deck, field cards and deck cards taken away.
  virtual void addDeckCards(int count);
  virtual void eraseCards(int count);
  virtual void eraseDeckCards(int count);
  virtual int clickRealySpecialCard(const TCardPtr& card);
  virtual void sendToRezerwowy(TCardPtr plain, TCardPtr reserve);
  virtual void specialEvent(TCardPtr card);
  virtual void enemyGoalHit(TCardPtr card);
  virtual void clickSpecCard(TCardPtr card);
  virtual void clickSpecCardUse(TCardPtr card);
  virtual void _updateSpecCards();
  virtual void _updateErasedCards();
  // The faces a new collected card may show; the one drawn for it (none when no rank is free).
  virtual TCardDataList createCardsFiguresList();
  virtual TCardDataPtr getRandomSpecCard();
  virtual void giveNewRandomSpecCard();
  virtual void eventLoseSpecCard();
  virtual void checkIfBonus(const TCardPtr& card);
  virtual void foundBonus_shuffle(const TCardPtr& card);
  virtual void foundBonus_retry(const TCardPtr& card);
  virtual void foundBonus_undo(const TCardPtr& card);
  virtual void foundBonus_restore(const TCardPtr& card);
  virtual void shuffle();
  virtual void _updateCardsShuffle();
  // A random place taken out of the list; none when the list is empty.
  virtual TDimPtr getRandomCardPosition(std::vector<TDimPtr>& positions);
  static int sortCards(const TCardPtr& a, const TCardPtr& b);

  // Hint, open pairs and the no-moves test (the no-moves dialog answers "END" until it exists).
  virtual void _prepareHint();
  virtual void _updateHint();
  virtual void _updatePaires();
  // Face-up cards at rest that can be clicked: field and reserve, then the collection.
  virtual TCardList getShowedCards();
  virtual TCardList getOnlyGameCards();
  // The first partner of the card in the list, both taken out of it; none without one.
  virtual std::shared_ptr<TCardPair> getPaire(TCardList& list, const TCardPtr& card);
  virtual std::vector<std::shared_ptr<TCardPair>> getPairesList();
  virtual std::vector<std::shared_ptr<TCardPair>> getCardsPairesList();
  virtual std::shared_ptr<TCardPair> getRandomPair();
  virtual int countPaires();
  virtual int nothingIsHappening();
  virtual void _GAME_update_checkDeck();
  virtual int _GAME_update_match(const TCardDataPtr& a, const TCardDataPtr& b);
  virtual int thereIsPair();

  // Undo journal: a pair and a deck draw are recorded before they change anything.
  virtual void zdarzenie(const std::shared_ptr<TZdarzenie>& entry);
  virtual void cofnij();
  virtual void _updateBackCards();
  // Drops the entries whose undo would bring back a card twice or one that is gone: moves the
  // journal does not record (restores, the reserve, events) take cards out from under them.
  virtual void _dropInvalidUndo();

  // The current profile (the profile manager's); none when no player is known.
  virtual TProfile* profile();

 private:
  // Input reaches the game only while it is being played and no reshuffle runs.
  bool _inputOpen() const;
  // The player's goals count as the match's side A unless the profile's team is side B.
  bool _playerIsSideA();
  // One goal more for the match's and the level's side A, or side B.
  void _creditGoal(bool sideA);
  void _flyOff(const TCardPtr& card, int yMin, int yMax, int delay);
  void _foundBonus(const TCardPtr& card, int bonusC, int x, int y);
  std::vector<std::shared_ptr<TCardPair>> _pairsIn(TCardList cards);
  // A picked card that turned face down or left play is let go, with the card chosen with it.
  void _dropLostPicks();
  void _writeDeckLog(const std::string& text);
};
using TMainGamePtr = std::shared_ptr<TMainGame>;

// Makes the screen the one that cards, levels, bows and trails report to; a new screen does this
// itself, and takes itself away again when it goes.
void installMainGameView(TMainGame& game);
void removeMainGameView(TMainGame& game);

// The caption picture that a kind of score caption shows.
int captionImageForKind(const std::string& kind);

#pragma once
// One card layout with everything the card game needs to play it: the field cards, the deck, the
// spots beside the deck, the reserve, the background and the ranges that vary the layout when a
// level starts; also the points and goals scored in it.
#include <memory>
#include <string>
#include <vector>

#include "game/CardList.h"
#include "game/TBackground.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevelData.h"
#include "gui/TDim.h"

class TDaxFile;
class TTeam;

class TLevel : public TLevelData, public std::enable_shared_from_this<TLevel> {
 public:
  TLevel();

  // The level's own id from its level file; the inherited one stays as the match gave it.
  int id = 0;
  int wildShotMin = 0, wildShotMax = 0;
  int wildCardsMin = 0, wildCardsMax = 0;
  int bonusShuffleMin = 0, bonusShuffleMax = 0;
  int bonusRetryMin = 0, bonusRetryMax = 0;
  int bonusUndoMin = 0, bonusUndoMax = 0;
  int bonusRestoreMin = 0, bonusRestoreMax = 0;
  int cardsCounter = 0;
  int deckX = 512, deckY = 700;
  std::vector<TDimPtr> spot;
  int spotd = 0;
  int spots = 2;
  int reversN = 0;
  int deckImg = 0;
  TCardList listaRezerwowych;
  TBackgroundPtr backGround;
  std::vector<std::shared_ptr<TObject>> backElements;
  TCardList cards;
  TCardDataList deck;  // the last face is the top card
  std::vector<TDimPtr> allCards;
  TCardPtr over;
  std::vector<TCardList> deckHelpCards;
  TCardDataList allowedSpec;
  TCardDataList deckPom;
  int time = 0;
  int score = 0;
  int wynik1 = 0, wynik2 = 0;
  int highestPass = 0;

  virtual int setBackground(int bgId);
  virtual int countSpots();
  // Layout cards left: for the counter and the clock, for the rating at the end (cards just paired
  // still count), and for the win test. The reserve and cards sent away for good never count.
  virtual int countOnlyPlayableCards();
  virtual int countPlayableCards();
  virtual int countPlayableCardsWin();
  virtual int _saveCards(TDaxFile& file);
  virtual int _saveDeck(TDaxFile& file);
  virtual int _saveStandards(TDaxFile& file);
  virtual int _saveRezerwowi(TDaxFile& file);
  virtual int save(const std::string& path);
  // The level in progress as the profile keeps it: what save writes, and the card back and the
  // power-up marks, which a layout leaves to the start of the level.
  virtual int saveInPlay(const std::string& path);
  virtual int drawBack();
  virtual int drawRezerwa();
  virtual int drawCards();
  virtual int drawDeckCards();
  virtual int drawErasedCards();
  virtual int drawDeck();
  virtual TDimPtr getDeckDim();
  virtual TDimPtr getDeckDim2(int extra);
  virtual TDimPtr getDeckDimReverse();
  virtual int updateCards();
  virtual int updateCards_off();
  virtual int updateCardsEditor();
  virtual int updateDeckOVER();
  virtual int isDeckCard();
  virtual int isCardMoving();
  virtual TDimPtr getFreeSpot();
  virtual TCardPtr addCardFromDeck();
  virtual TCardPtr addFromDeck(const TCardDataPtr& face, int add);
  virtual int addDeckCardsToCards();
  virtual int addDeck(const TCardDataList& faces);
  virtual int addCard(const TCardPtr& card);
  virtual TCardDataPtr getCardFromDeck();
  virtual TCardPtr getCardByIndex(int i);
  virtual TCardPtr getRandomCard();
  virtual TCardPtr getRandomCardForBonus();
  virtual int checkCardsShuffle();
  virtual int checkCards(int flag);
  virtual int playerWins();
  virtual int playerLose();
  virtual int _prepareCardsShuffle();
  virtual int _prepareDeckShuffle();
  virtual int _prepareWildCards();
  virtual int _prepareWildShots();
  virtual int _prepareShuffleBonus();
  virtual int _prepareUndoBonus();
  virtual int _prepareRetryBonus();
  virtual int _prepareRestoreBonus();
  virtual int _prepareBramki(const TTeam* team);
  virtual int _preparePass();
  // The start set-up of a campaign level; team is the opponent.
  virtual int prepareAtStart(const TTeam* team);
  virtual int makeDeckAfterShuffle();

 private:
  // A new card of this level with a face, at a place, showing the level's back.
  TCardPtr _newCard(const TCardDataPtr& face, const TDimPtr& at);
  std::shared_ptr<TDaxFile> _levelFile();
  TDimPtr _walkDeck(size_t steps);
  void _markBonus(int min, int max, int kind);
  void _updateList(TCardList& list, bool hover);
};
using TLevelPtr = std::shared_ptr<TLevel>;

std::shared_ptr<TLevel> createEmptyLevel();
std::shared_ptr<TLevel> cloneLevel(const std::shared_ptr<TLevel>& level);
// A new level read from a level file; a missing file gives an empty level.
std::shared_ptr<TLevel> loadLevel(const std::string& path);
int saveLevelFile(const std::shared_ptr<TLevel>& level, const std::string& path);

// Level files list at most this many cards, reserve cards and deck faces per section; a count
// above it is cut with a trace line.
constexpr int kMaxLevelEntries = 2000;

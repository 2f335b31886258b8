#pragma once
// One undoable move of the card game, a pair or a draw from the deck, with the scores and the run
// of pairs as they stood before it.
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "game/CardList.h"
#include "game/TCardData.h"
#include "gui/TDim.h"

class TMainGame;

class TZdarzenie : public TObject {
 public:
  std::string typ;  // "MATCH-NORMAL" or "ADD-DECK"
  TCardPtr card1, card2;
  TCardPtr c1, c2;
  TDimPtr d1, d2;
  TDimPtr dd1, dd2;
  int lastSeqN = 0;
  int seqCombo = 1;
  TCardDataPtr sequenceCard;
  float pass = 0, dPass = 0;
  int wynik1 = 0, wynik2 = 0, punkty = 0, allScore = 0;
  int lWynik1 = 0, lWynik2 = 0, score = 0;
  // A paired card that came out of the reserve goes back there, not onto the layout.
  bool fromReserve1 = false, fromReserve2 = false;
  // The points of the pair still on their way to the meter: an undo takes them off the way.
  std::vector<std::weak_ptr<TObject>> bows;

  // Puts the snapshot back and plays the move backwards.
  virtual void run(TMainGame& game);
  virtual void run_match_normal(TMainGame& game);
  virtual void run_add_deck(TMainGame& game);
  virtual void saveSequence();
};
using TZdarzeniePtr = std::shared_ptr<TZdarzenie>;

// A pair of cards about to fly to their targets ta and tb.
TZdarzeniePtr createMatchUndo(const TCardPtr& a, const TCardPtr& b, const TDimPtr& ta, const TDimPtr& tb);
// A card just drawn from the deck, on its way to its spot.
TZdarzeniePtr createDeckUndo(const TCardPtr& card);

#pragma once
// After the last level of a match: the match won, drawn or lost, told from the player's side
// (the player may be either side of the match). Confetti falls; a lost match starts the
// lost-match music.
#include <string>

#include "screens/TResultPanel.h"

class TMatchEndInfo : public TResultPanel {
 public:
  std::string txtGratulacje;  // title of a won match
  std::string txtDraw;
  std::string txtUpss;  // title of a lost match
  std::string txtInfo;  // text of a won match
  std::string txtInfo2;  // text of a lost match
  std::string txtInfo3;  // text of a drawn match

  TMatchEndInfo();
  // The lost and the drawn match.
  virtual void _drawInfo2();
  virtual void _drawInfo3();
  void _drawInfo() override;
  // Does nothing.
  virtual void finish();

 protected:
  void _readTexts(const TTxtFilePtr& texts) override;
  void _prepareMore() override;
  void _drawExtras() override;
  void _updateExtras() override;
};

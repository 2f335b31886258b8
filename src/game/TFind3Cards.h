#pragma once
// Find three cards: the find-the-ball grid with the ball and two player cards hidden in it; five
// clicks to find all three. The modal loop returns 1 on success.
#include "game/TFindBall.h"

class TFind3Cards : public TFindBall {
 public:
  // Player cards found, 0 to 2.
  int foundPlayer = 0;

  void setup() override;
  int mainLoop() override;
  void _prepareSettings() override;
  // The two player cards: the first placed is kind 2, the second kind 3.
  void _prepareRandomPoints() override;
  void lose() override;
  void cardShown(TFindCard& card) override;
  int _done() const override;
  // 1 when the ball and both player cards are found.
  virtual int udaloSie() const;

 protected:
  TFindCardPtr _newCard() const override;
  pf::ImagePtr _missImage() const override;
};

#pragma once
// Find the ball: ten cards face down over the card game, one hides the ball, one to three are
// score cards that only burst; five clicks to find the ball. The modal loop returns 1 when it
// was found.
#include <memory>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "game/TFindCard.h"
#include "platform/Font.h"

class TFindBall : public TEkran {
 public:
  // [row][column]
  std::vector<std::vector<TFindCardPtr>> pole;
  int rows = 2, cols = 5;
  int posX = 0, posY = 0;
  int fW = 0, fH = 0;
  TFindCardPtr over;
  int liczba = 5;
  int foundBall = 0;
  pf::FontPtr font, font2;
  std::string txtWin, txtLose, txtLiczba, txtInfo;

  // Once, while loading: texts, faces and fonts.
  void setup() override;
  virtual int mainLoop();
  virtual int prepare();
  virtual void _prepareSettings();
  virtual void _preparePole();
  virtual void _prepareBall();
  virtual void _prepareRandomPoints();
  virtual void clickCard(TFindCard& card);
  // A ring of sparks at (x, y); no points.
  virtual void givePoints(int x, int y);
  virtual void win();
  virtual void lose();
  void update() override;
  void draw() override;
  virtual void _updateCards();
  virtual void _updateGame();
  virtual void _drawBack();
  virtual void _drawInfo();
  virtual void _drawCards();
  // What a card that has turned face up and is not a miss does.
  virtual void cardShown(TFindCard& card);
  // The game is won: cards no longer hover and clicks stop.
  virtual int _done() const;

 protected:
  void _setupTexts(const std::string& path);
  void _setupFonts();
  // Shows the text over this screen, then fades out.
  void _closeWith(const std::string& text);
  virtual TFindCardPtr _newCard() const;
  virtual pf::ImagePtr _missImage() const;
  // The size of a card: the miss picture's.
  void _cardSize(int& W, int& H) const;
  // The card at a random place among the misses, counted row by row, becomes of that kind.
  void _hideOnRandomMiss(int kind);
  // Every card, row by row.
  std::vector<TFindCardPtr> _cardList() const;
};

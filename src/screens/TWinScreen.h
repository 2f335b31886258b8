#pragma once
#include <array>
#include <string>

#include "frame/TEkran.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

// The level summary over the card game after a won level: a panel spins in, then seven rows come
// up every half second (match score, level score and five figures). "OK" fades the rows out and
// spins the panel away. Here `fade` is the panel's build-up, not a black fade.
class TWinScreen : public TEkran {
 public:
  pf::ImagePtr img;
  pf::ImagePtr back;
  int toExit = 0;
  int ending = 0;
  int showScore = 0;
  // Clock time (ms) at which the next row comes up.
  int showTime = 0;
  pf::FontPtr font;
  std::string txtWynik;
  std::string txtGoalsS, txtGoalsL, txtPoints, txtCzas, txtDrive, txtTotal, txtPass;
  // A row's label, or its middle text in the rows without a value (0 and 1).
  std::array<std::string, 7> txtLine;
  std::array<std::string, 7> txtV;
  std::array<std::string, 5> txtLeft, txtRight;
  std::string txtPnkt;
  // The last row shown; -1 before the first.
  float aktN = -1;
  std::array<float, 7> yy{};

  void setup() override;
  void draw() override;
  void update() override;

  virtual void _drawBack();
  virtual void _drawData();
  virtual void _updateBack();
  virtual void _updateEfect();
  virtual void _updateScore();
  virtual void nextTxt();
  virtual void _prepareSelf();
  virtual void _prepareScore();
  virtual void _prepareSounds();
  virtual int prepare();
  // Always the empty string.
  virtual std::string mainLoop();
  virtual void goOut();
};

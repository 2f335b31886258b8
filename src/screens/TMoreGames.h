#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "gui/TGui.h"
#include "platform/Gfx.h"

// One place of the more-games carousel; empty when it holds no picture.
class TGameCom : public TObject {
 public:
  int id = 0;
  pf::ImagePtr img;
  float x = 0;
  float w = 0;
  float s = 0;
  float a = 0;
  std::string url;

  virtual void update();
};
using TGameComPtr = std::shared_ptr<TGameCom>;

// Further games from "data/MORE_GAMES.dat" as a carousel: the current game's picture large on the
// left, the next ones smaller to its right. A click on the current picture opens its link.
// Not a TEkran: it updates only the frame clock and the mouse and has no black fade.
class TMoreGames : public TObject {
 public:
  TGuiPtr gui;
  float fade = 0;
  float dFade = 0;
  pf::ImagePtr back;
  std::vector<TGameComPtr> games;
  int ind = 0;
  float p = 0;
  float dP = 0;
  // Not owned: one of `games`.
  TGameCom* over = nullptr;
  int _yy = 340;
  std::array<pf::ImagePtr, 2> readImg;

  virtual void setup();
  virtual void createTabs();
  virtual void _drawBack();
  virtual float getS(int i);
  virtual float getA(int i);
  virtual float getAX(int i);
  virtual void _drawGames();
  virtual void _drawGui();
  virtual void _drawFade();
  virtual void draw();
  virtual void moveAllLeft();
  virtual void moveAllRight();
  virtual void check();
  virtual void _updateGames();
  virtual void _updateGui();
  virtual void _updateFade();
  virtual void update();
  virtual int prepare();
  virtual std::string mainLoop();
  virtual void _prev();
  virtual void _next();

 private:
  bool holdsPicture(int slot) const;
  // The whole row one place to the left (the next game to the centre) or to the right.
  void rotate(bool left);
  // Sin(90 |p|): how far the row has slid toward its neighbours.
  float slideT() const;
  void _controlInput();
};

#pragma once
// A penalty kick with the mouse: an arrow swings over the ball; pressing freezes the direction,
// holding sets the power, releasing shoots. A keeper moves across the goal. The modal loop
// returns 1 for a goal. It runs over the card game or over the shoot-out, on the event
// roulette's panel, which paints the pitch and the goal at `rect` and `bramkaDim`.
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "gui/TDim.h"
#include "platform/Gfx.h"

class TPenaltyKick : public TEkran {
 public:
  // The screen drawn behind is the base's `ekran`.
  pf::ImagePtr ball;
  pf::ImagePtr paletka;
  pf::ImagePtr arrow;
  // "WAIT", "POWER", "MOVE", "END-WAIT" or "END".
  std::string state;
  int holded = 0;
  int strzelono = 0;
  int time = 0;
  int trafiono = 0;
  float ballX = 0, bally = 0;
  float startY = 0;
  float px = 0, py = 0;
  float speed = 1, dSpeed = 1, speedMove = 0.05f;
  int wBramce = 0;
  // Degrees: 0 points straight up, positive turns right.
  float k = 0, dk = 0;
  float moc = 0;
  float sx = 1, sy = 1;
  float kSpeed = 2;
  float ax = 0, ay = 0;
  TDimPtr rect;
  TDimPtr bramkaDim;
  float kier = 1;
  float gSpeed = 3;
  std::string txtWin, txtLose, txtInfo;

  void setup() override;
  // `screen` is drawn behind; none means the card game.
  virtual int mainLoop(TEkran* screen);
  virtual int prepare(TEkran* screen);
  void update() override;
  void draw() override;
  virtual void shot();
  virtual void win();
  virtual void lose();
  virtual void _updateState();
  virtual void _update_arrow();
  virtual void _update_power();
  virtual void _update_move();
  virtual void _update_end_wait();
  virtual void _update_end();
  virtual void _updateSpeed();
  virtual void _update_paletka_collision();
  virtual void _update_bramka_collision();
  virtual void _updateGoalKeeper();
  virtual void _drawBack();
  virtual void _drawBall();
  virtual void _drawKeeper();
  virtual void _drawArrow();

 private:
  struct Point {
    float x, y;
  };
  // Points along the ball's next full-speed step, about two thirds of a pixel apart; none while
  // the ball does not move.
  std::vector<Point> _samples() const;
  void _endAfterWait();
};

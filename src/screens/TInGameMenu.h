#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "gui/TDim.h"
#include "platform/Gfx.h"

// The pause menu over the darkened card game: its panel falls in and bounces before the buttons
// fade in. It answers "RESUME", "RESTART" or "MAIN-MENU"; options and help run over it and come
// back to it.
class TInGameMenu : public TEkran {
 public:
  pf::ImagePtr img;
  int toExit = 0;
  // "BEGIN" (falling, then the buttons fade in), "END" (flying out) or empty (idle).
  std::string state;
  std::string txtRetry, txtRetry1, txtRetry2, txtNoRetry;
  std::string txtBut;
  float jumpPer = 0, dJumpPer = 0;
  float gAlpha = 0;
  float ps = 0, dps = 0;
  float jump = 0;
  float jumpH = 0;
  float lastJump = 0;
  float jSpeed = 0;
  // The resting position of every widget of the description, in its order.
  std::vector<TDim> tab;
  // The help screen that the help button runs between two fades to black.
  std::function<void()> help;

  void setup() override;
  void draw() override;
  void _updateGui() override;
  void update() override;

  virtual void _drawBack();
  virtual void _drawPanel();
  virtual void _updateJump();
  virtual void _updateBack();
  virtual void _updateState();
  virtual int prepare();
  virtual std::string mainLoop();
  virtual void cutJump();
  virtual void _controlGUI();
  virtual void goOut();
  virtual void _controlKEYBOARD();
  virtual void goHelp();
  virtual void goOptions();
  virtual void fadeMeDown();
  virtual void fadeMeUp();

 private:
  // Set when this frame's checks stop after the no-retry message.
  bool _skipChecks = false;
  void _askRestart();
  // One frame of the fade to black around the help screen, at darkness v.
  void _drawFadeFrame(float v);
};

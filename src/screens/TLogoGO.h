#pragma once
#include <array>
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "platform/Gfx.h"
#include "screens/ATimer.h"

// The studio's animated logo: a sequence of stages, each timed by a stopwatch restarted at every
// stage change, and an optional partner picture after it.
class TLogoGO : public TObject {
 public:
  // Loads the pictures and places the logo; the intro starts at stage 0.
  TLogoGO();

  pf::ImagePtr bmpBigRect;
  pf::ImagePtr bmpCircle;
  pf::ImagePtr bmpFrame;
  std::array<pf::ImagePtr, 7> korvane;
  pf::ImagePtr bmpGames;
  std::shared_ptr<ATimer> timer;
  int x = 0, y = 0;
  std::array<int, 7> xpos{};
  std::array<int, 7> ypos{};
  std::array<int, 7> lastTimer{};
  std::array<int, 7> bLevel{};
  int stage = -1;
  float fade = 0;
  pf::ImagePtr playLogo;
  int showPartnerLogo = 0;
  float a = 1;
  float stadx = 100, stady = 100;

  // Draws the current stage and moves on when it is complete; 1 when the intro is over.
  virtual int Draw();
  virtual void NextStage();
  // Each stage draws its frame and returns 1 when it is complete.
  virtual int stage_start();
  virtual int stage0();
  virtual int Stage1();
  virtual int Stage2();
  virtual int Stage3();
  virtual int Stage4();
  virtual int Stage5();
  virtual int Stage6();
  virtual int Stage7();
  virtual int Stage8();
  virtual int stage9();
  virtual int stage10();
  virtual int stage11();

  // The maker's name that the falling letters spell, and the picture of each letter.
  static constexpr const char* kName = "STUDIOS";
  static std::string letterFile(char letter);

 private:
  void drawBase();
  void drawRestingLetters(int from, int to);
  void drawSlogan(float alpha);
  void cover(float alpha);
  // Letter i falling with its top at `top`, then bouncing; 1 once it rests.
  int dropLetter(int i, int t, int top);
};

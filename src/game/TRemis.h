#pragma once
// The penalty shoot-out of a drawn knockout match: five kicks each, the player first, then
// sudden death in pairs until one pair is decided. Each kick is a modal screen of its own over
// this one. The modal loop returns "WIN" or "LOSE".
#include <array>
#include <functional>
#include <string>

#include "frame/TEkran.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

// The kicks, each run over the shoot-out screen given; 1 for a goal. A kick that is not set
// counts as a goal for the player and a save against the opponent, so a shoot-out always ends.
struct TRemisScreens {
  // The player's kick: the penalty-kick mini-game.
  std::function<int(TEkran*)> playerKick;
  // The opponent's kick: the opponent-attack roulette.
  std::function<int(TEkran*)> opponentKick;
};

class TRemis : public TEkran {
 public:
  pf::ImagePtr back;
  pf::FontPtr titlefont;
  pf::FontPtr dataFont;
  std::string txtTitle;
  // [0] the player, [1] the opponent.
  std::array<std::string, 2> txtInfo;
  std::array<std::string, 2> txtPorada;
  std::array<std::string, 2> txtShots;
  std::array<std::string, 2> txtGoals;
  // Who kicks next: 1 the player, 2 the opponent.
  int kto = 1;
  int ile1 = 5;
  int wynik1 = 0;
  int wynik2 = 0;
  int ile2 = 5;
  // 0 the five kicks each, 1 sudden death.
  int faza = 0;

  TRemisScreens screens;

  void setup() override;
  // A whole shoot-out: "WIN" when the player won it, else "LOSE".
  virtual std::string mainLoop();
  virtual int prepare();
  void update() override;
  void draw() override;
  virtual void _updateGame();
  // 1 the player wins, 2 the opponent wins, 0 level.
  virtual int _updateFirstPhase();
  virtual int _updateSecondPhase();
  virtual void _drawBack();
  virtual void _drawSFade();
  // One kick of the side whose turn it is.
  virtual void kick();
};

#pragma once
// The national-team choice over the main menu before a new world cup: the teams' flags in a grid
// of six columns, 32 to a page, the picked team framed and named; "exit" (usable once a team is
// picked) returns the team, "next" turns the page.
#include <memory>
#include <string>

#include "frame/TEkran.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "tournament/TTeam.h"

class TWyborKraju : public TEkran {
 public:
  // A page holds this many teams; the grid has six columns.
  static constexpr int kPageSize = 32;
  static constexpr int kColumns = 6;

  pf::ImagePtr back;
  pf::ImagePtr obwodka;
  TTeamPtr pickedTeam;
  TTeamPtr overT;
  float oldA = 0;
  float newA = 0;
  TTeamList listaDruzyn;
  TTeamList oldList;
  pf::FontPtr font;
  std::string txtPick;
  int startI = 0;

  void setup() override;
  void draw() override;
  void update() override;

  virtual void _drawBack();
  virtual void _drawPanel();
  virtual void _drawOldList();
  virtual void _drawTeam();
  virtual void _drawTeamInfo();
  virtual void _updateTeams();
  virtual void createTeamsList();
  virtual void prepare();
  // The picked team; nullptr when the choice was left with Escape. Every team stays in
  // teamsList: the new world cup leaves the player's own team out of its draw.
  virtual TTeamPtr mainLoop();
  virtual void nextSite();

  // The centre of the cell of the i-th team of a page.
  static int cellX(int i) { return 380 + 55 * (i % kColumns); }
  static int cellY(int i) { return 280 + 40 * (i / kColumns); }
};
using TWyborKrajuPtr = std::shared_ptr<TWyborKraju>;

// The one team choice (created with the other global objects).
extern TWyborKrajuPtr& wyborKrajuScreen;

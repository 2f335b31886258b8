#pragma once
// The tables screen between matches: in the group phase eight group tabs with the table and the
// six matches of the group chosen, in the knockout phase the bracket of the rounds reached. It
// shows at once and ends at once on "PLAY" or Esc.
#include <array>
#include <memory>
#include <string>

#include "frame/TEkran.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "tournament/TGrupa.h"
#include "tournament/TMecz.h"
#include "tournament/TTeam.h"

class TWorldCup;

class TTabele : public TEkran {
 public:
  pf::ImagePtr gfx;
  pf::ImagePtr tab_picked;
  pf::ImagePtr tab_normal;
  pf::ImagePtr tab_back;
  pf::ImagePtr tab_wc;
  pf::FontPtr font;
  pf::FontPtr font2;
  pf::FontPtr opisFont;
  pf::FontPtr opisTabFont;
  TGrupaPtr grupa;
  int grX = 200;
  int grY = 130;
  int grX2 = 170;
  int gry2 = 325;
  std::array<int, 10> odx{200, 400, 500, 580, 670, 760, 850, 0, 0, 0};
  std::array<int, 10> odx2{0, 100, 180, 300, 420, 0, 0, 0, 0, 0};
  TGrupaPtr overGrupa;
  std::string txtData, txtGodzina, txtMiasto, txtGrupa, txtWynik, txtDruzyna, txtMecze, txtWin, txtRemis,
      txtLose, txtBramki, txtPunkty, txtMeczeGrupy, txtFazaGrupowa, txtFazaPucharowa;
  std::array<std::string, 10> txtGroupTab;
  std::array<std::string, 10> txtGroupTabData;
  std::string txtGroupBig;

  void setup() override;
  void draw() override;
  void update() override;

  virtual void _drawBack();
  virtual void _draw_GRUPOWA_Tabs();
  virtual void _draw_GRUPOWA_Back();
  virtual void _draw_GRUPOWA_Opis();
  virtual void _drawTitle(const std::string& text);
  // The team's small flag left of a bracket name drawn at (x, y); the colour stays as it was.
  virtual void _drawFlag(const TTeamPtr& team, float x, float y);
  virtual void _drawGrupowa();
  virtual void _drawGroup(const TGrupa& group);
  virtual void _drawGroupMetches(const TGrupa& group);
  virtual void _drawPucharowa1();
  virtual void _drawPucharowa2();
  virtual void _drawPucharowa3();
  virtual void _drawPucharowa4();
  virtual void _drawPucharowa();
  virtual void _drawPhase();
  virtual void _updateGrupowa();
  virtual void _updatePhase();
  virtual int prepare();
  // "MAIN-GAME"; "MAIN-MENU" once the campaign has ended and no level is left to play.
  virtual std::string mainLoop();
  virtual void _controlGUI();
  virtual void _controlKEYBOARD();
  virtual void goPucharowa();
  virtual void goExit();

 private:
  // Round r of the bracket: names from x, match c at y0 + step x c, side B dyB below side A.
  void _drawRound(int r, float x, float y0, float step, float dyB);
  // The tab picture of group i (0 to 7).
  pf::ImagePtr _tabOf(size_t i) const;
  std::shared_ptr<TWorldCup> _cup() const;
};

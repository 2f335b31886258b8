#include "screens/TTabele.h"

#include "audio/TGlobalSnd.h"
#include "datafile/TextHelpers.h"
#include "frame/Cheats.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Input.h"
#include "screens/ScreenDrawing.h"
#include "tournament/TPoziom.h"
#include "tournament/TProfile.h"
#include "tournament/TWorldCup.h"

namespace {

constexpr int kRed[3] = {200, 0, 0};
constexpr int kGrey = 100;

std::string score(int a, int b) { return std::to_string(a) + ":" + std::to_string(b); }

// The round with that id, looked up quietly: the bracket is drawn every frame.
TPoziomPtr roundOf(const TWorldCup& cup, int r) {
  // Rounds are found by id and not by position, so the order of poziomy does not matter. Null
  // entries are skipped and the first match wins.
  for (const auto& round : cup.poziomy)
    if (round && round->id == r) return round;
  return nullptr;
}

// The flag takes on whatever colour and alpha are set, so callers go back to white first. A null
// team draws nothing.
void drawFlagAt(const TTeamPtr& team, float x, float y) {
  if (team) drawScreenImage(team->flag, x, y);
}

}  // namespace

// The caller gets a shared pointer of its own, which keeps the cup alive while that caller works
// on it.
std::shared_ptr<TWorldCup> TTabele::_cup() const {
  const TProfilePtr profile = currentProfile();
  return profile ? profile->worldCup : nullptr;
}

void TTabele::setup() {
  const TTxtFilePtr texts = loadTxtFile("txt/tabele.txt");
  std::string* fields[] = {&txtData,  &txtGodzina, &txtMiasto, &txtGrupa, &txtWynik,
                           &txtDruzyna, &txtMecze, &txtWin,    &txtRemis, &txtLose,
                           &txtBramki, &txtPunkty, &txtMeczeGrupy, &txtFazaGrupowa, &txtFazaPucharowa};
  const int lines[] = {1, 2, 3, 6, 5, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = getTxtLine(texts, lines[i]);
  txtGroupBig = getTxtLine(texts, 16);
  // These arrays hold copies, so they can be filled only after the loop has read the texts.
  txtGroupTab = {txtDruzyna, txtMecze, txtWin, txtRemis, txtLose, txtBramki, txtPunkty, "", "", ""};
  txtGroupTabData = {txtData, txtMiasto, txtDruzyna, txtWynik, txtDruzyna, "", "", "", "", ""};

  gfx = loadImageChecked("gfx/gui/tabele/back.jpg", pf::IMG_DEFAULT);
  tab_picked = loadImageChecked("gfx/gui/tabele/tab_picked.png", pf::IMG_DEFAULT);
  tab_normal = loadImageChecked("gfx/gui/tabele/tab_normal.png", pf::IMG_DEFAULT);
  tab_back = loadImageChecked("gfx/gui/tabele/tab_back.png", pf::IMG_DEFAULT);
  tab_wc = loadImageChecked("gfx/gui/tabele/tab_wc.png", pf::IMG_DEFAULT);
  Gui = loadGui("gfx/gui/tabele/tabele.gui");
  // The same name is polled in _controlGUI; if the GUI file lacks it, Escape is the only way out
  // of the screen.
  reportMissingWidgets(Gui, {{"PLAY", "BUTTON"}});
  font = loadScreenFont("gfx/fonts/bluehigh.ttf", 24);
  font2 = loadScreenFont("gfx/fonts/bluehigh.ttf", 20);
  opisFont = loadScreenFont("gfx/fonts/bluehigh.ttf", 26);
  opisTabFont = loadScreenFont("GFX/fonts/bluehigh.ttf", 30);
}

// Must run before each visit: goExit leaves fade and dFade at 1, which is the loop's own end
// condition.
int TTabele::prepare() {
  _exit = 0;
  wynik = "PLAY";
  fade = dFade = 0;
  overGrupa = nullptr;
  const auto cup = _cup();
  // The screen opens on the player's group. Without a cup grupa is null and no table is drawn.
  grupa = cup ? cup->grupaGracza : nullptr;
  if (globalSnd) globalSnd->playMyMusic("tabs");
  // _drawGroup lists the teams in their stored order, so the standings have to be sorted before
  // the first frame.
  if (cup) cup->sortujGrupy();
  return 0;
}

std::string TTabele::mainLoop() {
  prepare();
  runModalLoop(
      [this] {
        _controlGUI();
        _controlKEYBOARD();
        return fade == 1 && dFade == 1;
      },
      true);
  return wynik;
}

void TTabele::update() {
  updateSystem();
  _updateGui();
  _updatePhase();
  updateAllEmitters();
  updateAllParticles();
}

// Later calls paint over earlier ones: the tables lie on the background, the GUI on the tables,
// particles on both, and the fade comes last. The reset keeps this frame's colour, alpha and scale
// out of the next.
void TTabele::draw() {
  _drawBack();
  _drawPhase();
  _drawGui();
  drawAllParticles();
  _drawFade();
  pf::resetDrawState();
}

void TTabele::_controlGUI() {
  if (clickedIn(Gui, "PLAY")) goExit();
}

void TTabele::_controlKEYBOARD() {
  if (pf::keyHit(pf::VK_ESCAPE) > 0) goExit();
  // One stray key would score every match 4:2 and save it: a developer key only.
  if (pf::keyHit('N') > 0 && cheatsOn()) goPucharowa();
}

// Nothing else has to be told of the change, because _updatePhase and _drawPhase read faza afresh
// each frame.
void TTabele::goPucharowa() {
  if (const auto cup = _cup()) cup->goToPucharowa();
}

// Setting both values at once makes mainLoop stop at the check that follows in the same pass,
// without a gradual fade.
void TTabele::goExit() {
  fade = dFade = 1;
  // After a lost or finished campaign there is no level to play: back to the main menu.
  const TProfilePtr profile = currentProfile();
  wynik = profile && profile->canResumeQuest() == 1 ? "MAIN-GAME" : "MAIN-MENU";
}

void TTabele::_updatePhase() {
  const auto cup = _cup();
  if (cup && cup->faza == 0) _updateGrupowa();
}

// The caller keeps i below the number of groups. The null test matters: with no group chosen, an
// empty slot would otherwise equal the null grupa and show as picked.
pf::ImagePtr TTabele::_tabOf(size_t i) const {
  const auto cup = _cup();
  return cup && cup->grupa[i] && cup->grupa[i] == grupa ? tab_picked : tab_normal;
}

void TTabele::_updateGrupowa() {
  // Cleared first, so the hover ends as soon as the mouse leaves the tabs.
  overGrupa = nullptr;
  const auto cup = _cup();
  if (!cup || !mouse) return;
  int x = 79;
  for (size_t i = 0; i < cup->grupa.size(); ++i) {
    const pf::ImagePtr tab = _tabOf(i);
    const int y = tab == tab_picked ? 47 : 60;
    if (cup->grupa[i] && mouse->inRect(x, y, pf::imageWidth(tab), pf::imageHeight(tab))) overGrupa = cup->grupa[i];
    x += pf::imageWidth(tab) + 6;
  }
  // The choice waits until the loop is over, so that _tabOf judges all tabs of this pass by the
  // same grupa. The draw of the same frame already shows the new group.
  if (overGrupa && mouse->leftPressed == 1) grupa = overGrupa;
}

void TTabele::_drawBack() {
  pf::resetDrawState();
  drawScreenImage(gfx, 0, 0);
}

// A faza other than 0 or 1 leaves just the background under the GUI.
void TTabele::_drawPhase() {
  const auto cup = _cup();
  if (!cup) return;
  if (cup->faza == 0) _drawGrupowa();
  if (cup->faza == 1) _drawPucharowa();
}

// Centres the text on x 512. A half-transparent black copy 3 pixels down and right is the shadow,
// black copies one pixel to either side along the diagonal form the edge, and white goes on top.
// The font is set first because the width is measured with the current one.
void TTabele::_drawTitle(const std::string& text) {
  pf::setImageFont(opisTabFont);
  const float half = static_cast<float>(halfTextWidth(text));
  pf::setColor(0, 0, 0);
  pf::setAlpha(0.5f);
  drawScreenText(text, 515 - half, 13);
  pf::setAlpha(1);
  for (int twice = 0; twice < 2; ++twice) drawScreenText(text, 511 - half, 9);
  for (int twice = 0; twice < 2; ++twice) drawScreenText(text, 513 - half, 11);
  pf::setColor(255, 255, 255);
  drawScreenText(text, 512 - half, 10);
  // Left at 0.8 for whatever is drawn next; _drawPucharowa goes back to 1 itself.
  pf::setAlpha(0.8f);
}

void TTabele::_drawGrupowa() {
  pf::setScale(1, 1);
  pf::setAlpha(0.8f);
  _drawTitle(txtFazaGrupowa);
  _draw_GRUPOWA_Tabs();
  _draw_GRUPOWA_Back();
  _draw_GRUPOWA_Opis();
}

void TTabele::_draw_GRUPOWA_Tabs() {
  const auto cup = _cup();
  if (!cup) return;
  int x = 83;
  for (size_t i = 0; i < cup->grupa.size(); ++i) {
    const TGrupaPtr& group = cup->grupa[i];
    const pf::ImagePtr tab = _tabOf(i);
    pf::setColor(255, 255, 255);
    pf::setAlpha(0.8f);
    drawScreenImage(tab, static_cast<float>(x), 56);
    if (group) {
      const std::string label = txtGroupBig + group->nazwa;
      pf::setImageFont(font);
      // Centres the label on its tab. For a tab at 83 that is 100 wide and a label with a half
      // width of 30, it starts at 83 + 50 - 30 = 103.
      const int lx = x + pf::imageWidth(tab) / 2 - halfTextWidth(label);
      // Later tests override earlier ones: grey by default, black for the chosen group, and red
      // for the player's group even when it is the chosen one.
      int r = kGrey, g = kGrey, b = kGrey;
      if (group == grupa) r = g = b = 0;
      if (group->playersGroup() == 1) r = kRed[0], g = kRed[1], b = kRed[2];
      drawShadowedText(label, static_cast<float>(lx), 71, 0.3f, r, g, b, 1);
    }
    x += pf::imageWidth(tab) + 5;
  }
  pf::setColor(255, 255, 255);
}

void TTabele::_draw_GRUPOWA_Back() {
  pf::setAlpha(0.8f);
  drawScreenImage(tab_back, 79, 92);
  if (!grupa) return;
  _drawGroup(*grupa);
  _drawGroupMetches(*grupa);
}

void TTabele::_drawGroup(const TGrupa& group) {
  const TTeamPtr player = currentProfileTeam();
  pf::setImageFont(font2);
  for (size_t i = 0; i < group.team.size(); ++i) {
    const TTeamPtr& team = group.team[i];
    if (!team) continue;
    const float y = static_cast<float>(grY + 33 * static_cast<int>(i) + 35);
    pf::setAlpha(0.8f);
    if (team == player) {
      pf::setColor(kRed[0], kRed[1], kRed[2]);
    } else {
      pf::setColor(0, 0, 0);
    }
    drawScreenText(team->name, static_cast<float>(odx[0]), y);
    const std::string cells[6] = {std::to_string(team->mecze),      std::to_string(team->remisy),
                                  std::to_string(team->zwyciestwa), std::to_string(team->porazki),
                                  score(team->bramki1, team->bramki2), std::to_string(static_cast<int>(team->punkty))};
    for (size_t c = 0; c < 6; ++c) drawCentredText(cells[c], static_cast<float>(odx[c + 1]), y);
    pf::setColor(255, 255, 255);
    drawFlagAt(team, static_cast<float>(grX - 30), static_cast<float>(grY + 33 * static_cast<int>(i) + 43));
  }
}

void TTabele::_drawGroupMetches(const TGrupa& group) {
  pf::setImageFont(opisTabFont);
  drawShadowedText(txtMeczeGrupy, static_cast<float>(512 - halfTextWidth(txtMeczeGrupy)), 320, 0.3f, 0, 0, 0, 1);
  pf::setImageFont(font2);
  pf::setAlpha(1);
  const TProfilePtr profile = currentProfile();
  const TMeczPtr current = profile ? profile->mecz : nullptr;
  // At most six rows are drawn, from y 360 down to 360 + 34 * 5 = 530; empty slots keep their
  // place.
  for (size_t c = 0; c < group.mecze.size() && c < 6; ++c) {
    const TMeczPtr& match = group.mecze[c];
    if (!match) continue;
    const float y = static_cast<float>(360 + 34 * static_cast<int>(c));
    if (match == current) {
      pf::setColor(kRed[0], kRed[1], kRed[2]);
    } else {
      pf::setColor(0, 0, 0);
    }
    // Side A ends at x 480 and side B starts at 540, leaving room for the score centred on 512. A
    // name 120 wide starts at 360.
    if (match->sideA) drawScreenText(match->sideA->name, 480 - pf::textWidth(match->sideA->name), y);
    // The dashes tell a match still to be played from one that ended 0:0.
    drawCentredText(match->roztrzygniety ? score(match->wynik1, match->wynik2) : "-:-", 512, y);
    if (match->sideB) drawScreenText(match->sideB->name, 540, y);
  }
  pf::setColor(255, 255, 255);
}

// Headings are centred on odx[0] to odx[6], the same positions _drawGroup uses, so a column is
// moved by changing odx alone.
void TTabele::_draw_GRUPOWA_Opis() {
  pf::setImageFont(opisTabFont);
  const std::string* heads[] = {&txtDruzyna, &txtMecze, &txtRemis, &txtWin, &txtLose, &txtBramki, &txtPunkty};
  for (size_t c = 0; c < std::size(heads); ++c) {
    const std::string& text = *heads[c];
    drawShadowedText(text, static_cast<float>(odx[c] - halfTextWidth(text)), 125, 0.3f, 0, 0, 0, 1);
  }
  pf::setColor(255, 255, 255);
}

void TTabele::_drawFlag(const TTeamPtr& team, float x, float y) {
  int r, g, b;
  // _drawRound sets the colour once for both sides of a match, so side B's name depends on it
  // surviving side A's flag.
  pf::getColor(r, g, b);
  pf::setColor(255, 255, 255);
  drawFlagAt(team, x - 25, y + 10);
  pf::setColor(r, g, b);
}

// Draws a half-transparent black shadow one pixel off, then the names and flags over it. A round
// that is not found draws nothing, and a side without a team is left blank while the other is
// drawn.
void TTabele::_drawRound(int r, float x, float y0, float step, float dyB) {
  const auto cup = _cup();
  const TPoziomPtr round = cup ? roundOf(*cup, r) : nullptr;
  if (!round) return;
  pf::setImageFont(font);
  for (size_t c = 0; c < round->mecze.size(); ++c) {
    const TMeczPtr& match = round->mecze[c];
    if (!match) continue;
    // An empty match is skipped but keeps its place: in round 1 match 0 is at 135 and match 2 at
    // 135 + 63 * 2 = 261.
    const float y = y0 + step * static_cast<float>(c);
    pf::setColor(0, 0, 0);
    pf::setAlpha(0.5f);
    if (match->sideA) drawScreenText(match->sideA->name, x + 1, y + 1);
    if (match->sideB) drawScreenText(match->sideB->name, x + 1, y + dyB + 1);
    pf::setAlpha(1);
    if (match == cup->meczGracza) {
      pf::setColor(kRed[0], kRed[1], kRed[2]);
    } else {
      pf::setColor(kGrey, kGrey, kGrey);
    }
    if (match->sideA) {
      drawScreenText(match->sideA->name, x, y);
      _drawFlag(match->sideA, x, y);
    }
    if (match->sideB) {
      drawScreenText(match->sideB->name, x, y + dyB);
      _drawFlag(match->sideB, x, y + dyB);
    }
  }
  pf::setColor(255, 255, 255);
}

// The numbers put each name between the two sides of an earlier match. Round 1 has its first
// matches at 135/160 and 198/223, round 2 its first at 145/210, round 3 at 178/304 and round 4 at
// 240/493. Moving one round means moving its neighbours too.
void TTabele::_drawPucharowa1() { _drawRound(1, 155, 135, 63, 25); }
void TTabele::_drawPucharowa2() { _drawRound(2, 365, 145, 126, 65); }
void TTabele::_drawPucharowa3() { _drawRound(3, 565, 178, 251, 126); }
void TTabele::_drawPucharowa4() { _drawRound(4, 705, 240, 260, 253); }

void TTabele::_drawPucharowa() {
  const auto cup = _cup();
  if (!cup) return;
  pf::setScale(1, 1);
  pf::setColor(255, 255, 255);
  pf::setRotation(0);
  _drawTitle(txtFazaPucharowa);
  pf::setAlpha(1);
  pf::setBlend(pf::BLEND_ALPHA);
  drawScreenImage(tab_wc, 79, 50);
  // The tests add up: at poziom 3 rounds 1, 2 and 3 are drawn, at 0 just the board.
  if (cup->poziom >= 1) _drawPucharowa1();
  if (cup->poziom >= 2) _drawPucharowa2();
  if (cup->poziom >= 3) _drawPucharowa3();
  if (cup->poziom >= 4) _drawPucharowa4();
}

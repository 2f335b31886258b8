#include "screens/TMainMenu.h"

#include "audio/TGlobalSnd.h"
#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "frame/Cheats.h"
#include "frame/Degrees.h"
#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "screens/TCredits.h"
#include "screens/TFlashEffect.h"
#include "screens/TQuestContinue.h"
#include "screens/TWyborKraju.h"
#include "tournament/TProfile.h"
#include "tournament/TProfileManager.h"

TMainMenuPtr& mainMenuScreen = keptForever<TMainMenuPtr>();

namespace {

constexpr const char* kFolder = "gfx/gui/mainMenu/";

pf::ImagePtr menuImage(const std::string& file) { return loadImageChecked(kFolder + file, pf::IMG_DEFAULT); }

// A curve from (x, y) through the control point (x1, y1) to (w, h).
TDimPtr curve(int x, int y, int x1, int y1, int w, int h) {
  auto d = std::make_shared<TDim>();
  d->x = static_cast<float>(x);
  d->y = static_cast<float>(y);
  d->x1 = static_cast<float>(x1);
  d->y1 = static_cast<float>(y1);
  d->w = static_cast<float>(w);
  d->h = static_cast<float>(h);
  return d;
}

void runIfSet(const std::function<void()>& screen) {
  if (screen) screen();
}

// The menu asks for no key but Escape, so keys pressed and text typed on it stay pending: a
// screen opened over it must not take a stale Space or Enter as its own input (the credits would
// close at once, a name prompt would take old letters), as between two locations.
void dropMenuKeys() { pf::flushKeys(); }

}  // namespace

// The position in this list is also the index into perP, dPerP, overA and doverA, so reordering it
// moves the buttons' stripes.
const std::array<const char*, 5>& TMainMenu::stripeButtons() {
  static const std::array<const char*, 5> ids = {"PLAYQUEST", "SETTINGS", "CREDITS", "EXIT", "MORE"};
  return ids;
}

TMainMenu::TMainMenu() {
  d1 = curve(-100, 200, 200, 200, 200, 400);
  d2 = curve(900, 650, 740, 650, 740, 540);
  d3 = curve(512, -200, 512, -200, 512, 60);
}

void TMainMenu::setup() {
  const TTxtFilePtr texts = loadTxtFile("txt/mainMenu.txt");
  for (int i = 0; i < 3; ++i) txtHello[static_cast<size_t>(i)] = getTxtLine(texts, i + 1);
  loadFlashSpots("data/spots.dat");

  back = menuImage("back.jpg");
  logo = menuImage("logo.png");
  // The handle at the top centre lets the path's x of 512 centre the logo on the 1024-wide screen.
  if (logo) pf::setImageHandle(logo, static_cast<float>(logo->width() / 2), 0);
  pasek = menuImage("pasek.png");
  pf::setImageHandle(pasek, 250, 0);
  cardsImg = menuImage("cards.png");
  flashImage = menuImage("flash.png");
  pf::setImageHandle(flashImage, 85, 96);
  light[0] = menuImage("light-left.png");
  light[1] = menuImage("light-right.png");
  pf::setImageHandle(light[1], 253, 0);
  mask = loadImageChecked("gfx/gui/mainGame/maska.png", pf::IMG_DEFAULT);
  pf::midHandle(mask);
  Gui = loadGui(std::string(kFolder) + "MainMenu.gui");
  reportMissingWidgets(Gui, {{"PLAYQUEST", "BUTTON"},
                             {"SETTINGS", "BUTTON"},
                             {"EDITOR", "BUTTON"},
                             {"CREDITS", "BUTTON"},
                             {"MORE", "BUTTON"},
                             {"EXIT", "BUTTON"},
                             {"manager", "TEXT_BUTTON"}});

  d3 = curve(512, -200, 512, -200, 512, 60);
  aSpeed = 0.02f;

  // The areas where stars appear are in screen coordinates and do not follow cx and cy, so moving
  // the cards means moving these too.
  rectsList = {createDim(560, 220, 57, 68), createDim(371, 500, 60, 48), createDim(70, 310, 26, 25),
               createDim(292, 277, 30, 35), createDim(583, 526, 42, 43), createDim(688, 228, 19, 22),
               createDim(459, 312, 76, 59)};
}

// ---------------------------------------------------------------------------------------------
// Opening.

void TMainMenu::_prepareProfileManagerButton() {
  const TButtonPtr button = requireTextButton(Gui, "manager");
  const TProfilePtr profile = currentProfile();
  // The name goes between the first two text lines; the third stands alone when there is no
  // profile yet.
  button->_txt = profile ? txtHello[0] + profile->name + txtHello[1] : txtHello[2];
  button->CountDims();
}

void TMainMenu::_prepareSelf() {
  _exit = 0;
  alpha = 0;
  dAlpha = 1;
  p = 0;
  dp = startP;
  fSpeed = 0.01f;
  fade = 1;
  dFade = 0;
  guiA = 0;
  dGuiA = 0;
  for (int i = 0; i <= 3; ++i) perP[static_cast<size_t>(i)] = 0;
  // Stripes 1 to 3 keep their targets: on a later visit they slide in together with stripe 0.
  dPerP[0] = 1;
  const int now = pf::millisecs();
  for (size_t i = 0; i < 2; ++i) {
    dla[i] = 1;
    lightTime[i] = pf::clockAdd(now, pf::randInt(minLightInterwal, maxLightInterwal));
  }
}

// Leaves out the fifth stripe, the one for MORE. The value is the last index used, so it must stay
// below 5, the size of the stripe arrays.
void TMainMenu::_prepareMore() { maxPaski = 3; }

void TMainMenu::prepare() {
  _prepareProfileManagerButton();
  _prepareSelf();
  _prepareMore();
}

std::string TMainMenu::mainLoop() {
  prepare();
  if (globalSnd) globalSnd->playMyMusic("main-menu-1");
  _prepareDelta();
  runModalLoop(
      [this] {
        if (!currentProfile()) {
          // No input until the first player has a name; the prompt comes once the menu is in view.
          if (fade == 0 && profileManager) profileManager->createNewProfile();
        } else {
          _controlGUI();
          _controlKEYBOARD();
        }
        return (fade == 1 && dFade == 1) || (alpha == 0 && dAlpha == 0) || (dp == 0 && p == 0);
      },
      true);
  return wynik;
}

// ---------------------------------------------------------------------------------------------
// Frame update.

void TMainMenu::update() {
  updateSystem();
  // Runs before _updateOverAlpha and _updatePaski, which use the hovered widget and the stripe
  // targets it has just refreshed.
  _updateGui();
  _updateAlpha();
  _updateOverAlpha();
  _updateStars();
  _updateFlashes();
  _updateLights();
  updateAllEmitters();
  _updatePaski();
  updateAllParticles();
  _updatePer();
  _updateFade();
}

void TMainMenu::_updateGui() {
  // The buttons fade in more slowly than they fade out.
  if (guiA < dGuiA) easeToward(guiA, dGuiA, 0.02f, frameDelta);
  else easeToward(guiA, dGuiA, 0.05f, frameDelta);
  // The buttons come only once every stripe has arrived.
  if (perP[static_cast<size_t>(maxPaski)] >= startP) dGuiA = 1;
  if (!Gui) return;
  for (const auto& widget : Gui->_listaObiektow) {
    // Value and target are both overwritten each frame, so the widgets follow guiA and not a fade
    // of their own.
    widget->_alpha = guiA;
    widget->_dAlpha = guiA;
  }
  Gui->update();
  // A stripe under the mouse slides from its resting 0.7 to 1, which moves it from about x 980 to
  // 955, and goes back when the mouse leaves. Stripes whose target is still 0 are skipped, or they
  // would all set off at once.
  for (size_t k = 0; k < stripeButtons().size(); ++k) {
    if (dPerP[k] < startP) continue;  // still waiting for its turn
    dPerP[k] = pf::equalsNoCase(Gui->_over, stripeButtons()[k]) ? 1.0f : startP;
  }
}

void TMainMenu::_updateOverAlpha() {
  for (int k = 0; k <= maxPaski; ++k) {
    const size_t i = static_cast<size_t>(k);
    doverA[i] = Gui && pf::equalsNoCase(Gui->_over, stripeButtons()[i]) ? 1.0f : 0.0f;
    easeToward(overA[i], doverA[i], 0.04f, frameDelta);
  }
}

void TMainMenu::_updatePaski() {
  for (int k = 0; k <= maxPaski; ++k) {
    const size_t i = static_cast<size_t>(k);
    easeToward(perP[i], dPerP[i], 0.05f, frameDelta);
    // Each stripe sets off once the one before has come a third of the way.
    if (k < maxPaski && perP[i] > 0.3f && dPerP[i + 1] < startP) dPerP[i + 1] = startP;
  }
}

void TMainMenu::_updateStars() {
  const int now = pf::millisecs();
  if (pf::clockDiff(now, nextStar) <= 0 || rectsList.empty()) return;
  nextStar = pf::clockAdd(now, 500);
  const TDim& area = *rectsList[static_cast<size_t>(pf::randInt(1, static_cast<int>(rectsList.size())) - 1)];
  const int x = pf::randInt(static_cast<int>(area.x1), static_cast<int>(area.x2));
  const int y = pf::randInt(static_cast<int>(area.y1), static_cast<int>(area.y2));
  createStarParticle(static_cast<float>(x), static_cast<float>(y));
}

void TMainMenu::_updateFlashes() {
  const int now = pf::millisecs();
  if (pf::clockDiff(now, nextFlash) > 0) {
    nextFlash = pf::clockAdd(now, flashInterwal);
    TFlashEffect::CreateFlash(pf::randInt(1, 400));
  }
  TFlashEffect::updateAll();
}

void TMainMenu::_updateLights() {
  const int now = pf::millisecs();
  for (size_t i = 0; i < 2; ++i) {
    if (pf::clockDiff(now, lightTime[i]) > 0) {
      lightTime[i] = pf::clockAdd(now, pf::randInt(minLightInterwal, maxLightInterwal));
      dla[i] = 1;
    }
    easeToward(la[i], dla[i], 0.01f, frameDelta);
    if (la[i] == dla[i]) dla[i] = 0;
  }
}

void TMainMenu::_updateFromOtherScreen() {
  updateAllEmitters();
  updateAllParticles();
}

// ---------------------------------------------------------------------------------------------
// Drawing.

TDimPtr TMainMenu::countBrDim(const TDim& d, float t) {
  // The quadratic Bezier formula, written out in powers of t. For the logo's curve the y part
  // shrinks to -200 + 260 * t * t, so it starts at -200 and would end at 60.
  const float x = d.x + 2 * t * (d.x1 - d.x) + t * t * (d.x + d.w - 2 * d.x1);
  const float y = d.y + 2 * t * (d.y1 - d.y) + t * t * (d.y + d.h - 2 * d.y1);
  return createSimpleDim(static_cast<int>(x), static_cast<int>(y));
}

// The calls go from back to front: flashes lie behind the cards, the floodlights shine over them,
// and the fade covers the buttons as well.
void TMainMenu::draw() {
  _drawBack();
  _drawFlashes();
  _drawCards();
  _drawLights();
  drawAllParticles();
  _drawPaski();
  _drawEkran();
  _drawGui();
  _drawMask();
  _drawFade();
  pf::resetDrawState();
}

void TMainMenu::_drawBack() {
  pf::resetDrawState();
  pf::drawImage(back, 0, 0);
}

void TMainMenu::_drawFlashes() {
  TFlashEffect::drawAll();
  pf::resetDrawState();
}

void TMainMenu::_drawCards() { pf::drawImage(cardsImg, static_cast<float>(cx), static_cast<float>(cy)); }

void TMainMenu::_drawLights() {
  pf::setBlend(pf::BLEND_LIGHT);
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::setAlpha(0.5f * static_cast<float>(sinDeg(90 * la[0])));
  pf::drawImage(light[0], 0, 0);
  pf::setAlpha(0.5f * static_cast<float>(sinDeg(90 * la[1])));
  pf::drawImage(light[1], 1024, 0);
  pf::resetDrawState();
}

void TMainMenu::_drawPaski() {
  // The particles drawn before leave their scale and blending behind.
  pf::resetDrawState();
  for (int k = 0; k <= maxPaski; ++k) {
    const size_t i = static_cast<size_t>(k);
    const float s = static_cast<float>(sinDeg(90 * perP[i]));
    const float x = 955 + (1 - s) * 230;
    const float y = static_cast<float>(300 + 93 * k + paskiAdd);
    pf::setColor(255, 255, 255);
    pf::setAlpha(1);
    pf::drawImage(pasek, x, y);
    pf::setColor(255, 0, 0);
    pf::setAlpha(overA[i]);
    pf::drawImage(pasek, x, y);
  }
  pf::resetDrawState();
}

void TMainMenu::_drawEkran() {
  const TDimPtr at = countBrDim(*d3, static_cast<float>(sinDeg(90 * p)));
  pf::resetDrawState();
  pf::drawImage(logo, at->x, at->y);
}

void TMainMenu::_drawMask() {
  // The picture is the card game's vignette, white to be tinted: here it darkens as the screen
  // comes out of black.
  pf::resetDrawState();
  pf::setColor(0, 0, 0);
  pf::setAlpha(fade);
  pf::drawImage(mask, 512, 384);
}

// ---------------------------------------------------------------------------------------------
// Input.

void TMainMenu::_controlGUI() {
  if (clickedIn(Gui, "PLAYQUEST")) goQuest();
  if (clickedIn(Gui, "SETTINGS")) goSettings();
  if (clickedIn(Gui, "EDITOR")) goEditor();
  if (clickedIn(Gui, "CREDITS")) goCredits();
  if (clickedIn(Gui, "MORE")) goMore();
  if (clickedIn(Gui, "EXIT")) goExit();
  if (clickedIn(Gui, "manager")) goProfileManager();
}

void TMainMenu::_controlKEYBOARD() {
  if (pf::keyHit(pf::VK_ESCAPE) > 0) goExit();
  // Everything below works only while the cheat file exists; Escape is handled before it.
  if (!cheatsOn()) return;
  if (pf::keyHit(pf::VK_SPACE) > 0) alpha = 0;
  if (pf::keyHit('B') > 0) runIfSet(developerScreens.findBall);
  if (pf::keyHit('P') > 0) runIfSet(developerScreens.penaltyKick);
  if (pf::keyHit('C') > 0) runIfSet(developerScreens.find3Cards);
  if (pf::keyHit('R') > 0) runIfSet(developerScreens.shootOut);
  if (pf::keyHit('M') > 0) runIfSet(developerScreens.cupWon);
  // Opposite arrows held together cancel out to 0, and the cards stay where they are.
  const int dx = (pf::keyDown(pf::VK_RIGHT) ? 1 : 0) - (pf::keyDown(pf::VK_LEFT) ? 1 : 0);
  const int dy = (pf::keyDown(pf::VK_DOWN) ? 1 : 0) - (pf::keyDown(pf::VK_UP) ? 1 : 0);
  if (pf::keyDown(pf::VK_LEFT) || pf::keyDown(pf::VK_RIGHT)) {
    cx += dx;
    pf::trace("C : " + std::to_string(cx) + ", " + std::to_string(cy));
  }
  if (pf::keyDown(pf::VK_UP) || pf::keyDown(pf::VK_DOWN)) {
    cy += dy;
    pf::trace("C : " + std::to_string(cx) + ", " + std::to_string(cy));
  }
}

// The loop keeps running until the fade is complete, and input is still read meanwhile, so a later
// choice can replace the location.
void TMainMenu::goOut(const std::string& location) {
  wynik = location;
  dFade = 1;
}

void TMainMenu::goMore() { goOut("MORE"); }

void TMainMenu::goEditor() { goOut("EDITOR"); }

void TMainMenu::goProfileManager() {
  dropMenuKeys();
  if (profileManager) profileManager->mainLoop();
}

void TMainMenu::goSettings() {
  dropMenuKeys();
  if (options) options->mainLoop(this);
}

void TMainMenu::goCredits() {
  dropMenuKeys();
  if (creditsScreen) creditsScreen->mainLoop();
}

void TMainMenu::goExit() {
  dFade = 1;
  // The profiles are saved at once, before the fade that leads out of the menu.
  if (profileManager) profileManager->save();
  wynik = "END";
}

void TMainMenu::goQuest() {
  const TProfilePtr profile = currentProfile();
  if (!profile) return;
  if (profile->canResumeQuest() && questContinueScreen) {
    const std::string answer = pf::upperCase(questContinueScreen->mainLoop(this));
    if (answer == "RESUME") {
      goOut("RESUME-QUEST");
      return;
    }
    if (answer != "NEW") return;
  }
  // The screen fades to black while the logo rises, once a team is chosen.
  dFade = 1;
  dp = 0;
  const TTeamPtr team = wyborKrajuScreen ? wyborKrajuScreen->mainLoop() : nullptr;
  if (!team) {
    // The choice was left with Escape: the menu stays as it was.
    dFade = 0;
    dp = startP;
    return;
  }
  profile->chosenTeam = team;
  wynik = "START-NEW-WORLD-CUP";
}

#pragma once
// The main menu: a night stadium with camera flashes, the logo dropping in, a hand of cards with
// twinkling stars, two floodlights flaring now and then, and menu stripes sliding in from the
// right under the campaign, settings, credits and exit buttons; the editor, more-games and
// profile buttons besides. Its loop returns the next location: "RESUME-QUEST",
// "START-NEW-WORLD-CUP", "EDITOR", "MORE" or "END".
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "gui/TDim.h"
#include "platform/Gfx.h"

class TMainMenu : public TEkran {
 public:
  // Stripe k lies under this button.
  static const std::array<const char*, 5>& stripeButtons();

  TMainMenu();

  pf::ImagePtr back;
  pf::ImagePtr logo;
  pf::ImagePtr pasek;
  pf::ImagePtr cardsImg;
  std::array<pf::ImagePtr, 2> light;
  pf::ImagePtr mask;
  std::array<float, 2> la{};
  std::array<float, 2> dla{};
  std::array<int, 2> lightTime{};
  int minLightInterwal = 6000;
  int maxLightInterwal = 9000;
  int cx = 33;
  int cy = 176;
  int maxPaski = 4;
  int paskiAdd = 60;
  // Quadratic curves: start (x, y), control (x1, y1), end (w, h). Only d3, the logo's, is drawn.
  TDimPtr d1, d2, d3;
  std::array<float, 5> psX{};
  // Slide progress of each stripe: 0 out of the screen, 0.7 resting, 1 fully in.
  std::array<float, 5> perP{};
  std::array<float, 5> dPerP{};
  float guiA = 0;
  float dGuiA = 0;
  float startP = 0.7f;
  std::vector<TDimPtr> rectsList;
  int nextStar = 0;
  int flashInterwal = 400;
  std::array<float, 5> overA{};
  std::array<float, 5> doverA{};
  int nextFlash = 0;
  std::array<std::string, 3> txtHello;

  // The screens of the developer keys (with "cheats.txt" only); one that is not set is passed
  // over. B the find-the-ball game, P the penalty kick, C the find-three-cards game, R the
  // shoot-out, M the cup-won screen.
  struct DeveloperScreens {
    std::function<void()> findBall;
    std::function<void()> penaltyKick;
    std::function<void()> find3Cards;
    std::function<void()> shootOut;
    std::function<void()> cupWon;
  };
  DeveloperScreens developerScreens;

  void setup() override;
  void draw() override;
  void _updateGui() override;
  void update() override;

  // The point of the curve d at t, at whole coordinates.
  virtual TDimPtr countBrDim(const TDim& d, float t);
  virtual void _drawBack();
  virtual void _drawFlashes();
  virtual void _drawCards();
  virtual void _drawPaski();
  // The logo on its path.
  virtual void _drawEkran();
  virtual void _drawLights();
  virtual void _drawMask();
  // What keeps moving while the profiles screen is on top: the default emitters and particles.
  virtual void _updateFromOtherScreen();
  virtual void _updatePaski();
  virtual void _updateStars();
  virtual void _updateFlashes();
  virtual void _updateLights();
  virtual void _updateOverAlpha();
  // The greeting on the profile button.
  virtual void _prepareProfileManagerButton();
  virtual void _prepareSelf();
  virtual void _prepareMore();
  virtual void prepare();
  virtual std::string mainLoop();
  virtual void _controlKEYBOARD();
  virtual void _controlGUI();
  virtual void goMore();
  virtual void goEditor();
  virtual void goProfileManager();
  virtual void goQuest();
  virtual void goSettings();
  virtual void goCredits();
  virtual void goExit();
  // Leaves the menu for the location: the screen fades to black.
  virtual void goOut(const std::string& location);
};
using TMainMenuPtr = std::shared_ptr<TMainMenu>;

// The one main menu (created with the other global objects).
extern TMainMenuPtr& mainMenuScreen;

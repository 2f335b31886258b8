// Every other screen that animates each frame, timed per frame like the card game: update and
// draw headless (the software renderer), each set up from the shipped content the way start-up
// loads it and kept moving by scripted input where a player would keep it moving.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "editor/TEditor.h"
#include "frame/Paths.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/MiniGames.h"
#include "game/Particles.h"
#include "game/TEventPanel.h"
#include "game/TKonfetti.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "game/TPenaltyKick.h"
#include "game/TRemis.h"
#include "gui/TTheme.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "scenes/CardGameScene.h"
#include "scenes/Scenes.h"
#include "screens/TFlashEffect.h"
#include "screens/TInGameMenu.h"
#include "screens/TLogoGO.h"
#include "screens/TMainMenu.h"
#include "screens/TMoreGames.h"
#include "screens/TTabele.h"
#include "screens/TTutorialScreen.h"
#include "screens/TWinCup.h"
#include "screens/TWinScreen.h"
#include "tournament/TMecz.h"
#include "tournament/TProfileManager.h"
#include "tournament/TWorldCup.h"

namespace {

const std::string& biggestLevel() {
  static const std::string* file = [] {
    startBenchScreen(1);
    return new std::string(largestLevel());
  }();
  return *file;
}

void loadCameraFlashes() {
  loadFlashSpots("data/spots.dat");
  flashImage = pf::loadImage("gfx/gui/mainMenu/flash.png");
  if (flashImage) pf::setImageHandle(flashImage, 85, 96);
  flashesList.clear();
}

void BM_MainMenu(benchmark::State& state) {
  startBenchScreen(7);
  ScratchProfiles scratch;
  menuScene("Bench");
  TMainMenu menu;
  menu.setup();
  menu.prepare();
  // The pointer wanders over the stripes, so their highlights come and go.
  int n = 0;
  timeFrames(
      state, [&] { menu.update(); menu.draw(); },
      [&] {
        if (n++ % 90 == 0) pf::headless::mouseMoveTo(940, static_cast<float>(300 + (n / 90 % 5) * 80));
      });
  state.counters["flashes"] = static_cast<double>(flashesList.size());
}

// The tables after the given matches; in the group phase the pointer clicks through the tabs.
void tables(benchmark::State& state, int groupMatches, int knockoutMatches) {
  startBenchScreen(7);
  TProfilePtr profile = startCampaign("England", 7, "Bench");
  for (int m = 0; m < groupMatches; ++m) playMatch(*profile, 3, 0);
  for (int m = 0; m < knockoutMatches; ++m) playMatch(*profile, 2, 1);
  particlesList = std::make_shared<TParticleList>();
  emittersList = std::make_shared<TObjectList>();
  TTabele screen;
  screen.setup();
  screen.prepare();
  int n = 0;
  timeFrames(
      state, [&] { screen.update(); screen.draw(); },
      [&] {
        const int tab = n / 30 % 8;
        if (n++ % 30 == 0)
          pf::headless::click(static_cast<float>(79 + tab * (pf::imageWidth(screen.tab_normal) + 6) + 20), 75);
      });
  state.SetLabel(profile->worldCup && profile->worldCup->faza == 1 ? "knockout" : "group");
  setCurrentProfileSource(nullptr);
}

void BM_TablesGroup(benchmark::State& state) { tables(state, 1, 0); }
void BM_TablesKnockout(benchmark::State& state) { tables(state, 3, 3); }

void BM_CupWon(benchmark::State& state) {
  startBenchScreen(3);
  TKonfetti::setup();
  loadCameraFlashes();
  TWinCup screen;
  screen.setup();
  screen.prepare();
  timeFrames(state, [&] { screen.update(); screen.draw(); });
}

void BM_LevelSummary(benchmark::State& state) {
  startBenchScreen(11);
  levelInPlay(biggestLevel(), 1, 2, 3, 30);
  mainGame->level->wynik1 = 1;
  mainGame->bestMultiplier = 0.3f;
  mainGame->bestPass = 6;
  currentProfile()->mecz->punkty = 640;
  currentProfile()->mecz->allScore = 2375;
  TWinScreen summary;
  summary.setup();
  summary.prepare();
  pf::headless::mouseMoveTo(512, 580);
  timeFrames(state, [&] { summary.update(); summary.draw(); });
  state.SetLabel(biggestLevel());
  mainGame.reset();
}

void BM_InGameMenu(benchmark::State& state) {
  startBenchScreen(11);
  levelInPlay(biggestLevel(), 1, 2, 3, 30);
  TInGameMenu menu;
  menu.setup();
  menu.prepare();
  pf::headless::mouseMoveTo(520, 302);
  timeFrames(state, [&] { menu.update(); menu.draw(); });
  state.SetLabel(biggestLevel());
  mainGame.reset();
}

// Showing after showing: the ring spins a second, "stop", the pick shows a second, "ok", and the
// panel flies out and drops in again.
void BM_EventRoulette(benchmark::State& state) {
  startBenchScreen(11);
  levelInPlay(biggestLevel(), 1, 2, 0, 30);
  TEventPanel panel;
  panel.setup();
  panel.prepare();
  int inState = 0;
  std::string last;
  timeFrames(
      state, [&] { panel.update(); panel.draw(); },
      [&] {
        inState = panel.state == last ? inState + 1 : 0;
        last = panel.state;
        if (panel.state == "RANDOM" && inState == 60) panel.stopEvent();
        if (panel.state == "MOVE" && inState == 60) panel.useEvent();
        if (panel._exit) panel.prepare();
      });
  state.SetLabel(biggestLevel());
  mainGame.reset();
}

// The shoot-out board, the first level of the campaign behind the mini-games' panel.
void shootOutBoard(TRemis& remis) {
  TProfilePtr profile = startCampaign("Netherlands", 5, "Bench");
  levelInPlay(biggestLevel(), 1, 2, 0, 30);
  static pf::ImagePtr panel;
  panel = loadCentredImage("gfx/gui/eventPanel/panel.png");
  miniGameBoard.panel = [] { return panel; };
  miniGameBoard.fade = [] { return 0.0f; };
  remis.setup();
  remis.prepare();
  remis.kto = 2;
  remis.ile1 = 2;
  remis.ile2 = 3;
  remis.wynik1 = 2;
  remis.wynik2 = 1;
}

// The shoot-out's own screen between kicks: its kicks are left unset, so each one is decided at
// once and the shoot-out starts over when it ends.
void BM_ShootOut(benchmark::State& state) {
  startBenchScreen(5);
  TRemis remis;
  shootOutBoard(remis);
  timeFrames(
      state, [&] { remis.update(); remis.draw(); },
      [&] {
        if (remis.fade == 1 && remis.dFade == 1) remis.prepare();
      });
  mainGame.reset();
}

// A player's kick over the shoot-out, kick after kick: aim, hold for the power, shoot.
void BM_ShootOutKick(benchmark::State& state) {
  startBenchScreen(5);
  TRemis remis;
  shootOutBoard(remis);
  TPenaltyKick kick;
  kick.setup();
  kick.prepare(&remis);
  int n = 0;
  timeFrames(
      state, [&] { kick.update(); kick.draw(); },
      [&] {
        ++n;
        if (n == 20) pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, true);
        if (n == 70) pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, false);
        if (kick.alpha == 0 && kick.dAlpha == 0) {
          kick.prepare(&remis);
          n = 0;
        }
      });
  mainGame.reset();
}

// Both pages, two seconds each.
void BM_Help(benchmark::State& state) {
  startBenchScreen(1);
  TTutorialScreen help;
  help.setup();
  help.prepare();
  int n = 0;
  timeFrames(
      state, [&] { help.update(); help.draw(); },
      [&] {
        if (++n % 120 == 0) help.page = 1 - help.page;
      });
}

// The carousel sliding to the next game every 40 frames, and back once it reaches an end.
void BM_MoreGames(benchmark::State& state) {
  startBenchScreen(1);
  TMoreGames more;
  more.setup();
  more.prepare();
  pf::headless::mouseMoveTo(210, 340);
  int n = 0;
  bool forward = true;
  timeFrames(
      state, [&] { more.update(); more.draw(); },
      [&] {
        if (++n % 40 != 0 || more.p != 0 || more.dP != 0) return;
        if (forward) more._prev(); else more._next();
        if (more.dP == 0) forward = !forward;
      });
}

// The largest shipped layout loaded into the editor, the pointer sweeping over its cards.
void BM_Editor(benchmark::State& state) {
  startBenchScreen(11);
  setUpCardGameScreen();
  TEditor editor;
  editor.setup();
  editor.prepare();
  editor.level = loadLevel(biggestLevel());
  editor.fileUrl = biggestLevel();
  editor.checkCards();
  int n = 0;
  timeFrames(
      state, [&] { editor.update(); editor.draw(); },
      [&] {
        const int step = n++ % 240;
        const float x = 150 + static_cast<float>(step < 120 ? step : 240 - step) * 6;
        pf::headless::mouseMoveTo(x, 200 + static_cast<float>(step % 60) * 5);
      });
  state.counters["cards"] = static_cast<double>(editor.level->cards.size());
  mainGame.reset();
}

// The intro from its first stage to its last, over and over.
void BM_LogoIntro(benchmark::State& state) {
  startBenchScreen(1);
  pf::setClsColor(180, 200, 220);
  auto logo = std::make_shared<TLogoGO>();
  logo->timer->reset();
  bool over = false;
  timeFrames(
      state,
      [&] {
        updateDelta();
        over = logo->Draw() == 1;
      },
      [&] {
        if (!over) return;
        logo = std::make_shared<TLogoGO>();
        logo->timer->reset();
      });
  pf::setClsColor(0, 0, 0);
}

void registerScreen(const char* name, void (*run)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
}

const bool registered = [] {
  registerScreen("main menu", BM_MainMenu);
  registerScreen("tables, group", BM_TablesGroup);
  registerScreen("tables, knockout", BM_TablesKnockout);
  registerScreen("cup won", BM_CupWon);
  registerScreen("level summary", BM_LevelSummary);
  registerScreen("in-game menu", BM_InGameMenu);
  registerScreen("event roulette", BM_EventRoulette);
  registerScreen("shoot-out", BM_ShootOut);
  registerScreen("shoot-out kick", BM_ShootOutKick);
  registerScreen("help", BM_Help);
  registerScreen("more games", BM_MoreGames);
  registerScreen("editor, full layout", BM_Editor);
  registerScreen("logo intro", BM_LogoIntro);
  return true;
}();

}  // namespace

#include "game/TEnemyGoal.h"

#include "frame/globals.h"
#include "game/TMainGame.h"
#include "platform/Input.h"
#include "platform/Trace.h"

void TEnemyGoal::setup() { _setupRoulette("data/enemyGoal.dat", "txt/enemyGoal.txt"); }

int TEnemyGoal::_firstStepTime() const { return 250; }

void TEnemyGoal::_playSound(const std::string&) {}

TEkran* TEnemyGoal::_screenBehind() { return ekran; }

bool TEnemyGoal::_overCardGame() const { return ekran && ekran == mainGame.get(); }

// Only the card game is darkened: over the shoot-out the kick counts stay readable.
bool TEnemyGoal::_darkensBehind() { return _overCardGame(); }

void TEnemyGoal::_updateBack() {
  if (_overCardGame()) TRoulette::_updateBack();
}

void TEnemyGoal::_prepareStart(TEkran* screen) {
  ekran = screen ? screen : mainGame.get();
  TRoulette::_prepareStart();
}

void TEnemyGoal::prepare(TEkran* screen) {
  _prepareStart(screen);
  _prepareCards();
  _preparePick();
  _prepareGui();
}

void TEnemyGoal::_preparePick() {
  TRoulette::_preparePick();
  goaljest = 0;
}

void TEnemyGoal::stopEvent() {
  TRoulette::stopEvent();
  if (pickedEvent && pickedEvent->id == 1) goaljest = 1;
}

void TEnemyGoal::_controlInput() {
  TRoulette::_controlInput();
  if (pf::keyHit(pf::VK_ESCAPE) > 0 && state != "END") goExit();
}

int TEnemyGoal::mainLoop(TEkran* screen) {
  // An attack that turns up while this roulette is open is not a second roulette on top.
  if (_running) return 0;
  prepare(screen);
  if (events.empty()) {
    pf::trace("ENEMY GOAL : no outcome to show");
    return 0;
  }
  _runFrames();
  return goaljest;
}

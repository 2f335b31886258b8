#pragma once
#include <functional>

// What a particle, a bow or a trail changes when it arrives. The card-game screen and the
// profile connect these; an unset hook makes the arrival change nothing.
struct TEffectHooks {
  // One more power-up on the current profile: 1 reshuffle, 2 retry, 3 undo, 4 restore.
  std::function<void(int bonusC)> givePowerUp;
  // Points of a score bow that join the goal meter now (the card game's addScore with no cards).
  std::function<void(int points)> addScore;
};

// Lives for the whole run.
extern TEffectHooks& effectHooks;

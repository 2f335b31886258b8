#pragma once
// Levels measured over their seeded deals in worker processes, each with a card game of its own,
// the work spread over them in runs of deals.
#include <functional>
#include <vector>

#include "LevelStats.h"

struct BatchSetup {
  unsigned firstSeed = 1;
  int deals = 1;
  int jobs = 4;
  bool asCampaign = true;
  // Runs in each worker before it plays: sets the card game up, unless the worker inherits one.
  std::function<void()> setUpWorker;
};

// The levels' statistics, in the order of places. Throws std::runtime_error when a worker fails.
std::vector<LevelStats> measureInWorkers(const std::vector<LevelPlace>& places, const BatchSetup& setup);

// Plays one deal with the trial's step in the headless frame callback.
void playDealHeadless(LevelTrial& trial);

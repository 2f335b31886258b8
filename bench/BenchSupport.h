#pragma once
// Set-up the frame benchmarks share: the headless backend at the game's size in the content
// folder, the current profile, campaign matches played out, a level of the card game in play,
// and the timing of one frame against the 60-per-second budget.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "tournament/TProfile.h"

inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// The benchmark that times one full-screen copy, the unit of the closing table's "copies".
inline constexpr const char* kBaselineName = "baseline";

// Restarts the headless backend without a frame limit, in the content folder, with the drawing
// state reset, a fresh mouse and frame clock, and the random numbers seeded.
void startBenchScreen(int seed);

// Allocations through operator new since the program started.
long long allocationCount();

// The level file of the shipped campaign with the most cards.
std::string largestLevel();

// The benchmark loop of one screen: each iteration clears the picture and runs `frame` (the
// screen's update and draw) and the canvas's pixel work for it, timed, then presents it untimed,
// as the screen's loop does, so the clock moves on a frame. `between`, when set, runs untimed before each frame (scripted input,
// or starting the screen over once it has run its course). Register with UseManualTime(). The
// counter "allocs" is what a frame allocates on average.
void timeFrames(benchmark::State& state, const std::function<void()>& frame,
                const std::function<void()>& between = {});

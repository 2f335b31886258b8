#pragma once
// The table of the campaign as the measuring player plays it.
#include <cstdio>
#include <vector>

#include "scenes/LevelStats.h"

// Deals per level of the report (and of the generator's last measurement).
constexpr int kReportDeals = 200;

// Prints the levels, the match shares, the curve's faults and the goals by opponent strength
// (the teams are read from the current folder); true when the curve keeps its rule.
bool printLevelsReport(FILE* out, int deals, unsigned firstSeed, const std::vector<LevelPlace>& places,
                       const std::vector<LevelStats>& stats);

#pragma once
// A level measured over a fixed set of seeded deals by the measuring player, and the rule the
// campaign's curve of clear shares keeps: shares fall from the first level to the last, no level
// is cleared more than kMaxRise more often than the one before it, no match more often than the
// match before it, and the final is the hardest match.
#include <functional>
#include <string>
#include <vector>

class LevelTrial;

// A level of the campaign: its file and its place (match 1 to 7, level 1 to n of the match).
struct LevelPlace {
  std::string file;
  int meczID = 1;
  int levelId = 1;
};

// Every level of the shipped campaign in playing order, from "data/mecze.dat" and its match
// files in that content folder (the current folder when empty). The level files are named as
// the match files name them, relative to the content folder.
std::vector<LevelPlace> shippedCampaign(const std::string& contentFolder = "");

struct LevelStats {
  int deals = 0;
  int cleared = 0;
  int unfinished = 0;  // deals left by the stall guard: a fault of the player or the game
  double cardsLeft = 0;
  double points = 0;
  double eventGoalsFor = 0, eventGoalsAgainst = 0;
  double attacksDealt = 0, attacksPlayed = 0, attackGoals = 0;
  int layoutCards = 0;
  // The first deal that the player cleared, 0 when none was.
  unsigned firstClearedSeed = 0;
  // One character per deal in seed order: '1' cleared, '0' not.
  std::string outcomes;

  double share() const { return deals ? static_cast<double>(cleared) / deals : 0; }
  double meanLeft() const { return deals ? cardsLeft / deals : 0; }
  double meanPoints() const { return deals ? points / deals : 0; }
  // Share of the attack cards dealt into the deck that came into play.
  double attacksReached() const { return attacksDealt > 0 ? attacksPlayed / attacksDealt : 0; }
  void add(const LevelStats& other);
};

// Plays one deal to its end: runs trial.play() with trial.step() called inside every frame.
using DealRunner = std::function<void(LevelTrial&)>;

// The level over the deals seeded firstSeed, firstSeed + 1, ...; dealt as a campaign level, or as
// the file lays it out when asCampaign is false.
LevelStats measureLevel(const LevelPlace& place, unsigned firstSeed, int deals, const DealRunner& run,
                        bool asCampaign = true);

// Points of clear share that a level may stand above the one before it.
constexpr double kMaxRise = 0.03;

// The rise a level may take over the one before when each was played on `deals` deals: one deal
// is the least step a share can take there, so fewer than 34 deals allow one deal.
double allowedRise(int deals);

// What breaks the rule of the curve, in words; empty when the curve keeps it. shares[i] belongs
// to places[i], in playing order; maxRise is the rise a level may take over the one before.
std::vector<std::string> curveFaults(const std::vector<LevelPlace>& places, const std::vector<double>& shares,
                                     double maxRise = kMaxRise);

// Mean clear share of each match (index 0 is match 1).
std::vector<double> matchShares(const std::vector<LevelPlace>& places, const std::vector<double>& shares);

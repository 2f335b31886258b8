#pragma once
// One deal of a level played on the card game by the measuring player (LevelPlayer), from a
// known state: the level file dealt as a campaign level is (faces mixed, event and attack cards,
// marks), its random numbers seeded, a new profile with no power-ups and an empty collection,
// a new match with an empty goal meter. The screens the card game opens over itself answer as a
// player would: the event roulette stops on any event it offers, the opponent's attack scores as
// often as its outcomes say, a mini-game is won every other time on average, the no-moves dialog
// reshuffles while a reshuffle is left and ends the level otherwise.
//
// Those answers come from numbers of the deal's own, and the game's random numbers are seeded
// from them again before an event or a reshuffle deals its cards: so a deal plays the same
// whatever the pictures draw from the game's numbers in between (particles, bows, sounds), and
// only a change to the rules or to the level changes it.
//
// Needs the headless backend started with measuringOptions, the current folder at the content
// and the card-game screen set up (setUpCardGameScreen, or setUpMeasuringGame). The caller runs
// play() and calls step() inside every frame (from the headless frame callback).
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Headless.h"

class TLevel;
class TMecz;
class TProfile;
class TTeam;
class LevelPlayer;

using TProfilePtrSource = std::shared_ptr<TProfile> (*)();

// The headless backend for measuring: no pixels, and frames of 17 whole milliseconds (about 60 a
// second). With a fraction, frames would take 16, 17, 17 ms in turn and a deal would play a
// little differently by where in that round it began: the times of power-ups on their way and of
// the cards' delays against the frames.
pf::headless::Options measuringOptions(pf::headless::Options options = {});

// The card game as setUpCardGameScreen makes it, but one that draws nothing at all: drawing
// changes no rule, and it is half of a frame's work. Its dark mask is left out too.
void setUpMeasuringGame();
// Such a game made the current one, over the faces and pictures already loaded.
void useMeasuringGame();

struct TrialSetup {
  // Where the level stands in the campaign (the match clock, the commentator and the first
  // match's gentler roulette read them).
  int meczID = 1;
  int levelId = 2;
  // The opponent: its goal meter and its attack cards.
  int goalScore = 1000;
  int bramkiMin = 1, bramkiMax = 2;
  // false: the level as its file lays it out, without the campaign's start (as the editor and
  // a level played straight from its file have it).
  bool asCampaign = true;
};

struct TrialResult {
  bool ended = false;    // the loop ran to the level's end (not left unfinished)
  bool cleared = false;  // no layout card was left
  int cardsLeft = 0;     // layout cards left on the field (the reserve does not count)
  int layoutCards = 0;   // layout cards dealt
  int points = 0;        // points the level put into the goal meter
  int goalsFor = 0, goalsAgainst = 0;  // all goals of the level, at the set-up's goal meter
  int eventGoalsFor = 0, eventGoalsAgainst = 0;  // of them, the goals events gave
  int attacksDealt = 0, attacksPlayed = 0, attackGoals = 0;
  int eventsPlayed = 0;
  int deckCards = 0;  // deck faces dealt, event and attack cards included
  int frames = 0;
};

class LevelTrial {
 public:
  // Frames after which a deal that has not ended is left unfinished: about five minutes of play.
  static constexpr int kMaxFrames = 18000;

  LevelTrial(const std::string& levelFile, unsigned seed, const TrialSetup& setup);
  ~LevelTrial();
  LevelTrial(const LevelTrial&) = delete;
  LevelTrial& operator=(const LevelTrial&) = delete;

  // The card game's loop on the deal; its result.
  std::string play();
  // This frame's move; call inside every frame of play().
  void step();
  TrialResult result() const { return result_; }
  LevelPlayer& player() { return *player_; }

 private:
  void _installScreens();
  void _noteEnd();
  // A number of the deal's own, a to b inclusive.
  int _draw(int a, int b);
  // The game's random numbers seeded from the deal's own.
  void _reseedGame();

  TrialSetup setup_;
  std::mt19937 own_;
  // The ids of the event roulette's and the attack roulette's outcomes.
  std::vector<int> events_, attacks_;
  std::shared_ptr<TLevel> level_;
  std::shared_ptr<TMecz> match_;
  std::shared_ptr<TProfile> profile_;
  std::shared_ptr<TTeam> us_, them_;
  std::unique_ptr<LevelPlayer> player_;
  TrialResult result_;
  TProfilePtrSource previousSource_ = nullptr;
  bool seenEnd_ = false;
  bool endedUncleared_ = false;
  int firstFrame_ = 0;
};

// Test play of the edited layout in the card game. It runs on a scratch profile and match, so
// the player's counters, collection, campaign match and the card game's pass state (which the
// profile saves) are just as they were afterwards.
#include "editor/TEditor.h"
#include "frame/InputFlush.h"
#include "frame/globals.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

// Written into the folder the game runs in and read back, so the test plays what a saved file
// would hold (single cards, two spots).
const char* const kTestLevelFile = "test-level.lvl";

TProfilePtr& scratchProfile() {
  static TProfilePtr profile;
  return profile;
}

TProfilePtr scratchSource() { return scratchProfile(); }

// Puts the scratch profile in place for as long as it lives, and everything back afterwards.
class ScratchPlay {
 public:
  ScratchPlay(TMainGame& game, const TMeczPtr& match) : game_(game), source_(currentProfileSource()) {
    level_ = game.level;
    mecz_ = game.mecz;
    seqCombo_ = game.seqCombo;
    lastSeqN_ = game.lastSeqN;
    sequenceCard_ = game.sequenceCard;
    pass_ = game.pass;
    dPass_ = game.dPass;
    bestPass_ = game.bestPass;
    bestMultiplier_ = game.bestMultiplier;
    auto profile = std::make_shared<TProfile>();
    profile->team = match->sideA;
    profile->mecz = match;
    scratchProfile() = profile;
    setCurrentProfileSource(scratchSource);
  }
  ~ScratchPlay() {
    setCurrentProfileSource(source_);
    scratchProfile().reset();
    game_.level = level_;
    game_.mecz = mecz_;
    game_.seqCombo = seqCombo_;
    game_.lastSeqN = lastSeqN_;
    game_.sequenceCard = sequenceCard_;
    game_.pass = pass_;
    game_.dPass = dPass_;
    game_.bestPass = bestPass_;
    game_.bestMultiplier = bestMultiplier_;
  }
  ScratchPlay(const ScratchPlay&) = delete;
  ScratchPlay& operator=(const ScratchPlay&) = delete;

 private:
  TMainGame& game_;
  TProfilePtr (*source_)();
  std::shared_ptr<TLevel> level_;
  TMeczPtr mecz_;
  int seqCombo_ = 0;
  int lastSeqN_ = 0;
  TCardDataPtr sequenceCard_;
  float pass_ = 0, dPass_ = 0;
  int bestPass_ = 0;
  float bestMultiplier_ = 0;
};

}  // namespace

void TEditor::testLevel() {
  if (!level || !mainGame) return;
  auto match = std::make_shared<TMecz>();
  match->sideA = getTeam(1);
  match->sideB = getTeam(2);
  // A file that cannot be written has been reported; an empty layout is not worth playing.
  if (!level->save(kTestLevelFile)) return;
  std::shared_ptr<TLevel> played = loadLevel(kTestLevelFile);
  {
    ScratchPlay scratch(*mainGame, match);
    mainGame->setLevel(played, match);
    mainGame->mainLoop(1);
  }
  flushInput();
}

// pitchdeal_levels: the campaign's levels played by the measuring player on the card game,
// headless and without pixels.
//
//   pitchdeal_levels report [--deals N] [--jobs J] [--first-seed S]
//       every shipped level, its clear share, cards left and points, the goals by opponent
//       strength, and what breaks the rule of the curve (exit code 1 then)
//   pitchdeal_levels measure [--deals N] [--jobs J] [--first-seed S] [--as-written] FILE[:MATCH:LEVEL]...
//       one line per level file for the generator (tools/levels), tab-separated: file, deals,
//       cleared, mean cards left, mean points, unfinished deals, mean goals for and against from
//       events, the share of attack cards that came into play, and the deals in seed order
//       (1 cleared, 0 not)
//
// Content is read from the source tree's content folder (or --content DIR). The game's trace
// lines are dropped; only the report reaches standard output.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LevelsReport.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "scenes/CardGameScene.h"
#include "game/TMainGame.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "scenes/LevelBatch.h"
#include "scenes/LevelStats.h"
#include "scenes/LevelTrial.h"

namespace {

struct Options {
  std::string mode;
  int deals = kReportDeals;
  int jobs = 4;
  unsigned firstSeed = 1;
  bool asWritten = false;
  std::string content = PD_CONTENT_DIR;
  std::vector<LevelPlace> files;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: pitchdeal_levels report|measure [--deals N] [--jobs J] [--first-seed S] [--as-written] "
               "[--content DIR] [FILE[:MATCH:LEVEL]...]\n");
  std::exit(2);
}

LevelPlace placeOf(const std::string& arg) {
  LevelPlace p;
  p.file = arg;
  const size_t b = arg.rfind(':');
  const size_t a = b == std::string::npos || b == 0 ? std::string::npos : arg.rfind(':', b - 1);
  if (a != std::string::npos) {
    p.file = arg.substr(0, a);
    p.meczID = std::atoi(arg.c_str() + a + 1);
    p.levelId = std::atoi(arg.c_str() + b + 1);
  }
  return p;
}

Options parse(int argc, char** argv) {
  Options o;
  if (argc < 2) usage();
  o.mode = argv[1];
  if (o.mode != "report" && o.mode != "measure") usage();
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (a == "--deals") {
      o.deals = std::max(1, std::atoi(value()));
    } else if (a == "--jobs") {
      o.jobs = std::max(1, std::atoi(value()));
    } else if (a == "--first-seed") {
      o.firstSeed = static_cast<unsigned>(std::strtoul(value(), nullptr, 10));
    } else if (a == "--as-written") {
      o.asWritten = true;
    } else if (a == "--content") {
      o.content = value();
    } else if (a.rfind("--", 0) == 0) {
      usage();
    } else {
      LevelPlace p = placeOf(a);
      if (!p.file.empty() && p.file[0] != '/') p.file = pf::currentDir() + "/" + p.file;
      o.files.push_back(p);
    }
  }
  return o;
}

// The card game ready to be played by the measuring player: headless, no pixels, no frame limit
// (the trial has its own), the frame-delta factor of a steady frame rate.
void startCardGame(const std::string& content) {
  pf::headless::Options o = measuringOptions();
  o.frameLimit = 0;
  pf::headless::start(o);
  pf::openGraphics(1024, 768, 0, 60);
  pf::setVirtualResolution(1024, 768);
  pf::changeDir(content);
  frameDelta = 1;
  mouse = std::make_shared<TMouse>();
  setUpMeasuringGame();
}

std::vector<LevelStats> measureAll(const Options& o, const std::vector<LevelPlace>& places) {
  BatchSetup b;
  b.firstSeed = o.firstSeed;
  b.deals = o.deals;
  b.jobs = o.jobs;
  b.asCampaign = !o.asWritten;
  b.setUpWorker = [&o] { startCardGame(o.content); };
  try {
    return measureInWorkers(places, b);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pitchdeal_levels: %s\n", e.what());
    std::exit(3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  // The report goes to the real standard output; the game's trace lines go nowhere.
  std::fflush(stdout);
  FILE* report = fdopen(dup(1), "w");
  if (!report || !std::freopen("/dev/null", "w", stdout)) return 3;

  if (o.mode == "measure") {
    if (o.files.empty()) usage();
    const std::vector<LevelStats> stats = measureAll(o, o.files);
    for (size_t i = 0; i < o.files.size(); ++i) {
      const LevelStats& s = stats[i];
      const double n = s.deals ? s.deals : 1;
      std::fprintf(report, "%s\t%d\t%d\t%.4f\t%.1f\t%d\t%.4f\t%.4f\t%.4f\t%s\n", o.files[i].file.c_str(), s.deals,
                   s.cleared, s.meanLeft(), s.meanPoints(), s.unfinished, s.eventGoalsFor / n, s.eventGoalsAgainst / n,
                   s.attacksReached(), s.outcomes.c_str());
    }
    std::fclose(report);
    return 0;
  }

  if (!pf::changeDir(o.content)) return 3;
  std::vector<LevelPlace> places = shippedCampaign();
  if (places.empty()) {
    std::fprintf(stderr, "pitchdeal_levels: no campaign in %s\n", o.content.c_str());
    return 3;
  }
  const std::vector<LevelStats> stats = measureAll(o, places);
  startCardGame(o.content);
  const bool kept = printLevelsReport(report, o.deals, o.firstSeed, places, stats);
  std::fclose(report);
  return kept ? 0 : 1;
}

#include "LevelBatch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "LevelTrial.h"
#include "platform/Headless.h"
#include "platform/Trace.h"

namespace {

std::string serialise(const LevelStats& s) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%d %d %d %.17g %.17g %.17g %.17g %.17g %.17g %.17g %d %u ", s.deals, s.cleared,
                s.unfinished, s.cardsLeft, s.points, s.eventGoalsFor, s.eventGoalsAgainst, s.attacksDealt,
                s.attacksPlayed, s.attackGoals, s.layoutCards, s.firstClearedSeed);
  return buf + s.outcomes;
}

LevelStats deserialise(const char* line) {
  LevelStats s;
  int used = 0;
  std::sscanf(line, "%d %d %d %lf %lf %lf %lf %lf %lf %lf %d %u %n", &s.deals, &s.cleared, &s.unfinished, &s.cardsLeft,
              &s.points, &s.eventGoalsFor, &s.eventGoalsAgainst, &s.attacksDealt, &s.attacksPlayed, &s.attackGoals,
              &s.layoutCards, &s.firstClearedSeed, &used);
  for (const char* c = line + used; *c == '0' || *c == '1'; ++c) s.outcomes += *c;
  return s;
}

struct Unit {
  size_t level;
  unsigned firstSeed;
  int deals;
};

[[noreturn]] void work(int fd, const std::vector<Unit>& units, size_t first, size_t step,
                       const std::vector<LevelPlace>& places, const BatchSetup& setup) {
  FILE* out = fdopen(fd, "w");
  int status = 0;
  // A worker's trace lines are of no use to anyone.
  pf::setTraceSink(nullptr);
  if (!std::freopen("/dev/null", "w", stdout)) status = 1;
  try {
    if (setup.setUpWorker) setup.setUpWorker();
    pf::headless::setFrameLimit(0);
    for (size_t u = first; u < units.size(); u += step) {
      const LevelStats s =
          measureLevel(places[units[u].level], units[u].firstSeed, units[u].deals, playDealHeadless, setup.asCampaign);
      std::fprintf(out, "%zu %s\n", u, serialise(s).c_str());
      std::fflush(out);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "level worker: %s\n", e.what());
    status = 1;
  }
  std::fclose(out);
  // No exit handlers: they belong to the parent (a test program's, for one).
  _exit(status);
}

}  // namespace

void playDealHeadless(LevelTrial& trial) {
  pf::headless::setFrameCallback([&trial](int) { trial.step(); });
  trial.play();
  pf::headless::setFrameCallback(nullptr);
}

std::vector<LevelStats> measureInWorkers(const std::vector<LevelPlace>& places, const BatchSetup& setup) {
  std::vector<Unit> units;
  const int deals = std::max(1, setup.deals);
  const int chunk = std::max(1, (deals + 3) / 4);
  for (size_t i = 0; i < places.size(); ++i)
    for (int d = 0; d < deals; d += chunk)
      units.push_back({i, setup.firstSeed + static_cast<unsigned>(d), std::min(chunk, deals - d)});
  const size_t jobs = std::min(static_cast<size_t>(std::max(1, setup.jobs)), units.size());
  std::vector<int> pipes;
  std::vector<pid_t> children;
  std::fflush(nullptr);
  for (size_t w = 0; w < jobs; ++w) {
    int fd[2];
    if (pipe(fd) != 0) throw std::runtime_error("no pipe for a level worker");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("no level worker");
    if (pid == 0) {
      close(fd[0]);
      for (int other : pipes) close(other);
      work(fd[1], units, w, jobs, places, setup);
    }
    close(fd[1]);
    pipes.push_back(fd[0]);
    children.push_back(pid);
  }
  std::vector<LevelStats> stats(places.size());
  std::vector<LevelStats> parts(units.size());
  size_t received = 0;
  for (int fd : pipes) {
    FILE* in = fdopen(fd, "r");
    std::string line;
    for (int c; (c = std::fgetc(in)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      char* rest = nullptr;
      const size_t u = std::strtoul(line.c_str(), &rest, 10);
      if (u < units.size()) {
        parts[u] = deserialise(rest);
        ++received;
      }
      line.clear();
    }
    std::fclose(in);
  }
  bool failed = received != units.size();
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) throw std::runtime_error("a level worker failed");
  // Parts in seed order, so that a level's outcomes read deal by deal.
  for (size_t u = 0; u < units.size(); ++u) stats[units[u].level].add(parts[u]);
  return stats;
}

#include "LevelStats.h"

#include <algorithm>
#include <cstdio>

#include "LevelTrial.h"
#include "datafile/TDaxFile.h"

std::vector<LevelPlace> shippedCampaign(const std::string& contentFolder) {
  const std::string root = contentFolder.empty() ? "" : contentFolder + "/";
  std::vector<LevelPlace> out;
  TDaxFilePtr list = loadDaxFile(root + "data/mecze.dat");
  const int matches = static_cast<int>(list->getFloat("mecze::i", 0, 0));
  for (int i = 1; i <= matches; ++i) {
    TDaxFilePtr m = loadDaxFile(root + list->getString("mecze::m" + std::to_string(i), 0));
    const int levels = static_cast<int>(m->getFloat("mecz::i", 0, 0));
    for (int j = 1; j <= levels; ++j)
      out.push_back({m->getString("mecz::level" + std::to_string(j) + "::url", 0), i, j});
  }
  return out;
}

void LevelStats::add(const LevelStats& o) {
  if (!firstClearedSeed) firstClearedSeed = o.firstClearedSeed;
  outcomes += o.outcomes;
  deals += o.deals;
  cleared += o.cleared;
  unfinished += o.unfinished;
  cardsLeft += o.cardsLeft;
  points += o.points;
  eventGoalsFor += o.eventGoalsFor;
  eventGoalsAgainst += o.eventGoalsAgainst;
  attacksDealt += o.attacksDealt;
  attacksPlayed += o.attacksPlayed;
  attackGoals += o.attackGoals;
  layoutCards = std::max(layoutCards, o.layoutCards);
}

LevelStats measureLevel(const LevelPlace& place, unsigned firstSeed, int deals, const DealRunner& run,
                        bool asCampaign) {
  LevelStats s;
  TrialSetup setup;
  setup.asCampaign = asCampaign;
  setup.meczID = place.meczID;
  setup.levelId = place.levelId;
  for (int d = 0; d < deals; ++d) {
    const unsigned seed = firstSeed + static_cast<unsigned>(d);
    LevelTrial trial(place.file, seed, setup);
    run(trial);
    const TrialResult r = trial.result();
    ++s.deals;
    if (!r.ended) ++s.unfinished;
    const bool cleared = r.ended && r.cleared;
    s.outcomes += cleared ? '1' : '0';
    if (cleared) {
      ++s.cleared;
      if (!s.firstClearedSeed) s.firstClearedSeed = seed;
    }
    s.cardsLeft += r.cardsLeft;
    s.points += r.points;
    s.eventGoalsFor += r.eventGoalsFor;
    s.eventGoalsAgainst += r.eventGoalsAgainst;
    s.attacksDealt += r.attacksDealt;
    s.attacksPlayed += r.attacksPlayed;
    s.attackGoals += r.attackGoals;
    s.layoutCards = r.layoutCards;
  }
  return s;
}

std::vector<double> matchShares(const std::vector<LevelPlace>& places, const std::vector<double>& shares) {
  std::vector<double> sum, count;
  for (size_t i = 0; i < places.size() && i < shares.size(); ++i) {
    const size_t m = static_cast<size_t>(std::max(1, places[i].meczID) - 1);
    if (sum.size() <= m) sum.resize(m + 1), count.resize(m + 1);
    sum[m] += shares[i];
    count[m] += 1;
  }
  for (size_t m = 0; m < sum.size(); ++m) sum[m] = count[m] > 0 ? sum[m] / count[m] : 0;
  return sum;
}

namespace {

std::string percent(double share) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f %%", 100 * share);
  return buf;
}

}  // namespace

double allowedRise(int deals) { return std::max(kMaxRise, deals > 0 ? 1.0 / deals : 1.0); }

std::vector<std::string> curveFaults(const std::vector<LevelPlace>& places, const std::vector<double>& shares,
                                     double maxRise) {
  std::vector<std::string> faults;
  const size_t n = std::min(places.size(), shares.size());
  if (n < 2) return faults;
  if (shares[n - 1] >= shares[0])
    faults.push_back("the last level (" + percent(shares[n - 1]) + ") is not harder than the first (" +
                     percent(shares[0]) + ")");
  for (size_t i = 1; i < n; ++i)
    if (shares[i] > shares[i - 1] + maxRise + 1e-9)
      faults.push_back(places[i].file + " (" + percent(shares[i]) + ") rises more than " + percent(maxRise) +
                       " over " + places[i - 1].file + " (" + percent(shares[i - 1]) + ")");
  const std::vector<double> matches = matchShares(places, shares);
  for (size_t m = 1; m < matches.size(); ++m)
    if (matches[m] > matches[m - 1] + 1e-9)
      faults.push_back("match " + std::to_string(m + 1) + " (" + percent(matches[m]) + ") is cleared more often than match " +
                       std::to_string(m) + " (" + percent(matches[m - 1]) + ")");
  for (size_t m = 0; m + 1 < matches.size(); ++m)
    if (matches.back() >= matches[m] - 1e-9)
      faults.push_back("the final (" + percent(matches.back()) + ") is not harder than match " + std::to_string(m + 1) +
                       " (" + percent(matches[m]) + ")");
  return faults;
}

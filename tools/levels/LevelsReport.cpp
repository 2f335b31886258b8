#include "LevelsReport.h"

#include <algorithm>
#include <set>
#include <string>

#include "datafile/TDaxFile.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "tournament/TTeam.h"

namespace {

const char* const kMatchNames[] = {"group match 1", "group match 2", "group match 3", "round of 16",
                                   "quarter-final", "semi-final",    "final"};

std::string matchName(int meczID) {
  return meczID >= 1 && meczID <= 7 ? kMatchNames[meczID - 1] : "match " + std::to_string(meczID);
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The opponent's attacks that score: the share of outcomes with id 1 in its roulette.
double attackScores() {
  TDaxFilePtr f = loadDaxFile("data/enemyGoal.dat");
  const int n = static_cast<int>(f->getFloat("events::i", 0, 0));
  int goals = 0;
  for (int i = 1; i <= n; ++i) goals += f->getFloat("events::ev" + std::to_string(i) + "::id", 0, 0) == 1 ? 1 : 0;
  return n > 0 ? static_cast<double>(goals) / n : 0;
}

struct MatchFigures {
  double points = 0;           // mean points of all its levels together
  double eventFor = 0, eventAgainst = 0;
  double attacksReached = 0;   // attack cards that come into play, per attack card dealt, summed over levels
};

}  // namespace

bool printLevelsReport(FILE* out, int deals, unsigned firstSeed, const std::vector<LevelPlace>& places,
                       const std::vector<LevelStats>& stats) {
  loadCardsData();
  loadTeams();
  TTeamList teams = teamsList;
  std::sort(teams.begin(), teams.end(), [](const TTeamPtr& a, const TTeamPtr& b) {
    return a->goalScore != b->goalScore ? a->goalScore < b->goalScore : a->id < b->id;
  });
  const int weak = teams.empty() ? 1000 : teams.front()->goalScore;
  const int strong = teams.empty() ? 1000 : teams.back()->goalScore;
  const int middle = teams.empty() ? 1000 : teams[teams.size() / 2]->goalScore;

  std::fprintf(out,
               "Campaign levels, each played over %d seeded deals (seeds %u-%u) by the measuring player on the card\n"
               "game in frames of 17 ms, without drawing. Each deal starts as a campaign level does, with no\n"
               "power-ups and an empty collection; its events play out; goals against come from the attack cards.\n\n",
               deals, firstSeed, firstSeed + static_cast<unsigned>(deals) - 1);
  std::fprintf(out, "%-14s %-24s %5s %5s %5s %4s %9s %6s %7s   goals at meter %d / %d / %d\n", "match", "level",
               "cards", "faces", "deck", "res", "cleared", "left", "points", weak, middle, strong);
  std::vector<double> shares;
  std::vector<MatchFigures> matches;
  int unfinished = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const LevelStats& s = stats[i];
    shares.push_back(s.share());
    unfinished += s.unfinished;
    const std::shared_ptr<TLevel> level = loadLevel(places[i].file);
    std::set<int> faces;
    for (const TCardPtr& c : level->cards)
      if (c->cd) faces.insert(c->cd->id);
    const double p = s.meanPoints(), n = s.deals ? s.deals : 1;
    const double eventFor = s.eventGoalsFor / n;
    std::fprintf(out, "%-14s %-24s %5d %5zu %5zu %4zu %7.1f %% %6.1f %7.0f   %.2f / %.2f / %.2f\n",
                 places[i].levelId == 1 ? matchName(places[i].meczID).c_str() : "", baseName(places[i].file).c_str(),
                 static_cast<int>(level->cards.size()), faces.size(), level->deck.size(), level->listaRezerwowych.size(),
                 100 * s.share(), s.meanLeft(), p, p / weak + eventFor, p / middle + eventFor, p / strong + eventFor);
    const size_t m = static_cast<size_t>(std::max(1, places[i].meczID) - 1);
    if (matches.size() <= m) matches.resize(m + 1);
    matches[m].points += p;
    matches[m].eventFor += eventFor;
    matches[m].eventAgainst += s.eventGoalsAgainst / n;
    matches[m].attacksReached += s.attacksReached();
  }
  const std::vector<double> byMatch = matchShares(places, shares);
  std::fprintf(out, "\n%-14s %9s %8s\n", "match", "cleared", "points");
  for (size_t m = 0; m < byMatch.size(); ++m)
    std::fprintf(out, "%-14s %7.1f %% %8.0f\n", matchName(static_cast<int>(m) + 1).c_str(), 100 * byMatch[m],
                 matches[m].points);
  const std::vector<std::string> faults = curveFaults(places, shares);
  if (faults.empty()) {
    std::fprintf(out,
                 "\nCurve kept: the clear share falls from the first level to the last, no level rises more than\n"
                 "%.0f points over the one before, no match over the match before, and the final is the hardest.\n",
                 100 * kMaxRise);
  } else {
    std::fprintf(out, "\nCurve broken:\n");
    for (const std::string& f : faults) std::fprintf(out, "  %s\n", f.c_str());
  }
  if (unfinished) std::fprintf(out, "\n%d deals stalled and were left unfinished.\n", unfinished);

  // Expected goals of a match: the meter's goals from the mean points, the events' goals, and the
  // attack cards that come into play, each scoring as often as the attack roulette says.
  const double scores = attackScores();
  std::fprintf(out,
               "\nGoals by opponent strength, expected in a match from the mean points above (the meter's size is\n"
               "the opponent's; %.0f %% of the attack cards that come into play score):\n\n",
               100 * scores);
  std::fprintf(out, "%-16s %6s %8s   %-15s %-15s %-15s\n", "opponent", "meter", "attacks", "group match", "knockout",
               "final");
  std::fprintf(out, "%-16s %6s %8s   %-15s %-15s %-15s\n", "", "", "", "for : against", "for : against",
               "for : against");
  auto expected = [&](const TTeam& t, size_t from, size_t to, double& gf, double& ga) {
    gf = ga = 0;
    const double attacks = (t.bramkiMin + t.bramkiMax) / 2.0;
    int count = 0;
    for (size_t m = from; m <= to && m < matches.size(); ++m, ++count) {
      gf += matches[m].points / std::max(1, t.goalScore) + matches[m].eventFor;
      ga += attacks * matches[m].attacksReached * scores + matches[m].eventAgainst;
    }
    if (count) gf /= count, ga /= count;
  };
  for (const TTeamPtr& t : teams) {
    double gf1, ga1, gf2, ga2, gf3, ga3;
    expected(*t, 0, 2, gf1, ga1);
    expected(*t, 3, 5, gf2, ga2);
    expected(*t, 6, 6, gf3, ga3);
    std::fprintf(out, "%-16s %6d %5d-%-2d   %5.1f : %-7.1f %5.1f : %-7.1f %5.1f : %-7.1f\n", t->name.c_str(), t->goalScore,
                 t->bramkiMin, t->bramkiMax, gf1, ga1, gf2, ga2, gf3, ga3);
  }
  return faults.empty() && unfinished == 0;
}

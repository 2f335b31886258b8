/*
 * Builds the list of teams from the data file and answers lookups by id. loadTeams empties the
 * shared list, reads the two global goal constants and then adds one team after another, asking
 * getTeam before each addition whether the id is taken. Flags are loaded only for teams that pass
 * that check. The lookup is a plain scan of the same list, so it finds nothing until loading has
 * run.
 */
#include "tournament/TTeam.h"

#include <string>

#include "datafile/TDaxFile.h"
#include "datafile/TTxtFile.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "platform/Trace.h"

TTeamList& teamsList = keptForever<TTeamList>();

int maxGoalScore = 0;
int minGoalScore = 0;

namespace {

// More entries than any teams file holds: a garbled count must not keep the loader busy.
constexpr int kMaxTeams = 1000;

int wholeNumber(TDaxFile& file, const std::string& path, int index = 0) {
  return wholePart(file.getFloat(path, index, 0));
}

pf::ImagePtr loadFlag(const std::string& path) {
  pf::ImagePtr image = pf::loadImage(path, 0);
  pf::midHandle(image);
  return image;
}

}  // namespace

void TTeam::reset() {
  mecze = 0;
  punkty = 0;
  bramki1 = 0;
  bramki2 = 0;
  zwyciestwa = 0;
  porazki = 0;
  remisy = 0;
}

void loadTeams() {
  teamsList.clear();
  TDaxFilePtr file = loadDaxFile("data/teams.dat");
  // No names file named (no teams file at all) gives no names rather than a missing text file.
  const std::string namesPath = file->getString("teams::txt", 0);
  TTxtFilePtr names = namesPath.empty() ? std::make_shared<TTxtFile>() : loadTxtFile(namesPath);
  maxGoalScore = wholeNumber(*file, "teams::maxGoalScore");
  minGoalScore = wholeNumber(*file, "teams::minGoalScore");
  int count = wholeNumber(*file, "teams::i");
  if (count > kMaxTeams) {
    pf::trace("TEAMS : " + std::to_string(count) + " teams are more than " + std::to_string(kMaxTeams) +
              "; the rest are left out");
    count = kMaxTeams;
  }
  for (int i = 1; i <= count; ++i) {
    // Numbering in the file starts at 1, so the third team's goal value is read from
    // "teams::team3::goal".
    const std::string key = "teams::team" + std::to_string(i) + "::";
    auto team = std::make_shared<TTeam>();
    team->goalScore = wholeNumber(*file, key + "goal");
    team->id = wholeNumber(*file, key + "id");
    const int line = wholeNumber(*file, key + "name");
    team->name = getTxtLine(names, line);
    team->nameShort = getTxtLine(names, line + 1);
    team->bramkiMin = wholeNumber(*file, key + "bramki", 0);
    team->bramkiMax = wholeNumber(*file, key + "bramki", 1);
    // Only the teams accepted so far are searched, since this one is not in the list yet; after
    // the push_back the check would find the team itself.
    if (getTeam(team->id)) {
      pf::trace("TEAMS : team " + std::to_string(i) + " repeats id " + std::to_string(team->id) +
                " and is left out");
      continue;
    }
    const std::string base = file->getString(key + "flag", 0);
    team->img = loadFlag(base + ".png");
    team->flag = loadFlag(base + "_small.png");
    teamsList.push_back(team);
  }
  pf::trace("TEAMS : " + std::to_string(teamsList.size()));
}

TTeamPtr getTeam(int id) {
  for (const auto& team : teamsList)
    if (team && team->id == id) return team;
  return nullptr;
}

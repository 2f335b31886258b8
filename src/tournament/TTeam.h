#pragma once
// A national team: its flags, names, the size of the goal meter when it is the player's opponent
// (also its strength in simulated matches), its range of attack cards and its table figures.
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "platform/Gfx.h"

class TTeam : public TObject {
 public:
  pf::ImagePtr flag;  // small flag, mid-handled
  pf::ImagePtr img;   // large flag, mid-handled
  int id = 0;
  std::string name;
  std::string nameShort;
  int points = 0;
  int goalScore = 0;
  int bramkiMin = 0;
  int bramkiMax = 0;
  int zwyciestwa = 0;
  int porazki = 0;
  int remisy = 0;
  int bramki1 = 0;
  int bramki2 = 0;
  float punkty = 0;
  int mecze = 0;

  // Clears the table figures; id, names, strengths and flags stay.
  virtual void reset();
};
using TTeamPtr = std::shared_ptr<TTeam>;
using TTeamList = std::vector<TTeamPtr>;

// Every team of the teams file, in file order. It stays complete for the whole run: a new
// tournament leaves its player's team in it, so any stored tournament finds all of its teams.
// Loading the file again fills it with new team objects.
extern TTeamList& teamsList;
// The two simulation constants of the teams file.
extern int maxGoalScore;
extern int minGoalScore;

// Reads "data/teams.dat" and its names file into teamsList. A team whose id an earlier team
// already has is left out with a trace line, since no lookup could reach it.
void loadTeams();
// The first team of teamsList with that id; nullptr when there is none.
TTeamPtr getTeam(int id);

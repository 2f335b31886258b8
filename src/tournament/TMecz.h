#pragma once
// A match, and also the type of the match templates: its levels, its two teams, its score and
// whether it is decided or played between two computer teams.
#include <memory>
#include <string>
#include <vector>

#include "datafile/CopyList.h"
#include "frame/TObject.h"
#include "game/TLevelData.h"
#include "tournament/TTeam.h"

class TLevel;

using TLevelDataList = std::vector<TLevelDataPtr>;

class TMecz : public TObject {
 public:
  int id = 0;
  std::string name;
  TLevelDataList levels;
  TTeamPtr sideA;
  TTeamPtr sideB;
  std::string data;
  std::string miasto;
  int wynik1 = 0;
  int wynik2 = 0;
  int roztrzygniety = 0;
  int fake = 0;
  int punkty = 0;
  int allScore = 0;

  // Kept as a no-op: the player may well be side B.
  virtual void swapSides();
  // Goals of the current profile's team (side A when it is that very team, else side B) and of
  // its opponent.
  virtual int wynikGracza();
  virtual int wynikWroga();
  // The first level entry with that id; nullptr when there is none.
  virtual TLevelDataPtr getLevel(int levelId);
  // A new level read from the level file of that entry; nullptr (and a trace line) when the
  // match has no level of that id.
  virtual std::shared_ptr<TLevel> loadActLevel(int levelId);
};
using TMeczPtr = std::shared_ptr<TMecz>;
using TMeczList = std::vector<TMeczPtr>;

// A new match template read from a match file; its sides stay empty.
TMeczPtr loadMatch(const std::string& path);

// A new list with the same elements in the same order, empty elements left out.
template <class List>
List cloneList(const List& list) {
  return copyList(list);
}

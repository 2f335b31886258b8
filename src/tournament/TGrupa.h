#pragma once
// One group of the world cup: four teams, their six matches in playing order and the table.
#include <array>
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "tournament/TMecz.h"
#include "tournament/TTeam.h"

class TDaxFile;

class TGrupa : public TObject {
 public:
  std::string nazwa;
  // Slot 0 holds the player's team in the player's group.
  std::array<TTeamPtr, 4> team;
  TMeczList mecze;

  // Sorts the table, most points first; teams level on points keep their order.
  virtual void posortuj();
  // The whole part of b's points less a's: below 0 puts a first.
  static int sortFunction(const TTeam& a, const TTeam& b);
  // The group's part of the profile file, group number g counted from 1. Load gives false when a
  // stored team id names no team.
  virtual bool Load(TDaxFile& file, int g);
  virtual void save(TDaxFile& file, int g);
  // 1 when one of the slots holds the current profile's team.
  virtual int playersGroup();
  // Does nothing.
  virtual void prepareTeamsData();
  // The six matches of the slots, in playing order: 0-1, 2-3, 0-2, 3-1, 1-2, 0-3.
  virtual void prepareMetches(TMeczList& templates);
  // A match of two computer teams, or the player's match when one side is the current profile's
  // team: that one takes the id and a copy of the levels of the first template left, which then
  // leaves the list.
  virtual TMeczPtr createMecz(const TTeamPtr& sideA, const TTeamPtr& sideB, TMeczList& templates);
};
using TGrupaPtr = std::shared_ptr<TGrupa>;

// Key prefix of group g (from 1) in the profile file.
std::string groupKey(int g);

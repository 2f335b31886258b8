#pragma once
// The match templates of "data/mecze.dat", in file order: the player's three group matches, then
// the matches of the round of 16, the quarter-final, the semi-final and the final (ids 1 to 7).
#include <memory>
#include <vector>

#include "frame/TObject.h"
#include "tournament/TMecz.h"

class TLevelManager : public TObject {
 public:
  std::vector<std::shared_ptr<TObject>> zestawy;  // never filled
  TMeczList mecze;

  // Reads "data/mecze.dat" and appends the template of every match file it lists.
  virtual void setup();
  // The first template with that id; nullptr when there is none.
  virtual TMeczPtr getMecz(int meczId);
};
using TLevelManagerPtr = std::shared_ptr<TLevelManager>;

// The one level manager (created with the other global objects).
extern TLevelManagerPtr& levelManager;

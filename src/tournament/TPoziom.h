#pragma once
// One knockout round: round of 16, quarter-finals, semi-finals or final, with its matches.
#include <memory>

#include "frame/TObject.h"
#include "tournament/TMecz.h"

class TDaxFile;

class TPoziom : public TObject {
 public:
  int id = 0;  // 1 to 4
  TMeczList mecze;

  // Round k (from 1) of the profile file, read with `matches` matches. Load gives false when a
  // stored side names no team.
  virtual bool Load(TDaxFile& file, int k, int matches);
  virtual void save(TDaxFile& file, int k);
};
using TPoziomPtr = std::shared_ptr<TPoziom>;
using TPoziomList = std::vector<TPoziomPtr>;

// Matches of rounds 1 to 4: round of 16, quarter-finals, semi-finals, final.
inline constexpr int kRoundMatches[4] = {8, 4, 2, 1};

/*
 * Loads the match templates named in an index file and finds them by id. The search returns the
 * shared template itself, so a change made through it is seen by all who hold it.
 */
#include "tournament/TLevelManager.h"

#include <string>

#include "datafile/TDaxFile.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "platform/Trace.h"

TLevelManagerPtr& levelManager = keptForever<TLevelManagerPtr>();

namespace {

// More matches than the index holds: a garbled count must not keep the loader busy.
constexpr int kMaxMatches = 1000;

}  // namespace

void TLevelManager::setup() {
  TDaxFilePtr file = loadDaxFile("data/mecze.dat");
  int count = wholePart(file->getFloat("mecze::i", 0, 0));
  if (count > kMaxMatches) {
    pf::trace("MECZE : " + std::to_string(count) + " match files are more than " + std::to_string(kMaxMatches) +
              "; the rest are left out");
    count = kMaxMatches;
  }
  // Keys count from 1, and a count of 0 or less loads nothing.
  for (int i = 1; i <= count; ++i) mecze.push_back(loadMatch(file->getString("mecze::m" + std::to_string(i), 0)));
}

TMeczPtr TLevelManager::getMecz(int meczId) {
  for (const auto& match : mecze)
    if (match && match->id == meczId) return match;
  return nullptr;
}

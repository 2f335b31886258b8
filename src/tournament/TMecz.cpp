/*
 * Reads match templates from files and answers for a match's score and levels. The score methods
 * work out the player's side on each call from the current profile, and loadActLevel finds its
 * entry through getLevel.
 */
#include "tournament/TMecz.h"

#include <string>

#include "datafile/TDaxFile.h"
#include "game/CardMath.h"
#include "game/TLevel.h"
#include "platform/Trace.h"
#include "tournament/TProfile.h"

namespace {

// More levels than a match file holds: a garbled count must not fill memory.
constexpr int kMaxLevels = 1000;

// Compares pointers, not ids; without a profile or team the player counts as side B.
bool playerIsSideA(const TMecz& match) {
  const TProfilePtr profile = currentProfile();
  return profile && profile->team && profile->team == match.sideA;
}

}  // namespace

void TMecz::swapSides() {}

// With wynik1 2, wynik2 1 and the player on side B, this gives 1 and wynikWroga gives 2.
int TMecz::wynikGracza() { return playerIsSideA(*this) ? wynik1 : wynik2; }

int TMecz::wynikWroga() { return playerIsSideA(*this) ? wynik2 : wynik1; }

TLevelDataPtr TMecz::getLevel(int levelId) {
  for (const auto& entry : levels)
    if (entry && entry->id == levelId) return entry;
  return nullptr;
}

std::shared_ptr<TLevel> TMecz::loadActLevel(int levelId) {
  const TLevelDataPtr entry = getLevel(levelId);
  if (!entry) {
    pf::trace("MECZ " + std::to_string(id) + " : no level " + std::to_string(levelId));
    return nullptr;
  }
  // Reads the file anew on each call, as the entry keeps only its url.
  return loadLevel(entry->url);
}

TMeczPtr loadMatch(const std::string& path) {
  TDaxFilePtr file = loadDaxFile(path);
  auto match = std::make_shared<TMecz>();
  match->id = wholePart(file->getFloat("mecz::id", 0, 0));
  int count = wholePart(file->getFloat("mecz::i", 0, 0));
  if (count > kMaxLevels) {
    pf::trace("MECZ : " + path + " lists " + std::to_string(count) + " levels; only " +
              std::to_string(kMaxLevels) + " are read");
    count = kMaxLevels;
  }
  for (int j = 1; j <= count; ++j) {
    const std::string key = "mecz::level" + std::to_string(j) + "::";
    auto entry = std::make_shared<TLevelData>();
    // The id comes from the file and may differ from j, so getLevel searches by id, not by
    // position.
    entry->id = wholePart(file->getFloat(key + "id", 0, 0));
    entry->url = file->getString(key + "url", 0);
    entry->dogrywka = wholePart(file->getFloat(key + "dogrywka", 0, 0));
    match->levels.push_back(entry);
  }
  return match;
}

/*
 * Writes one knockout round to the profile file and reads it back, both through the same key
 * prefix built from k.
 */
#include "tournament/TPoziom.h"

#include <string>

#include "datafile/TDaxFile.h"
#include "platform/Trace.h"
#include "tournament/TournamentRecords.h"

namespace {

std::string roundKey(int k) { return "Profile::worldCup::cup::level" + std::to_string(k) + "::"; }

}  // namespace

void TPoziom::save(TDaxFile& file, int k) {
  const std::string key = roundKey(k);
  setWholeValue(file, key + "id", id);
  // Null matches do not advance f, so match, null, match is stored as 1 and 2.
  int f = 0;
  for (const auto& match : mecze)
    if (match) saveMatchInRound(*match, file, key + "mecz" + std::to_string(++f) + "::");
}

bool TPoziom::Load(TDaxFile& file, int k, int matches) {
  const std::string key = roundKey(k);
  id = wholeValue(file, key + "id");
  mecze = TMeczList();
  pf::trace("MAX MECZY: " + std::to_string(matches));
  bool ok = true;
  for (int f = 1; f <= matches; ++f) {
    auto match = std::make_shared<TMecz>();
    if (!loadMatchInRound(*match, file, key + "mecz" + std::to_string(f) + "::")) {
      pf::trace("PROFILE : match " + std::to_string(f) + " of round " + std::to_string(k) + " names a team that does not exist");
      // The match is still added below, so the list keeps its full length and the later matches
      // their places.
      ok = false;
    }
    pf::trace("MECZ : " + std::to_string(match->id));
    mecze.push_back(match);
  }
  return ok;
}

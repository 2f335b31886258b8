/*
 * Writes teams and matches to a TDaxFile and reads them back, one value per path, each path being
 * the caller's key plus a field name. Whole numbers pass through setWholeValue and wholeValue,
 * which keep them as floats. Group and knockout matches share one body; the group form insists on
 * two sides, while the round form accepts a match still without them. Sides are stored as team
 * ids, so getTeam must already know the teams when a match is loaded.
 */
#include "tournament/TournamentRecords.h"

#include "datafile/TDaxFile.h"
#include "game/CardMath.h"
#include "tournament/TLevelManager.h"

namespace {

// No team is stored as id 0, which readSide turns back into null.
int teamId(const TTeamPtr& team) { return team ? team->id : 0; }

void saveMatchBody(const TMecz& match, TDaxFile& file, const std::string& key) {
  setWholeValue(file, key + "sideA", teamId(match.sideA));
  setWholeValue(file, key + "sideB", teamId(match.sideB));
  file.setString(key + "data", match.data, 0);
  file.setString(key + "miasto", match.miasto, 0);
  setWholeValue(file, key + "wynik", match.wynik1, 0);
  setWholeValue(file, key + "wynik", match.wynik2, 1);
  setWholeValue(file, key + "roztrzygniety", match.roztrzygniety);
  setWholeValue(file, key + "fake", match.fake);
  setWholeValue(file, key + "allScore", match.allScore);
}

// A stored side: nothing for id 0, else the team of that id, which must exist.
bool readSide(TDaxFile& file, const std::string& path, TTeamPtr& side) {
  const int id = wholeValue(file, path);
  side = id ? getTeam(id) : nullptr;
  return id == 0 || side != nullptr;
}

// Everything after the id; false when a side names no team.
bool loadMatchBody(TMecz& match, TDaxFile& file, const std::string& key) {
  // When side A names no team, && skips side B, which keeps its earlier value. The other fields
  // are still read, so a false result can leave a partly filled match.
  const bool sides = readSide(file, key + "sideA", match.sideA) && readSide(file, key + "sideB", match.sideB);
  match.data = file.getString(key + "data", 0);
  match.miasto = file.getString(key + "miasto", 0);
  match.wynik1 = wholeValue(file, key + "wynik", 0);
  match.wynik2 = wholeValue(file, key + "wynik", 1);
  match.roztrzygniety = wholeValue(file, key + "roztrzygniety");
  match.fake = wholeValue(file, key + "fake");
  match.allScore = wholeValue(file, key + "allScore");
  return sides;
}

}  // namespace

int wholeValue(TDaxFile& file, const std::string& path, int index) {
  return wholePart(file.getFloat(path, index, 0));
}

void setWholeValue(TDaxFile& file, const std::string& path, int value, int index) {
  // A float holds whole numbers exactly up to 16777216; 16777217 would be stored as 16777216.
  file.setFloat(path, static_cast<float>(value), index);
}

void saveTeamRecord(const TTeam& team, TDaxFile& file, const std::string& key) {
  setWholeValue(file, key + "id", team.id);
  setWholeValue(file, key + "wins", team.zwyciestwa);
  setWholeValue(file, key + "lose", team.porazki);
  setWholeValue(file, key + "draws", team.remisy);
  setWholeValue(file, key + "bramki", team.bramki1, 0);
  setWholeValue(file, key + "bramki", team.bramki2, 1);
  file.setFloat(key + "points", team.punkty, 0);
  setWholeValue(file, key + "mecze", team.mecze);
}

void loadTeamRecord(TTeam& team, TDaxFile& file, const std::string& key) {
  team.zwyciestwa = wholeValue(file, key + "wins");
  team.porazki = wholeValue(file, key + "lose");
  team.remisy = wholeValue(file, key + "draws");
  team.bramki1 = wholeValue(file, key + "bramki", 0);
  team.bramki2 = wholeValue(file, key + "bramki", 1);
  // Read without wholeValue, so a fraction in the points is not cut off here.
  team.punkty = file.getFloat(key + "points", 0, 0);
  team.mecze = wholeValue(file, key + "mecze");
}

void saveMatchRecord(const TMecz& match, TDaxFile& file, const std::string& key) {
  setWholeValue(file, key + "id", match.id);
  saveMatchBody(match, file, key);
}

bool loadMatchRecord(TMecz& match, TDaxFile& file, const std::string& key) {
  match.id = wholeValue(file, key + "id");
  const bool sides = loadMatchBody(match, file, key);
  match.punkty = wholeValue(file, key + "punkty");
  // A group match always has both teams.
  return sides && match.sideA && match.sideB;
}

void saveMatchInRound(const TMecz& match, TDaxFile& file, const std::string& key) {
  setWholeValue(file, key + "id", match.id);
  // Side A alone decides whether the round counts as filled. Its nonzero id in the file is also
  // what loadMatchInRound looks for.
  if (match.sideA) saveMatchBody(match, file, key);
}

bool loadMatchInRound(TMecz& match, TDaxFile& file, const std::string& key) {
  match.id = wholeValue(file, key + "id");
  const TMeczPtr source = levelManager ? levelManager->getMecz(match.id) : nullptr;
  // The record holds no levels, so they come from the template with the same id. This stands
  // before the early return because an unfilled match needs them too.
  if (source) match.levels = cloneList(source->levels);
  if (wholeValue(file, key + "sideA") == 0) {
    // Written before its round was filled: only computer matches are built that way.
    match.fake = 1;
    // Success, although loadMatchRecord would refuse a match without sides. Sides and scores stay
    // as the caller passed them.
    return true;
  }
  return loadMatchBody(match, file, key);
}

TMeczPtr matchFromTemplate(int meczId) {
  auto match = std::make_shared<TMecz>();
  match->id = meczId;
  // Without a level manager the pointer is null, and the match keeps an empty-handed start: just
  // its id.
  if (const TMeczPtr source = levelManager ? levelManager->getMecz(meczId) : nullptr)
    match->levels = cloneList(source->levels);
  return match;
}

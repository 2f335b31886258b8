#include "tournament/ProfileFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "datafile/TDaxFile.h"
#include "frame/Paths.h"
#include "frame/globals.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Files.h"
#include "platform/Trace.h"
#include "tournament/TLevelManager.h"
#include "tournament/TWorldCup.h"
#include "tournament/TournamentRecords.h"

namespace {

constexpr const char* kQuestLevelFile = "questlevel.lvl";
// The level in progress is written under this name first and takes its own only once
// "profile.dat" is saved, so the two files always come from one save.
constexpr const char* kStagedSuffix = ".new";
// The mark of the level saved with "profile.dat". Saves from before it was kept have none.
constexpr const char* kLevelMarkKey = "Profile::questLevelMark";
// The fan holds one card per rank; a garbled count must not keep the reader busy.
constexpr int kMaxWildCards = 100;

// May be null, so callers test it before use.
TMainGame* cardGame() { return mainGame.get(); }

// A card on its way out of the collection is no longer held.
bool leavingCollection(const TCard& card) {
  return std::string_view(card.state).starts_with("ERASE") || card.state == cardstate::DESTROY;
}

// Where a held card rests: a card still flying into the fan is kept where it lands.
void restingPlace(const TCard& card, float& x, float& y, float& rot) {
  const bool flying = std::string_view(card.state).starts_with("FLY");
  const TDimPtr& at = flying && card.endDim ? card.endDim : card.dim;
  x = at ? at->x : 0;
  y = at ? at->y : 0;
  // The rotation belongs to the current position; a card stored at its landing place gets rotation
  // 0.
  rot = at == card.dim ? card.rot : 0;
}

std::string wildCardKey(int c) { return "Profile::wildCards::c" + std::to_string(c) + "::"; }

// A questlevel.lvl that does not hold a level at all (cut short, or not a data file).
bool readsAsLevel(const std::string& path) {
  const TDaxFilePtr file = loadDaxFile(path);
  // The test is for the "level" group, since a file that could not be read still gives an object
  // to ask.
  return file->_grupa && file->_grupa->getGroup("level") != nullptr;
}

std::string stagedLevelPath(const TProfileData& profile) {
  const std::string path = questLevelPath(profile);
  return path.empty() ? "" : path + kStagedSuffix;
}

// A mark of a level file's text (64-bit FNV-1a, in hexadecimal); "" when it cannot be read.
std::string levelMark(const std::string& path) {
  if (pf::fileType(path) != 1) return "";
  std::string text;
  try {
    text = pf::readTextFile(path);
  } catch (const pf::FileError&) {
    return "";
  }
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
  return out;
}

// The file that holds the level saved together with the profile file of this mark: the staged
// one when the game stopped before it took its place (it takes it now), else the one in place.
// false when the one in place is another save's.
bool findLevelOfSave(const TProfileData& profile, const std::string& mark, std::string& path) {
  path = questLevelPath(profile);
  const std::string staged = stagedLevelPath(profile);
  if (levelMark(staged) == mark) {
    if (!pf::renameFile(staged, path)) path = staged;
    return true;
  }
  return pf::fileType(path) != 1 || levelMark(path) == mark;
}

}  // namespace

std::string profileFolder(const TProfileData& profile) {
  if (profile.url.empty()) return "";
  return pf::extractDir(profile.url);
}

std::string questLevelPath(const TProfileData& profile) {
  const std::string folder = profileFolder(profile);
  // Without the test for an empty folder the result would be "/questlevel.lvl", a path at the
  // root.
  return folder.empty() ? "" : folder + "/" + kQuestLevelFile;
}

void TProfile::_saveProfileStandards(TDaxFile& file) {
  file.setString("profile::name", name, 0);
  setWholeValue(file, "Profile::levelID", levelId);
  setWholeValue(file, "Profile::shuffle", CReshuffle);
  setWholeValue(file, "Profile::restore", CRestore);
  setWholeValue(file, "Profile::undo", CUndo);
  setWholeValue(file, "Profile::retry", CRetry);
  // During play the points are counted in the match; this copy is what loadProfileWorldCup later
  // gives back to it.
  punktyMeczu = mecz ? mecz->punkty : 0;
  setWholeValue(file, "Profile::punktyMeczu", punktyMeczu);
  const TMainGame* game = cardGame();
  setWholeValue(file, "Profile::seqCombo", game ? game->seqCombo : 0);
  file.setFloat("Profile::dPass", game ? game->dPass : 0, 0);
  // Id 0 stands for no sequence card, and loadProfileStandards skips it.
  setWholeValue(file, "Profile::sequenceCard", game && game->sequenceCard ? game->sequenceCard->id : 0);
}

void TProfile::_saveProfileLevel(TDaxFile& file) {
  setWholeValue(file, "Profile::questLevel", questLevel ? 1 : 0);
  if (!questLevel) return;
  // Staged beside its place; save() moves it there once "profile.dat" holds its mark.
  const std::string staged = stagedLevelPath(*this);
  if (questLevel->saveInPlay(staged)) file.setString(kLevelMarkKey, levelMark(staged), 0);
}

void TProfile::_saveProfileWildCards(TDaxFile& file) {
  int c = 0;
  for (const auto& card : specCards) {
    if (!card || leavingCollection(*card)) continue;
    // Only cards that are kept take a number, so the keys have no gaps: if the second of three
    // cards is leaving, c1 and c2 are written and the count is 2.
    const std::string key = wildCardKey(++c);
    float x = 0, y = 0, rot = 0;
    restingPlace(*card, x, y, rot);
    setWholeValue(file, key + "id", card->cd ? card->cd->id : 0);
    file.setFloat(key + "pos", x, 0);
    // x and y share the key "pos", as its values 0 and 1.
    file.setFloat(key + "pos", y, 1);
    file.setFloat(key + "scK", card->scK, 0);
    file.setFloat(key + "rot", rot, 0);
  }
  setWholeValue(file, "Profile::wildCards::i", c);
}

void TProfile::_saveProfileWorldCup(TDaxFile& file) {
  setWholeValue(file, "profile::worldCup", worldCup ? 1 : 0);
  setWholeValue(file, "Profile::team", worldCup && team ? team->id : 0);
  setWholeValue(file, "Profile::meczID", worldCup ? meczID : 0);
  if (worldCup) worldCup->save(file);
}

int TProfile::save() {
  // A profile that has no place of its own is never written (it would land in the current folder).
  if (url.empty()) {
    pf::trace("PROFILE : '" + name + "' has no file to be saved to");
    return 0;
  }
  const std::string folder = profileFolder(*this);
  if (!folder.empty() && pf::fileType(folder) == 0 && pf::createDir(folder, true)) grantFullAccess(folder);
  auto file = createDaxFile();
  _saveProfileStandards(*file);
  _saveProfileLevel(*file);
  _saveProfileWildCards(*file);
  _saveProfileWorldCup(*file);
  const std::string staged = stagedLevelPath(*this);
  // A level that could not be written (the writer said why) leaves both files as last saved.
  if (questLevel && file->getString(kLevelMarkKey, 0).empty()) return 0;
  if (!file->save(url)) {
    if (questLevel) pf::deleteFile(staged);
    return 0;
  }
  // Should the move fail, or the game stop before it, the next load finds the level staged.
  if (questLevel) pf::renameFile(staged, questLevelPath(*this));
  return 1;
}

void loadProfileStandards(TProfile& profile, TDaxFile& file) {
  profile.name = file.getString("profile::name", 0);
  profile.levelId = wholeValue(file, "Profile::levelID");
  profile.CReshuffle = wholeValue(file, "Profile::shuffle");
  profile.CRestore = wholeValue(file, "Profile::restore");
  profile.CUndo = wholeValue(file, "Profile::undo");
  profile.CRetry = wholeValue(file, "Profile::retry");
  profile.punktyMeczu = wholeValue(file, "Profile::punktyMeczu");
  TMainGame* game = cardGame();
  // Without a running game the remaining values have no place to go and are skipped.
  if (!game) return;
  game->seqCombo = wholeValue(file, "Profile::seqCombo");
  game->dPass = file.getFloat("Profile::dPass", 0, 0);
  game->pass = game->dPass;
  if (const int faceId = wholeValue(file, "Profile::sequenceCard")) {
    if (TCardDataPtr face = getCardData(faceId)) {
      game->sequenceCard = face;
    } else {
      pf::trace("PROFILE : the sequence card " + std::to_string(faceId) + " is not a card face");
    }
  }
}

bool loadProfileLevel(TProfile& profile, TDaxFile& file) {
  profile.questLevel = nullptr;
  if (wholeValue(file, "Profile::questLevel") != 1) return true;
  std::string path = questLevelPath(profile);
  if (path.empty()) return true;
  const std::string mark = file.getString(kLevelMarkKey, 0);
  if (!mark.empty() && !findLevelOfSave(profile, mark, path)) {
    pf::trace("PROFILE : " + path + " is not the level saved with the profile");
    return false;
  }
  if (pf::fileType(path) != 1) return true;
  if (!readsAsLevel(path)) {
    pf::trace("PROFILE : " + path + " holds no level");
    return false;
  }
  profile.questLevel = loadLevel(path);
  return true;
}

void loadProfileWildCards(TProfile& profile, TDaxFile& file) {
  profile.specCards = TCardList();
  int count = wholeValue(file, "Profile::wildCards::i");
  if (count > kMaxWildCards) {
    pf::trace("PROFILE : " + std::to_string(count) + " collected cards cut to " + std::to_string(kMaxWildCards));
    count = kMaxWildCards;
  }
  // A reference to the profile's own pointer, so loadProfileLevel must have run; it may be null,
  // and the card back is then number 0.
  const TLevelPtr& level = profile.questLevel;
  for (int c = 1; c <= count; ++c) {
    const std::string key = wildCardKey(c);
    const int faceId = wholeValue(file, key + "id");
    TCardDataPtr face = getCardData(faceId);
    if (!face) {
      pf::trace("PROFILE : collected card " + std::to_string(c) + " has face id " + std::to_string(faceId) +
                ", which does not exist; left out");
      // The cards after a skipped one keep their stored numbers: without card 2 of 3, numer is 1
      // and 3.
      continue;
    }
    auto card = std::make_shared<TCard>();
    card->cd = face;
    card->level = level;
    card->numer = c;
    card->revers = cardBackImage(level ? level->reversN : 0);
    card->spec = 1;
    // The position comes back in whole numbers although it is saved as floats; scK and rot keep
    // their fractions.
    card->dim = createSimpleDim(wholeValue(file, key + "pos", 0), wholeValue(file, key + "pos", 1));
    card->scK = file.getFloat(key + "scK", 0, 0);
    card->rot = file.getFloat(key + "rot", 0, 0);
    card->ca = card->sx = card->sy = 1.0f;
    card->side = 1;
    profile.specCards.push_back(card);
  }
}

void loadProfileWorldCup(TProfile& profile, TDaxFile& file) {
  if (wholeValue(file, "profile::worldCup") == 0) return;
  auto cup = std::make_shared<TWorldCup>();
  // The result is only noted here, so that the team id can still be read for the trace line below.
  const bool cupRead = cup->loadWC(file, profile);
  const int teamId = wholeValue(file, "profile::team");
  profile.team = getTeam(teamId);
  profile.meczID = wholeValue(file, "Profile::meczID");
  if (!cupRead || !profile.team) {
    // Playing on would reach teams that are not there; the campaign is given up instead.
    pf::trace("PROFILE : the stored world cup names teams or groups that do not exist (team " +
              std::to_string(teamId) + "); it is left out");
    profile.questLevel = nullptr;
    profile.mecz = profile.meczLM = nullptr;
    return;
  }
  // Set only after both checks, so a cup that failed to load never reaches the profile.
  profile.worldCup = cup;
  // meczLM is the level manager's template with this id, while mecz is the match inside the loaded
  // cup, with its teams and score.
  profile.meczLM = levelManager ? levelManager->getMecz(profile.meczID) : nullptr;
  profile.mecz = cup->getPlayerMecz2(profile.meczID, profile);
  // Needs loadProfileStandards to have run, as punktyMeczu is read there.
  if (profile.mecz) profile.mecz->punkty = profile.punktyMeczu;
}

TProfilePtr loadProfile(const TProfileDataPtr& entry) {
  auto profile = std::make_shared<TProfile>();
  profile->url = entry ? entry->url : "";
  const TDaxFilePtr file = loadDaxFile(profile->url);
  loadProfileStandards(*profile, *file);
  // A profile file without a name still belongs to its entry.
  if (profile->name.empty() && entry) profile->name = entry->name;
  const bool levelRead = loadProfileLevel(*profile, *file);
  loadProfileWildCards(*profile, *file);
  loadProfileWorldCup(*profile, *file);
  // The restart waits until here because it needs the cup and the current match, which are loaded
  // after the level.
  if (!levelRead && profile->worldCup && profile->mecz) {
    profile->questLevel = prepareCampaignLevel(*profile);
    // The cards were loaded while there was no level, so they are linked to the new one now.
    for (const auto& card : profile->specCards) card->level = profile->questLevel;
    pf::trace("PROFILE : the level in progress starts again");
  }
  return profile;
}

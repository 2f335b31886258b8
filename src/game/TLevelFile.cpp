// The level file: settings, reserve, field cards and deck in the data-file format.
#include <string>
#include <utility>

#include "datafile/TDaxFile.h"
#include "game/CardMath.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "platform/Trace.h"

namespace {

// The lower bound sits at index 0 and the upper at index 1, the order in which readRange takes
// them back.
void setRange(TDaxFile& file, const std::string& path, int min, int max) {
  file.setFloat(path, static_cast<float>(min), 0);
  file.setFloat(path, static_cast<float>(max), 1);
}

// Cards on their way out of play would come back when the level is read again.
bool leavingField(const TCard& card) {
  return card.state == cardstate::ERASE || card.state == cardstate::ERASE_2 || card.state == cardstate::ERASE_3 ||
         card.state == cardstate::ERASE_4 || card.state == cardstate::ERASE_SPEC || card.state == cardstate::DESTROY;
}

// Builds a new list and leaves the level's own one as it is, so saving in the middle of play takes
// nothing off the field. Empty entries are dropped too, which lets the savers use each card
// without a check.
TCardList stayingInPlay(const TCardList& list) {
  TCardList kept;
  for (const auto& card : list)
    if (card && !leavingField(*card)) kept.push_back(card);
  return kept;
}

int faceId(const TCard& card) { return card.cd ? card.cd->id : 0; }

// A card being dealt or joining the reserve is kept where it lands.
const TDimPtr& restingPlace(const TCard& card) {
  // Both conditions must hold: a card in MOVE or REZERWA without an endDim falls back to its
  // current place. A card on its way from 512, 700 to 300, 200 is written at 300, 200. The result
  // refers to the card's own member, so it is good only while the card lives, and it may be empty.
  const bool landing = card.state == cardstate::MOVE || card.state == cardstate::REZERWA;
  return landing && card.endDim ? card.endDim : card.dim;
}

}  // namespace

int TLevel::_saveStandards(TDaxFile& file) {
  file.setFloat("level::settings::deckX", static_cast<float>(deckX), 0);
  file.setFloat("level::settings::deckY", static_cast<float>(deckY), 0);
  file.setFloat("level::settings::deckC", 2, 0);
  file.setFloat("level::settings::backGround", static_cast<float>(backGround ? backGround->id : 0), 0);
  file.setFloat("level::settings::deckImg", static_cast<float>(deckImg), 0);
  setRange(file, "level::settings::wildShot", wildShotMin, wildShotMax);
  setRange(file, "level::settings::wildCards", wildCardsMin, wildCardsMax);
  setRange(file, "level::settings::bonusshuffle", bonusShuffleMin, bonusShuffleMax);
  setRange(file, "level::settings::bonusundo", bonusUndoMin, bonusUndoMax);
  setRange(file, "level::settings::bonusretry", bonusRetryMin, bonusRetryMax);
  setRange(file, "level::settings::bonusrestore", bonusRestoreMin, bonusRestoreMax);
  // The count goes to index 1, not 0, and readSettings asks for it at index 1 as well.
  file.setFloat("level::settings::cardsCount", static_cast<float>(cardsCounter), 1);
  return 0;
}

int TLevel::_saveRezerwowi(TDaxFile& file) {
  const TCardList kept = stayingInPlay(listaRezerwowych);
  // The count comes from the filtered list, not from the level's, so it matches the entries that
  // follow.
  file.setFloat("level::rezerwowi::i", static_cast<float>(kept.size()), 0);
  int n = 0;
  for (const auto& card : kept) {
    // Entries are numbered from 1 without gaps, since the reader walks from 1 up to the count.
    // Face id, x and y share one key at indexes 0 to 2; no rotation is stored, and readReserve
    // sets it to 0.
    const std::string key = "level::rezerwowi::rez" + std::to_string(++n);
    const TDimPtr& at = restingPlace(*card);
    file.setFloat(key, static_cast<float>(faceId(*card)), 0);
    file.setFloat(key, at ? at->x : 0, 1);
    file.setFloat(key, at ? at->y : 0, 2);
  }
  return 0;
}

int TLevel::_saveCards(TDaxFile& file) {
  const TCardList kept = stayingInPlay(cards);
  file.setFloat("level::cards::i", static_cast<float>(kept.size()), 0);
  int n = 0;
  for (const auto& card : kept) {
    // Unlike a reserve entry, a field card has a group of keys of its own, such as
    // level::cards::card1::id, with x, y and rotation together under dim.
    const std::string key = "level::cards::card" + std::to_string(++n) + "::";
    const TDimPtr& at = restingPlace(*card);
    file.setFloat(key + "id", static_cast<float>(faceId(*card)), 0);
    file.setFloat(key + "dim", at ? at->x : 0, 0);
    file.setFloat(key + "dim", at ? at->y : 0, 1);
    file.setFloat(key + "dim", card->rot, 2);
    file.setFloat(key + "helpDeck", static_cast<float>(card->helpDeck), 0);
    file.setFloat(key + "spec", static_cast<float>(card->spec), 0);
  }
  return 0;
}

// Faces are written from the bottom up, so the highest number is the top card. An empty face is
// written as id 0 instead of being skipped, which keeps the numbers in step with the count written
// before them.
int TLevel::_saveDeck(TDaxFile& file) {
  file.setFloat("level::deck::i", static_cast<float>(deck.size()), 0);
  int n = 0;
  for (const auto& face : deck)
    file.setFloat("level::deck::d" + std::to_string(++n), static_cast<float>(face ? face->id : 0), 0);
  return 0;
}

// Collects all sections in a new data file in memory and writes it out in one go at the end.
// Returns 1 when the write succeeds and 0 when it fails; saveLevelFile also gives 0 when there is
// no level.
int TLevel::save(const std::string& path) {
  auto file = createDaxFile();
  file->setFloat("Level::id", static_cast<float>(id), 0);
  _saveStandards(*file);
  _saveRezerwowi(*file);
  _saveCards(*file);
  _saveDeck(*file);
  return file->save(path) ? 1 : 0;
}

int saveLevelFile(const std::shared_ptr<TLevel>& level, const std::string& path) {
  return level ? level->save(path) : 0;
}

namespace {

int whole(TDaxFile& file, const std::string& path, int index = 0) {
  return wholePart(file.getFloat(path, index, 0));
}

// The number of entries of a section, held to what a level can hold.
int sectionCount(TDaxFile& file, const std::string& path, const std::string& url) {
  const int count = whole(file, path);
  // Only the upper end is held: 2500 becomes 2000, while zero or a negative count passes through
  // and the readers' loops, which start at 1, do not run.
  if (count <= kMaxLevelEntries) return count;
  pf::trace("Level '" + url + "': " + path + " = " + std::to_string(count) + " cut to " +
            std::to_string(kMaxLevelEntries));
  return kMaxLevelEntries;
}

// Entries whose face id names no face are left out; one trace line per section tells of them.
class UnknownFaces {
 public:
  UnknownFaces(std::string url, std::string section) : url_(std::move(url)), section_(std::move(section)) {}
  // The report is made when the reader's local object goes out of scope, after its loop, because
  // only then is the total known. With three unknown cards the line describes the first and ends
  // in "(and 2 more cards)".
  ~UnknownFaces() {
    if (count_ == 0) return;
    std::string line = "Level '" + url_ + "': " + first_ + ", which does not exist; left out";
    if (count_ > 1) line += " (and " + std::to_string(count_ - 1) + " more " + section_ + ")";
    pf::trace(line);
  }
  TCardDataPtr face(int id, const std::string& what) {
    TCardDataPtr found = getCardData(id);
    // The counter moves only when the lookup fails, and the text is kept only for the first
    // failure. The caller gets the empty result and has to skip the entry itself.
    if (!found && count_++ == 0) first_ = what + " has face id " + std::to_string(id);
    return found;
  }

 private:
  std::string url_, section_, first_;
  int count_ = 0;
};

void readRange(TDaxFile& file, const std::string& path, int& min, int& max) {
  min = whole(file, path, 0);
  max = whole(file, path, 1);
}

void readSettings(TLevel& level, TDaxFile& file) {
  level.deckX = whole(file, "level::settings::deckX");
  level.deckY = whole(file, "level::settings::deckY");
  level.deckImg = whole(file, "level::settings::xdeckImg");
  level.setBackground(whole(file, "level::settings::background"));
  readRange(file, "level::settings::wildShot", level.wildShotMin, level.wildShotMax);
  readRange(file, "level::settings::wildCards", level.wildCardsMin, level.wildCardsMax);
  readRange(file, "level::settings::bonusShuffle", level.bonusShuffleMin, level.bonusShuffleMax);
  readRange(file, "level::settings::bonusUndo", level.bonusUndoMin, level.bonusUndoMax);
  readRange(file, "level::settings::bonusRetry", level.bonusRetryMin, level.bonusRetryMax);
  readRange(file, "level::settings::bonusRestore", level.bonusRestoreMin, level.bonusRestoreMax);
  level.cardsCounter = whole(file, "level::settings::cardsCount", 1);
  level.countSpots();
  level.id = whole(file, "level::id");
}

void readCards(const std::shared_ptr<TLevel>& level, TDaxFile& file, const std::string& url) {
  // Emptied first because the loop below adds one face for each card with a nonzero spec, repeats
  // included.
  level->allowedSpec = TCardDataList();
  UnknownFaces unknown(url, "cards");
  const int count = sectionCount(file, "level::cards::i", url);
  for (int n = 1; n <= count; ++n) {
    const std::string key = "level::cards::card" + std::to_string(n) + "::";
    const int faceIdRead = whole(file, key + "id");
    TCardDataPtr face = unknown.face(faceIdRead, "card " + std::to_string(n));
    // Skipping does not renumber the rest: if card 2 of 3 is unknown, the others keep numer 1 and
    // 3, as in the file.
    if (!face) continue;
    auto card = std::make_shared<TCard>();
    card->cd = face;
    card->dim = createSimpleDim(0, 0);
    // The card's own place takes the coordinates as read, while the copy put in allCards below
    // goes through wholePart.
    card->dim->x = file.getFloat(key + "dim", 0, 0);
    card->dim->y = file.getFloat(key + "dim", 1, 0);
    card->rot = file.getFloat(key + "dim", 2, 0);
    card->spec = whole(file, key + "spec");
    card->helpDeck = whole(file, key + "helpDeck");
    card->level = level;
    card->numer = n;
    card->revers = cardBackImage(level->reversN);
    if (card->spec != 0) level->allowedSpec.push_back(getSpecCardData(faceIdRead));
    level->addCard(card);
    // Only places of cards outside the help deck are listed, each with its rotation and the card's
    // number. The entry is a separate object, so moving the card later does not change it.
    if (card->helpDeck == 0)
      level->allCards.push_back(
          createDim(wholePart(card->dim->x), wholePart(card->dim->y), wholePart(card->rot), n));
  }
}

void readReserve(const std::shared_ptr<TLevel>& level, TDaxFile& file, const std::string& url) {
  level->listaRezerwowych = TCardList();
  UnknownFaces unknown(url, "reserve cards");
  const int count = sectionCount(file, "level::rezerwowi::i", url);
  for (int n = 1; n <= count; ++n) {
    const std::string key = "level::rezerwowi::rez" + std::to_string(n);
    TCardDataPtr face = unknown.face(whole(file, key, 0), "reserve card " + std::to_string(n));
    if (!face) continue;
    auto card = std::make_shared<TCard>();
    card->cd = face;
    card->dim = createSimpleDim(whole(file, key, 1), whole(file, key, 2));
    card->rot = 0;
    card->spec = 0;
    card->level = level;
    card->numer = n;
    // Reserve cards start with side 1; side 0 is what _prepareWildCards takes for face down.
    card->side = 1;
    card->revers = cardBackImage(level->reversN);
    level->listaRezerwowych.push_back(card);
  }
}

void readDeck(TLevel& level, TDaxFile& file, const std::string& url) {
  UnknownFaces unknown(url, "deck faces");
  const int count = sectionCount(file, "level::deck::i", url);
  for (int n = 1; n <= count; ++n) {
    TCardDataPtr face = unknown.face(whole(file, "level::deck::d" + std::to_string(n)), "deck face " + std::to_string(n));
    if (!face) continue;
    // Adding in file order keeps the last face read as the top card. deckPom gets the same faces
    // in the same order, but the start set-up adds to and shuffles only deck, so from then on the
    // two lists can differ.
    level.deck.push_back(face);
    level.deckPom.push_back(face);
  }
}

}  // namespace

std::shared_ptr<TLevel> loadLevel(const std::string& path) {
  // The level must be owned by a shared pointer before any card is read, because each field and
  // reserve card is handed that pointer as its level. The path goes along to the section readers
  // only to name the file in their trace lines.
  auto level = std::make_shared<TLevel>();
  auto file = loadDaxFile(path);
  readSettings(*level, *file);
  readCards(level, *file, path);
  readReserve(level, *file, path);
  readDeck(*level, *file, path);
  return level;
}

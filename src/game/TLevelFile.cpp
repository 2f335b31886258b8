// The level file: settings, reserve, field cards and deck in the data-file format.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "datafile/TDaxFile.h"
#include "datafile/TextSplit.h"
#include "game/CardGameView.h"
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

// Cards on their way out of play would come back when the level is read again; the cards that
// fly out at the win have left play as well.
bool leavingField(const TCard& card) {
  return card.state == cardstate::ERASE || card.state == cardstate::ERASE_2 || card.state == cardstate::ERASE_3 ||
         card.state == cardstate::ERASE_4 || card.state == cardstate::ERASE_SPEC || card.state == cardstate::DESTROY ||
         card.state == cardstate::FLY_OUT;
}

bool reshuffling(const TCard& card) {
  return card.state == cardstate::SHUFFLE1 || card.state == cardstate::SHUFFLE2 || card.state == cardstate::SHUFFLE3;
}

// A card whose face is on its way into the deck: a spot card taken back by an undo or by a
// reshuffle.
bool goingToDeck(const TCard& card) {
  return card.state == cardstate::MOVE_BACK_TO_DECK || card.state == cardstate::MOVE_TO_DECK ||
         (card.helpDeck && reshuffling(card));
}

int faceId(const TCard& card) { return card.cd ? card.cd->id : 0; }

// A card as the level will hold it once everything has landed.
struct Resting {
  TCardPtr card;
  float x = 0, y = 0, rot = 0;
};

Resting restingPlace(const TCardPtr& card) {
  Resting r{card, 0, 0, card->rot};
  TDimPtr at = card->dim;
  const std::string& state = card->state;
  if (state == cardstate::MOVE || state == cardstate::REZERWA || state == cardstate::MOVE_BACK) {
    if (card->endDim) at = card->endDim;
  } else if (reshuffling(*card) && card->dimPam) {
    at = card->dimPam;
    r.rot = card->dimPam->w;
  } else if (state == cardstate::MOVE_SHOW) {
    r.rot = card->dRot;  // it turns a whole turn where it lies
  }
  if (at) {
    r.x = at->x;
    r.y = at->y;
  }
  return r;
}

// What a saved level holds: every card still in play at the place where it will rest, and in
// the deck every face that is on its way there. The card game's cards flying back from an undo
// and into the deck belong to the level it plays.
struct RestingLevel {
  std::vector<Resting> field, reserve;
  TCardDataList deck;
};

RestingLevel restingLevel(const TLevel& level) {
  RestingLevel out;
  out.deck = level.deck;
  for (const auto& card : level.cards) {
    if (!card || leavingField(*card)) continue;
    if (goingToDeck(*card)) {
      if (card->cd) out.deck.push_back(card->cd);
    } else {
      out.field.push_back(restingPlace(card));
    }
  }
  // Until a reshuffle has dealt its places the field is not yet in their order, which decides
  // which cards cover which.
  const bool dealing = std::any_of(level.cards.begin(), level.cards.end(), [](const TCardPtr& c) {
    return c && (c->state == cardstate::SHUFFLE1 || c->state == cardstate::SHUFFLE2);
  });
  if (dealing)
    std::stable_sort(out.field.begin(), out.field.end(),
                     [](const Resting& a, const Resting& b) { return a.card->numer < b.card->numer; });
  for (const auto& card : level.listaRezerwowych)
    if (card && !leavingField(*card)) out.reserve.push_back(restingPlace(card));
  CardGameView& game = cardGameView();
  if (game.level().get() != &level) return out;
  if (const TCardList* back = game.backCards())
    for (const auto& card : *back) {
      if (!card) continue;
      const auto list = card->whereTo.lock();
      (list.get() == &level.listaRezerwowych ? out.reserve : out.field).push_back(restingPlace(card));
    }
  if (const TCardList* arriving = game.additionalCards())
    for (const auto& card : *arriving)
      if (card && card->cd) out.deck.push_back(card->cd);
  return out;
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
  const std::vector<Resting> kept = restingLevel(*this).reserve;
  file.setFloat("level::rezerwowi::i", static_cast<float>(kept.size()), 0);
  int n = 0;
  for (const Resting& r : kept) {
    const std::string key = "level::rezerwowi::rez" + std::to_string(++n);
    file.setFloat(key, static_cast<float>(faceId(*r.card)), 0);
    file.setFloat(key, r.x, 1);
    file.setFloat(key, r.y, 2);
  }
  return 0;
}

int TLevel::_saveCards(TDaxFile& file) {
  const std::vector<Resting> kept = restingLevel(*this).field;
  file.setFloat("level::cards::i", static_cast<float>(kept.size()), 0);
  int n = 0;
  for (const Resting& r : kept) {
    const std::string key = "level::cards::card" + std::to_string(++n) + "::";
    file.setFloat(key + "id", static_cast<float>(faceId(*r.card)), 0);
    file.setFloat(key + "dim", r.x, 0);
    file.setFloat(key + "dim", r.y, 1);
    file.setFloat(key + "dim", r.rot, 2);
    file.setFloat(key + "helpDeck", static_cast<float>(r.card->helpDeck), 0);
    file.setFloat(key + "spec", static_cast<float>(r.card->spec), 0);
  }
  return 0;
}

int TLevel::_saveDeck(TDaxFile& file) {
  const TCardDataList faces = restingLevel(*this).deck;
  file.setFloat("level::deck::i", static_cast<float>(faces.size()), 0);
  int n = 0;
  for (const auto& face : faces)
    file.setFloat("level::deck::d" + std::to_string(++n), static_cast<float>(face ? face->id : 0), 0);
  return 0;
}

std::shared_ptr<TDaxFile> TLevel::_levelFile() {
  auto file = createDaxFile();
  file->setFloat("Level::id", static_cast<float>(id), 0);
  _saveStandards(*file);
  _saveRezerwowi(*file);
  _saveCards(*file);
  _saveDeck(*file);
  return file;
}

int TLevel::save(const std::string& path) { return _levelFile()->save(path) ? 1 : 0; }

int TLevel::saveInPlay(const std::string& path) {
  auto file = _levelFile();
  file->setFloat("level::settings::reversN", static_cast<float>(reversN), 0);
  int n = 0;
  for (const Resting& r : restingLevel(*this).field)
    file->setFloat("level::cards::card" + std::to_string(++n) + "::bonusC", static_cast<float>(r.card->bonusC), 0);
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

bool hasEntry(TDaxFile& file, const std::string& path) {
  const std::vector<std::string> parts = splitString(path, "::", "", "");
  const TDaxGroupPtr group = parts.empty() ? nullptr : file.getGroup(parts);
  return group && group->getEntry(parts.back());
}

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
  // Kept by a level in progress only; a layout, or an older save, leaves the back to chance.
  if (hasEntry(file, "level::settings::reversN")) {
    const int back = whole(file, "level::settings::reversN");
    if (cardBackImage(back)) level.reversN = back;
  }
  level.countSpots();
  level.id = whole(file, "level::id");
}

void readCards(const std::shared_ptr<TLevel>& level, TDaxFile& file, const std::string& url) {
  level->allowedSpec = TCardDataList();
  UnknownFaces unknown(url, "cards");
  const int count = sectionCount(file, "level::cards::i", url);
  for (int n = 1; n <= count; ++n) {
    const std::string key = "level::cards::card" + std::to_string(n) + "::";
    const int faceIdRead = whole(file, key + "id");
    TCardDataPtr face = unknown.face(faceIdRead, "card " + std::to_string(n));
    if (!face) continue;
    auto card = std::make_shared<TCard>();
    card->cd = face;
    card->dim = createSimpleDim(0, 0);
    card->dim->x = file.getFloat(key + "dim", 0, 0);
    card->dim->y = file.getFloat(key + "dim", 1, 0);
    card->rot = file.getFloat(key + "dim", 2, 0);
    card->spec = whole(file, key + "spec");
    card->helpDeck = whole(file, key + "helpDeck");
    // A power-up mark, kept by a level in progress; none in a layout or an older save.
    const int mark = whole(file, key + "bonusC");
    card->bonusC = mark >= 1 && mark <= 4 ? mark : 0;
    card->level = level;
    card->numer = n;
    card->revers = cardBackImage(level->reversN);
    if (card->spec != 0) level->allowedSpec.push_back(getSpecCardData(faceIdRead));
    level->addCard(card);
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

// Open pairs on show, the no-moves test, the hint timer and the undo journal's entry points. The
// hint itself and the journal are not part of the game yet: their steps change nothing.
#include "game/TCard.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Trace.h"
#include "tournament/TProfile.h"

namespace {

bool collectibleOnField(const TCard& c, const TLevel& level) { return c.spec == 1 && containsCard(level.cards, &c); }

}  // namespace

void TMainGame::_prepareHint() {
  hintPair = nullptr;
  hintTime = pf::millisecs() + 10000;
}

void TMainGame::_updateHint() {}

void TMainGame::_updatePaires() {
  countedPaires = countPaires();
  textOne = countedPaires > 0 ? "SA PARY" : "NIE MA PAR";
  if (countedPaires == 0 && state == "GAME") _GAME_update_checkDeck();
}

TCardList TMainGame::getShowedCards() {
  TCardList out;
  if (!level) return out;
  for (const TCardPtr& c : level->cards)
    if (c->side == 1) out.push_back(c);
  for (const TCardPtr& c : level->listaRezerwowych) out.push_back(c);
  if (TProfile* p = profile())
    for (const TCardPtr& c : p->specCards) out.push_back(c);
  return out;
}

int TMainGame::countPaires() {
  if (state == "WIN" || _shuffle == 1 || !level) return 0;
  // Plain faces pair by rank; a reserve player makes a pair with a layout card left over, the
  // only kind of card it can send to the reserve.
  TCardList plain;
  int reserves = 0;
  for (const TCardPtr& c : getShowedCards()) {
    if (!c->cd || collectibleOnField(*c, *level)) continue;
    if (c->cd->id == kReserveCardId) {
      ++reserves;
    } else if (c->cd->id <= kMaxPlainCardId) {
      plain.push_back(c);
    }
  }
  int pairs = 0;
  std::vector<bool> used(plain.size(), false);
  for (size_t i = 0; i < plain.size(); ++i) {
    if (used[i]) continue;
    for (size_t j = i + 1; j < plain.size(); ++j) {
      if (used[j] || plain[j]->cd->nazwa != plain[i]->cd->nazwa) continue;
      used[i] = used[j] = true;
      ++pairs;
      break;
    }
  }
  for (size_t i = 0; i < plain.size() && reserves > 0; ++i) {
    if (used[i] || plain[i]->helpDeck || !containsCard(level->cards, plain[i].get())) continue;
    used[i] = true;
    --reserves;
    ++pairs;
  }
  return pairs;
}

int TMainGame::nothingIsHappening() {
  if (_shuffle == 1 || !level) return 0;
  // Cards on their way back from an undo or into the deck may still make a move.
  if (!backCards->empty() || !additionalCards->empty()) return 0;
  for (const TCardPtr& c : level->cards) {
    if (!(c->state.empty() || c->state == "NORMAL" || c->state == "LIE")) {
      textTree = c->state;
      return 0;
    }
  }
  for (const TCardList* list : {&level->cards, erasedCards.get()}) {
    for (const TCardPtr& c : *list) {
      if (c->moveP > 0 && c->moveP < 1) {
        textTree = c->state;
        return 0;
      }
    }
  }
  textTree.clear();
  return 1;
}

void TMainGame::_GAME_update_checkDeck() {
  if (!nothingIsHappening()) {
    textTwo = "CIAGLE COS SIE DZIEJE";
    return;
  }
  if (_shuffle == 1 || state != "GAME") return;
  // Faces the deck can still bring: the spot cards too while a restore would put them back.
  TCardDataList reachable;
  TProfile* p = profile();
  if (p && p->CRestore > 0)
    for (const TCardPtr& c : level->cards)
      if (c->helpDeck && isPlainFace(c->cd)) reachable.push_back(c->cd);
  for (const TCardDataPtr& f : level->deck)
    if (isPlainFace(f)) reachable.push_back(f);
  textFour.clear();
  for (const TCardDataPtr& f : reachable) textFour += f->nazwa + " ";
  TCardList open;
  for (const TCardPtr& c : level->cards)
    if (c->side == 1 && !c->helpDeck && isPlainFace(c->cd)) open.push_back(c);
  for (const TCardPtr& c : level->listaRezerwowych)
    if (isPlainFace(c->cd)) open.push_back(c);
  bool move = false;
  for (const TCardPtr& c : open)
    for (const TCardDataPtr& f : reachable)
      if (f->seqN == c->cd->seqN) move = true;
  for (size_t i = 0; i < reachable.size() && !move; ++i)
    for (size_t j = i + 1; j < reachable.size() && !move; ++j)
      if (reachable[i]->seqN == reachable[j]->seqN) move = true;
  if (move) {
    textTwo = "W DEKU JEST KARTA DO SPASOWANIA";
    return;
  }
  textTwo = "W DECKU NIE MA KART, DO SPASOWANIA Z JAKAKOLWIEK Z POLA";
  const std::string answer = screens.decisionScreen ? screens.decisionScreen() : "END";
  pf::trace("ZWROCONO : " + answer);
  if (answer == "END") {
    WIN();
  } else if (answer == "RETRY") {
    pf::trace("WYBRANO RETRY");
    retry();
  } else if (answer == "SHUFFLE") {
    shuffle();
  }
  _prepareHint();
}

int TMainGame::thereIsPair() { return 0; }

void TMainGame::journalMatch(const TCardPtr&, const TCardPtr&, const TDimPtr&, const TDimPtr&) {}

void TMainGame::journalDeck(const TCardPtr&) {}

void TMainGame::cofnij() {}

void TMainGame::_updateBackCards() {
  forEachCard(*backCards, [](const TCardPtr& c) { c->update(); });
}

// Open pairs: the hint that shows one after ten idle seconds, the count of pairs on show and the
// no-moves test that opens the no-moves dialog when the layout cannot be cleared any further.
#include "audio/TGlobalSnd.h"
#include "frame/Cheats.h"
#include "frame/globals.h"
#include "game/TCard.h"
#include "game/TCardPair.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "tournament/TProfile.h"

namespace {

bool collectibleOnField(const TCard& c, const TLevel& level) { return c.spec == 1 && containsCard(level.cards, &c); }

// Still and face up: a card the player can click.
bool clickable(const TCard& c) { return c.side == 1 && (c.state.empty() || c.state == cardstate::NORMAL); }

bool restsInFan(const TCard& c) {
  return c.state.empty() || c.state == cardstate::PULL_UP || c.state == cardstate::PULL_DOWN;
}

bool quietState(const TCard& c) {
  return c.state.empty() || c.state == cardstate::NORMAL || c.state == cardstate::LIE;
}

bool midMove(const TCard& c) { return c.moveP > 0 && c.moveP < 1; }

}  // namespace

void TMainGame::_prepareHint() {
  hintPair = nullptr;
  hintTime = pf::clockIn(10000);
}

void TMainGame::_updateHint() {
  const bool wasShowing = hintPair != nullptr;
  // Only while the game is played: the cards of a hint must be there to be clicked.
  if (!hintPair && pf::clockDiff(pf::millisecs(), hintTime) > 0 && _inputOpen()) {
    hintPair = getRandomPair();
    if (hintPair) hintPair->card1->pairCount = hintPair->card2->pairCount = 0;
  }
  if (!hintPair) return;
  // The pulse ends the hint itself when it has run its course.
  const std::shared_ptr<TCardPair> shown = hintPair;
  shown->card1->_updatePair();
  if (hintPair == shown) shown->card2->_updatePair();
  if (!wasShowing && globalSnd) globalSnd->playWaitingComment(pickedCommentator, 1);
}

void TMainGame::_updatePaires() {
  countedPaires = countPaires();
  textOne = countedPaires > 0 ? "SA PARY" : "NIE MA PAR";
  if (countedPaires == 0 && state == "GAME") _GAME_update_checkDeck();
}

TCardList TMainGame::getOnlyGameCards() {
  TCardList out;
  if (!level) return out;
  for (const TCardList* list : {&level->cards, &level->listaRezerwowych})
    for (const TCardPtr& c : *list)
      if (c->cd && clickable(*c)) out.push_back(c);
  return out;
}

TCardList TMainGame::getShowedCards() {
  TCardList out = getOnlyGameCards();
  if (TProfile* p = profile())
    for (const TCardPtr& c : p->specCards)
      if (c->cd && restsInFan(*c)) out.push_back(c);
  return out;
}

std::shared_ptr<TCardPair> TMainGame::getPaire(TCardList& list, const TCardPtr& card) {
  if (!card || !card->cd || !level || collectibleOnField(*card, *level)) return nullptr;
  // Plain faces, lock and key pair by rank; a reserve player makes a move with a plain card of the
  // field, the only kind it can send to the reserve.
  const bool reserve = card->cd->id == kReserveCardId;
  if (!reserve && !isPairableFace(card->cd)) return nullptr;
  TCardPtr partner;
  for (const TCardPtr& q : list) {
    if (q == card || collectibleOnField(*q, *level)) continue;
    if (reserve ? (isPlainFace(q->cd) && q->spec == 0 && containsCard(level->cards, q.get()))
                : (isPairableFace(q->cd) && q->cd->nazwa == card->cd->nazwa)) {
      partner = q;
      break;
    }
  }
  if (!partner) return nullptr;
  auto pair = std::make_shared<TCardPair>();
  pair->card1 = card;
  pair->card2 = partner;
  removeCard(list, card.get());
  removeCard(list, partner.get());
  return pair;
}

std::vector<std::shared_ptr<TCardPair>> TMainGame::_pairsIn(TCardList cards) {
  std::vector<std::shared_ptr<TCardPair>> pairs;
  // Pairs of equal ranks first, so that a reserve player only takes a card left over.
  for (int reserveRound = 0; reserveRound < 2; ++reserveRound) {
    for (const TCardPtr& c : TCardList(cards)) {
      if (!containsCard(cards, c.get()) || (c->cd->id == kReserveCardId) != (reserveRound == 1)) continue;
      if (auto pair = getPaire(cards, c)) pairs.push_back(pair);
    }
  }
  return pairs;
}

std::vector<std::shared_ptr<TCardPair>> TMainGame::getPairesList() { return _pairsIn(getShowedCards()); }

std::vector<std::shared_ptr<TCardPair>> TMainGame::getCardsPairesList() { return _pairsIn(getOnlyGameCards()); }

std::shared_ptr<TCardPair> TMainGame::getRandomPair() {
  auto pairs = getCardsPairesList();
  if (pairs.empty()) pairs = getPairesList();
  if (pairs.empty()) return nullptr;
  return pairs[static_cast<size_t>(pf::randInt(1, static_cast<int>(pairs.size())) - 1)];
}

int TMainGame::countPaires() {
  if (state == "WIN" || _shuffle == 1 || !level) return 0;
  return static_cast<int>(getPairesList().size());
}

int TMainGame::nothingIsHappening() {
  if (_shuffle == 1 || !level) return 0;
  // Cards on their way back from an undo or into the deck may still make a move.
  if (!backCards->empty() || !additionalCards->empty()) return 0;
  for (const TCardList* list : {&level->cards, &level->listaRezerwowych}) {
    for (const TCardPtr& c : *list) {
      if (!quietState(*c)) {
        pf::trace("STATE FOUND " + c->state);
        textTree = c->state;
        return 0;
      }
    }
  }
  if (TProfile* p = profile()) {
    for (const TCardPtr& c : p->specCards) {
      if (!restsInFan(*c)) {
        textTree = c->state;
        return 0;
      }
    }
  }
  for (const TCardList* list : {&level->cards, erasedCards.get()}) {
    for (const TCardPtr& c : *list) {
      if (midMove(*c)) {
        textTree = c->state;
        return 0;
      }
    }
  }
  textTree.clear();
  return 1;
}

int TMainGame::_GAME_update_match(const TCardDataPtr& a, const TCardDataPtr& b) {
  return a && b && a->seqN == b->seqN ? 1 : 0;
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
      if (c->helpDeck && isPairableFace(c->cd)) reachable.push_back(c->cd);
  for (const TCardDataPtr& f : level->deck)
    if (isPairableFace(f)) reachable.push_back(f);
  textFour.clear();
  for (const TCardDataPtr& f : reachable) textFour += f->nazwa + " ";
  const bool logging = pf::keyDown('M') && cheatsOn();
  std::string log;
  if (logging)
    for (const TCardPtr& c : level->cards)
      log += "BADANIE KARTY 'C': " + std::to_string(c->cd ? c->cd->id : 0) + " helpDeck: " +
             std::to_string(c->helpDeck) + " side = " + std::to_string(c->side) + "\n";
  // Layout and reserve cards on show, each against what the deck can bring.
  TCardList open;
  for (const TCardPtr& c : level->cards)
    if (c->side == 1 && !c->helpDeck && isPairableFace(c->cd) && c->spec == 0) open.push_back(c);
  for (const TCardPtr& c : level->listaRezerwowych)
    if (isPairableFace(c->cd)) open.push_back(c);
  bool move = false;
  for (const TCardPtr& c : open) {
    if (logging) log += "  ___________KARTY DECKU_______________\n";
    for (const TCardDataPtr& f : reachable) {
      const bool matches = _GAME_update_match(c->cd, f) == 1;
      if (logging)
        log += "  POROWNUJE KARTE 'C' z karta 'CD' : " + std::to_string(f->id) + "\n" +
               (matches ? "----PASUJE! OK----\n" : "----NIE PASUJE! OK----\n");
      if (matches) {
        move = true;
        break;
      }
    }
    if (move) break;
  }
  // Two deck cards of one rank make a pair on the spots.
  for (size_t i = 0; i < reachable.size() && !move; ++i)
    for (size_t j = i + 1; j < reachable.size() && !move; ++j)
      if (_GAME_update_match(reachable[i], reachable[j])) move = true;
  if (logging) _writeDeckLog(log);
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

void TMainGame::_writeDeckLog(const std::string& text) {
  // A developer's aid: a file that cannot be written is no reason to stop the game.
  std::string error;
  if (!pf::writeTextFile("log.txt", text, &error)) pf::trace("log.txt : " + error);
}

int TMainGame::thereIsPair() { return 0; }

// The start set-up of a campaign level: faces mixed, event cards into the deck, collectible
// marks and power-ups on field cards, the deck shuffled, attack cards inserted. Every draw works
// without replacement on what is eligible and stops when nothing is.
#include <string>
#include <utility>

#include "game/CardGameView.h"
#include "game/TLevel.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

namespace {
// A garbled range must not fill the deck without end.
int capped(int k, const char* what) {
  if (k <= kMaxLevelEntries) return k;
  pf::trace(std::string("Level: ") + what + " cut from " + std::to_string(k) + " to " + std::to_string(kMaxLevelEntries));
  return kMaxLevelEntries;
}
}  // namespace

int TLevel::_prepareCardsShuffle() {
  const int n = static_cast<int>(cards.size());
  if (n == 0) return 0;
  for (int i = 0; i < 2 * n; ++i) {
    TCardPtr a = getCardByIndex(pf::randInt(1, n) - 1);
    TCardPtr b = getCardByIndex(pf::randInt(1, n) - 1);
    if (a && b) std::swap(a->cd, b->cd);
  }
  return 0;
}

int TLevel::_prepareWildShots() {
  const int k = capped(pf::randInt(wildShotMin, wildShotMax), "event cards");
  if (k <= 0) return 0;
  TCardDataPtr eventFace = getCardData(kEventCardId);
  if (!eventFace) {
    pf::trace("Level: no event face (102) to add to the deck");
    return 0;
  }
  for (int i = 0; i < k; ++i) deck.push_back(eventFace);
  return 0;
}

// Collectible marks go to face-down plain cards only: the collection keeps plain ranks.
int TLevel::_prepareWildCards() {
  const int k = pf::randInt(wildCardsMin, wildCardsMax);
  if (k <= 0) return 0;
  checkCards(1);
  TCardList candidates;
  for (const auto& c : cards)
    if (c && c->side == 0 && isPlainFace(c->cd)) candidates.push_back(c);
  if (static_cast<int>(candidates.size()) < k) return 0;
  for (int i = 0; i < k; ++i) {
    const int r = pf::randInt(1, static_cast<int>(candidates.size()));
    candidates[static_cast<size_t>(r - 1)]->spec = 1;
    candidates.erase(candidates.begin() + (r - 1));
  }
  return 0;
}

void TLevel::_markBonus(int min, int max, int kind) {
  const int k = pf::randInt(min, max);
  for (int i = 0; i < k; ++i) {
    TCardPtr card = getRandomCardForBonus();
    if (!card) break;  // no card is left without a mark
    card->bonusC = kind;
  }
}

int TLevel::_prepareShuffleBonus() {
  _markBonus(bonusShuffleMin, bonusShuffleMax, 1);
  return 0;
}

int TLevel::_prepareUndoBonus() {
  _markBonus(bonusUndoMin, bonusUndoMax, 3);
  return 0;
}

int TLevel::_prepareRetryBonus() {
  _markBonus(bonusRetryMin, bonusRetryMax, 2);
  return 0;
}

int TLevel::_prepareRestoreBonus() {
  _markBonus(bonusRestoreMin, bonusRestoreMax, 4);
  return 0;
}

int TLevel::_prepareDeckShuffle() {
  TCardDataList left = deck, shuffled;
  while (!left.empty()) {
    const int r = pf::randInt(1, static_cast<int>(left.size()));
    shuffled.push_back(left[static_cast<size_t>(r - 1)]);
    left.erase(left.begin() + (r - 1));
  }
  deck = shuffled;
  return 0;
}

// Attack cards go in right after a drawn face, so none is ever the bottom card.
int TLevel::_prepareBramki(const TTeam* team) {
  int lo = 0, hi = 0;
  cardGameView().attackCardsRange(team, lo, hi);
  const int k = capped(pf::randInt(lo, hi), "attack cards");
  if (deck.empty() || k <= 0) return 0;
  TCardDataPtr attackFace = getCardData(kAttackCardId);
  if (!attackFace) {
    pf::trace("Level: no attack face (103) to add to the deck");
    return 0;
  }
  for (int i = 0; i < k; ++i) {
    const int r = pf::randInt(1, static_cast<int>(deck.size()));
    deck.insert(deck.begin() + r, attackFace);
  }
  return 0;
}

int TLevel::_preparePass() {
  cardGameView().resetPass();
  return 0;
}

int TLevel::prepareAtStart(const TTeam* team) {
  _prepareCardsShuffle();
  _prepareWildShots();
  _prepareWildCards();
  _prepareShuffleBonus();
  _prepareUndoBonus();
  _prepareRetryBonus();
  _prepareRestoreBonus();
  _prepareDeckShuffle();
  _prepareBramki(team);
  _preparePass();
  return 0;
}

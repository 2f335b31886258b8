#include "LevelPlayer.h"

#include <string>
#include <vector>

#include "game/CardMath.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "tournament/TProfile.h"

namespace {

using namespace cardstate;

bool atRest(const TCard& c) { return c.state == IDLE || c.state == NORMAL; }

bool inFan(const TCard& c) { return c.state == IDLE || c.state == PULL_UP || c.state == PULL_DOWN; }

// Cards on their way out of play: they count for nothing any more.
bool leaving(const TCard& c) {
  return c.state.compare(0, 5, "ERASE") == 0 || c.state == DESTROY || c.state == FLY_OUT || c.state == FLY_OFF;
}

// Cards still turning or moving into a place of play.
bool busy(const TCard& c) {
  return c.state == SHOW || c.state.compare(0, 4, "MOVE") == 0 || c.state == SHUFFLE1 || c.state == SHUFFLE3 ||
         c.state == REZERWA || c.state == FLY_PREPARE || c.state == FLY_TO_SPEC_CARDS || c.state == HIDE_DOWN;
}

bool pairable(const TCard& c) { return isPairableFace(c.cd); }

bool sameRank(const TCard& a, const TCard& b) { return a.cd->nazwa == b.cd->nazwa; }

}  // namespace

// One move: a card to click (or the deck), and for a pair or a reserve move the second card; a
// collected card is played as the first half.
struct LevelPlayer::Move {
  enum Kind { NONE, PAIR, COLLECTED_PAIR, RESERVE, DECK } kind = NONE;
  TCardPtr first, second;
};

bool LevelPlayer::settled() const {
  if (!game_.backCards->empty() || !game_.additionalCards->empty() || game_.level->isCardMoving()) return false;
  for (const TCardList* list : {&game_.level->cards, &game_.level->listaRezerwowych})
    for (const TCardPtr& c : *list)
      if (busy(*c)) return false;
  if (TProfile* p = game_.profile())
    for (const TCardPtr& c : p->specCards)
      if (!inFan(*c)) return false;
  return true;
}

void LevelPlayer::forgetCoverWhenMoved() {
  // A reshuffle deals the layout onto other places: every answer may have changed.
  for (const TCardPtr& c : game_.level->cards) {
    if (c->helpDeck || !c->dim) continue;
    const std::array<float, 3> at{c->dim->x, c->dim->y, c->rot};
    auto it = placeOf_.find(c.get());
    if (it != placeOf_.end() && it->second == at) continue;
    if (it != placeOf_.end()) cover_.clear();
    placeOf_[c.get()] = at;
  }
}

bool LevelPlayer::covers(const TCardPtr& lower, const TCardPtr& upper) {
  const auto key = std::make_pair(lower.get(), upper.get());
  auto it = cover_.find(key);
  if (it != cover_.end()) return it->second;
  const bool near = lower->dim && upper->dim && dimDistance(*lower->dim, *upper->dim) < 150;
  const bool on = near && cardsOverlap(*lower, *upper) == 1;
  cover_[key] = on;
  return on;
}

namespace {

// The layout cards still in play, in drawing order (later cards lie on top).
TCardList layoutCards(const TLevel& level) {
  TCardList out;
  for (const TCardPtr& c : level.cards)
    if (!c->helpDeck && !leaving(*c) && c->cd) out.push_back(c);
  return out;
}

}  // namespace

int LevelPlayer::frees(const TCardPtr& card) {
  const TCardList layout = layoutCards(*game_.level);
  int n = 0;
  for (size_t i = 0; i < layout.size(); ++i) {
    const TCardPtr& low = layout[i];
    if (low == card || low->side == 1) continue;
    bool byCard = false, byOther = false;
    for (size_t j = i + 1; j < layout.size() && !byOther; ++j) {
      if (!covers(low, layout[j])) continue;
      (layout[j] == card ? byCard : byOther) = true;
    }
    if (byCard && !byOther) ++n;
  }
  return n;
}

int LevelPlayer::coveredBy(const TCardPtr& card) {
  const TCardList layout = layoutCards(*game_.level);
  int n = 0;
  bool after = false;
  for (const TCardPtr& low : layout) {
    if (low == card) {
      after = true;
      continue;
    }
    if (!after && low->side == 0 && covers(low, card)) ++n;
  }
  return n;
}

LevelPlayer::Move LevelPlayer::choose() {
  TLevel& level = *game_.level;
  forgetCoverWhenMoved();
  // What can be clicked: layout cards, spot tops and reserve cards face up at rest; collected
  // cards in the fan; reserve players.
  TCardList layout, spots, reserve, collected, players;
  for (const TCardPtr& c : level.cards) {
    if (c->side != 1 || !atRest(*c) || c->spec || !pairable(*c)) continue;
    (c->helpDeck ? spots : layout).push_back(c);
  }
  for (const TCardPtr& c : level.listaRezerwowych) {
    if (c->side != 1 || !atRest(*c) || !c->cd) continue;
    if (c->cd->id == kReserveCardId) {
      players.push_back(c);
    } else if (pairable(*c)) {
      reserve.push_back(c);
    }
  }
  if (TProfile* p = game_.profile())
    for (const TCardPtr& c : p->specCards)
      if (c->cd && inFan(*c)) collected.push_back(c);

  // 1. A pair with a layout card: the one that turns up the most cards.
  Move best;
  int bestScore = -1;
  auto consider = [&](int score, Move::Kind kind, const TCardPtr& a, const TCardPtr& b) {
    if (score > bestScore) {
      bestScore = score;
      best = Move{kind, a, b};
    }
  };
  std::vector<int> value(layout.size());
  for (size_t i = 0; i < layout.size(); ++i) value[i] = frees(layout[i]) * 10 + coveredBy(layout[i]);
  for (size_t i = 0; i < layout.size(); ++i) {
    const TCardPtr& a = layout[i];
    for (size_t j = i + 1; j < layout.size(); ++j)
      if (sameRank(*a, *layout[j])) consider(200 + value[i] + value[j], Move::PAIR, a, layout[j]);
    // A second layout card is worth more than a spot, reserve or collected partner.
    for (const TCardPtr& s : spots)
      if (sameRank(*a, *s)) consider(120 + value[i], Move::PAIR, s, a);
    for (const TCardPtr& r : reserve)
      if (sameRank(*a, *r)) consider(110 + value[i], Move::PAIR, r, a);
    for (const TCardPtr& c : collected)
      if (sameRank(*a, *c)) consider(100 + value[i], Move::COLLECTED_PAIR, c, a);
  }
  if (best.kind != Move::NONE) return best;

  // 2. and 3. Pairs without a layout card; while the deck lasts only of ranks the layout no
  // longer holds, since those cards may still be wanted for it.
  std::vector<std::string> needed;
  for (const TCardPtr& c : layoutCards(level)) needed.push_back(c->cd->nazwa);
  auto wanted = [&](const TCard& c) {
    for (const std::string& n : needed)
      if (n == c.cd->nazwa) return true;
    return false;
  };
  const bool deckLeft = !level.deck.empty();
  TCardList loose = spots;
  loose.insert(loose.end(), reserve.begin(), reserve.end());
  for (size_t i = 0; i < loose.size(); ++i) {
    if (deckLeft && wanted(*loose[i])) continue;
    for (size_t j = i + 1; j < loose.size(); ++j)
      if (sameRank(*loose[i], *loose[j])) return Move{Move::PAIR, loose[i], loose[j]};
    for (const TCardPtr& c : collected)
      if (sameRank(*loose[i], *c)) return Move{Move::COLLECTED_PAIR, c, loose[i]};
  }
  if (deckLeft) return Move{Move::DECK, nullptr, nullptr};

  // A reserve player for the layout card whose leaving turns up cards that pair at once.
  if (!players.empty() && !layout.empty()) {
    TCardList visible = layout;
    visible.insert(visible.end(), loose.begin(), loose.end());
    visible.insert(visible.end(), collected.begin(), collected.end());
    const TCardList all = layoutCards(level);
    TCardPtr pick;
    int pickScore = -1;
    for (const TCardPtr& a : layout) {
      if (!isPlainFace(a->cd)) continue;
      TCardList newly;
      for (size_t i = 0; i < all.size(); ++i) {
        const TCardPtr& low = all[i];
        if (low->side == 1 || !covers(low, a)) continue;
        bool other = false;
        for (size_t j = i + 1; j < all.size() && !other; ++j) other = all[j] != a && covers(low, all[j]);
        if (!other) newly.push_back(low);
      }
      int score = 0;
      for (const TCardPtr& low : newly) {
        bool pairs = false;
        for (const TCardPtr& v : visible) pairs = pairs || (v != a && sameRank(*v, *low));
        for (const TCardPtr& o : newly) pairs = pairs || (o != low && sameRank(*o, *low));
        score += pairs ? 4 : 1;
      }
      if (score > pickScore) {
        pickScore = score;
        pick = a;
      }
    }
    if (pick) return Move{Move::RESERVE, players.front(), pick};
  }
  // The empty deck: a restore while one is left, else the end of the level. It can be clicked
  // only while spot cards lie on the field.
  if (level.isDeckCard()) return Move{Move::DECK, nullptr, nullptr};
  return Move{};
}

void LevelPlayer::click(const TCardPtr& card) { pf::headless::click(card->dim->x, card->dim->y); }

void LevelPlayer::perform(const Move& move) {
  switch (move.kind) {
    case Move::NONE:
      return;
    case Move::DECK:
      if (const TDimPtr d = game_.level->getDeckDim()) {
        TProfile* p = game_.profile();
        if (game_.level->deck.empty() && (!p || p->CRestore <= 0)) endedOnTheDeck = true;
        pf::headless::click(d->x, d->y);
        ++deckClicks;
      }
      return;
    case Move::COLLECTED_PAIR:
      game_.clickSpecCardUse(move.first);
      ++collectedPlayed;
      break;
    case Move::PAIR:
    case Move::RESERVE:
      click(move.first);
      break;
  }
  second_ = move.second;
  if (move.kind == Move::RESERVE) {
    ++reserveMoves;
  } else {
    ++pairs;
  }
}

void LevelPlayer::step() {
  if (game_.state != "GAME" || game_._shuffle || game_.fade != 0 || !game_.level) {
    second_ = nullptr;
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (second_) {
    // The first half went in last frame; the second goes in when it is still on offer.
    const TCardPtr target = second_;
    second_ = nullptr;
    const bool firstTaken = game_.picked || game_.specClicked;
    if (firstTaken && target->side == 1 && atRest(*target)) {
      click(target);
      wait_ = 1;
      return;
    }
    // Let go of whatever is picked before choosing again.
    if (game_.picked && game_.picked->dim && atRest(*game_.picked)) click(game_.picked);
    if (game_.specClicked) game_.clickSpecCardUse(game_.specClicked);
    wait_ = 1;
    return;
  }
  if (!settled()) return;
  perform(choose());
}

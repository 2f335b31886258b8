#include "game/TLevel.h"

#include <iterator>

#include "frame/globals.h"
#include "game/CardMath.h"
#include "game/TCardStates.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

TLevel::TLevel() : reversN(pf::randInt(0, 2)), backGround(getBackground(1)) {}

// When no background is found for the id, the present one stays.
int TLevel::setBackground(int bgId) {
  if (auto background = getBackground(bgId)) backGround = background;
  return 0;
}

int TLevel::countSpots() {
  spot.clear();
  // The first spot is 90 to the right of the deck: with deckX 100 and two spots they lie at 190
  // and 280.
  for (int i = 1; i <= spots; ++i) spot.push_back(createSimpleDim(deckX + 90 * i, deckY));
  return 0;
}

namespace {
// The layout cards still to clear. A card sent away for good (a used reserve player, a card an
// event takes) is gone from the moment it leaves; cards in the reserve are never needed to win,
// so the counter and the clock leave them out as the win test does.
int playable(const TLevel& level, bool skipsErased) {
  int n = 0;
  for (const auto& c : level.cards)
    if (c && !c->helpDeck && c->state != cardstate::ERASE_4 && !(skipsErased && c->state == cardstate::ERASE)) ++n;
  return n;
}
}  // namespace

int TLevel::countOnlyPlayableCards() { return playable(*this, true); }

int TLevel::countPlayableCards() { return playable(*this, false); }

int TLevel::countPlayableCardsWin() { return playable(*this, true); }

// Each step goes left by a tenth less than the one before. With a back 100 wide, three steps are
// 10 + 9 + 8.1 = 27.1, and however large the deck the sum stays below one card width.
TDimPtr TLevel::_walkDeck(size_t steps) {
  const float width = static_cast<float>(pf::imageWidth(cardBackImage(reversN)));
  float x = static_cast<float>(deckX), k = 0.1f;
  for (size_t i = 0; i < steps; ++i) {
    x -= k * width;
    k *= 0.9f;
  }
  return createSimpleDim(wholePart(x), deckY);
}

TDimPtr TLevel::getDeckDim() { return _walkDeck(deck.size()); }

TDimPtr TLevel::getDeckDim2(int extra) {
  const long steps = static_cast<long>(deck.size()) + extra;
  // A negative extra may outweigh the deck size; the clamp keeps it from wrapping to a huge
  // unsigned count.
  return _walkDeck(steps > 0 ? static_cast<size_t>(steps) : 0);
}

TDimPtr TLevel::getDeckDimReverse() {
  const float width = static_cast<float>(pf::imageWidth(cardBackImage(reversN)));
  float x = static_cast<float>(deckX), k = 0.1f;
  for (size_t i = 0; i < deck.size(); ++i) {
    x -= k * width;
    k *= 0.9f;
  }
  // The way back starts with the shrunken step and grows it by 1.1, so it does not retrace the
  // first walk. With width 100 and two cards it goes 19 left, then 8.1 + 8.91 = 17.01 right,
  // ending 1.99 left of deckX.
  for (size_t i = 0; i < deck.size(); ++i) {
    x += k * width;
    k *= 1.1f;
  }
  return createSimpleDim(wholePart(x), deckY);
}

// The area is centred on the top of the pile. It also answers when the deck is empty but dealt
// cards remain, with the place then being deckX itself.
int TLevel::updateDeckOVER() {
  if (!isDeckCard() || !mouse) return 0;
  const pf::ImagePtr back = cardBackImage(0);
  const int w = pf::imageWidth(back), h = pf::imageHeight(back);
  const TDimPtr at = getDeckDim();
  return mouse->inRect(wholePart(at->x) - w / 2, wholePart(at->y) - h / 2, w, h);
}

// Dealt cards count too, because an empty deck can be refilled from them by addCardFromDeck().
int TLevel::isDeckCard() {
  if (!deck.empty()) return 1;
  for (const auto& c : cards)
    if (c && c->helpDeck) return 1;
  return 0;
}

int TLevel::isCardMoving() {
  for (const auto& c : cards)
    if (c && c->helpDeck && c->isMoving()) return 1;
  return 0;
}

TDimPtr TLevel::getFreeSpot() {
  TDimPtr best;
  int bestCount = 0;
  for (size_t i = 0; i < spot.size(); ++i) {
    if (!spot[i]) continue;
    int count = 0;
    for (const auto& c : cards) {
      if (!c) continue;
      // A card in flight counts at its destination, so two quick deals do not both take the same
      // spot as free.
      const TDimPtr& at = c->isMoving() && c->endDim ? c->endDim : c->dim;
      if (at && dimDistance(*at, *spot[i]) < 3) ++count;
    }
    pf::trace("SPOT [" + std::to_string(i) + "] : " + std::to_string(count));
    // The strict comparison leaves ties to the earlier spot: counts of 2, 1, 1 choose the second.
    // Without spots the result is null.
    if (!best || count < bestCount) {
      best = spot[i];
      bestCount = count;
    }
  }
  return best;
}

TCardPtr TLevel::_newCard(const TCardDataPtr& face, const TDimPtr& at) {
  auto card = std::make_shared<TCard>();
  card->cd = face;
  card->dim = at;
  // A weak link, since the level owns its cards and a strong one would keep both alive forever. It
  // is empty unless a shared pointer owns the level.
  card->level = weak_from_this();
  card->revers = cardBackImage(reversN);
  return card;
}

// Deals the top face, the last in the list, to the least used spot. On an empty deck it only
// restores and returns null, so the next card takes another call.
TCardPtr TLevel::addCardFromDeck() {
  if (deck.empty()) {
    // The restore: the cards dealt from the deck that are still in play go back into it.
    TCardDataList restored;
    TCardList kept;
    for (const auto& c : cards) {
      // A card already flying off the screen is out of play.
      if (c && c->helpDeck && c->state != cardstate::ERASE_4)
        restored.push_back(c->cd);
      else
        kept.push_back(c);
    }
    cards = kept;
    // Cards return in the order they lie in the list, so the one dealt last is on top and comes
    // out first.
    deck = restored;
    return nullptr;
  }
  // Read before the face is removed, so the card starts from the place it had on the pile.
  const TDimPtr start = getDeckDim();
  TCardDataPtr face = deck.back();
  deck.pop_back();
  TCardPtr card = _newCard(face, start);
  card->side = 0;
  card->helpDeck = 1;
  card->moveToSpot(getFreeSpot());
  if (spotd >= 0 && spotd < static_cast<int>(spot.size()) && spot[static_cast<size_t>(spotd)]) {
    const TDim& remembered = *spot[static_cast<size_t>(spotd)];
    card->dimPam = createSimpleDim(wholePart(remembered.x), wholePart(remembered.y));
  }
  // Switches between the first two spots; a value other than 0 goes to 0.
  spotd = spotd == 0 ? 1 : 0;
  cards.push_back(card);
  return card;
}

// With add 1 the card joins the table list at once; otherwise the caller must place it. A card is
// returned even if the face is not in the deck.
TCardPtr TLevel::addFromDeck(const TCardDataPtr& face, int add) {
  TCardPtr card = _newCard(face, getDeckDim());
  card->side = 0;
  card->helpDeck = 1;
  if (add == 1) cards.push_back(card);
  // The last copy of the face, which is the top one when it is the top card.
  for (auto it = deck.rbegin(); it != deck.rend(); ++it) {
    if (*it == face) {
      // A reverse iterator's base() lies one past its element, so the next one's base() is the
      // element itself.
      deck.erase(std::next(it).base());
      break;
    }
  }
  return card;
}

int TLevel::addDeckCardsToCards() {
  if (deck.empty()) return 0;
  TCardList dealt;
  while (!deck.empty()) dealt.push_back(addFromDeck(deck.back(), 0));
  // Cards were taken from the top down; inserting them reversed restores the deck order, with the
  // top card last.
  cards.insert(cards.end(), dealt.rbegin(), dealt.rend());
  return 0;
}

int TLevel::addDeck(const TCardDataList& faces) {
  deck.insert(deck.end(), faces.begin(), faces.end());
  return 0;
}

int TLevel::addCard(const TCardPtr& card) {
  cards.push_back(card);
  return 0;
}

// Takes a face at random and not from the top, refilling an empty deck with the plain cards first.
TCardDataPtr TLevel::getCardFromDeck() {
  if (deck.empty()) deck = getPlainCardsData();
  if (deck.empty()) return nullptr;
  const int r = pf::randInt(1, static_cast<int>(deck.size()));
  TCardDataPtr face = deck[static_cast<size_t>(r - 1)];
  deck.erase(deck.begin() + (r - 1));
  return face;
}

TCardPtr TLevel::getCardByIndex(int i) {
  if (i < 0 || i >= static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<size_t>(i)];
}

TCardPtr TLevel::getRandomCard() {
  if (cards.empty()) return nullptr;
  return cards[static_cast<size_t>(pf::randInt(1, static_cast<int>(cards.size())) - 1)];
}

TCardPtr TLevel::getRandomCardForBonus() {
  TCardList candidates;
  for (const auto& c : cards)
    if (c && c->spec == 0 && c->bonusC == 0) candidates.push_back(c);
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(pf::randInt(1, static_cast<int>(candidates.size())) - 1)];
}

int TLevel::checkCardsShuffle() {
  if (cards.empty()) return 0;
  pf::cls();
  // Holds the level until the walk is over, in case a card's check releases its last owner.
  const auto keepAlive = weak_from_this().lock();
  forEachCard(cards, [this](const TCardPtr& c) {
    if (!c->helpDeck) c->checkShuffle(cards);
  });
  return 0;
}

int TLevel::checkCards(int flag) {
  if (cards.empty()) return 0;
  const auto keepAlive = weak_from_this().lock();
  forEachCard(cards, [this, flag](const TCardPtr& c) { c->check(cards, flag); });
  return 0;
}

// The layout cleared ends the level, whatever the reserve still holds: a plain card there can
// never be wanted to finish.
int TLevel::playerWins() { return countPlayableCardsWin() == 0 ? 1 : 0; }

int TLevel::playerLose() { return 0; }

int TLevel::makeDeckAfterShuffle() {
  float x = static_cast<float>(deckX);
  int i = 0;
  forEachCard(cards, [&](const TCardPtr& c) {
    if (!c->helpDeck) return;
    ++i;
    c->side = 1;
    x += 0.1f;
    c->dimPam = createSimpleDim(wholePart(x), deckY);
    // Values of 5, 10, 15 and so on set the cards apart, while x grows by one whole pixel about
    // every ten cards.
    c->shuffle3(5 * i);
  });
  return 0;
}

std::shared_ptr<TLevel> createEmptyLevel() {
  auto level = std::make_shared<TLevel>();
  level->countSpots();
  level->setBackground(1);
  if (level->backGround) level->backGround->check();
  return level;
}

// Spots and cards are copied one by one, while background and deck picture are shared. The deck
// list is separate but points to the same faces, so dealing from the copy leaves the source's deck
// alone.
std::shared_ptr<TLevel> cloneLevel(const std::shared_ptr<TLevel>& level) {
  if (!level) return nullptr;
  auto copy = std::make_shared<TLevel>();
  copy->wildShotMin = level->wildShotMin;
  copy->wildShotMax = level->wildShotMax;
  copy->wildCardsMin = level->wildCardsMin;
  copy->wildCardsMax = level->wildCardsMax;
  copy->bonusShuffleMin = level->bonusShuffleMin;
  copy->bonusShuffleMax = level->bonusShuffleMax;
  copy->bonusRetryMin = level->bonusRetryMin;
  copy->bonusRetryMax = level->bonusRetryMax;
  copy->bonusUndoMin = level->bonusUndoMin;
  copy->bonusUndoMax = level->bonusUndoMax;
  copy->bonusRestoreMin = level->bonusRestoreMin;
  copy->bonusRestoreMax = level->bonusRestoreMax;
  copy->deckX = level->deckX;
  copy->deckY = level->deckY;
  copy->spot.clear();
  for (const auto& s : level->spot)
    if (s) copy->spot.push_back(createSimpleDim(wholePart(s->x), wholePart(s->y)));
  copy->spots = level->spots;
  copy->reversN = level->reversN;
  copy->deckImg = level->deckImg;
  copy->backGround = level->backGround;
  copy->deck = level->deck;
  for (const auto& c : level->listaRezerwowych) copy->listaRezerwowych.push_back(cloneCard(c));
  for (const auto& c : level->cards) copy->cards.push_back(cloneCard(c));
  return copy;
}

#pragma once
// Lists of cards. Cards move themselves between lists while a list is being walked (and a modal
// screen opened from a card's update walks the same lists), so walks go over a copy and skip
// the cards that have left meanwhile.
#include <algorithm>
#include <memory>
#include <vector>

#include "frame/ListSnapshot.h"

class TCard;
using TCardPtr = std::shared_ptr<TCard>;
using TCardList = std::vector<TCardPtr>;

inline bool containsCard(const TCardList& list, const TCard* card) {
  return std::any_of(list.begin(), list.end(), [card](const TCardPtr& c) { return c.get() == card; });
}

// Takes the first occurrence out; true when the card was there.
inline bool removeCard(TCardList& list, const TCard* card) {
  auto it = std::find_if(list.begin(), list.end(), [card](const TCardPtr& c) { return c.get() == card; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// Runs fn on every card the list held when the walk began and still holds when its turn comes.
template <class Fn>
void forEachCard(TCardList& list, Fn fn) {
  const ListSnapshot<TCardPtr> snapshot(list);
  for (const auto& card : snapshot)
    if (containsCard(list, card.get())) fn(card);
}

// Effects of the event roulette that belong to the card game itself.
#include "game/TCard.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "tournament/TProfile.h"

void TMainGame::eventLoseSpecCard() {
  TProfile* p = profile();
  if (!p || p->specCards.empty()) return;
  const int r = pf::randInt(1, static_cast<int>(p->specCards.size()));
  const TCardPtr card = p->specCards[static_cast<size_t>(r - 1)];
  // A card on its way out can no longer be played from the collection.
  for (TCardPtr* ref : {&specClicked, &specOver, &lastSpecOver, &picked})
    if (*ref == card) *ref = nullptr;
  card->destroyMe(nullptr, 0);
}

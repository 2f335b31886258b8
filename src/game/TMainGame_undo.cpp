// The undo journal: recording pairs and deck draws with the scores before them, playing the last
// one backwards, and keeping only entries that can still be played back.
#include <algorithm>
#include <vector>

#include "game/TCard.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "game/TZdarzenie.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"

void TMainGame::zdarzenie(const std::shared_ptr<TZdarzenie>& entry) {
  if (!entry) return;
  // An event or attack card drawn from the deck has done its work: it cannot be drawn back.
  if (entry->c1 && entry->c1->cd && (entry->c1->cd->id == kEventCardId || entry->c1->cd->id == kAttackCardId))
    return;
  entry->pass = pass;
  entry->dPass = dPass;
  entry->lastSeqN = lastSeqN;
  entry->seqCombo = seqCombo;
  entry->sequenceCard = sequenceCard;
  TProfile* p = profile();
  if (const std::shared_ptr<TMecz> match = p && p->mecz ? p->mecz : mecz) {
    entry->wynik1 = match->wynik1;
    entry->wynik2 = match->wynik2;
    entry->punkty = match->punkty;
    entry->allScore = match->allScore;
  }
  if (level) {
    entry->lWynik1 = level->wynik1;
    entry->lWynik2 = level->wynik2;
    entry->score = level->score;
  }
  zapis.push_back(entry);
}

void TMainGame::cofnij() {
  _dropInvalidUndo();
  if (zapis.empty() || !level) return;
  // An undo is a move of the player's: a hint shown may point at a card it takes away.
  _prepareHint();
  if (TProfile* p = profile()) p->CUndo -= 1;
  const std::shared_ptr<TZdarzenie> entry = zapis.back();
  zapis.pop_back();
  if (picked && (picked == entry->card1 || picked == entry->card2)) picked = nullptr;
  entry->run(*this);
  level->checkCards(1);
}

void TMainGame::_updateBackCards() {
  forEachCard(*backCards, [](const TCardPtr& c) { c->update(); });
}

void TMainGame::_dropInvalidUndo() {
  if (!level) {
    zapis.clear();
    return;
  }
  TProfile* p = profile();
  // Going from the newest entry back: the cards that will lie on the field by the time each
  // entry's turn comes, with the entries after it undone. Worked out every frame, in storage kept
  // from frame to frame (sorted, for lookups).
  static std::vector<const TCard*> onField;
  onField.clear();
  for (const TCardList* list : {&level->cards, backCards.get()})
    for (const TCardPtr& c : *list) onField.push_back(c.get());
  std::sort(onField.begin(), onField.end());
  const auto putOnField = [&](const TCard* c) {
    const auto at = std::lower_bound(onField.begin(), onField.end(), c);
    if (at == onField.end() || *at != c) onField.insert(at, c);
  };
  const auto onPile = [&](const TCardPtr& c) {
    if (!c || !containsCard(*erasedCards, c.get())) return false;
    // A collected card flies back into the collection, which must still have room for its rank.
    return c->spec == 0 || !p || !p->haveSpecCard(c);
  };
  for (size_t i = zapis.size(); i-- > 0;) {
    const std::shared_ptr<TZdarzenie>& e = zapis[i];
    bool valid = true;
    if (e->typ == "MATCH-NORMAL") {
      valid = onPile(e->card1) && onPile(e->card2);
      if (valid) putOnField(e->card1.get()), putOnField(e->card2.get());
    } else if (e->typ == "ADD-DECK") {
      // A drawn card that went back into the deck by another way would come back twice.
      valid = e->card1 && std::binary_search(onField.begin(), onField.end(), e->card1.get());
    }
    if (!valid) zapis.erase(zapis.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

#include "MainGameTestSupport.h"

#include "game/TBonusBow.h"

std::vector<int> MainGameTest::bowPoints() const {
  std::vector<int> out;
  for (const auto& o : game->bowsList->items())
    if (auto bow = std::dynamic_pointer_cast<TBonusBow>(o)) out.push_back(bow->score);
  return out;
}

void ScriptedPlayer::attach(InputScript& script) {
  script.everyFrame(pf::headless::frameCount() + 1, [this] {
    step();
    return true;
  });
}

void ScriptedPlayer::clickAt(float x, float y) { pf::headless::click(x, y); }

TCardList ScriptedPlayer::freeCards() const {
  TCardList out;
  if (!game_.level) return out;
  auto still = [](const TCard& c) {
    return c.side == 1 && (c.state.empty() || c.state == "NORMAL") && isPairableFace(c.cd) && c.spec == 0;
  };
  for (const TCardPtr& c : game_.level->cards)
    if (still(*c)) out.push_back(c);
  for (const TCardPtr& c : game_.level->listaRezerwowych)
    if (still(*c)) out.push_back(c);
  return out;
}

// Compares by pointer first, since the picked card may itself be in the list and must not be its
// own partner.
TCardPtr ScriptedPlayer::partnerOf(const TCardPtr& card, const TCardList& free) const {
  for (const TCardPtr& c : free)
    if (c != card && c->cd->nazwa == card->cd->nazwa) return c;
  return nullptr;
}

TCardPtr ScriptedPlayer::freeReservePlayer() const {
  for (const TCardList* list : {&game_.level->listaRezerwowych, &game_.level->cards})
    for (const TCardPtr& c : *list)
      if (c->side == 1 && (c->state.empty() || c->state == "NORMAL") && c->cd && c->cd->id == kReserveCardId) return c;
  return nullptr;
}

void ScriptedPlayer::step() {
  if (game_.state != "GAME" || game_._shuffle || game_.fade != 0 || !game_.level) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const TCardList free = freeCards();
  // A layout card the reserve player can send to the reserve.
  TCardPtr forReserve;
  for (const TCardPtr& c : free)
    if (!c->helpDeck && isPlainFace(c->cd) && containsCard(game_.level->cards, c.get())) forReserve = c;
  if (game_.picked && game_.picked->cd && game_.picked->cd->id == kReserveCardId) {
    const TCardPtr target = forReserve ? forReserve : game_.picked;
    clickAt(target->dim->x, target->dim->y);
    ++reserveClicks;
    return;
  }
  if (game_.picked) {
    if (TCardPtr partner = partnerOf(game_.picked, free)) {
      clickAt(partner->dim->x, partner->dim->y);
      ++pairClicks;
    } else {
      clickAt(game_.picked->dim->x, game_.picked->dim->y);  // let go of it
    }
    return;
  }
  for (const TCardPtr& c : free) {
    if (partnerOf(c, free)) {
      clickAt(c->dim->x, c->dim->y);
      ++pairClicks;
      return;
    }
  }
  if (TCardPtr reserve = freeReservePlayer(); reserve && forReserve) {
    clickAt(reserve->dim->x, reserve->dim->y);
    return;
  }
  if (game_.level->isCardMoving()) return;
  if (TDimPtr d = game_.level->getDeckDim()) {
    clickAt(d->x, d->y);
    ++deckClicks;
    wait_ = 1;  // the drawn card starts moving in the frame the click arrives
  }
}

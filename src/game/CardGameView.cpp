/*
 * Hands out one shared view: while none is installed, the first request builds a default one and
 * keeps it, and installing null brings that path back.
 */
#include "game/CardGameView.h"

#include "frame/globals.h"
#include "game/TCard.h"
#include "platform/Gfx.h"

namespace {
std::shared_ptr<CardGameView>& current = keptForever<std::shared_ptr<CardGameView>>();
}  // namespace

void CardGameView::setSpecCardStartData2(TCard& card) {
  pf::setScale(1, 1);
  card.sSpecOdl = 0;
  card.dSpecOdl = 0.2f;
}

CardGameView& cardGameView() {
  if (!current) current = std::make_shared<CardGameView>();
  return *current;
}

void setCardGameView(std::shared_ptr<CardGameView> view) { current = std::move(view); }

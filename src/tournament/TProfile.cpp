#include "tournament/TProfile.h"

#include "game/CardMath.h"
#include "game/TCard.h"
#include "platform/Gfx.h"

namespace {

TProfilePtr (*profileSource)() = nullptr;

// The fan's rank values; a card outside them is never kept.
constexpr int kFirstSeqN = 1;
constexpr int kLastSeqN = 16;

}  // namespace

TProfilePtr currentProfile() { return profileSource ? profileSource() : nullptr; }

TTeamPtr currentProfileTeam() {
  const TProfilePtr profile = currentProfile();
  return profile ? profile->team : nullptr;
}

void setCurrentProfileSource(TProfilePtr (*source)()) { profileSource = source; }

TProfilePtr (*currentProfileSource())() { return profileSource; }

int TProfile::canResumeQuest() { return questLevel ? 1 : 0; }

int TProfile::checkWorldCupData() { return 0; }

std::shared_ptr<TCard> TProfile::haveSpecCard(const std::shared_ptr<TCard>& card) {
  if (!card || !card->cd) return nullptr;
  return getSpecCard(card->cd->seqN);
}

std::shared_ptr<TCard> TProfile::getSpecCard(int n) {
  for (const auto& held : specCards)
    if (held && held->cd && held->cd->seqN == n) return held;
  return nullptr;
}

void TProfile::sortSpecCards() {
  TCardList sorted;
  // Looking up the ranks in turn both sorts and filters: ranks 5, 2, 5 become 2 and the first 5.
  for (int n = kFirstSeqN; n <= kLastSeqN; ++n)
    if (auto held = getSpecCard(n)) sorted.push_back(held);
  specCards = sorted;
}

float TProfile::getSpecCardRotation(int i) {
  // Place 0 gives 220 degrees and place 13 gives 243, a step of about 1.77.
  return 310.0f + (333.0f - 310.0f) / 13.0f * static_cast<float>(i) - 90.0f;
}

void TProfile::countSpecCardsRotation() {
  int i = 0;
  for (const auto& held : specCards) {
    if (held) held->dscK = getSpecCardRotation(i);
    ++i;
  }
}

TDimPtr TProfile::countSpecCardPos(TCard& card) {
  pf::setRotation(0);
  pf::setScale(1, 1);
  const double x = 1410.0 + cosDeg(card.scK) * wOdl;
  // At 220 degrees the card lands near (797, 781) before the lift, which takes off specOdl times
  // the image height.
  const double y = 910.0 + sinDeg(card.scK) * hOdl - card.specOdl * pf::imageHeight(card.revers);
  return createSimpleDim(wholePart(x), wholePart(y));
}

void TProfile::countNewSpecCardPosition(TCard& card) {
  card.scK = card.dscK;
  card.scDim = countSpecCardPos(card);
}

void TProfile::setSpecCardStartData(TCard& card) {
  pf::setScale(1, 1);
  card.specOdl = 1;
  card.sSpecOdl = 1;
  card.dSpecOdl = 0;
}

void TProfile::setSpecCardStartData2(TCard& card) {
  pf::setScale(1, 1);
  card.sSpecOdl = 0;
  card.dSpecOdl = 0.2f;
}

TDimPtr TProfile::getSpecCardFlyPosition(const std::shared_ptr<TCard>& card) {
  // A card the fan could not keep would fly to it and vanish; it is refused like a held rank.
  if (!card || !card->cd || card->cd->seqN < kFirstSeqN || card->cd->seqN > kLastSeqN) return nullptr;
  if (haveSpecCard(card)) return nullptr;
  specCards.push_back(card);
  setSpecCardStartData(*card);
  sortSpecCards();
  countSpecCardsRotation();
  // Needs the lift and the target angle set above; the other cards only get a new target angle
  // here.
  countNewSpecCardPosition(*card);
  return card->scDim;
}

void TProfile::setWildCardsPosition() {
  sortSpecCards();
  countSpecCardsRotation();
}

// Pairs and their points: picking cards, the pair test, runs of pairs and the pass they pay, the
// goal meter, goals for either side, lost points and the texts of the pass and the match clock.
#include <algorithm>

#include "audio/TGlobalSnd.h"
#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/CardMath.h"
#include "game/Particles.h"
#include "game/Scoring.h"
#include "game/TBonusBow.h"
#include "game/TCard.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "game/TZdarzenie.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

namespace {

float centreX() { return pf::virtualWidth() / 2; }
float centreY() { return pf::virtualHeight() / 2; }

void playSound(const std::string& name) {
  if (globalSnd) globalSnd->playMySound(name);
}

// The target is built anew from the coordinates, so whatever later happens to a card's own target
// leaves the shared eraseDim points alone.
TDimPtr copyOf(const TDimPtr& d) { return createSimpleDim(wholePart(d->x), wholePart(d->y)); }

}  // namespace

// COLOR has no branch of its own and gets image 0, like a kind that is not known here.
int captionImageForKind(const std::string& kind) {
  if (kind == "PERFECT") return 1;
  if (kind == "POINTS") return 2;
  if (kind == "SEQ") return 3;
  return 0;
}

void TMainGame::_dropLostPicks() {
  TProfile* p = profile();
  const auto stillThere = [&](const TCardPtr& c) {
    if (!c || c->side != 1 || !level) return false;
    if (containsCard(level->cards, c.get()) || containsCard(level->listaRezerwowych, c.get()))
      return c->state == cardstate::IDLE || c->state == cardstate::NORMAL;
    return p && containsCard(p->specCards, c.get()) &&
           (c->state == cardstate::IDLE || c->state == cardstate::PULL_UP || c->state == cardstate::PULL_DOWN);
  };
  // Covered by a card coming back, turned over by a reshuffle, sent away by an event: such a card
  // could otherwise be paired from under the others.
  if (picked && !stillThere(picked)) picked = specClicked = nullptr;
  if (specClicked && !stillThere(specClicked)) specClicked = nullptr;
}

void TMainGame::clickCard(TCardPtr card) {
  if (!card || !card->cd) return;
  _prepareHint();
  _dropLostPicks();
  if (clickRealySpecialCard(card)) {
    picked = nullptr;
    return;
  }
  if (card->spec == 1 && card->state.empty()) {
    clickSpecCard(card);
    return;
  }
  if (specClicked && !picked && card != specClicked) picked = specClicked;
  if (!picked || card == picked || !matchCards(picked, card)) {
    picked = !picked ? card : card == picked ? nullptr : card;
    specClicked = nullptr;
    return;
  }
  // A pair.
  const TDimPtr t1 = copyOf(eraseDim[0]), t2 = copyOf(eraseDim[1]);
  const std::shared_ptr<TZdarzenie> entry = createMatchUndo(picked, card, t1, t2);
  zdarzenie(entry);
  const bool run = matchSequenceRight(card) == 1;
  if (!run) {
    for (const TCardPtr& c : TCardList(*erasedCards)) c->eraseDefinitly(0);
  }
  const int x = wholePart(card->dim->x), y = wholePart(card->dim->y);
  // A card paired out of the reserve leaves it, or the layout could never be cleared.
  removeCard(level->listaRezerwowych, picked.get());
  removeCard(level->listaRezerwowych, card.get());
  picked->erase(t1, 0);
  card->erase(t2, 0);
  if (run) {
    matchSequence(card);
  } else {
    matchSequenceReset(card);
  }

  const int d = scoring::toHundredths(dPass);
  int base = 50;
  const int points = scoring::withPass(50, d);
  addScoreCaption(points, "POINTS", x, y - 40);
  int offset = 0;
  if (theSameColor(picked->cd, card->cd)) {
    base += 25;
    addScoreCaption(scoring::withPass(25, d), "COLOR", x, y);
    offset += 40;
  }
  if (picked->cd->kolor == card->cd->kolor) {
    base += 50;
    addScoreCaption(scoring::withPass(50, d), "PERFECT", x, y + offset);
    offset += 40;
  }
  if (run) addScoreCaption(1, "SEQ", x, y + offset);
  const std::vector<std::shared_ptr<TObject>> before = bowsList->items();
  addScore(scoring::withPass(base, d), card, picked);
  // The pair's points fly in bows of their own, which an undo of the pair calls back.
  for (const std::shared_ptr<TObject>& bow : bowsList->items())
    if (std::find(before.begin(), before.end(), bow) == before.end()) entry->bows.push_back(bow);
  picked = nullptr;
  specClicked = nullptr;
}

// Equal nazwa makes a pair. Success has side effects, so this is not a plain query: call it only
// when the pair will really be taken.
int TMainGame::matchCards(const TCardPtr& c1, const TCardPtr& c2) {
  if (!c1 || !c2 || !c1->cd || !c2->cd || c1->cd->nazwa != c2->cd->nazwa) return 0;
  playSound("kick" + std::to_string(pf::randInt(0, 4)));
  deckCount = 0;
  checkIfBonus(c1);
  checkIfBonus(c2);
  // clickCard raises or resets seqCombo later on, so the length compared here does not yet include
  // this pair.
  bestPass = std::max(bestPass, seqCombo);
  return 1;
}

// A kolor of 1 goes with 4 and 2 goes with 3, in either order. Equal values give 0, since
// clickCard rewards them separately as PERFECT.
int TMainGame::theSameColor(const TCardDataPtr& a, const TCardDataPtr& b) {
  if (!a || !b) return 0;
  const int x = a->kolor, y = b->kolor;
  return ((x == 1 && y == 4) || (x == 4 && y == 1) || (x == 2 && y == 3) || (x == 3 && y == 2)) ? 1 : 0;
}

// A lastSeqN of 0 means that no run has begun, as after matchSequenceReset with a null card, so
// the first pair of a level never continues one.
int TMainGame::matchSequenceRight(const TCardPtr& card) {
  if (!card || !card->cd || lastSeqN == 0) return 0;
  return scoring::continuesRun(lastSeqN, card->cd->seqN) ? 1 : 0;
}

void TMainGame::matchSequence(const TCardPtr& card) {
  lastSeqN = card->cd->seqN;
  sequenceCard = card->cd;
  // Compared before the increment, so the announcement comes once in a run, on the step past the
  // minimum. With a minimum of 3 it is the fourth pair, the same length from which
  // matchSequenceReset starts to pay.
  if (seqCombo == minPassCombo) {
    if (globalSnd) globalSnd->playPassComment(pickedCommentator, 1);
    createImgCaption(effectImage(9), centreX(), centreY() - 200, 2000);
  }
  seqCombo += 1;
}

// The finished run is paid while seqCombo still holds its length. The pair that broke it then
// counts as the first of a new run; a null card leaves no number to continue from.
void TMainGame::matchSequenceReset(const TCardPtr& card) {
  lastSeqN = card && card->cd ? card->cd->seqN : 0;
  sequenceCard = card ? card->cd : nullptr;
  if (seqCombo > minPassCombo) giveSequencePass();
  seqCombo = 1;
}

void TMainGame::giveSequencePass() {
  // Added in whole hundredths so that float errors do not build up, then cut at maxPass. With a
  // maxPass of 2, a pass of 1.90 and a bonus of 25 make 215, cut to 200, which is 2.00.
  const int cap = scoring::toHundredths(maxPass);
  dPass = scoring::fromHundredths(std::min(cap, scoring::toHundredths(dPass) + scoring::runBonus(seqCombo, minPassCombo)));
  showWyniki();
  dKickFrame = 8;
  if (globalSnd) globalSnd->playPassComment(pickedCommentator, 1);
  createPassBow(524, 688, 370, 724, bowsList);
  bestMultiplier = std::max(bestMultiplier, dPass);
}

void TMainGame::addPass(float x) {
  const int cap = scoring::toHundredths(maxPass);
  dPass = scoring::fromHundredths(std::min(cap, scoring::toHundredths(dPass) + scoring::toHundredths(x)));
}

// The pass stops at 0, so taking 0.50 from 0.30 leaves nothing rather than a negative pass.
void TMainGame::removePass(float x) {
  dPass = scoring::fromHundredths(std::max(0, scoring::toHundredths(dPass) - scoring::toHundredths(x)));
}

// While a kick runs, the shown pass waits. With a dKickFrame of 8 and a frameDelta of 1 that takes
// 27 steps of 0.3; then both counters return to 0 and pass starts easing towards dPass.
void TMainGame::_updatePass() {
  if (kickFrame < dKickFrame) {
    kickFrame += 0.3f * frameDelta;
    if (kickFrame >= dKickFrame) kickFrame = dKickFrame = 0;
  } else if (kickFrame > dKickFrame) {
    kickFrame -= 0.3f * frameDelta;
    if (kickFrame < dKickFrame) kickFrame = dKickFrame;
  }
  if (kickFrame == 0) easeToward(pass, dPass, 0.05f, frameDelta);
}

// With both cards given nothing is booked yet: two bows take off, and their arrival calls this
// again through effectHooks with null cards. Only that second way changes the scores and the
// meter. From 75 points each bow carries 37, so 74 arrive.
void TMainGame::addScore(int points, const TCardPtr& c1, const TCardPtr& c2) {
  if (c1 && c2) {
    // Each bow carries half; an odd point is lost on the way.
    for (const TCardPtr& c : {c1, c2})
      createScoreBow(wholePart(c->dim->x), wholePart(c->dim->y), 923, 65, bowsList, points / 2);
    return;
  }
  if (!mecz || !level) return;
  level->score += points;
  mecz->allScore += points;
  const scoring::MeterAdd after = scoring::addToMeter(mecz->punkty, points, getGoalScore());
  mecz->punkty = after.punkty;
  // One addition can fill the meter more than once, and each filling is played and credited as a
  // goal of its own. The remainder is already stored in punkty by then.
  for (int i = 0; i < after.goals; ++i) goal();
}

// Without a match, a profile or a team the player counts as side A, so goals and the goal score
// still have a definite side.
bool TMainGame::_playerIsSideA() {
  TProfile* p = profile();
  if (!mecz) return true;
  if (!p || !p->team) return true;
  return p->team == mecz->sideA;
}

// The points needed for a goal come from the opposing team, not the player's own. Without a match
// or an opponent the result is 0.
int TMainGame::getGoalScore() {
  if (!mecz) return 0;
  const std::shared_ptr<TTeam>& opponent = _playerIsSideA() ? mecz->sideB : mecz->sideA;
  return opponent ? opponent->goalScore : 0;
}

// Each goal is counted in the match and in the level. The undo journal saves both pairs of
// numbers, so they have to change together.
void TMainGame::_creditGoal(bool sideA) {
  if (!mecz || !level) return;
  (sideA ? mecz->wynik1 : mecz->wynik2) += 1;
  (sideA ? level->wynik1 : level->wynik2) += 1;
}

void TMainGame::goal() {
  if (globalSnd) globalSnd->playGoalComment(pickedCommentator, 1);
  _creditGoal(_playerIsSideA());
  playSound("good" + std::to_string(pf::randInt(0, 2)));
  if (effectImage(6)) {
    createSpecImgCaption(effectImage(pf::randInt(3, 5)), centreX(), centreY(), 3000);
    createImgCaption(effectImage(6), centreX(), centreY() - 200, 2000);
  }
  showWyniki();
}

void TMainGame::goalOpponent() {
  createSpecImgCaption(effectImage(pf::randInt(11, 13)), centreX(), centreY(), 2000);
  createImgCaption(effectImage(7), centreX(), centreY() - 200, 2000);
  if (globalSnd) globalSnd->playOpponentGool(pickedCommentator, 1);
  _creditGoal(!_playerIsSideA());
  showWyniki();
}

// Only the meter stops at empty. With 30 in punkty and in the level's score, losing 100 leaves 0
// in the meter and -70 in the score. The particles fly even when there is no match to take points
// from.
void TMainGame::removeScore(int points) {
  for (int i = 0; i < 55; ++i)
    createLossParticle(static_cast<float>(923 + pf::randInt(-10, 10)), static_cast<float>(65 + pf::randInt(-10, 10)));
  if (!mecz || !level) return;
  mecz->punkty -= points;
  if (mecz->punkty < 0) mecz->punkty = 0;
  level->score -= points;
  mecz->allScore -= points;
}

void TMainGame::addScoreCaption(int value, const std::string& kind, int x, int y) {
  createScoreCaption(captionImageForKind(kind), value, static_cast<float>(x), static_cast<float>(y), 0);
}

std::string TMainGame::getPassTxt() { return scoring::oneDecimal(scoring::toHundredths(pass) + 100); }

std::string TMainGame::getBestPassTxt() { return scoring::oneDecimal(scoring::toHundredths(bestMultiplier) + 100); }

int TMainGame::getMatchLevelNumber() {
  TProfile* p = profile();
  return p ? p->levelId : 0;
}

std::string TMainGame::getSequenceCardTxt() { return sequenceCard ? sequenceCard->nazwa : txtNone; }

namespace {
// A level is ten minutes of the match in the knockout phase, fifteen before it.
int minutesPerLevel(TProfile* p) { return p && p->worldCup && p->worldCup->faza == 1 ? 10 : 15; }
}  // namespace

std::string TMainGame::getLevelTime() {
  const int start = scoring::levelStartMinute(getMatchLevelNumber());
  if (start < 0 || !level) return "";
  // Called for its side effect: it fills cardsCounter when that is still 0, and the clock text
  // below needs that total.
  progressCount();
  return scoring::clockText(start, level->countOnlyPlayableCards(), level->cardsCounter, minutesPerLevel(profile()));
}

std::string TMainGame::getTimeString(int start, float progress) {
  return scoring::clockText(start, progress, minutesPerLevel(profile()));
}

// The first count becomes the total and stays, so progress is measured against the same number as
// cards go. A cardsCounter of 0 makes the next call take a new total.
float TMainGame::progressCount() {
  if (!level) return 0;
  const int n = level->countOnlyPlayableCards();
  if (level->cardsCounter == 0) level->cardsCounter = n;
  return scoring::progress(n, level->cardsCounter);
}

/*
 * Turns an event id into one call on the running card game, chosen from a table of functions. The
 * calls on mainGame are skipped when there is no game. Three effects first run a mini-game hook
 * and act on its result, with an unset hook counting as 0.
 */
#include "game/EventEffects.h"

#include "audio/TGlobalSnd.h"
#include "frame/globals.h"
#include "game/TMainGame.h"

namespace {

int play(const std::function<int()>& game) { return game ? game() : 0; }

}  // namespace

TEventMiniGames& eventMiniGames() {
  static TEventMiniGames games;
  return games;
}

void eventGoal() {
  if (mainGame) mainGame->goal();
}

void eventLoseFourDeckCards() {
  if (mainGame) mainGame->eraseDeckCards(4);
}

void eventLoseTwoDeckCards() {
  if (mainGame) mainGame->eraseDeckCards(2);
}

void eventFind3Cards() {
  if (play(eventMiniGames().findThreeCards) == 1) eventGoal();
}

void eventPenaltyKick() {
  if (play(eventMiniGames().penaltyKick) == 1) eventGoal();
}

void eventPassBonus() {
  if (globalSnd) globalSnd->playMySound("good2");
  if (mainGame) mainGame->addPass(0.3f);
}

void eventEraseFourCards() {
  if (mainGame) mainGame->eraseCards(4);
}

void eventEraseTwoCards() {
  if (mainGame) mainGame->eraseCards(2);
}

// The test is the reverse of the other two mini-games: every result but 1 costs 1000 points, so an
// unset hook, which gives 0, takes them too.
void eventFindBall() {
  if (play(eventMiniGames().findBall) != 1 && mainGame) mainGame->removeScore(1000);
}

void eventPassLoss() {
  if (mainGame) mainGame->removePass(0.3f);
}

void eventScoreBonus() {
  if (mainGame) mainGame->addScore(500, nullptr, nullptr);
}

void eventLoseSpecCard() {
  if (mainGame) mainGame->eventLoseSpecCard();
}

void eventOpponentGoal() {
  if (mainGame) mainGame->goalOpponent();
}

void eventAddDeckCards() {
  if (mainGame) mainGame->addDeckCards(5);
}

void eventNewSpecCard() {
  if (mainGame) mainGame->giveNewRandomSpecCard();
}

void runEventEffect(int id) {
  using Effect = void (*)();
  static constexpr Effect effects[] = {
      eventGoal,           eventLoseFourDeckCards, eventLoseTwoDeckCards, eventFind3Cards,   eventPenaltyKick,
      eventPassBonus,      eventEraseFourCards,    eventEraseTwoCards,    eventFindBall,     eventPassLoss,
      eventScoreBonus,     eventLoseSpecCard,      eventOpponentGoal,     eventAddDeckCards, eventNewSpecCard,
  };
  // Ids count from 1 and the table from 0, so id 6 runs effects[5], eventPassBonus. The order of
  // the table fixes what each id means, so a new effect belongs at its end.
  if (id >= 1 && id <= static_cast<int>(std::size(effects))) effects[id - 1]();
}

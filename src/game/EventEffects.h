#pragma once
// The effects of the event roulette's events on the card game (`mainGame`), and the mini-games
// that three of them start.
#include <functional>

// The mini-games some events start. Each one that is not set answers at once the way a player
// who leaves it straight away would: 0.
struct TEventMiniGames {
  // The find-three-cards game: 1 on success.
  std::function<int()> findThreeCards;
  // The penalty kick over the card game: 1 for a goal.
  std::function<int()> penaltyKick;
  // The find-the-ball game: 1 when the ball was found.
  std::function<int()> findBall;
};
TEventMiniGames& eventMiniGames();

void eventGoal();
void eventLoseFourDeckCards();
void eventLoseTwoDeckCards();
void eventFind3Cards();
void eventPenaltyKick();
void eventPassBonus();
void eventEraseFourCards();
void eventEraseTwoCards();
void eventFindBall();
void eventPassLoss();
void eventScoreBonus();
void eventLoseSpecCard();
void eventOpponentGoal();
void eventAddDeckCards();
void eventNewSpecCard();

// Runs the effect of event id 1 to 15; any other id has no effect.
void runEventEffect(int id);

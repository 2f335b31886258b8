#pragma once
// The opponent-attack roulette: decides whether an attack of the opponent ends in a goal. It
// runs for an attack card in the card game and for each opponent kick of a penalty shoot-out,
// and applies nothing itself.
#include "game/TRoulette.h"

class TEnemyGoal : public TRoulette {
 public:
  // 1 once an outcome with id 1 (the opponent scores) is picked.
  int goaljest = 0;

  void setup() override;
  // screen: the screen drawn behind the panel; none means the card game.
  virtual void prepare(TEkran* screen);
  // 1 when the opponent scores, else 0.
  virtual int mainLoop(TEkran* screen);

  using TRoulette::_prepareStart;
  virtual void _prepareStart(TEkran* screen);
  void _preparePick() override;
  void stopEvent() override;
  void _updateBack() override;
  void _controlInput() override;

 protected:
  int _firstStepTime() const override;
  void _playSound(const std::string& name) override;
  TEkran* _screenBehind() override;
  bool _darkensBehind() override;

 private:
  bool _overCardGame() const;
};
using TEnemyGoalPtr = std::shared_ptr<TEnemyGoal>;

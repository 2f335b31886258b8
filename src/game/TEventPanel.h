#pragma once
// The event roulette: opened when the player clicks an event card; the event picked with "stop"
// takes effect once the panel has flown out.
#include "game/TRoulette.h"

class TEventPanel : public TRoulette {
 public:
  void setup() override;
  virtual void prepare();
  // Returns 0; the picked event has taken effect by then.
  virtual int mainLoop();

  // In the first levels of a campaign the events that hurt most are left out.
  void _prepareCards() override;
  void _controlInput() override;

 protected:
  int _firstStepTime() const override;
};
using TEventPanelPtr = std::shared_ptr<TEventPanel>;

// Whether the roulette offers that event in level `levelId` of match `meczID`: the events that hurt
// most (cards lost, a collected card lost, a goal for the opponent) wait until the campaign's fourth
// level.
bool eventOffered(int eventId, int meczID, int levelId);

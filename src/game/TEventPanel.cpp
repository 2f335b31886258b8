#include "game/TEventPanel.h"

#include <algorithm>

#include "frame/Cheats.h"
#include "frame/globals.h"
#include "game/EventEffects.h"
#include "game/TMainGame.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "tournament/TProfile.h"

bool eventOffered(int eventId, int meczID, int levelId) {
  const bool hurtsBeginners = eventId == 2 || eventId == 3 || eventId == 12 || eventId == 13;
  return !(hurtsBeginners && meczID == 1 && levelId < 4);
}

void TEventPanel::setup() { _setupRoulette("data/events.dat", "txt/events.txt"); }

int TEventPanel::_firstStepTime() const { return 100; }

void TEventPanel::prepare() {
  _prepareStart();
  _prepareCards();
  _preparePick();
  _prepareGui();
}

void TEventPanel::_prepareCards() {
  TEventCardList allowed = listaEventow;
  if (TProfilePtr p = currentProfile())
    allowed.erase(std::remove_if(allowed.begin(), allowed.end(),
                                 [&](const TEventCardPtr& e) { return !eventOffered(e->id, p->meczID, p->levelId); }),
                  allowed.end());
  _fillRing(allowed);
}

void TEventPanel::_controlInput() {
  TRoulette::_controlInput();
  if (cheatsOn() && pf::keyHit(pf::VK_SPACE) > 0) stepTime = 1000;
}

int TEventPanel::mainLoop() {
  if (_running) return 0;
  prepare();
  if (events.empty()) {
    // Nothing to draw: the event card is simply used up.
    pf::trace("EVENT PANEL : no event to show");
  } else {
    _runFrames();
  }
  if (mainGame) mainGame->_prepareHint();
  if (pickedEvent) runEventEffect(pickedEvent->id);
  return 0;
}

/*
 * Picks one of three title-and-text pairs from the difference between the player's score and the
 * opponent's. The base panel drives it through hooks: the texts are read in setup, the lost-match
 * music is decided in prepare, and the score is asked again on each drawn frame.
 */
#include "screens/TMatchEndInfo.h"

#include "game/TKonfetti.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"

namespace {

// Below 0 the player lost the current match, 0 it was level, above 0 the player won (also when
// there is no match to tell).
int outcome() {
  const TProfilePtr profile = currentProfile();
  const TMeczPtr match = profile ? profile->mecz : nullptr;
  if (!match) return 1;
  // A score of 1 to 3 gives -2, a loss; 2 to 2 gives 0; 3 to 1 gives 2.
  return match->wynikGracza() - match->wynikWroga();
}

}  // namespace

TMatchEndInfo::TMatchEndInfo()
    : TResultPanel({"txt/matchEndInfo.txt", "gfx/gui/matchEndInfo/matchEndInfo.gui",
                    "gfx/gui/matchEndInfo/back.jpg", "gfx/gui/matchEndInfo/panel.png", "TABELE"}) {}

void TMatchEndInfo::_readTexts(const TTxtFilePtr& texts) {
  txtGratulacje = getTxtLine(texts, 1);
  txtUpss = getTxtLine(texts, 2);
  txtDraw = getTxtLine(texts, 3);
  txtInfo = getTxtLine(texts, 4);
  txtInfo2 = getTxtLine(texts, 5);
  txtInfo3 = getTxtLine(texts, 6);
}

void TMatchEndInfo::_prepareMore() {
  // The base calls this from prepare, not from its loop, so the music starts once per opening.
  if (outcome() < 0) _playLostMusic();
}

void TMatchEndInfo::_drawInfo2() { _drawTexts(txtUpss, txtInfo2); }

void TMatchEndInfo::_drawInfo3() { _drawTexts(txtDraw, txtInfo3); }

void TMatchEndInfo::_drawInfo() {
  const int result = outcome();
  if (result < 0) {
    _drawInfo2();
  } else if (result == 0) {
    _drawInfo3();
  } else {
    _drawTexts(txtGratulacje, txtInfo);
  }
}

void TMatchEndInfo::finish() {}

void TMatchEndInfo::_drawExtras() { drawKonfetti(); }

void TMatchEndInfo::_updateExtras() { updateKonfetti(); }

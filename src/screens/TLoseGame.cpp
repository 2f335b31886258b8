/*
 * Fills in a result panel for a lost campaign with its own files and two text lines, and ends the
 * campaign during preparation.
 */
#include "screens/TLoseGame.h"

TLoseGame::TLoseGame()
    : TResultPanel({"txt/loseGame.txt", "gfx/gui/loseGame/loseGame.gui", "gfx/gui/loseGame/back.jpg",
                    "gfx/gui/loseGame/panel.png", "TABELE"}) {}

void TLoseGame::_readTexts(const TTxtFilePtr& texts) {
  txtGratulacje = getTxtLine(texts, 1);
  txtInfo = getTxtLine(texts, 2);
}

void TLoseGame::_prepareMore() {
  _playLostMusic();
  _endCampaign();
}

void TLoseGame::_drawInfo() { _drawTexts(txtGratulacje, txtInfo); }

/*
 * Adds one more text line to the group-phase loss screen and replaces its files.
 */
#include "screens/TPucharowaLose.h"

TPucharowaLose::TPucharowaLose()
    : TLoseGame({"txt/pucharowaLose.txt", "gfx/gui/pucharowaLose/pucharowaLose.gui",
                 "gfx/gui/pucharowaLose/back.jpg", "gfx/gui/pucharowaLose/panel.png", "TABELE"}) {}

void TPucharowaLose::_readTexts(const TTxtFilePtr& texts) {
  // The base reads its own lines first from the same file.
  TLoseGame::_readTexts(texts);
  txtMiejsce = getTxtLine(texts, 3);
}

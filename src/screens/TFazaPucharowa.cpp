/*
 * Supplies the shared result panel with this screen's resource paths and two text lines, and hooks
 * confetti into the panel's drawing and updating; the panel base does the rest.
 */
#include "screens/TFazaPucharowa.h"

#include "game/TKonfetti.h"

TFazaPucharowa::TFazaPucharowa()
    : TResultPanel({"txt/fazaPucharowa.txt", "gfx/gui/fazaPucharowa/fazaPucharowa.gui",
                    "gfx/gui/fazaPucharowa/back.jpg", "gfx/gui/fazaPucharowa/panel.png", "TABELE"}) {}

void TFazaPucharowa::_readTexts(const TTxtFilePtr& texts) {
  txtGratulacje = getTxtLine(texts, 1);
  txtInfo = getTxtLine(texts, 2);
}

void TFazaPucharowa::_drawInfo() { _drawTexts(txtGratulacje, txtInfo); }

void TFazaPucharowa::finish() {}

void TFazaPucharowa::_drawExtras() { drawKonfetti(); }

void TFazaPucharowa::_updateExtras() { updateKonfetti(); }

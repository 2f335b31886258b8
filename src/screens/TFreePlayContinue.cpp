#include "screens/TFreePlayContinue.h"

#include "gui/GuiLookup.h"
#include "gui/TGui.h"

void TFreePlayContinue::setup() {
  Gui = loadGui("gfx/gui/resume/resume_free_play.gui");
  reportMissingWidgets(Gui, {{"resume", "BUTTON"}, {"new", "BUTTON"}, {"exit", "BUTTON"}});
}

void TFreePlayContinue::_drawBack() {
  if (ekran) ekran->draw();
}

#include "screens/DialogSupport.h"

#include "datafile/Messages.h"

void reportMissingWidgets(const TGuiPtr& gui, const std::vector<GuiNeed>& needs) {
  for (const auto& fault : checkGuiNeeds(gui, needs)) showError(fault);
}

void setWidgetState(const TGuiPtr& gui, const std::string& id, int visible, int active) {
  // A missing set or widget is passed over silently here; reportMissingWidgets is what tells about
  // it.
  if (!gui) return;
  if (auto widget = gui->getItem(id)) widget->setState(visible, active);
}

int clickedIn(const TGuiPtr& gui, const std::string& id) { return gui ? gui->clickedItem(id) : 0; }

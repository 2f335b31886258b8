#pragma once
// Small helpers shared by the dialogs that run over another screen.
#include <string>
#include <vector>

#include "gui/GuiLookup.h"
#include "gui/TGui.h"

// Reports every widget of `needs` that the set lacks or holds with another kind; called once
// when a dialog is set up, so broken content is told about once and not every frame.
void reportMissingWidgets(const TGuiPtr& gui, const std::vector<GuiNeed>& needs);
// Sets the widget's visible and active flags; nothing when the set has no such widget.
void setWidgetState(const TGuiPtr& gui, const std::string& id, int visible, int active);
// 1 when the widget was clicked in the set's last update; 0 without a set.
int clickedIn(const TGuiPtr& gui, const std::string& id);

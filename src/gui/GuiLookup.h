#pragma once
// Looking up the widgets a screen needs. A missing widget, or one of the wrong kind, is a content
// error: it is reported and the screen gets an inert stand-in (hidden, inactive, not in the set),
// so no screen ever works on a null widget.
#include <memory>
#include <string>
#include <vector>

#include "gui/TButton.h"
#include "gui/TGui.h"
#include "gui/TText.h"
#include "gui/TWindow.h"

// Kind names: "BUTTON" (any button), "TEXT_BUTTON" (a caption button, TEXT_BUTTON or
// TEXT_SPEC_BUTTON1, for captions set at run time), "TEXT", "WINDOW", "ANIM", "TEXTENTRY", "BAR".
bool widgetIsKind(const TGuiObjectPtr& widget, const std::string& kind);

TButtonPtr requireButton(const TGuiPtr& gui, const std::string& id);
TButtonPtr requireTextButton(const TGuiPtr& gui, const std::string& id);
TTextPtr requireText(const TGuiPtr& gui, const std::string& id);
TWindowPtr requireWindow(const TGuiPtr& gui, const std::string& id);

// A widget a screen needs, by identifier and kind.
struct GuiNeed {
  std::string id;
  std::string kind;
};
// What is wrong with the set for those needs, one line each; empty when all is there.
std::vector<std::string> checkGuiNeeds(const TGuiPtr& gui, const std::vector<GuiNeed>& needs);
// Reports every widget of `needs` that the set lacks or holds with another kind; called once
// when a screen is set up, so broken content is told about once and not every frame.
void reportMissingWidgets(const TGuiPtr& gui, const std::vector<GuiNeed>& needs);

// Sets the widget's visible and active flags; nothing when the set has no such widget.
void setWidgetState(const TGuiPtr& gui, const std::string& id, int visible, int active);
// 1 when the widget was clicked in the set's last update; 0 without a set.
int clickedIn(const TGuiPtr& gui, const std::string& id);

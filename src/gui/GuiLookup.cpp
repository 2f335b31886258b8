#include "gui/GuiLookup.h"

#include "datafile/Messages.h"
#include "gui/TBelka.h"
#include "gui/TQelAnimation.h"
#include "gui/TTextEntry.h"
#include "platform/Utf8.h"

namespace {

// A null set is reported as a missing widget with an empty path, so callers need no test of their
// own.
std::string problem(const TGuiPtr& gui, const std::string& id, const std::string& kind) {
  const std::string where = gui ? gui->_myPath : "";
  auto widget = gui ? gui->getItem(id) : nullptr;
  if (!widget) return "Missing widget : " + id + " (" + kind + ") in " + where;
  if (!widgetIsKind(widget, kind)) return "Widget " + id + " is not a " + kind + " in " + where;
  return "";
}

// The kind name and T have to agree: the cast after a passed check gives null if the kind admits a
// class that is not a T.
template <class T>
std::shared_ptr<T> require(const TGuiPtr& gui, const std::string& id, const std::string& kind,
                           std::shared_ptr<T> (*standIn)(const std::string&)) {
  const std::string fault = problem(gui, id, kind);
  if (fault.empty()) return std::dynamic_pointer_cast<T>(gui->getItem(id));
  showError(fault);
  auto inert = standIn(id);
  inert->_v = 0;
  inert->_a = 0;
  return inert;
}

TButtonPtr inertButton(const std::string& id) {
  auto b = std::make_shared<TButton>();
  b->_id = id;
  b->_typ = TEXT_BUTTON;
  return b;
}

TTextPtr inertText(const std::string& id) {
  auto t = std::make_shared<TText>();
  t->_id = id;
  return t;
}

TWindowPtr inertWindow(const std::string& id) {
  auto w = std::make_shared<TWindow>();
  w->_id = id;
  return w;
}

}  // namespace

// The kind is compared without regard to case, and the tests use dynamic_cast, so a class derived
// from the named one matches too.
bool widgetIsKind(const TGuiObjectPtr& widget, const std::string& kind) {
  if (!widget) return false;
  const std::string k = pf::upperCase(kind);
  if (k == "BUTTON") return dynamic_cast<TButton*>(widget.get()) != nullptr;
  if (k == "TEXT_BUTTON") {
    auto* b = dynamic_cast<TButton*>(widget.get());
    return b && (b->_typ == TEXT_BUTTON || b->_typ == TEXT_SPEC_BUTTON1);
  }
  if (k == "TEXT") return dynamic_cast<TText*>(widget.get()) != nullptr;
  if (k == "WINDOW") return dynamic_cast<TWindow*>(widget.get()) != nullptr;
  if (k == "ANIM") return dynamic_cast<TQelAnimation*>(widget.get()) != nullptr;
  if (k == "TEXTENTRY") return dynamic_cast<TTextEntry*>(widget.get()) != nullptr;
  if (k == "BAR") return dynamic_cast<TBelka*>(widget.get()) != nullptr;
  // An unknown kind name matches nothing, so a misspelt kind shows up as a widget of the wrong
  // kind.
  return false;
}

TButtonPtr requireButton(const TGuiPtr& gui, const std::string& id) {
  return require<TButton>(gui, id, "BUTTON", inertButton);
}

TButtonPtr requireTextButton(const TGuiPtr& gui, const std::string& id) {
  return require<TButton>(gui, id, "TEXT_BUTTON", inertButton);
}

TTextPtr requireText(const TGuiPtr& gui, const std::string& id) { return require<TText>(gui, id, "TEXT", inertText); }

TWindowPtr requireWindow(const TGuiPtr& gui, const std::string& id) {
  return require<TWindow>(gui, id, "WINDOW", inertWindow);
}

// Goes through all needs instead of stopping at the first fault, and the faults keep the order of
// the needs.
std::vector<std::string> checkGuiNeeds(const TGuiPtr& gui, const std::vector<GuiNeed>& needs) {
  std::vector<std::string> faults;
  for (const auto& need : needs) {
    const std::string fault = problem(gui, need.id, need.kind);
    if (!fault.empty()) faults.push_back(fault);
  }
  return faults;
}

void reportMissingWidgets(const TGuiPtr& gui, const std::vector<GuiNeed>& needs) {
  for (const auto& fault : checkGuiNeeds(gui, needs)) showError(fault);
}

void setWidgetState(const TGuiPtr& gui, const std::string& id, int visible, int active) {
  if (!gui) return;
  if (auto widget = gui->getItem(id)) widget->setState(visible, active);
}

int clickedIn(const TGuiPtr& gui, const std::string& id) { return gui ? gui->clickedItem(id) : 0; }

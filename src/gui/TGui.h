#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "gui/GuiEntries.h"
#include "gui/TGuiObject.h"
#include "gui/TQelFont.h"
#include "gui/TTheme.h"

// A screen's widget set, read from a screen-description (".gui") file: its widgets in file order,
// the fonts and themes it declares, and after each update the widget clicked and the widget under
// the mouse. Screens ask clickedItem(id) and never test rectangles themselves.
class TGui : public TObject {
 public:
  TGui();

  std::vector<TQelFontPtr> _fonts;
  std::vector<TThemePtr> _themes;
  std::vector<TGuiObjectPtr> _listaObiektow;
  std::string _clicked;
  std::string _over;
  TThemePtr _theme;
  std::string _url;
  std::string _myPath;
  std::string remPath;

  virtual void clear();
  virtual void setGuiAlpha(float a);
  // nullptr when no widget has the id; screens look required widgets up with requireWidget().
  virtual TGuiObjectPtr getItem(const std::string& id);
  virtual void addItem(const TGuiObjectPtr& widget);
  // 1 when the widget clicked in the last update has the id; each such answer plays the click
  // sound.
  virtual int clickedItem(const std::string& id);
  virtual void update();
  virtual void draw();
  virtual void reload();
  virtual void Load(const std::string& path);
  // Reads a nested block of a BAR declaration from tokens[pos] on (pos at its opening brace);
  // pos ends after its closing brace. nullptr when the tokens end before it.
  virtual TSmallObjectPtr _odbierzDeklaracje(const std::string& word, const std::string& name,
                                             const std::vector<std::string>& tokens, size_t& pos);
  virtual TSimpleEntryPtr _createSimpleEntry(const std::string& key, const std::string& value);
  virtual void dodajObiektZlozony(const std::string& type, const std::string& name, const TEntryList& pairs,
                                  const std::vector<TSmallObjectPtr>& nested);
  virtual void dodajObiekt(const std::string& type, const std::string& name, const TEntryList& pairs);
  // The text split into one token list per declaration.
  virtual std::vector<std::vector<std::string>> stworzListyTokenow(const std::string& text);
  static void init();
  // Tools that check where texts land watch every widget drawn: told before (false) and after
  // (true) the widget draws itself. An empty watch (the default) watches nothing.
  using DrawWatch = std::function<void(const TGui& set, const TGuiObject& widget, bool drawn)>;
  static void watchDraws(DrawWatch watch);

  // The folder of the loaded file: every path inside the file is relative to it.
  std::string baseDir() const;
};
using TGuiPtr = std::shared_ptr<TGui>;

// A new widget set read from the file; an empty one after an error when the file is missing.
TGuiPtr loadGui(const std::string& path);
// A new empty widget set.
TGuiPtr createGui();

// The first pass of the reader: tokens split at blanks, tabs and line feeds outside double
// quotes, quotes dropped, each token trimmed; empty tokens kept.
std::vector<std::string> guiTokens(const std::string& text);
// The second pass: tokens grouped into declarations by brace depth, empty tokens dropped.
std::vector<std::vector<std::string>> guiDeclarations(const std::vector<std::string>& tokens);

#include "gui/TGui.h"

#include "audio/TGlobalSnd.h"
#include "datafile/Messages.h"
#include "frame/ListSnapshot.h"
#include "frame/globals.h"
#include "gui/TBelka.h"
#include "gui/TButton.h"
#include "gui/TGuiSelector.h"
#include "gui/TQelAnimation.h"
#include "gui/TText.h"
#include "gui/TTextEntry.h"
#include "gui/TWindow.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Utf8.h"

namespace {
// Nested BAR blocks deeper than this are dropped, so a broken file cannot exhaust the stack.
constexpr int kMaxNesting = 64;
// Shared by the recursive calls of _odbierzDeklaracje, so each way out after the increment must
// take it back.
int nesting = 0;
}  // namespace

// Quotes keep blanks inside a token and are dropped themselves: TXT = "New game" gives TXT, = and
// New game. Several blanks in a row produce empty tokens, which guiDeclarations removes.
std::vector<std::string> guiTokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::string token;
  bool quoted = false;
  for (const char c : text) {
    if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
      tokens.push_back(pf::trimText(token));
      token.clear();
    } else if (c == '"') {
      quoted = !quoted;
    } else {
      token += c;
    }
  }
  token = pf::trimText(token);
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

// Inner braces stay in the list, while the brace that closes a declaration is dropped: BUTTON ok {
// X = 1 } becomes BUTTON, ok, {, X, =, 1. Tokens left over at the end form a last declaration.
std::vector<std::vector<std::string>> guiDeclarations(const std::vector<std::string>& tokens) {
  std::vector<std::vector<std::string>> declarations;
  std::vector<std::string> current;
  int depth = 0;
  for (const std::string& raw : tokens) {
    const std::string token = pf::trimText(raw);
    if (token != "}") {
      if (!token.empty()) current.push_back(token);
      if (token == "{") ++depth;
    } else if (depth == 1) {
      declarations.push_back(std::move(current));
      current.clear();
      depth = 0;
    } else {
      current.push_back(token);
      --depth;
    }
  }
  if (!current.empty()) declarations.push_back(std::move(current));
  return declarations;
}

TGui::TGui() { clear(); }

void TGui::clear() {
  _listaObiektow = {};
  _clicked.clear();
  _over.clear();
}

void TGui::setGuiAlpha(float a) {
  for (const auto& w : _listaObiektow) {
    w->_alpha = a;
    w->_dAlpha = a;
  }
}

// Ignores case; with duplicate identifiers the first one in the list wins.
TGuiObjectPtr TGui::getItem(const std::string& id) {
  const std::string wanted = pf::upperCase(id);
  for (const auto& w : _listaObiektow)
    if (pf::upperCase(w->_id) == wanted) return w;
  return nullptr;
}

void TGui::addItem(const TGuiObjectPtr& widget) {
  if (widget) _listaObiektow.push_back(widget);
}

int TGui::clickedItem(const std::string& id) {
  // The check for empty keeps an empty id from matching when nothing was clicked. A match also
  // plays the click sound, each time it is asked.
  if (_clicked.empty() || pf::upperCase(_clicked) != pf::upperCase(id)) return 0;
  if (globalSnd) globalSnd->click();
  return 1;
}

void TGui::update() {
  const std::string before = _over;
  _clicked.clear();
  _over.clear();
  // A snapshot: a reload or a screen reacting inside the walk may replace the list.
  const ListSnapshot<TGuiObjectPtr> widgets(_listaObiektow);
  for (const auto& w : widgets) {
    w->update(0, 0);
    if (auto* selector = dynamic_cast<TGuiSelector*>(w.get())) {
      if (!selector->_clickedOp.empty()) _clicked = selector->_clickedOp;
      if (!selector->_overOp.empty()) _over = selector->_overOp;
      if (!_clicked.empty()) selector->_clean();
    } else {
      if (w->_clicked) _clicked = w->_id;
      if (w->_over) _over = w->_id;
    }
  }
  if (guiReloadEnabled && pf::keyDown(pf::VK_LCONTROL) && pf::keyHit('L') > 0) reload();
  if (_over != before && !_over.empty() && globalSnd) globalSnd->over();
}

namespace {

TGui::DrawWatch& drawWatch() {
  static auto* watch = new TGui::DrawWatch();
  return *watch;
}

}  // namespace

void TGui::watchDraws(DrawWatch watch) { drawWatch() = std::move(watch); }

void TGui::draw() {
  const ListSnapshot<TGuiObjectPtr> widgets(_listaObiektow);
  const DrawWatch& watch = drawWatch();
  for (const auto& w : widgets) {
    if (!w->_v) continue;
    if (watch) watch(*this, *w, false);
    w->draw(0, 0);
    if (watch) watch(*this, *w, true);
  }
}

void TGui::reload() { Load(_myPath); }

std::string TGui::baseDir() const { return pf::extractDir(_myPath); }

void TGui::Load(const std::string& path) {
  remPath = pf::absolutePath(pf::currentDir());
  // Emptied before reading, so a file that cannot be read leaves a screen without widgets.
  _listaObiektow = {};
  _myPath = pf::absolutePath(pf::resolvePath(path));
  std::string text;
  try {
    text = pf::readTextFile(_myPath);
  } catch (const pf::FileError&) {
    showError("Plik : " + _myPath + " nie istenieje!");
    return;
  }
  // Every path in the file is resolved against baseDir(); the current folder is never changed.
  for (const auto& decl : stworzListyTokenow(text)) {
    // decl[0] exists, because a declaration holds at least its opening brace or one leftover
    // token.
    const std::string type = pf::upperCase(decl[0]);
    const std::string name = decl.size() > 1 ? decl[1] : "";
    const bool isBar = type == "BAR";
    TEntryList pairs;
    std::vector<TSmallObjectPtr> nested;
    // 1 expects a key, 2 the equals sign and 3 the value.
    int position = 1;
    std::string key;
    // The third token is the opening brace, taken off unchecked.
    for (size_t i = 3; i < decl.size();) {
      const std::string& token = decl[i];
      if (position == 1) {
        key = token;
        position = 2;
        ++i;
      } else if (position == 2) {
        if (token == "=") {
          position = 3;
          ++i;
        } else if (isBar) {
          // In a bar, a second token other than = is the name of a nested block. With MENU File {
          // the key is MENU, the name File, and next points at the brace.
          size_t next = i + 1;
          if (auto block = _odbierzDeklaracje(key, token, decl, next)) nested.push_back(block);
          i = next;
          position = 1;
        } else {
          showError("Nieprawidlowy wpis :" + token);
          ++i;
          // The wrong token is taken in place of the equals sign, so the following one is still
          // read as the value.
          position = 3;
        }
      } else {
        pairs.push_back(_createSimpleEntry(key, token));
        position = 1;
        ++i;
      }
    }
    if (isBar) dodajObiektZlozony(type, name, pairs, nested);
    else dodajObiekt(type, name, pairs);
  }
}

// Expects pos at the opening brace and leaves it just past the closing one. If the tokens run out
// or the nesting is too deep, pos ends at the end of the list, so the enclosing blocks also return
// nullptr.
TSmallObjectPtr TGui::_odbierzDeklaracje(const std::string& word, const std::string& name,
                                         const std::vector<std::string>& tokens, size_t& pos) {
  auto block = std::make_shared<TSmallObject>();
  block->_typ = word;
  block->_name = name;
  ++pos;  // the opening brace
  if (nesting >= kMaxNesting) {
    pos = tokens.size();
    return nullptr;
  }
  ++nesting;
  int counter = 0;
  bool paired = false;
  std::string key;
  while (pos < tokens.size()) {
    const std::string& token = tokens[pos++];
    if (token == "}") {
      --nesting;
      return block;
    }
    ++counter;
    if (counter == 1) {
      key = token;
      paired = false;
    } else if (counter == 2) {
      if (token == "=") {
        paired = true;
      } else {
        if (auto inner = _odbierzDeklaracje(key, token, tokens, pos)) block->_tokeny.push_back(inner);
        counter = 0;
      }
    } else {
      if (paired) block->_tokeny.push_back(_createSimpleEntry(key, token));
      counter = 0;
    }
  }
  --nesting;
  return nullptr;
}

TSimpleEntryPtr TGui::_createSimpleEntry(const std::string& key, const std::string& value) {
  auto entry = std::make_shared<TSimpleEntry>();
  entry->_typ = key;
  entry->_value = value;
  return entry;
}

void TGui::dodajObiektZlozony(const std::string& type, const std::string& name, const TEntryList& pairs,
                              const std::vector<TSmallObjectPtr>& nested) {
  if (pf::upperCase(type) == "BAR") addItem(TBelka::createFromList(name, pairs, nested, this));
}

// Fonts and themes are created but do not join the widget list. Unknown types are skipped without
// a message, and addItem drops the nullptr of a failed declaration.
void TGui::dodajObiekt(const std::string& type, const std::string& name, const TEntryList& pairs) {
  const std::string t = pf::upperCase(type);
  if (t == "BUTTON") addItem(TButton::CreateFromList(name, pairs, this));
  else if (t == "FONT") TQelFont::createFromList(name, pairs, this);
  else if (t == "THEME") TTheme::createFromList(name, pairs, this);
  else if (t == "TEXT") addItem(TText::createFromList(name, pairs, this));
  else if (t == "ANIM") addItem(TQelAnimation::createFromList(name, pairs, this));
  else if (t == "WINDOW") addItem(TWindow::CreateFromList(name, pairs, this));
  else if (t == "TEXTENTRY") addItem(TTextEntry::createFromList(name, pairs, this));
  else if (t == "BAR") addItem(TBelka::createFromList(name, pairs, {}, this));
}

std::vector<std::vector<std::string>> TGui::stworzListyTokenow(const std::string& text) {
  return guiDeclarations(guiTokens(text));
}

void TGui::init() {}

TGuiPtr createGui() { return std::make_shared<TGui>(); }

TGuiPtr loadGui(const std::string& path) {
  auto gui = createGui();
  // On a missing file the caller still gets a usable, empty TGui rather than nullptr.
  if (pf::fileType(pf::resolvePath(path)) != 1) {
    showError("Plik : " + pf::absolutePath(path) + " nie istenieje!");
    return gui;
  }
  gui->Load(path);
  return gui;
}

#include "gui/TTheme.h"

#include "datafile/Messages.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/Utf8.h"

// Created on the first call and not freed, so the list can still be used while static objects are
// being destroyed at exit.
std::vector<TThemePtr>& globalThemes() {
  static auto* list = new std::vector<TThemePtr>();
  return *list;
}

// Null until createTheme has run once.
TThemePtr& defaultTheme() {
  static auto* theme = new TThemePtr();
  return *theme;
}

namespace {
constexpr int kThemePieceFlags = 0;
}

TThemePtr createTheme(const std::string& name, const std::string& path, TGui* gui) {
  auto theme = std::make_shared<TTheme>();
  // Loading comes before registration, so a theme whose loading throws is in no list and does not
  // become the default.
  theme->loadTheme(path);
  theme->id = pf::upperCase(name);
  if (gui) gui->_themes.push_back(theme);
  globalThemes().push_back(theme);
  defaultTheme() = theme;
  return theme;
}

TThemePtr getTheme(const std::string& name, TGui* gui) {
  const std::string wanted = pf::upperCase(name);
  // The widget set's own themes come first, so they win over a theme of the same name made for
  // another set.
  if (gui)
    for (const auto& t : gui->_themes)
      if (t->id == wanted) return t;
  for (const auto& t : globalThemes())
    if (t->id == wanted) return t;
  return nullptr;
}

TThemePtr TTheme::createFromList(const std::string& name, const TEntryList& pairs, TGui* gui) {
  // The first URL pair decides; later ones are not looked at.
  for (const auto& p : pairs)
    if (pf::upperCase(p->_typ) == "URL") return createTheme(name, guiPath(gui ? gui->baseDir() : "", p->_value), gui);
  showError("No path for theme file!");
  return nullptr;
}

void TTheme::loadTheme(const std::string& path) {
  remPath = pf::absolutePath(pf::currentDir());
  // The pictures are read from the theme file's own folder; the current folder stays as it is.
  _folder = guiFolderOf(path);
  // _folder has to be set by now, because _piece resolves picture names against it. loadSuwakGFX
  // needs it too and so has to run after it is set.
  auto file = loadDaxFile(pf::resolvePath(path));
  loadWindowGFX(*file);
  loadBelkaGFX(*file);
}

pf::ImagePtr TTheme::_piece(TDaxFile& file, const std::string& entry) {
  const std::string value = file.getString(entry, 0);
  // An entry without a value gives a null piece, so code that uses the pieces directly has to test
  // them first.
  if (value.empty()) return nullptr;
  // Pieces are stretched: sampled without smoothing, a piece of one colour along its stretch
  // stays one colour up to its ends, so the frame shows no seams.
  return pf::loadImage(guiPath(_folder, value), kThemePieceFlags);
}

void TTheme::loadWindowGFX(TDaxFile& file) {
  static const char* names[9] = {"leftUp", "Up", "rightUp", "right", "rightdown", "down", "leftdown", "left", "srodek"};
  for (int i = 0; i < 9; ++i) oknoImg[i] = _piece(file, std::string("TEMAT::OKNO::") + names[i]);
  // Puts the handle on the side where the piece touches the frame. A right edge 8 pixels wide gets
  // handle x 8, so drawing it at the frame's right border covers the last 8 pixels inside.
  const auto handle = [&](int i, bool right, bool bottom) {
    if (oknoImg[i])
      pf::setImageHandle(oknoImg[i], right ? static_cast<float>(oknoImg[i]->width()) : 0.0f,
                         bottom ? static_cast<float>(oknoImg[i]->height()) : 0.0f);
  };
  handle(0, false, false);
  handle(1, false, false);
  handle(2, true, false);
  handle(3, true, false);
  handle(4, true, true);
  handle(5, false, true);
  handle(6, false, true);
  handle(7, false, false);
  handle(8, false, false);
  // This is the one window piece whose absence is reported, and loading goes on after the message.
  if (!oknoImg[2]) pf::messageBox("NO img: " + file.getString("TEMAT::OKNO::rightUp", 0));
}

void TTheme::loadBelkaGFX(TDaxFile& file) {
  bar[0] = _piece(file, "TEMAT::BELKA::lewo");
  bar[1] = _piece(file, "TEMAT::BELKA::srodek");
  bar[2] = _piece(file, "TEMAT::BELKA::prawo");
  // Without a middle piece barHeight keeps its earlier value, 0 in a new theme.
  if (bar[1]) barHeight = bar[1]->height();
  const auto colour = [&](const std::string& entry) {
    return createRGB(static_cast<int>(file.getFloat(entry, 0, 0)), static_cast<int>(file.getFloat(entry, 1, 0)),
                     static_cast<int>(file.getFloat(entry, 2, 0)));
  };
  textRGB = colour("TEMAT::BELKA::textRGB");
  outLineRGB = colour("TEMAT::BELKA::outLineRGB");
  backRGB = colour("TEMAT::BELKA::backRGB");
  static const char* names[9] = {"LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"};
  for (int i = 0; i < 9; ++i) rect[i] = _piece(file, std::string("TEMAT::BELKA::") + names[i]);
}

void TTheme::loadSuwakGFX(TDaxFile& file) {
  suwakUrl[0] = file.getString("TEMAT::SUWAK::przyciskGora", 0);
  suwakUrl[1] = file.getString("TEMAT::SUWAK::przyciskDol", 0);
  for (int i = 0; i < 2; ++i) {
    // Cleared first, so that skipping an arrow below leaves no picture from an earlier load.
    _suwakImg[i] = nullptr;
    if (suwakUrl[i].empty()) continue;
    const std::string path = guiPath(_folder, suwakUrl[i]);
    // The picture holds four frames side by side and is loaded whole first to learn its size: 64
    // pixels wide gives frames of 16. Under 4 pixels the frame width would be 0, so such a picture
    // is skipped.
    auto whole = pf::loadImage(path, kThemePieceFlags);
    if (!whole || whole->width() < 4) continue;
    _suwakImg[i] = pf::loadAnimImage(path, whole->width() / 4, whole->height(), 0, 4, kThemePieceFlags);
    pf::midHandle(_suwakImg[i]);
  }
  static const char* names[6] = {"pasekGora", "pasekSrodek", "pasekDol", "suwakGora", "suwakSrodek", "suwakDol"};
  for (int i = 0; i < 6; ++i) {
    suwak[i] = _piece(file, std::string("TEMAT::SUWAK::") + names[i]);
    if (!suwak[i]) continue;
    // The bottom pieces of track and knob hang from their lower edge, the others from the upper
    // one; all six are centred across.
    const bool bottom = i == 2 || i == 5;
    pf::setImageHandle(suwak[i], static_cast<float>(suwak[i]->width() / 2),
                       bottom ? static_cast<float>(suwak[i]->height()) : 0.0f);
  }
}

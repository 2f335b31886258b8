/*
 * Loads the fonts a screen description declares and finds them again by name. A declaration is
 * read pair by pair, and a font joins the list only once its image font has loaded, so entries
 * added here hold a usable one.
 */
#include "gui/TQelFont.h"

#include "datafile/Messages.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "platform/Utf8.h"

std::vector<TQelFontPtr>& globalFonts() {
  static auto* list = new std::vector<TQelFontPtr>();
  return *list;
}

TQelFontPtr TQelFont::createFromList(const std::string& name, const TEntryList& pairs, TGui* gui) {
  int size = 12;
  std::string path;
  pf::FontPtr probe;
  const std::string base = gui ? gui->baseDir() : "";
  for (const auto& p : pairs) {
    const std::string key = pf::upperCase(p->_typ);
    if (key == "SIZE") {
      size = guiInt(p->_value);
    } else if (key == "URL") {
      const std::string file = guiPath(base, p->_value);
      // SIZE may follow URL, so the file is tried at 12 first just to see that it loads. A later
      // URL that fails leaves the earlier path in force.
      probe = pf::loadImageFont(file, 12, pf::FONT_SMOOTH);
      if (!probe) showError("Nie moge znalezc czcionki : " + p->_value);
      else path = file;
    }
  }
  if (path.empty()) {
    showError("Nie podano scierzki do czcionki.");
    return nullptr;
  }
  auto font = std::make_shared<TQelFont>();
  // The trial font is reused when the final size is 12; otherwise the file is loaded again at the
  // wanted size.
  font->_font = size == 12 && probe ? probe : pf::loadImageFont(path, size, pf::FONT_SMOOTH);
  font->_id = name;
  if (!font->_font) {
    showError("Nie moge znalezc czcionki : " + path + " (" + std::to_string(size) + ")");
    return nullptr;
  }
  (gui ? gui->_fonts : globalFonts()).push_back(font);
  return font;
}

TQelFontPtr TQelFont::getByID(const std::string& name, TGui* gui) {
  const std::string wanted = pf::upperCase(name);
  for (const auto& f : gui ? gui->_fonts : globalFonts())
    if (pf::upperCase(f->_id) == wanted) return f;
  return nullptr;
}

pf::FontPtr lookupGuiFont(const std::string& name, TGui* gui) {
  if (auto f = TQelFont::getByID(name, gui)) return f->_font;
  showError("Nie znaleziono czcionki : " + name);
  return nullptr;
}

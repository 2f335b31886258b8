/*
 * Builds a menu bar from its parsed declaration, lays its menus out in a row and passes pointer
 * results on. Creation runs in a fixed order: position, theme and font first, then the tree of
 * menus, then the layout, which needs the finished titles and fonts. On each update the bar
 * forgets the last results and updates its menus, whose entries call back CLICK and OVER. The
 * chosen identifiers then stay in _clickedOp and _overOp until the next update.
 */
#include "gui/TBelka.h"

#include "datafile/Messages.h"
#include "datafile/TextSplit.h"
#include "gui/GuiValues.h"
#include "gui/TGui.h"
#include "gui/TQelFont.h"
#include "platform/Gfx.h"
#include "platform/Utf8.h"

TBelkaPtr createBar(const std::string& id, int x, int y, int width, const TThemePtr& theme, const pf::FontPtr& font) {
  auto bar = std::make_shared<TBelka>();
  // Corners stay 0: the bar itself is not pointed at, its menu entries are.
  bar->dim = createSimpleDim(x, y);
  bar->dim->w = static_cast<float>(width);
  bar->dim->h = theme ? static_cast<float>(theme->barHeight) : 0.0f;
  bar->theme = theme;
  bar->_id = id;
  bar->_font = font;
  // Needs the width and the theme set above.
  bar->getReady();
  return bar;
}

// The pairs are only collected in the loop and used after it, so their order in the declaration
// does not matter; a repeated key overrides the earlier one.
TBelkaPtr TBelka::createFromList(const std::string& name, const TEntryList& pairs,
                                 const std::vector<TSmallObjectPtr>& nested, TGui* gui) {
  int x = 0, y = 0, width = 0;
  std::string themeName;
  pf::FontPtr font;
  for (const auto& p : pairs) {
    const std::string key = pf::upperCase(p->_typ);
    if (key == "POSITION") {
      guiPosition(key, p->_value, x, y);
    } else if (key == "TEMAT") {
      themeName = p->_value;
    } else if (key == "WIDTH") {
      width = guiInt(p->_value);
    } else if (key == "FONT") {
      font = lookupGuiFont(p->_value, gui);
    }
  }
  TThemePtr theme = getTheme(themeName, gui);
  // An unknown theme falls back to the default one. If that is missing too, the bar is still
  // created, with height 0, and draw does nothing.
  if (!theme) theme = defaultTheme();
  if (!theme) showError("No theme asigned for bar object!");
  auto bar = createBar(name, x, y, width, theme, font);
  bar->createMenus(nested, gui);
  bar->_poukladajMenu();
  return bar;
}

void TBelka::createMenus(const std::vector<TSmallObjectPtr>& nested, TGui* gui) {
  for (const auto& block : nested) _menusList.push_back(getMenu(block->_tokeny, block->_name, 1, gui));
}

// Builds one menu and calls itself for nested blocks, so submenus can be of any depth. Entries
// keep the order of the declaration, with commands and submenus mixed in one list.
TMenuPtr TBelka::getMenu(const std::vector<std::shared_ptr<TObject>>& elements, const std::string& id, int top,
                         TGui* gui) {
  auto menu = std::make_shared<TMenu>();
  menu->id = id;
  // A plain pointer that owns nothing: the bar holds its menus and has to outlive any use of them.
  menu->_belka = this;
  menu->_first = top;
  if (top) menu->_parent = this;
  bool ownFont = false;
  for (const auto& element : elements) {
    if (auto block = std::dynamic_pointer_cast<TSmallObject>(element)) {
      auto sub = getMenu(block->_tokeny, block->_name, 0, nullptr);
      sub->_parent = menu.get();
      menu->_barTitles.push_back(sub);
      continue;
    }
    auto pair = std::dynamic_pointer_cast<TSimpleEntry>(element);
    if (!pair) continue;
    const std::string key = pf::upperCase(pair->_typ);
    if (key == "TITLE") {
      menu->title = pair->_value;
    } else if (key == "COMMAND") {
      auto parts = splitString(pair->_value, "|", "", "");
      // "save|Save game|big" gives the identifier save, the caption "Save game" and the font big.
      // With a single part the error is shown and that part serves as both identifier and caption.
      if (parts.size() < 2) {
        showError("Nieprawidlowy wpis :" + pair->_value);
        parts.resize(2);
        parts[1] = parts[0];
      }
      auto command = std::make_shared<TBarTitle>();
      command->id = parts[0];
      // The two blanks leave room for the check mark that caption puts in their place.
      command->title = "  " + parts[1];
      // Commands start from the font of the bar; a FONT line of the menu changes only the menu's
      // own title.
      command->_font = _font;
      if (parts.size() > 2) {
        if (auto f = TQelFont::getByID(parts[2], gui)) command->_font = f->_font;
        else showError("Nie znaleziono czcionki : " + parts[2]);
      }
      command->_belka = this;
      command->_parent = menu.get();
      menu->_barTitles.push_back(command);
    } else if (key == "FONT") {
      if (auto f = TQelFont::getByID(pair->_value, gui)) {
        menu->_font = f->_font;
        ownFont = true;
      } else {
        showError("Nie znaleziono czcionki : " + pair->_value);
      }
    }
  }
  // Decided after the loop, because FONT may stand anywhere in the block.
  if (!ownFont) menu->_font = _font;
  return menu;
}

// Works out what the two end pictures leave for the middle: a bar 800 wide with ends of 20 each
// leaves 760. draw uses this as a horizontal scale, so it fills the gap exactly when the middle
// picture is one pixel wide.
void TBelka::getReady() {
  const float left = theme ? static_cast<float>(pf::imageWidth(theme->bar[0])) : 0.0f;
  const float right = theme ? static_cast<float>(pf::imageWidth(theme->bar[2])) : 0.0f;
  _widthScale = dim->w - (left + right);
}

// Centres the captions by the height of "A" in the bar's font, on whole pixels: bar height 30 and
// text height 16 give y 7. Each menu starts 30 after the end of the caption before it, so a first
// caption 50 wide puts the second menu at x 90.
void TBelka::_poukladajMenu() {
  pf::setImageFont(_font);
  const int halfA = static_cast<int>(pf::textHeight("A")) / 2;
  const float y = static_cast<float>(static_cast<int>(dim->h / 2 - static_cast<float>(halfA)));
  float x = 10;
  for (const auto& menu : _menusList) {
    menu->dim->x = x;
    menu->dim->y = y;
    menu->_comRect->x = x;
    menu->_comRect->y = y + static_cast<float>(halfA);
    menu->_createRect();
    // Both the current and the target alpha are set, so top menus show at once instead of fading
    // in.
    menu->_alpha = menu->_dAlpha = 1;
    menu->_active = 1;
    menu->_setRect(0);
    menu->_parent = this;
    menu->getReady(0);
    x += menu->captionWidth() + 30;
  }
}

void TBelka::_clean() {
  _clickedOp.clear();
  _overOp.clear();
}

// The part before the first colon names a top menu, compared without regard to case, and the rest
// is left to that menu: "file:save" asks menu file for save. A path without a colon ends in the
// error and null.
TBarTitlePtr TBelka::getBarTitle(const std::string& path) {
  const size_t colon = path.find(':');
  const std::string name = colon == std::string::npos ? path : path.substr(0, colon);
  if (colon != std::string::npos)
    for (const auto& menu : _menusList)
      if (pf::upperCase(menu->id) == pf::upperCase(name)) return menu->getBarTitle(path.substr(colon + 1));
  showError("Nie znaleziono " + name + " w belce :" + _id);
  return nullptr;
}

void TBelka::updateClass(int ox, int oy) { updateMe(ox, oy); }

std::string TBelka::updateMe(int, int) {
  // Cleared before the menus run, so a click is seen for one update only.
  _clean();
  _updateMenus();
  return "";
}

void TBelka::_updateMenus() {
  // Walks a copy, which keeps the menus alive and the loop valid even if an update changes the
  // list.
  const auto menus = _menusList;
  for (const auto& menu : menus) menu->update();
}

void TBelka::_zwinMenusy() {
  for (const auto& menu : _menusList) menu->_zwin();
  _actualMenu = nullptr;
}

// Called by an entry in the middle of the menu update. It folds up all menus and then stores the
// identifier, which counts as hovered too.
void TBelka::CLICK(const std::string& id) {
  _zwinMenusy();
  _clickedOp = id;
  _overOp = id;
}

void TBelka::OVER(const std::string& id) { _overOp = id; }

void TBelka::_drawMenus() {
  const auto menus = _menusList;
  for (const auto& menu : menus) menu->draw();
}

void TBelka::draw(float, float) {
  // Without a theme the menus are not drawn either.
  if (!theme) return;
  pf::setAlpha(_alpha);
  if (rgb) pf::setColor(rgb->r, rgb->g, rgb->b);
  else pf::setColor(255, 255, 255);
  const float left = static_cast<float>(pf::imageWidth(theme->bar[0]));
  pf::setScale(_scale, _scale);
  pf::drawImage(theme->bar[0], dim->x, dim->y);
  // Only the middle piece is stretched, and only sideways. At scale 1, a bar at x 0 with width 800
  // and ends of 20 has its pieces at 0, 20 and 780.
  pf::setScale(_scale * _widthScale, _scale);
  pf::drawImage(theme->bar[1], dim->x + left * _scale, dim->y);
  pf::setScale(_scale, _scale);
  pf::drawImage(theme->bar[2], dim->x + left * _scale + _widthScale, dim->y);
  pf::setScale(1, 1);
  // Drawn last, so that open menus lie over the bar.
  _drawMenus();
}

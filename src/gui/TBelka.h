#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/GuiEntries.h"
#include "gui/TGuiSelector.h"
#include "gui/TMenu.h"
#include "gui/TTheme.h"
#include "platform/Font.h"

class TGui;

// A menu bar: the theme's three bar pieces with the middle one stretched, and menus whose
// drop-down boxes list commands. A chosen command is reported as the clicked identifier.
class TBelka : public TGuiSelector {
 public:
  TBelka() { _class = GUI_BAR; }

  int _width = 0;
  float _widthScale = 0;
  TThemePtr theme;
  std::vector<TMenuPtr> _menusList;
  pf::FontPtr _font;
  // The open menu on the bar; not owned.
  TMenu* _actualMenu = nullptr;
  int _activated = 0;

  void _clean() override;
  // "Menu:Entry:Entry"; nullptr after an error.
  virtual TBarTitlePtr getBarTitle(const std::string& path);
  virtual std::string updateMe(int ox, int oy);
  virtual void _zwinMenusy();
  // A command was chosen: every menu closes.
  virtual void CLICK(const std::string& id);
  virtual void OVER(const std::string& id);
  virtual void _drawMenus();
  virtual void _updateMenus();
  virtual void getReady();
  virtual void _poukladajMenu();
  // The BAR declaration with its nested menu blocks.
  static std::shared_ptr<TBelka> createFromList(const std::string& name, const TEntryList& pairs,
                                                const std::vector<TSmallObjectPtr>& nested, TGui* gui);
  virtual void createMenus(const std::vector<TSmallObjectPtr>& nested, TGui* gui);
  virtual TMenuPtr getMenu(const std::vector<std::shared_ptr<TObject>>& elements, const std::string& id, int top,
                           TGui* gui);

  void updateClass(int ox, int oy) override;
  void draw(float ox, float oy) override;
};
using TBelkaPtr = std::shared_ptr<TBelka>;

TBelkaPtr createBar(const std::string& id, int x, int y, int width, const TThemePtr& theme, const pf::FontPtr& font);

#pragma once
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "gui/TDim.h"
#include "platform/Font.h"

class TBelka;

// One entry of a menu bar: a command, or (as TMenu) a menu. Positions are relative to the bar.
class TBarTitle : public TObject {
 public:
  // The bar for menus standing on it, else the menu holding the entry. Not owned.
  TObject* _parent = nullptr;
  TBelka* _belka = nullptr;
  int checked = 0;
  std::string title = "NO TITLE";
  std::string id;
  TDimPtr dim = std::make_shared<TDim>();
  TDimPtr rect = std::make_shared<TDim>();
  float _alpha = 0, _dAlpha = 0;
  int _over = 0, _clicked = 0;
  pf::FontPtr _font;
  int _active = 1;

  virtual void _createRect();
  virtual void draw();
  virtual void update();

  // The caption as shown: a checked entry shows "* " in place of its two leading blanks.
  std::string caption() const;
  float captionWidth() const;
  float captionHeight() const;
};
using TBarTitlePtr = std::shared_ptr<TBarTitle>;

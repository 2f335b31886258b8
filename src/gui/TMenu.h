#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/TBarTitle.h"

// A menu of a bar: a title on the bar (or in its parent's box) and a drop-down box listing its
// commands and sub-menus.
class TMenu : public TBarTitle {
 public:
  // The drop-down box, relative to the bar.
  TDimPtr _comRect = std::make_shared<TDim>();
  float _boxA = 0, _dBoxA = 0;
  int _width = 0;
  // 1 for a menu standing on the bar, 0 for a sub-menu.
  int _first = 0;
  std::vector<TBarTitlePtr> _barTitles;
  int _rozwiniety = 0;

  virtual float _getMaxWidth();
  virtual void _setRect(float dx);
  virtual void _rozwin();
  virtual void _zwin();
  virtual void _zwinBezwzglednie();
  virtual void updateMe();
  virtual void _drawBox();
  virtual void drawMe();
  virtual TBarTitlePtr getBarTitle(const std::string& path);
  virtual void getReady(float dx);

  void draw() override;

 private:
  bool _mouseInBox() const;
};
using TMenuPtr = std::shared_ptr<TMenu>;

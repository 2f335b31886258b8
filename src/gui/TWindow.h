#pragma once
#include <array>
#include <memory>
#include <string>

#include "gui/GuiEntries.h"
#include "gui/TControl.h"

class TGui;

// A framed panel of any size from a theme's nine window pieces: corners at their own size, edges
// stretched along the sides, the centre stretched over the inside.
class TWindow : public TControl {
 public:
  TWindow() { _class = GUI_WINDOW; }

  std::string title;
  // Stretch of the top and bottom edges, of the left and right edges, and of the centre (x, y).
  std::array<float, 4> skala{1, 1, 1, 1};
  float incX = 0, decX = 0;
  float incY = 0, decY = 0;

  // Call after changing the width or height.
  virtual void obliczSkale();
  // The WINDOW declaration.
  static std::shared_ptr<TWindow> CreateFromList(const std::string& name, const TEntryList& pairs, TGui* gui);

  void draw(float ox, float oy) override;
  void updateMe(int ox, int oy) override;
};
using TWindowPtr = std::shared_ptr<TWindow>;

// theme none: the default theme. The centring flags are not used by the game (always 0).
TWindowPtr createWindow(const std::string& id, int x, int y, int width, int height, const TThemePtr& theme,
                        int centreX, int centreY, int visible, int active);

#pragma once
#include <memory>
#include <vector>

#include "gui/TGuiObject.h"
#include "gui/TTheme.h"

// A widget that can hold child widgets drawn and updated relative to its position.
class TControl : public TGuiObject {
 public:
  TControl() { _class = GUI_CONTROL; }

  std::vector<TGuiObjectPtr> listaObiektow;
  TThemePtr theme;

  virtual void updateMe(int ox, int oy);
  virtual void rysujObiekty(float ox, float oy);
  virtual void updateObiekty(float ox, float oy);
  virtual void dodajObiekt(const TGuiObjectPtr& widget);

  void updateClass(int ox, int oy) override;
  void draw(float ox, float oy) override;
};

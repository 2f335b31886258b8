#pragma once
#include <memory>
#include <string>

#include "gui/TGuiObject.h"
#include "gui/TTheme.h"

// A vertical slider from a theme's slider pieces: two arrows, a track and a knob dragged along it
// in steps of one list row.
class TSuwak : public TGuiObject {
 public:
  TSuwak() { _class = GUI_SLIDER; }

  int ilosc = 0;
  int ySuwaka = 0;
  float dlugosc = 0;
  float skala = 1;
  // 0 vertical; any other value is neither drawn nor updated.
  int _dir = 0;
  TThemePtr theme;
  int _over1 = 0, _over2 = 0;
  int _clicked1 = 0, _clicked2 = 0;
  int _holded1 = 0, _holded2 = 0;
  int _suwakHolded = 0;
  int _suwakOver = 0;

  virtual void obliczSkale();
  virtual void updateMe(int ox, int oy);
  virtual void updateSuwak(int ox, int oy);
  virtual void wyznaczPozycjeY();
  virtual void drawSuwak(float ox, float oy);

  void updateClass(int ox, int oy) override;
  void draw(float ox, float oy) override;
};
using TSuwakPtr = std::shared_ptr<TSuwak>;

TSuwakPtr createSlider(const std::string& id, int x, int y, int height, int rows, const TThemePtr& theme);

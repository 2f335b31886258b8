#pragma once
#include <string>

#include "frame/TEkran.h"
#include "platform/Gfx.h"

// The free-play panel over another screen, with a single "MENU" button; it fades in and out.
// Nothing in the game opens it.
class TFreePlay : public TEkran {
 public:
  // The panel, drawn by its top-left corner.
  pf::ImagePtr img;
  // The result (beside the base's field of the same name, which stays empty).
  std::string wynik;
  int toExit = 0;

  void setup() override;
  void draw() override;
  void update() override;

  virtual void _drawBack();
  virtual int prepare(TEkran* screen);
  virtual std::string mainLoop(TEkran* screen);
  virtual void _controlGUI();
};

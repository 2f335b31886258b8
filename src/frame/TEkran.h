#pragma once
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "platform/Gfx.h"

class TGui;

// Base of the screens: the result of the modal loop, eased alpha/fade/progress values, the
// widget set and the screen drawn behind.
class TEkran : public TObject {
 public:
  std::string id = "Screen Object";
  std::string wynik;
  int _exit = 0;
  float alpha = 1.0f;
  float dAlpha = 1.0f;
  float fade = 0.0f;
  float dFade = 0.0f;
  float p = 0.0f;
  float dp = 0.0f;
  float aSpeed = 0.05f;
  float fSpeed = 0.05f;
  float pSpeed = 0.005f;
  std::shared_ptr<TGui> Gui;
  // Not owned: the screens live for the whole run.
  TEkran* ekran = nullptr;

  virtual void setup();
  virtual void sendPixMap();
  virtual void _drawGui();
  virtual void _drawFade();
  virtual void _drawMouse();
  virtual void draw();
  virtual void _updatePer();
  virtual void _updateFade();
  virtual void _updateAlpha();
  virtual void _updateGui();
  virtual void update();
  virtual pf::ImagePtr _getMyScreen();
  virtual void STANDARD_DATA();
  virtual void _prepareDelta();

 protected:
  // The frames of a modal loop, after its preparation: each is cleared, updated, drawn and
  // presented (`vsync`: always at the vertical blank), then `afterFrame` takes that frame's input
  // and answers whether the loop is over.
  template <class AfterFrame>
  void runModalLoop(AfterFrame&& afterFrame, bool vsync = false) {
    do {
      pf::cls();
      update();
      draw();
      pf::flip(vsync);
    } while (!afterFrame());
  }
};

// Per-frame housekeeping that every screen's update runs first.
void updateSystem();
// Shown while the application is inactive.
void suspendLoop();
// The quit request of the housekeeping: window close, or left Alt held with F4 hit.
bool quitRequested();

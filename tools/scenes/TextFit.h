#pragma once
// The text-fit check: while a screen is drawn, every text drawn is measured by its letters'
// pixels. On a checked frame each text must lie inside the 1024 x 768 picture, and a text that a
// widget of a screen description draws inside that widget's box. The picture tool and the suite
// run it over every picture the tool takes.
#include <string>
#include <vector>

class TGui;
class TGuiObject;

struct TextSpill {
  std::string screen;  // the picture's name
  std::string text;
  std::string place;  // "the picture", or the widget and its screen description
  std::string side;   // "left", "top", "right" or "bottom"
  float by = 0;       // pixels past that side
  std::string describe() const;
};

class TextFitCheck {
 public:
  // Watches the texts drawn from now on, for as long as it lives (one check at a time).
  TextFitCheck();
  ~TextFitCheck();
  TextFitCheck(const TextFitCheck&) = delete;
  TextFitCheck& operator=(const TextFitCheck&) = delete;

  // Checks the texts drawn since the picture was last cleared, as the picture `screen`. A screen
  // in motion (a panel dropping in, a page sliding) may carry its texts past the picture's edges,
  // so for it only the widget boxes count.
  void checkFrame(const std::string& screen, bool moving = false);

  // Each spill once per picture, text, place and side, at its largest.
  const std::vector<TextSpill>& spills() const { return spills_; }
  int framesChecked() const { return frames_; }
  std::string report() const;

  struct Drawn;

 private:
  void widgetDraw(const TGui& set, const TGuiObject& widget, bool drawn);
  void note(const std::string& screen, const std::string& text, const std::string& place, const std::string& side,
            float by);

  std::vector<Drawn> drawn_;
  size_t widgetFirst_ = 0;
  std::vector<TextSpill> spills_;
  int frames_ = 0;
};

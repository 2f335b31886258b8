#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "frame/TObject.h"
#include "gui/GuiEntries.h"
#include "gui/TRGB.h"
#include "platform/Gfx.h"

class TGui;

// A named set of pictures and colours for framed widgets: the nine window pieces, the bar pieces
// with its drop-down boxes and colours, and the slider pieces.
class TTheme : public TObject {
 public:
  std::string id;
  // leftUp, Up, rightUp, right, rightdown, down, leftdown, left, srodek.
  std::array<pf::ImagePtr, 9> oknoImg;
  // Track top, middle, bottom; knob top, middle, bottom.
  std::array<pf::ImagePtr, 6> suwak;
  std::array<std::string, 2> suwakUrl;
  std::array<pf::ImagePtr, 2> _suwakImg;
  // Left cap, middle, right cap.
  std::array<pf::ImagePtr, 3> bar;
  // LU, U, RU, R, RD, D, LD, L, Middle of the drop-down boxes.
  std::array<pf::ImagePtr, 9> rect;
  int barHeight = 0;
  TRGBPtr backRGB;
  TRGBPtr textRGB;
  TRGBPtr outLineRGB;
  std::string remPath;

  // The THEME declaration.
  static std::shared_ptr<TTheme> createFromList(const std::string& name, const TEntryList& pairs, TGui* gui);

  virtual void loadTheme(const std::string& path);
  virtual void loadWindowGFX(TDaxFile& file);
  virtual void loadBelkaGFX(TDaxFile& file);
  virtual void loadSuwakGFX(TDaxFile& file);

 private:
  // Folder of the theme file: its pictures are named relative to it.
  std::string _folder;
  pf::ImagePtr _piece(TDaxFile& file, const std::string& entry);
};
using TThemePtr = std::shared_ptr<TTheme>;

// Every theme created, in order; never destroyed.
std::vector<TThemePtr>& globalThemes();
// The theme created last: windows and bars that name none (or an unknown one) use it.
TThemePtr& defaultTheme();

// A new theme read from the file; it joins the widget set's list (when given) and globalThemes()
// and becomes the default theme.
TThemePtr createTheme(const std::string& name, const std::string& path, TGui* gui);
// The first theme named so (without regard to case), in the widget set's list and then in
// globalThemes(); nullptr if none.
TThemePtr getTheme(const std::string& name, TGui* gui);

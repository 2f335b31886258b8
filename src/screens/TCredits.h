#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "frame/TObject.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

// One line of the credits with the font its marker chose.
class TCreditData : public TObject {
 public:
  std::string txt;
  pf::FontPtr font;

  // Centred on x 795.
  virtual void draw(int y);
};
using TCreditDataPtr = std::shared_ptr<TCreditData>;

// The credits: the lines of "txt/credits.txt" scrolling up over a picture until a click or a key.
class TCredits : public TEkran {
 public:
  pf::ImagePtr img;
  std::vector<TCreditDataPtr> lista;
  float y = 0;
  pf::FontPtr font1;
  pf::FontPtr font2;
  pf::FontPtr font3;

  void setup() override;
  void draw() override;
  void update() override;
  virtual void _drawBack();
  virtual void _drawCredits();
  virtual void _updateMove();
  virtual int prepare();
  virtual int mainLoop();

  // The lines of a credits text, each with its font: "#" marks the middle size and "$" the
  // largest; a marked line loses its first and its last character.
  static std::vector<TCreditDataPtr> creditLines(const std::vector<std::string>& lines, const pf::FontPtr& plain,
                                                 const pf::FontPtr& medium, const pf::FontPtr& large);
};

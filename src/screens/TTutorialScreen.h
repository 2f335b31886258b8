#pragma once
#include <array>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "gui/TDim.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

// The two help pages: a picture each, with titles and blocks of text at fixed anchors. A click or
// Escape, Space or Enter fades the first page into the second, and the second one out.
class TTutorialScreen : public TEkran {
 public:
  std::array<pf::ImagePtr, 2> img;
  int page = 0;
  pf::FontPtr font;
  pf::FontPtr font2;
  pf::FontPtr titleFont;
  std::vector<std::string> txtPage0Info1, txtPage0Info2, txtPage0Info3;
  std::string txtPage0Title1, txtPage0Title2;
  std::vector<std::string> txtPage1Info1, txtPage1Info2, txtPage1Info3, txtPage1Info4, txtPage1Info5;
  std::string txtPage1Title1, txtPage1Title2, txtPage1Title3;
  std::string txtContinue;
  std::array<TDim, 3> dim1;
  std::array<TDim, 5> dim2;
  int dimN = 0;

  void setup() override;
  void draw() override;
  void update() override;
  virtual void _drawBack();
  virtual void _drawTitle(const std::string& text, int x, int y);
  virtual void _drawTexts(const std::vector<std::string>& list, int x, int y);
  virtual void _drawInfo1();
  virtual void _drawInfo2();
  virtual void _drawInfo();
  virtual void _updatePages();
  virtual int prepare();
  virtual std::string mainLoop();
  virtual void showData();
  virtual void moveLeft();
  virtual void moveRight();
  virtual void moveUp();
  virtual void moveDown();
  virtual void nextDim();

 private:
  // The anchor the arrow keys move, or nullptr when the selection lies past this page's anchors.
  TDim* selectedDim();
  void _controlKEYBOARD();
};

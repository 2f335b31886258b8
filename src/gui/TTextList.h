#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "gui/TGuiSelector.h"
#include "gui/TSuwak.h"
#include "platform/Font.h"

// One row of a text list.
class TTextObject : public TObject {
 public:
  std::string title;
  std::string id;
};
using TTextObjectPtr = std::shared_ptr<TTextObject>;

// A list of text rows that reports the pointed and the chosen row's identifier. No description
// declares one.
class TTextList : public TGuiSelector {
 public:
  TTextList() { _class = GUI_TEXT_LIST; }

  TSuwakPtr suwak;
  std::vector<TTextObjectPtr> listaWpisow;
  std::vector<TTextObjectPtr> _listaWidocznych;
  int start = 0;
  int endInt = 0;
  TTextObjectPtr overedOption;
  TTextObjectPtr clickedOption;
  TRGBPtr sec_rgb = createRGB(255, 255, 255);
  pf::FontPtr _font;

  virtual void addText(const std::string& id, const std::string& title);
  virtual void updateMe(int ox, int oy);

  void _clean() override;
  void updateClass(int ox, int oy) override;
  void draw(float ox, float oy) override;

  float _rowHeight() const;

 private:
  void _showRows();
};
using TTextListPtr = std::shared_ptr<TTextList>;

TTextListPtr createTextList(const std::string& id, int x, int y, int width, int height, int r, int g, int b,
                            const pf::FontPtr& font, int visible, int active);

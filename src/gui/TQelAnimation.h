#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/GuiEntries.h"
#include "gui/TGuiObject.h"
#include "platform/Gfx.h"

class TGui;

// One named frame sequence of an animation widget.
class TQelAnim : public TObject {
 public:
  static constexpr int kMaxFrames = 99;

  std::string id;
  // Strip frames in play order; the entries past the count stay 0.
  std::array<int, kMaxFrames + 1> frame{};
  int maxFrames = 0;
  int interwal = 0;
  int loop = 0;
};
using TQelAnimPtr = std::shared_ptr<TQelAnim>;

// A picture strip played as named sequences; NORMAL starts at creation and plays by itself.
class TQelAnimation : public TGuiObject {
 public:
  pf::ImagePtr gfx;
  int allFrames = 0;
  std::vector<TQelAnimPtr> animsList;
  TQelAnimPtr aktAnim;
  int _frame = 0;
  int _maxFrames = 0;
  int _animTime = 0;
  int _wykonano = 0;

  virtual void updateMe(int ox, int oy);
  static std::vector<std::string> _pobierzDeklaracje(const std::string& schema);
  virtual void loadGFX(const std::string& path);
  virtual void interpretujSchemat(const std::string& schema);
  static int _czyZawiera(const std::string& text, const std::vector<std::string>& list);
  // The ANIM declaration.
  static std::shared_ptr<TQelAnimation> createFromList(const std::string& name, const TEntryList& pairs, TGui* gui);
  virtual void playAnim(const TQelAnimPtr& anim);
  virtual void playAnim(const std::string& name);

  void updateClass(int ox, int oy) override;
  void draw(float ox, float oy) override;
};
using TQelAnimationPtr = std::shared_ptr<TQelAnimation>;

TQelAnimationPtr createAnimation(const std::string& id, const std::string& path, int x, int y,
                                 const std::string& schema, int visible, int active);

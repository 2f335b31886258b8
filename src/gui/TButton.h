/*
 * Keeps the state of every button kind in one class, where _typ decides which fields count and
 * which branches of updateMe and draw run. The create functions and CreateFromList set _typ
 * together with the picture, caption and starting values that kind needs. After that, updateClass
 * advances the state and draw shows it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/GuiEntries.h"
#include "gui/TAnimData.h"
#include "gui/TGuiObject.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

class TGui;

// Button kinds (`_typ`).
enum ButtonKind : int {
  SIMPLE_BUTTON = 0,
  ANIM_BUTTON = 1,
  BLEND_BUTTON = 2,
  FSTEP_BUTTON = 3,
  TEXT_BUTTON = 4,
  TEXT_SPEC_BUTTON1 = 5,
  FSTEP_BLEND_BUTTON = 6,
};

// The clickable widget: picture buttons that grow, cross-fade, show four states or play named
// frame animations, and text buttons drawn in an image font with an outline. Every picture frame
// and every caption is centred on the button's position.
class TButton : public TGuiObject {
 public:
  TButton();

  pf::ImagePtr _image;
  pf::FontPtr _font;
  int _typ = 0;
  // 1 when the frames of the strip are stacked along its height; otherwise they lie along its
  // width.
  int _dir = 0;
  TRGBPtr outLine;
  TAnimDataPtr _animData = std::make_shared<TAnimData>();
  int frames = 0;
  // The running animation in _animData. aktFrame is a place in that animation's frame list, not a
  // frame of the picture.
  int aktAnim = 0;
  int aktFrame = 0;
  // Tell whether the schema named the role. The indices below cannot, since 0 is both their
  // default and a usable animation.
  int _activeFlag = 0;
  int _overFlag = 0;
  int _unactiveFlag = 0;
  int _animNormal = 0, _animActive = 0, _animOver = 0, _animUnActive = 0;
  // The fields with d are targets set by updateMe; the others move toward them.
  float _buttonAlpha = 1.0f, _dButtonAlpha = 1.0f;
  float _buttonScale = 1.0f, _dButtonScale = 1.0f;
  std::string _txt;
  // Per caption character; grows with the caption.
  std::vector<float> _textScale;
  float _chrN = 0;
  std::vector<float> _dTextScale;
  // 1 once the running animation has passed its last frame; _play clears it.
  int _wykonano = 0;
  float _textWidth = 0, _textHeight = 0;
  // Strength of the swelling letter in TEXT_SPEC_BUTTON1.
  float _bigText = 2.0f;
  // Frame numbers 0 to 3 of the four-state blend, the old one drawn beneath the new one.
  float _old4StepB = 0, _new4StepB = 0;
  float _oldAlpha = 0, _newAlpha = 0;

  virtual void setDeltaTime(int value, int index);
  virtual void interpretujSchemat(const std::string& schema, int dir);
  virtual void updateMe(int ox, int oy);
  virtual void updateScaleAndAlpha();
  virtual void sprawdzAnimacje();
  virtual void animUpdate();
  virtual void playAnim(const std::string& name);
  virtual void drawMyTextSpec(const std::string& caption, float x, float y);
  // The BUTTON declaration; nullptr after an error.
  static std::shared_ptr<TButton> CreateFromList(const std::string& name, const TEntryList& pairs, TGui* gui);

  void updateClass(int ox, int oy) override;
  void draw(float ox, float oy) override;
  void countDims() override;
  void countDims2() override;
  // The name the reader and the screens use.
  void CountDims() { countDims(); }

 private:
  // The index goes into the animation tables unchecked, so it must be a valid one.
  void _play(int index);
  void _drawCaption(float x, float y, bool special);
};
using TButtonPtr = std::shared_ptr<TButton>;

TButtonPtr createSimpleButton(const std::string& id, const pf::ImagePtr& picture, int x, int y, int visible,
                              int active);
TButtonPtr createSimpleButton(const std::string& id, const std::string& path, int x, int y, int visible, int active);
TButtonPtr createAnimButton(const std::string& id, const std::string& path, int x, int y, const std::string& schema,
                            int dir, int visible, int active);
TButtonPtr createBlendButton(const std::string& id, const std::string& path, int x, int y, int dir, int visible,
                             int active);
TButtonPtr createFStepButton(const std::string& id, const std::string& path, int x, int y, int dir, int visible,
                             int active);
TButtonPtr createFStepBlendButton(const std::string& id, const std::string& path, int x, int y, int dir,
                                  int visible, int active);
TButtonPtr createTextButton(const std::string& id, const std::string& caption, const pf::FontPtr& font, int x, int y,
                            const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active);
TButtonPtr createTextSpecButton(const std::string& id, const std::string& caption, const pf::FontPtr& font, int x,
                                int y, const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active);

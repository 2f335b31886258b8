#pragma once
// The cards of the two card-turning mini-games: ten lie face down, each click turns one over.
#include <array>
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "platform/Gfx.h"

class TFindBall;

// A card of the find-the-ball grid. Kinds: 0 miss, 1 ball, 2 score.
class TFindCard : public TObject {
 public:
  // Faces by kind, handles at the centre; loaded by the game's set-up.
  static std::array<pf::ImagePtr, 3>& findFaceImages;
  // The back: the first card back of the card game, taken at each preparation.
  static pf::ImagePtr& findBackImage;

  float xC = 0, yC = 0;
  float s = 1;
  float sx = 1;
  float w = 0, h = 0;
  float x = 0, y = 0;
  int side = 0;
  float a = 0, da = 1;
  // "" idle, "SHOW", "SHOW-SIDE", "CHECK", "WAIT", "HIDE-SIDE", "HIDE" or "LIE".
  std::string state;
  int t = 0;
  int waitTime = 0;
  // Not owned: the game the card lies in, which outlives it.
  TFindBall* game = nullptr;

  virtual void draw();
  virtual void _updateAlpha();
  virtual void _update_show();
  virtual void _update_show_side();
  virtual void _update_hide_side();
  virtual void _update_hide();
  virtual void _update_wait();
  virtual void _update_check();
  virtual void _updateState();
  virtual int _updateOver();
  // One frame; 1 when the mouse is over the card and it may be clicked.
  virtual int update();
  // Size (width, height) and the centre from the top-left corner (x, y).
  virtual void countDims(int width, int height);
  // The face of the card's kind (none for a kind without a picture).
  virtual pf::ImagePtr faceImage() const;
  // The side shown, at the centre and the scale of the flip, in the drawing state as it is set.
  void drawPicture() const;
};
using TFindCardPtr = std::shared_ptr<TFindCard>;

// A card of the find-three-cards grid. Kinds: 0 miss, 1 ball, 2 first player, 3 second player.
class TFindCard2 : public TFindCard {
 public:
  static std::array<pf::ImagePtr, 4>& findFaceImages;

  pf::ImagePtr faceImage() const override;
};

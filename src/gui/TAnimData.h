#pragma once
#include <array>
#include <memory>
#include <string>

#include "frame/TObject.h"

// The named frame animations of an animated button: at most 10 names of at most 100 frames.
class TAnimData : public TObject {
 public:
  static constexpr int kMaxAnims = 10;
  static constexpr int kMaxFrames = 100;

  std::array<std::array<int, kMaxFrames>, kMaxAnims> frameN{};
  std::array<int, kMaxAnims> frames{};
  std::array<int, kMaxAnims> maxFrames{};
  int anims = 0;
  std::array<std::string, kMaxAnims> animName;
  int animFrames = 0;
  int animTime = 0;
  // Milliseconds per frame of each animation.
  std::array<int, kMaxAnims> frameDelta{};

  // The slot of the name, taken when new; index 0 after an error when all slots are taken.
  virtual int dodajNazwe(const std::string& name);
  // Index 0 after an error when there is no such name.
  virtual int getAnimByName(const std::string& name);
  virtual int liczbaKlatek();
  // Appends a frame number to an animation; false when the animation is full.
  bool addFrame(int anim, int frame);
};
using TAnimDataPtr = std::shared_ptr<TAnimData>;

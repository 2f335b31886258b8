#pragma once
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "platform/Audio.h"

// One music track; its sound is loaded during the loading steps and streamed while it plays.
class TMusicData : public TObject {
 public:
  std::string id;
  std::string url;
  pf::SoundPtr snd;
  // 1: the track loops.
  int loop = 0;
};
using TMusicDataPtr = std::shared_ptr<TMusicData>;

#pragma once
#include <array>
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "platform/Audio.h"

// One named effect or one comment with its sound file.
class TSoundData : public TObject {
 public:
  std::string id;
  std::string url;
  pf::SoundPtr snd;
  // Effects play on up to six channels at once.
  std::array<pf::Channel, 6> chn{};
  // Comment category as read, upper-cased.
  std::string typ;

  // Starts the effect on its first free channel at the sound volume setting; dropped when all
  // six play.
  virtual void playMe();
  // Frees the channels that have finished.
  virtual void update();
};
using TSoundDataPtr = std::shared_ptr<TSoundData>;

// True while a channel holds a sound that has not ended (playing or paused).
bool channelAlive(pf::Channel channel);

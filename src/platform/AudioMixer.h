#pragma once
// The channel mixer behind the audio device. It holds no device of its own: a device (or a test)
// asks it for output, so its results depend only on the sounds, the channel changes and the
// number of frames asked for.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Audio.h"

namespace pf {

class Mixer {
 public:
  explicit Mixer(int outputRate = 44100);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int outputRate() const { return rate_.load(); }
  void setOutputRate(int rate);

  // A new channel at the start of the sound, volume 1; none for a none sound or a stream whose
  // file no longer opens.
  Channel play(const SoundPtr& sound, bool paused = false);
  void stop(Channel channel);
  void pause(Channel channel);
  void resume(Channel channel);
  bool playing(Channel channel) const;
  bool paused(Channel channel) const;
  void setVolume(Channel channel, float volume);
  float volume(Channel channel) const;
  void stopAll();
  // Channels that have neither ended nor been stopped, paused ones included.
  int activeChannels() const;

  // Fills all `frames` stereo frames of `out` (interleaved left, right): the sum of the sounding
  // channels, each at its volume clamped to 0..1, clipped to the 16-bit range; silence where
  // nothing sounds. Channels move on by the frames mixed and end at the end of their sound.
  void mix(int16_t* out, int frames);
  // Moves the sounding channels on by `frames` without producing output.
  void advance(int64_t frames);

 private:
  struct Voice;
  struct Slot {
    uint32_t generation = 1;
    std::shared_ptr<Voice> voice;
  };

  std::shared_ptr<Voice> find(Channel channel) const;  // holds lock_ while it looks
  void collectSounding();                              // fills work_ under lock_

  mutable std::mutex lock_;  // the slot table; held only for table changes and look-ups
  std::mutex mixing_;        // one mix or advance at a time
  std::vector<Slot> slots_;
  std::vector<std::shared_ptr<Voice>> work_;
  std::vector<float> acc_;
  std::atomic<int> rate_;
};

}  // namespace pf

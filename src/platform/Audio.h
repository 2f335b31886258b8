#pragma once
// Sounds and the channels they play on. The output device opens on first use: a real device on
// the window backend (a silent one when none opens), always a silent one on the headless backend.
// A silent device keeps time with the millisecond clock, so channels start, end and loop as they
// would on a real device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pf {

// Loaded sound data: decoded samples, or a file read while it plays.
struct Sound;
using SoundPtr = std::shared_ptr<Sound>;

// Sound flags.
enum SoundFlag : int {
  SOUND_LOOP = 1,    // starts over at its end until stopped
  SOUND_STREAM = 2,  // Ogg Vorbis read from its file while playing instead of decoded at load
};

// WAV (PCM 8/16/24/32-bit or 32-bit float) or Ogg Vorbis, told apart by content; nullptr when the
// file cannot be read or decoded. Works before any device is open.
SoundPtr loadSound(const std::string& path, int flags = 0);
// A sound from 16-bit samples, interleaved when there are two channels.
SoundPtr createSound(std::vector<int16_t> samples, int channels, int rate, int flags = 0);
// Length of one pass in milliseconds; 0 for none.
int soundLengthMs(const SoundPtr& sound);

// One playing of a sound. A sound may play on any number of channels at once. A handle stays safe
// to use for ever: once its sound has ended or was stopped it reports neither playing nor paused
// and ignores changes. The default handle is none.
struct Channel {
  uint32_t slot = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  bool operator==(const Channel&) const = default;
};

// Starts the sound on a new channel at volume 1; none when the sound is none.
Channel playSound(const SoundPtr& sound);
// A new channel prepared at the start of the sound and paused; resumeChannel starts it.
Channel cueSound(const SoundPtr& sound);
void stopChannel(Channel channel);
void pauseChannel(Channel channel);
void resumeChannel(Channel channel);
// Sounding now: started, not paused, not ended.
bool channelPlaying(Channel channel);
bool channelPaused(Channel channel);
// 0 silent, 1 as recorded; values outside are kept but mixed clamped to 0..1.
void setChannelVolume(Channel channel, float volume);
// 0 for a channel that has ended.
float channelVolume(Channel channel);

// True while a real output device plays (false for the silent device and before first use).
bool audioDeviceOpen();
// Stops every channel and closes the device; the next audio call opens one again.
void shutdownAudio();

}  // namespace pf

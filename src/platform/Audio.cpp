#include "platform/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/OggReader.h"
#include "platform/Trace.h"
#include "platform/WavReader.h"
#include "platform/detail/Backend.h"

namespace pf {

namespace {

constexpr int kRate = 44100;

// None means not opened yet or shut down; Silent means the mixer is advanced by the clock instead
// of a device.
enum class Output { None, Silent, Device };

// Lives until the process ends and is never destroyed, so no static destructor races the device's
// thread; shutdownAudio closes the device first.
struct AudioState {
  std::recursive_mutex lock;  // device opening and the silent clock
  Mixer mixer{kRate};
  Output output = Output::None;
  bool silentForNoBackend = false;  // opened before any backend: retry the device once it exists
  SDL_AudioDeviceID device = 0;
  bool subsystemUp = false;
  // Silent device: frames already advanced since the reference time.
  int originMs = 0;
  int64_t framesDone = 0;
};

AudioState& state() {
  static AudioState* s = new AudioState;
  return *s;
}

// Runs on SDL's audio thread and must not take AudioState::lock: shutdownAudio holds that lock
// while it waits for the callback to finish.
void deviceCallback(void* user, Uint8* stream, int len) {
  // The device format is fixed to signed 16-bit stereo: 4 bytes a frame.
  static_cast<Mixer*>(user)->mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

bool openDevice(AudioState& s) {
  if (!s.subsystemUp) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      trace(std::string("Audio: no audio subsystem (") + SDL_GetError() + "), sound is silent");
      return false;
    }
    // Stays set if opening the device fails below; shutdownAudio then still closes the subsystem.
    s.subsystemUp = true;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  // 1024 frames are about 23 ms at 44100 Hz.
  want.samples = 1024;
  want.callback = deviceCallback;
  want.userdata = &s.mixer;
  SDL_AudioSpec have{};
  // The rate is the one property SDL may change, so the mixer takes it from `have`, while the
  // format and channel count the callback relies on stay fixed.
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (s.device == 0) {
    trace(std::string("Audio: no audio device (") + SDL_GetError() + "), sound is silent");
    return false;
  }
  s.mixer.setOutputRate(have.freq);
  // SDL opens a device paused. Starting it after setOutputRate gives the first callback the right
  // rate.
  SDL_PauseAudioDevice(s.device, 0);
  return true;
}

void startSilent(AudioState& s, bool forNoBackend) {
  s.output = Output::Silent;
  s.silentForNoBackend = forNoBackend;
  // A device used earlier may have left another rate in the mixer.
  s.mixer.setOutputRate(kRate);
  s.originMs = millisecs();
  s.framesDone = 0;
}

// Opens the output on first use and keeps a silent one in step with the clock. Returns the mixer.
Mixer& use() {
  AudioState& s = state();
  std::lock_guard<std::recursive_mutex> hold(s.lock);
  const detail::BackendKind kind = detail::backend();
  const bool wantDevice = kind == detail::BackendKind::Window;
  if (s.output == Output::None || (s.output == Output::Silent && s.silentForNoBackend && wantDevice)) {
    if (wantDevice && openDevice(s)) {
      s.output = Output::Device;
    } else {
      startSilent(s, kind == detail::BackendKind::None);
    }
  }
  if (s.output == Output::Silent) {
    const int now = millisecs();
    // A step back means the clock was set back (a test).
    const int elapsed = clockDiff(now, s.originMs);
    if (elapsed < 0) {
      s.originMs = now;
      s.framesDone = 0;
    }
    const int64_t due = static_cast<int64_t>(std::max(elapsed, 0)) * s.mixer.outputRate() / 1000;
    if (due > s.framesDone) {
      s.mixer.advance(due - s.framesDone);
      s.framesDone = due;
    }
  }
  return s.mixer;
}

SoundPtr fromPcm(PcmData&& pcm, int flags) {
  auto sound = std::make_shared<Sound>();
  // Only the loop flag is kept, as the samples are in memory and nothing is streamed.
  sound->flags = flags & SOUND_LOOP;
  sound->channels = pcm.channels;
  sound->rate = pcm.rate;
  // The frame count is taken before the samples are moved out in the next step.
  sound->frames = pcm.frames();
  sound->pcm = std::make_shared<const std::vector<int16_t>>(std::move(pcm.samples));
  return sound;
}

// Turns a FileError into false; other exceptions pass through.
bool readAll(const std::string& path, std::string& bytes) {
  try {
    bytes = readBytes(path);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

bool readHead(const std::string& path, size_t count, std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.resize(count);
  // Shrinks the buffer to what was read, so a file shorter than `count` gives a shorter string and
  // still succeeds.
  bytes.resize(std::fread(bytes.data(), 1, count, f));
  std::fclose(f);
  return true;
}

}  // namespace

// Returns null on failure. Unreadable files are passed over silently here, while unsuitable
// contents are traced.
SoundPtr loadSound(const std::string& path, int flags) {
  const std::string real = resolvePath(path);
  std::string bytes;
  std::string error;
  if ((flags & SOUND_STREAM) != 0) {
    // The first bytes tell whether the file can be streamed.
    if (!readHead(real, 16, bytes)) return nullptr;
  } else if (!readAll(real, bytes)) {
    return nullptr;
  }
  if (isOgg(bytes) && (flags & SOUND_STREAM) != 0) {
    auto sound = std::make_shared<Sound>();
    if (!probeOgg(real, sound->channels, sound->rate, sound->frames, error)) {
      trace("Audio: " + path + ": " + error);
      return nullptr;
    }
    sound->flags = flags;
    // A streamed sound holds no samples, just the path, so the file must stay in place while the
    // sound is in use.
    sound->path = real;
    return sound;
  }
  if (isOgg(bytes) || isWav(bytes)) {
    PcmData pcm;
    // A WAV file is always decoded whole.
    if ((flags & SOUND_STREAM) != 0 && !readAll(real, bytes)) return nullptr;
    // An Ogg file gets here only without the stream flag, so `bytes` holds the whole file and not
    // just its head.
    const bool ok = isOgg(bytes) ? decodeOgg(bytes, pcm, error) : parseWav(bytes, pcm, error);
    if (!ok) {
      trace("Audio: " + path + ": " + error);
      return nullptr;
    }
    return fromPcm(std::move(pcm), flags);
  }
  trace("Audio: " + path + ": neither WAV nor Ogg Vorbis");
  return nullptr;
}

SoundPtr createSound(std::vector<int16_t> samples, int channels, int rate, int flags) {
  // Checked first because the channel count is a divisor below.
  if (channels < 1 || channels > 2 || rate < 1) return nullptr;
  PcmData pcm;
  // Drops an incomplete last frame: 7 stereo samples become 6.
  samples.resize(samples.size() - samples.size() % channels);
  pcm.samples = std::move(samples);
  pcm.channels = channels;
  pcm.rate = rate;
  return fromPcm(std::move(pcm), flags);
}

int soundLengthMs(const SoundPtr& sound) {
  if (!sound || sound->rate <= 0) return 0;
  // Multiplying first keeps the milliseconds: 22050 frames at 44100 Hz give 500.
  return static_cast<int>(sound->frames * 1000 / sound->rate);
}

Channel playSound(const SoundPtr& sound) { return use().play(sound, false); }
Channel cueSound(const SoundPtr& sound) { return use().play(sound, true); }
void stopChannel(Channel channel) { use().stop(channel); }
void pauseChannel(Channel channel) { use().pause(channel); }
void resumeChannel(Channel channel) { use().resume(channel); }
// use() first brings a silent output up to date, so the answer reflects the time that has passed
// since the last call.
bool channelPlaying(Channel channel) { return use().playing(channel); }
bool channelPaused(Channel channel) { return use().paused(channel); }
void setChannelVolume(Channel channel, float volume) { use().setVolume(channel, volume); }
float channelVolume(Channel channel) { return use().volume(channel); }

// Reads the state without use(), so asking does not open the output.
bool audioDeviceOpen() {
  AudioState& s = state();
  std::lock_guard<std::recursive_mutex> hold(s.lock);
  return s.output == Output::Device;
}

void shutdownAudio() {
  AudioState& s = state();
  std::lock_guard<std::recursive_mutex> hold(s.lock);
  if (s.device != 0) {
    SDL_CloseAudioDevice(s.device);  // returns once the callback has finished
    s.device = 0;
  }
  if (s.subsystemUp) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.subsystemUp = false;
  }
  s.mixer.stopAll();
  s.output = Output::None;
}

}  // namespace pf

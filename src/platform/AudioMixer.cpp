/*
 * Mixes the sounding channels into 16-bit stereo, stepping through each sound in fractional frames
 * and blending neighbours. play puts a Voice in the slot table and returns its slot and
 * generation, which later calls must match. mix and advance copy the sounding voices into work_
 * under lock_, then release the table, so channel changes need not wait for a whole block. mixing_
 * is taken before lock_ and guards work_, acc_ and the read positions.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/AudioSource.h"

namespace pf {

namespace {

constexpr int kChunkFrames = 1024;
constexpr uint64_t kOne = uint64_t{1} << 32;
constexpr uint64_t kFraction = kOne - 1;

float clampGain(float v) {
  if (!(v > 0.0f)) return 0.0f;  // negative or NaN
  return v > 1.0f ? 1.0f : v;
}

}  // namespace

// One playing of a sound. The game's thread sets the flags; everything below them belongs to the
// mixing side.
struct Mixer::Voice {
  std::atomic<float> volume{1.0f};
  std::atomic<bool> paused{false};
  std::atomic<bool> ended{false};

  SoundPtr sound;
  std::unique_ptr<SoundSource> source;
  int channels = 1;
  std::vector<int16_t> buf;
  int bufFrames = 0;
  uint64_t pos = 0;  // 32.32 fixed point, frames from the start of buf
  bool exhausted = false;

  // Makes frame (pos >> 32) available in buf, reading and skipping as needed; false at the end.
  bool ensure() {
    // With 1024 frames in buf, i up to 1022 has its right neighbour there and nothing is read; i =
    // 1023 is kept as the first frame of the refilled buffer; from 1024 on the buffer is used up.
    uint64_t i = pos >> 32;
    if (i + 1 < static_cast<uint64_t>(bufFrames)) return true;
    if (i >= static_cast<uint64_t>(bufFrames)) {
      // The source skips frames that were stepped over but never read. With 1024 buffered and i =
      // 1030, it skips 6, the next read starts at the wanted frame and pos keeps only its
      // fraction.
      const int64_t over = static_cast<int64_t>(i) - bufFrames;
      if (over > 0 && !exhausted && source->skip(over) < over) exhausted = true;
      if (over > 0 && exhausted) {
        bufFrames = 0;
        return false;
      }
      bufFrames = 0;
      pos &= kFraction;
    } else {
      // Keep the last frame: it is the left side of the next interpolation.
      const int keep = bufFrames - static_cast<int>(i);
      std::memmove(buf.data(), buf.data() + i * channels, sizeof(int16_t) * keep * channels);
      bufFrames = keep;
      pos -= i << 32;
    }
    if (!exhausted) {
      const int want = kChunkFrames - bufFrames;
      const int got = source->read(buf.data() + bufFrames * channels, want);
      // A short read marks the end; the source is not read again, and what is left in buf plays
      // out.
      if (got < want) exhausted = true;
      bufFrames += std::max(got, 0);
    }
    i = pos >> 32;
    return i < static_cast<uint64_t>(bufFrames);
  }
};

// At least 1, because mix and advance divide by the rate.
Mixer::Mixer(int outputRate) : rate_(std::max(outputRate, 1)) {}

Mixer::~Mixer() = default;

void Mixer::setOutputRate(int rate) { rate_.store(std::max(rate, 1)); }

Channel Mixer::play(const SoundPtr& sound, bool paused) {
  if (!sound || sound->channels < 1) return {};
  auto voice = std::make_shared<Voice>();
  voice->sound = sound;
  voice->source = sound->open();  // may open a file: outside the lock
  if (!voice->source) return {};
  voice->channels = sound->channels;
  voice->buf.resize(static_cast<size_t>(kChunkFrames) * voice->channels);
  voice->paused.store(paused);

  std::lock_guard<std::mutex> hold(lock_);
  // The table size stands for "no free slot": with three busy slots free stays 3, the index
  // emplace_back then creates. The loop does not stop at a free slot, so all ended voices are
  // released.
  size_t free = slots_.size();
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.voice && s.voice->ended.load()) {
      // An ended channel gives up its slot; its old handles no longer match.
      s.voice.reset();
      // Zero marks the empty handle, so a wrapped counter goes on to 1.
      if (++s.generation == 0) s.generation = 1;
    }
    if (!s.voice && free == slots_.size()) free = i;
  }
  if (free == slots_.size()) slots_.emplace_back();
  slots_[free].voice = voice;
  return Channel{static_cast<uint32_t>(free), slots_[free].generation};
}

std::shared_ptr<Mixer::Voice> Mixer::find(Channel channel) const {
  if (!channel) return nullptr;
  std::lock_guard<std::mutex> hold(lock_);
  if (channel.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[channel.slot];
  // A voice that ran out keeps its slot and generation until a later play or stop, so its ended
  // flag is checked too. The returned pointer keeps the voice alive once the lock is released.
  if (s.generation != channel.generation || !s.voice || s.voice->ended.load()) return nullptr;
  return s.voice;
}

void Mixer::stop(Channel channel) {
  if (!channel) return;
  std::lock_guard<std::mutex> hold(lock_);
  if (channel.slot >= slots_.size()) return;
  Slot& s = slots_[channel.slot];
  if (s.generation != channel.generation || !s.voice) return;
  // A mix under way may hold its own reference: the voice then lives on until that block is done,
  // and can still sound in it.
  s.voice->ended.store(true);
  s.voice.reset();
  if (++s.generation == 0) s.generation = 1;
}

void Mixer::pause(Channel channel) {
  if (auto v = find(channel)) v->paused.store(true);
}

void Mixer::resume(Channel channel) {
  if (auto v = find(channel)) v->paused.store(false);
}

bool Mixer::playing(Channel channel) const {
  auto v = find(channel);
  return v && !v->paused.load();
}

bool Mixer::paused(Channel channel) const {
  auto v = find(channel);
  return v && v->paused.load();
}

void Mixer::setVolume(Channel channel, float volume) {
  if (auto v = find(channel)) v->volume.store(volume);
}

float Mixer::volume(Channel channel) const {
  auto v = find(channel);
  return v ? v->volume.load() : 0.0f;
}

void Mixer::stopAll() {
  std::lock_guard<std::mutex> hold(lock_);
  for (Slot& s : slots_) {
    if (!s.voice) continue;
    s.voice->ended.store(true);
    s.voice.reset();
    if (++s.generation == 0) s.generation = 1;
  }
}

int Mixer::activeChannels() const {
  std::lock_guard<std::mutex> hold(lock_);
  int n = 0;
  for (const Slot& s : slots_) n += s.voice && !s.voice->ended.load() ? 1 : 0;
  return n;
}

void Mixer::collectSounding() {
  work_.clear();
  std::lock_guard<std::mutex> hold(lock_);
  for (const Slot& s : slots_) {
    if (s.voice && !s.voice->ended.load() && !s.voice->paused.load()) work_.push_back(s.voice);
  }
}

void Mixer::mix(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> mixing(mixing_);
  // Floats hold the sum so that clipping happens once, at the end: 30000 + 10000 - 15000 gives
  // 25000, not the 17767 that clipping at each addition would give.
  acc_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  collectSounding();
  const uint64_t outRate = static_cast<uint64_t>(rate_.load());
  for (const auto& vp : work_) {
    Voice& v = *vp;
    const float gain = clampGain(v.volume.load());
    // Sound frames per output frame in 32.32 fixed point. A 22050 Hz sound at 44100 Hz output
    // steps by half a frame, so every second output frame is a blend.
    const uint64_t step = (static_cast<uint64_t>(v.sound->rate) << 32) / outRate;
    const int ch = v.channels;
    for (int f = 0; f < frames; ++f) {
      if (!v.ensure()) {
        v.ended.store(true);
        break;
      }
      const size_t i = static_cast<size_t>(v.pos >> 32);
      const float t = static_cast<float>(v.pos & kFraction) * (1.0f / 4294967296.0f);
      const int16_t* a = v.buf.data() + i * ch;
      const int16_t* b = i + 1 < static_cast<size_t>(v.bufFrames) ? a + ch : a;
      const float l = a[0] + (b[0] - a[0]) * t;
      const float r = ch > 1 ? a[1] + (b[1] - a[1]) * t : l;
      acc_[2 * f] += l * gain;
      acc_[2 * f + 1] += r * gain;
      v.pos += step;
    }
    // Look ahead so that a channel whose last frame was mixed reports its end at once.
    if (!v.ended.load() && !v.ensure()) v.ended.store(true);
  }
  // Drops the references now, so a voice stopped meanwhile is freed here and not held until the
  // next mix.
  work_.clear();
  for (size_t k = 0; k < acc_.size(); ++k) {
    // Clamped before narrowing, or a sum of 40000 would wrap to -25536.
    const float s = std::clamp(acc_[k], -32768.0f, 32767.0f);
    out[k] = static_cast<int16_t>(std::lrint(s));
  }
}

void Mixer::advance(int64_t frames) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> mixing(mixing_);
  collectSounding();
  const uint64_t outRate = static_cast<uint64_t>(rate_.load());
  for (const auto& vp : work_) {
    Voice& v = *vp;
    const uint64_t step = (static_cast<uint64_t>(v.sound->rate) << 32) / outRate;
    // In pieces small enough that the fixed-point position cannot overflow.
    for (int64_t left = frames; left > 0 && !v.ended.load();) {
      const int64_t n = std::min<int64_t>(left, int64_t{1} << 20);
      // The same step as in mix, taken many frames at once: at equal rates a full piece adds 2^52.
      // ensure then brings pos back into buf before the next piece.
      v.pos += step * static_cast<uint64_t>(n);
      left -= n;
      if (!v.ensure()) v.ended.store(true);
    }
  }
  work_.clear();
}

}  // namespace pf

/*
 * Serves a loaded sound's frames in order. Sound::open picks the reader: one over the decoded
 * samples when there are some, otherwise a stream from the file. Each memory reader has its own
 * position, so channels playing one sound share its samples but not their progress.
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <cstring>

#include "platform/OggReader.h"

namespace pf {

namespace {

class MemorySource : public SoundSource {
 public:
  MemorySource(std::shared_ptr<const std::vector<int16_t>> pcm, int channels, bool loop)
      : pcm_(std::move(pcm)), channels_(channels), loop_(loop),
        frames_(pcm_ && channels > 0 ? static_cast<int64_t>(pcm_->size()) / channels : 0) {}

  int read(int16_t* out, int frames) override {
    int done = 0;
    // The frames_ test also stops a looping source without samples, which would otherwise go round
    // for ever copying nothing.
    while (done < frames && frames_ > 0) {
      if (pos_ >= frames_) {
        if (!loop_) break;
        pos_ = 0;
      }
      const int n = static_cast<int>(std::min<int64_t>(frames - done, frames_ - pos_));
      std::memcpy(out + done * channels_, pcm_->data() + pos_ * channels_, sizeof(int16_t) * n * channels_);
      pos_ += n;
      done += n;
    }
    return done;
  }

  int64_t skip(int64_t frames) override {
    if (frames <= 0 || frames_ == 0) return 0;
    if (loop_) {
      // Whole passes drop out: at frame 90 of 100, a skip of 230 lands on 20.
      pos_ = (pos_ + frames) % frames_;
      return frames;
    }
    const int64_t n = std::min(frames, frames_ - pos_);
    pos_ += n;
    return n;
  }

 private:
  std::shared_ptr<const std::vector<int16_t>> pcm_;
  int channels_;
  bool loop_;
  int64_t frames_;
  int64_t pos_ = 0;
};

}  // namespace

std::unique_ptr<SoundSource> memorySource(std::shared_ptr<const std::vector<int16_t>> pcm, int channels,
                                          bool loop) {
  return std::make_unique<MemorySource>(std::move(pcm), channels, loop);
}

std::unique_ptr<SoundSource> Sound::open() const {
  const bool loop = (flags & SOUND_LOOP) != 0;
  if (pcm) return memorySource(pcm, channels, loop);
  return openOggStream(path, channels, loop);
}

}  // namespace pf

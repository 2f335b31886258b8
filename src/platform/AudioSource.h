#pragma once
// Inside the audio module: what a loaded sound holds and how a channel reads it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace pf {

// Decoded 16-bit samples, interleaved, one or two channels.
struct PcmData {
  std::vector<int16_t> samples;
  int channels = 0;
  int rate = 0;
  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// Reads a sound's frames in order; a looping source runs on from its start at its end.
class SoundSource {
 public:
  virtual ~SoundSource() = default;
  // Up to `frames` frames; fewer only at the end of a source that does not loop.
  virtual int read(int16_t* out, int frames) = 0;
  // Moves on by `frames` without reading them; returns how many, fewer only at the end.
  virtual int64_t skip(int64_t frames) = 0;
};

struct Sound {
  int flags = 0;
  int channels = 0;
  int rate = 0;
  int64_t frames = 0;  // one pass
  std::string path;    // the file that a streamed sound reads
  std::shared_ptr<const std::vector<int16_t>> pcm;  // decoded samples (not streamed)

  // A reader at the start; nullptr when a streamed file no longer opens.
  std::unique_ptr<SoundSource> open() const;
};

std::unique_ptr<SoundSource> memorySource(std::shared_ptr<const std::vector<int16_t>> pcm, int channels,
                                          bool loop);

}  // namespace pf

/*
 * Turns the bytes of a RIFF WAVE file into interleaved 16-bit samples. parseWav walks the chunks
 * after the 12-byte header, remembers the format chunk and converts the first data chunk through
 * toInt16, which ends the walk. The output is written only once the format checks have passed, so
 * a failed parse leaves it as it was.
 */
#include "platform/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pf {

namespace {

// Reads little-endian whatever the host's byte order; the caller makes sure that four bytes exist
// at this position.
uint32_t le32(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// 8-bit samples are unsigned around 128, so 0 becomes -32768 and 128 becomes 0. The 24 and 32-bit
// cases keep the top two bytes and drop the rest.
int16_t toInt16(const unsigned char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    if (!(f == f)) return 0;  // NaN
    // Clamping keeps the product within 16 bits: 1.0 gives 32767 and -1.0 gives -32767.
    f = std::clamp(f, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(f * 32767.0f));
  }
  switch (bits) {
    case 8: return static_cast<int16_t>((p[0] - 128) << 8);
    case 16: return static_cast<int16_t>(p[0] | (p[1] << 8));
    case 24: return static_cast<int16_t>(p[1] | (p[2] << 8));
    default: return static_cast<int16_t>(p[2] | (p[3] << 8));
  }
}

}  // namespace

bool isWav(const std::string& bytes) {
  return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

bool parseWav(const std::string& bytes, PcmData& out, std::string& error) {
  if (!isWav(bytes)) {
    error = "not a RIFF WAVE file";
    return false;
  }
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = le32(bytes, at + 4);
    const size_t body = at + 8;
    // A chunk may claim more bytes than the file holds; a cut-off data chunk still yields the
    // frames that are there.
    const size_t avail = std::min(size, bytes.size() - body);
    if (id == "fmt ") {
      if (avail < 16) {
        error = "short format chunk";
        return false;
      }
      format = le16(bytes, body);
      channels = le16(bytes, body + 2);
      rate = le32(bytes, body + 4);
      bits = le16(bytes, body + 14);
      // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format GUID.
      if (format == 0xFFFE && avail >= 26) format = le16(bytes, body + 24);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        error = "data before format";
        return false;
      }
      const bool isFloat = format == 3;
      if (!((format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
            (isFloat && bits == 32))) {
        error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits);
        return false;
      }
      if (channels < 1 || rate < 1 || rate > 384000) {
        error = "bad channel count or rate";
        return false;
      }
      const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
      // Whole frames only: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
      // ignored.
      const size_t frames = avail / frameBytes;
      const int keep = std::min(channels, 2);
      out.channels = keep;
      out.rate = static_cast<int>(rate);
      out.samples.resize(frames * keep);
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + body);
      for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < keep; ++c) {
          // The source steps by the full frame, the output by the kept channels: with six 16-bit
          // channels, 4 of every 12 bytes are read.
          out.samples[f * keep + c] = toInt16(p + f * frameBytes + c * (bits / 8), bits, isFloat);
        }
      }
      return true;
    }
    // A chunk of size 5 moves on by 8 + 5 + 1 = 14 bytes.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = "no data chunk";
  return false;
}

}  // namespace pf

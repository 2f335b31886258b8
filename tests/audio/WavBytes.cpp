/*
 * Builds WAV files in memory, so that tests can choose the length, rate and format of a sound.
 * toneWav() fills a data chunk with samples, and riffWave() wraps it with a format chunk into a
 * whole file. All numbers are written low byte first, whatever the host's byte order.
 */
#include "WavBytes.h"

#include <cmath>

namespace {
void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}
}  // namespace

std::string wavChunk(const std::string& id, const std::string& body) {
  std::string s = id;
  put32(s, static_cast<uint32_t>(body.size()));
  s += body;
  // Chunks are padded to an even length, but the size field leaves the pad out: a 3-byte body says
  // 3 and takes up 4.
  if (body.size() % 2 == 1) s += '\0';
  return s;
}

std::string wavFormat(int format, int channels, int rate, int bits, bool extensible) {
  std::string f;
  put16(f, extensible ? 0xFFFE : format);
  put16(f, channels);
  put32(f, rate);
  put32(f, rate * channels * bits / 8);
  put16(f, channels * bits / 8);
  put16(f, bits);
  if (extensible) {
    // Counts the extension bytes that follow: 2 + 4 + 2 + 14 = 22.
    put16(f, 22);
    put16(f, bits);
    put32(f, 0);
    put16(f, format);  // the first two bytes of the sub-format GUID
    f += std::string(14, '\0');
  }
  return f;
}

std::string riffWave(const std::string& chunks) {
  std::string s = "RIFF";
  // The 4 is for "WAVE"; the tag and the size field itself are not counted.
  put32(s, static_cast<uint32_t>(4 + chunks.size()));
  return s + "WAVE" + chunks;
}

std::string toneWav(int ms, int rate, int channels) {
  std::string data;
  // 100 ms at 22050 Hz gives 2205 frames; a fraction of a frame is dropped.
  const int frames = rate * ms / 1000;
  for (int f = 0; f < frames; ++f) {
    const auto v = static_cast<int16_t>(16000 * std::sin(2 * 3.14159265 * 440.0 * f / rate));
    for (int c = 0; c < channels; ++c) put16(data, static_cast<uint16_t>(v));
  }
  return riffWave(wavChunk("fmt ", wavFormat(1, channels, rate, 16)) + wavChunk("data", data));
}

#pragma once
// WAV files built in memory for the audio tests.
#include <cstdint>
#include <string>

std::string wavChunk(const std::string& id, const std::string& body);
// A format chunk's body; `extensible` writes the WAVE_FORMAT_EXTENSIBLE form naming `format`.
std::string wavFormat(int format, int channels, int rate, int bits, bool extensible = false);
std::string riffWave(const std::string& chunks);
// A 16-bit sine at half scale lasting `ms`.
std::string toneWav(int ms, int rate = 22050, int channels = 1);

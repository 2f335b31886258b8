#pragma once
// RIFF WAVE files: PCM 8, 16, 24 and 32 bit and 32-bit float, in 16-bit samples.
#include <string>

#include "platform/AudioSource.h"

namespace pf {

bool isWav(const std::string& bytes);
// Channels beyond the second are dropped. False with `error` set when the file is not usable.
bool parseWav(const std::string& bytes, PcmData& out, std::string& error);

}  // namespace pf

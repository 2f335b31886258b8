#pragma once
// Ogg Vorbis through libvorbisfile, decoded whole or streamed from its file.
#include <memory>
#include <string>

#include "platform/AudioSource.h"

namespace pf {

bool isOgg(const std::string& bytes);
// Channels beyond the second are dropped.
bool decodeOgg(const std::string& bytes, PcmData& out, std::string& error);
// Checks a file for streaming and reads its layout.
bool probeOgg(const std::string& path, int& channels, int& rate, int64_t& frames, std::string& error);
// nullptr when the file does not open as Ogg Vorbis.
std::unique_ptr<SoundSource> openOggStream(const std::string& path, int channels, bool loop);

}  // namespace pf

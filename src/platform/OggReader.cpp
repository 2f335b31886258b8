/*
 * Decodes Ogg Vorbis to 16-bit samples, either whole from a string in memory or piece by piece
 * from an open file. Two sets of callbacks give vorbisfile the same view of both sources, and
 * readFrames does the decoding and channel fitting for both paths. Opening comes first, and
 * ov_clear ends each successful open, which for files also closes the handle. Lengths and
 * positions are counted in frames, one sample per channel.
 */
#include "platform/OggReader.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/Files.h"

namespace pf {

namespace {

// Borrows the string, which must outlive the decoder using it. pos stays within 0..size, so the
// subtraction in memRead cannot wrap round.
struct MemoryFile {
  const std::string* bytes;
  size_t pos = 0;
};

size_t memRead(void* ptr, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  // Only whole items are copied, as fread reports them: 10 bytes left with size 4 gives 2 items
  // and moves pos by 8.
  const size_t n = std::min(count, (m->bytes->size() - m->pos) / size);
  std::memcpy(ptr, m->bytes->data() + m->pos, n * size);
  m->pos += n * size;
  return n;
}
int memSeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryFile*>(source);
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : m->bytes->size();
  const ogg_int64_t to = base + offset;
  // A position equal to the size is allowed, since seeking to the end is how a length is measured.
  // A refused seek leaves pos as it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}
long memTell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }
// The bytes belong to the caller, so there is nothing to release.
int noClose(void*) { return 0; }

size_t fileRead(void* ptr, size_t size, size_t count, void* source) {
  return std::fread(ptr, size, count, static_cast<FILE*>(source));
}
int fileSeek(void* source, ogg_int64_t offset, int whence) {
  return fseeko(static_cast<FILE*>(source), static_cast<off_t>(offset), whence);
}
long fileTell(void* source) { return static_cast<long>(ftello(static_cast<FILE*>(source))); }
int fileClose(void* source) { return std::fclose(static_cast<FILE*>(source)); }

const ov_callbacks kMemoryCallbacks = {memRead, memSeek, noClose, memTell};
const ov_callbacks kFileCallbacks = {fileRead, fileSeek, fileClose, fileTell};

// Reads up to `frames` frames of the current link as 16-bit samples with `keep` channels.
int readFrames(OggVorbis_File& vf, int16_t* out, int frames, int keep) {
  int done = 0;
  int16_t scratch[4096];
  while (done < frames) {
    vorbis_info* info = ov_info(&vf, -1);
    const int ch = info ? std::max(info->channels, 1) : 1;
    // The scratch buffer holds 4096 samples over all channels, so a stereo pass asks for at most
    // 2048 frames.
    const int want = std::min(frames - done, static_cast<int>(std::size(scratch)) / ch);
    int link = 0;
    // The request and the result are in bytes, two per sample. One call may deliver less than
    // asked, hence the loop; 0 means the end.
    const long got = ov_read(&vf, reinterpret_cast<char*>(scratch), want * ch * 2,
                             std::endian::native == std::endian::big ? 1 : 0, 2, 1, &link);
    if (got == OV_HOLE) continue;  // a gap in the stream; decoding goes on after it
    if (got <= 0) break;
    const int n = static_cast<int>(got / (2 * ch));
    for (int f = 0; f < n; ++f) {
      // A mono source repeats its one channel, as min(c, 0) is 0 for both outputs. With six
      // channels and keep 2, the first two are taken.
      for (int c = 0; c < keep; ++c) out[(done + f) * keep + c] = scratch[f * ch + std::min(c, ch - 1)];
    }
    done += n;
  }
  return done;
}

std::string ovError(int code) {
  switch (code) {
    case OV_ENOTVORBIS: return "not Vorbis data";
    case OV_EBADHEADER: return "bad Vorbis header";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EREAD: return "read error";
    default: return "Vorbis error " + std::to_string(code);
  }
}

// Decodes from its own open file; vorbisfile state points into itself, so it never moves.
class OggStream : public SoundSource {
 public:
  OggStream(int channels, bool loop) : channels_(channels), loop_(loop) {}
  ~OggStream() override {
    // This also closes the file through fileClose. After a failed open the file is already closed,
    // so there is nothing left to clear.
    if (open_) ov_clear(&vf_);
  }
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  bool open(const std::string& path, std::string& error);

  // Returns fewer frames than asked only when the stream ends without looping, cannot seek back or
  // gives nothing for a whole pass.
  int read(int16_t* out, int frames) override {
    int done = 0;
    bool wrapped = false;
    while (done < frames) {
      const int n = readFrames(vf_, out + done * channels_, frames - done, channels_);
      done += n;
      // Any decoded frame proves the pass was not empty. A 100-frame loop asked for 250 gives 100,
      // 100 and 50, while an empty one rewinds once and then stops instead of spinning.
      if (n > 0) wrapped = false;
      if (done < frames) {
        // The end: a looping stream starts over, unless a whole pass gave nothing.
        if (!loop_ || wrapped || ov_pcm_seek(&vf_, 0) != 0) break;
        wrapped = true;
      }
    }
    return done;
  }

  // Moves by seeking instead of decoding and returns the frames passed over, or 0 when the length
  // or position is unknown or the seek fails.
  int64_t skip(int64_t frames) override {
    if (frames <= 0) return 0;
    const ogg_int64_t at = ov_pcm_tell(&vf_);
    if (total_ <= 0 || at < 0) return 0;
    const ogg_int64_t to = at + frames;
    if (to < total_) return ov_pcm_seek(&vf_, to) == 0 ? frames : 0;
    if (!loop_) {
      ov_pcm_seek(&vf_, total_);
      // At 900 of 1000, skipping 300 passes only the 100 that remain.
      return total_ - at;
    }
    // A loop counts the whole distance: from 900 of 1000, skipping 300 lands on 200 and returns
    // 300.
    return ov_pcm_seek(&vf_, to % total_) == 0 ? frames : 0;
  }

 private:
  OggVorbis_File vf_{};
  int channels_;
  bool loop_;
  bool open_ = false;
  ogg_int64_t total_ = 0;
};

// Opens a file into a vorbisfile state that stays where it is.
bool openFile(const std::string& path, OggVorbis_File& vf, std::string& error) {
  FILE* f = std::fopen(resolvePath(path).c_str(), "rb");
  if (!f) {
    error = "cannot open " + path;
    return false;
  }
  const int rc = ov_open_callbacks(f, &vf, nullptr, 0, kFileCallbacks);
  if (rc != 0) {
    std::fclose(f);  // not closed by vorbisfile when opening fails
    error = ovError(rc);
    return false;
  }
  return true;
}

bool OggStream::open(const std::string& path, std::string& error) {
  open_ = openFile(path, vf_, error);
  // The length covers all links of the file. It is negative when the file cannot seek, which makes
  // skip return 0.
  if (open_) total_ = ov_pcm_total(&vf_, -1);
  return open_;
}

}  // namespace

bool isOgg(const std::string& bytes) { return bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0; }

bool decodeOgg(const std::string& bytes, PcmData& out, std::string& error) {
  MemoryFile mem{&bytes};
  OggVorbis_File vf;
  const int rc = ov_open_callbacks(&mem, &vf, nullptr, 0, kMemoryCallbacks);
  if (rc != 0) {
    error = ovError(rc);
    return false;
  }
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1 || info->rate < 1) {
    ov_clear(&vf);
    error = "bad Vorbis stream";
    return false;
  }
  out.channels = std::min(info->channels, 2);
  out.rate = static_cast<int>(info->rate);
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  out.samples.clear();
  // The total is only a hint for the allocation; the loop below decides how many samples are
  // stored.
  if (total > 0) out.samples.reserve(static_cast<size_t>(total) * out.channels);
  std::vector<int16_t> chunk(4096 * out.channels);
  for (;;) {
    const int n = readFrames(vf, chunk.data(), 4096, out.channels);
    if (n <= 0) break;
    out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + n * out.channels);
  }
  ov_clear(&vf);
  return true;
}

// The layout outputs are written only on success. The file is opened just for this check and
// closed again by ov_clear.
bool probeOgg(const std::string& path, int& channels, int& rate, int64_t& frames, std::string& error) {
  OggVorbis_File vf;
  if (!openFile(path, vf, error)) return false;
  vorbis_info* info = ov_info(&vf, -1);
  // Seeking is required because looping and skipping in a stream both depend on it.
  const bool ok = info && info->channels >= 1 && info->rate >= 1 && ov_seekable(&vf);
  if (ok) {
    channels = std::min(info->channels, 2);
    rate = static_cast<int>(info->rate);
    frames = std::max<int64_t>(ov_pcm_total(&vf, -1), 0);
  } else {
    error = "bad or unseekable Vorbis stream";
  }
  ov_clear(&vf);
  return ok;
}

// The reason for a failure is dropped here; the caller sees only nullptr. The stream is built on
// the heap before opening, so vorbisfile's state keeps its address.
std::unique_ptr<SoundSource> openOggStream(const std::string& path, int channels, bool loop) {
  auto stream = std::make_unique<OggStream>(channels, loop);
  std::string error;
  if (!stream->open(path, error)) return nullptr;
  return stream;
}

}  // namespace pf

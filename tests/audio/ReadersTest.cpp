/*
 * Checks the WAV and Ogg readers, then loadSound and the streaming that rest on them. WAV input is
 * mostly put together in memory from chunks, so a format rule can be tried with a few bytes, while
 * Ogg input comes from fixture files. The last tests play loaded sounds through pf::Mixer and
 * compare samples, so they depend on the mixer's behaviour as well. There the fully decoded sound
 * is the yardstick for the streamed one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/Files.h"
#include "platform/OggReader.h"
#include "platform/WavReader.h"
#include "WavBytes.h"

namespace {

const std::string kFixtures = std::string(PD_FIXTURES_DIR) + "/audio/";

// Takes ints so that byte values above 127 can be listed without a narrowing error; just the low
// eight bits are kept.
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v & 0xFF);
  return s;
}
std::string floats(std::initializer_list<float> values) {
  std::string s;
  for (float v : values) {
    char b[4];
    // Copies the bytes in the machine's own order, which matches the little-endian order of WAV
    // data on a little-endian machine.
    std::memcpy(b, &v, 4);
    s.append(b, 4);
  }
  return s;
}

// The file member holds the bytes of a whole WAV file, not a path.
struct WavCase {
  const char* name;
  std::string file;
  int channels;
  std::vector<int16_t> samples;
};
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }

class WavFormats : public testing::TestWithParam<WavCase> {};

TEST_P(WavFormats, DecodeToSixteenBitSamples) {
  pf::PcmData pcm;
  std::string error;
  ASSERT_TRUE(pf::parseWav(GetParam().file, pcm, error)) << error;
  EXPECT_EQ(pcm.channels, GetParam().channels);
  EXPECT_EQ(pcm.rate, 8000);
  EXPECT_EQ(pcm.samples, GetParam().samples);
}

// A file at 8000 Hz with one format chunk and the data.
std::string wav(int format, int channels, int bits, const std::string& data, bool extensible = false) {
  return riffWave(wavChunk("fmt ", wavFormat(format, channels, 8000, bits, extensible)) + wavChunk("data", data));
}

// Eight-bit samples are unsigned around 128, so 255 becomes (255 - 128) * 256 = 32512 and 0
// becomes -32768. Wider integers keep their top 16 bits: 0x123456 gives 0x1234. Floats are clamped
// to one and scaled by 32767, so 0.5 rounds to 16384 and 2.0 gives 32767. The three-byte LIST
// chunk needs a padding byte before the next chunk, which the reader must step over. In the
// truncated case five bytes hold two whole frames, and the odd byte is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormats,
    testing::Values(
        WavCase{"pcm8_mono", wav(1, 1, 8, bytes({128, 255, 0})), 1, {0, 32512, -32768}},
        WavCase{"pcm16_stereo", wav(1, 2, 16, bytes({0xE8, 0x03, 0x18, 0xFC})), 2, {1000, -1000}},
        WavCase{"pcm24", wav(1, 1, 24, bytes({0x56, 0x34, 0x12})), 1, {0x1234}},
        WavCase{"pcm32", wav(1, 1, 32, bytes({0x78, 0x56, 0x34, 0x12})), 1, {0x1234}},
        WavCase{"float_clamped", wav(3, 1, 32, floats({0.5f, -1.0f, 2.0f})), 1, {16384, -32767, 32767}},
        WavCase{"extensible", wav(1, 1, 16, bytes({0x10, 0x00}), true), 1, {16}},
        WavCase{"odd_chunk_padding",
                riffWave(wavChunk("fmt ", wavFormat(1, 1, 8000, 16)) + wavChunk("LIST", "abc") +
                         wavChunk("data", bytes({5, 0}))),
                1, {5}},
        WavCase{"third_channel_dropped", wav(1, 3, 16, bytes({1, 0, 2, 0, 3, 0})), 2, {1, 2}},
        // A data chunk that claims more than the file holds: the whole frames that are there.
        WavCase{"truncated_data",
                riffWave(wavChunk("fmt ", wavFormat(1, 1, 8000, 16)) + "data" + bytes({100, 0, 0, 0}) +
                         bytes({1, 0, 2, 0, 3})),
                1, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Refusal means false together with an error text. "data first" has both chunks in working form
// but in the wrong order, so the format must be known before the samples are reached.
TEST(WavReader, RejectsWhatItCannotPlay) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"not riff", "OggS and more bytes here"},
      {"no data", riffWave(wavChunk("fmt ", wavFormat(1, 1, 8000, 16)))},
      {"data first", riffWave(wavChunk("data", bytes({1, 0})) + wavChunk("fmt ", wavFormat(1, 1, 8000, 16)))},
      {"adpcm", wav(2, 1, 4, bytes({1, 0}))},
      {"no channels", wav(1, 0, 16, bytes({1, 0}))},
      {"short format", riffWave(wavChunk("fmt ", bytes({1, 0})) + wavChunk("data", bytes({1, 0})))},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so an error text left by an earlier case cannot satisfy the check.
    pf::PcmData pcm;
    std::string error;
    EXPECT_FALSE(pf::parseWav(c.file, pcm, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(OggReader, DecodesFixturesWithTheirLayoutAndLength) {
  const struct {
    const char* file;
    int channels, rate;
    int64_t frames;
  } cases[] = {{"tone-stereo.ogg", 2, 44100, 11025}, {"tone-mono.ogg", 1, 22050, 2205}};
  // The frame counts stand for a quarter of a second (11025 at 44100 Hz) and a tenth (2205 at
  // 22050 Hz).
  for (const auto& c : cases) {
    pf::PcmData pcm;
    std::string error;
    ASSERT_TRUE(pf::decodeOgg(pf::readBytes(kFixtures + c.file), pcm, error)) << c.file << ": " << error;
    EXPECT_EQ(pcm.channels, c.channels) << c.file;
    EXPECT_EQ(pcm.rate, c.rate) << c.file;
    EXPECT_EQ(pcm.frames(), c.frames) << c.file;
    // Sines at half scale.
    int peak = 0;
    for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Half of full scale is about 16384. The range around it leaves room for lossy coding but
    // catches silence and samples at the wrong scale.
    EXPECT_GT(peak, 14000) << c.file;
    EXPECT_LT(peak, 18500) << c.file;
  }
}

TEST(OggReader, RejectsBrokenAndForeignData) {
  pf::PcmData pcm;
  std::string error;
  EXPECT_FALSE(pf::decodeOgg(pf::readBytes(kFixtures + "truncated.ogg"), pcm, error));
  // A valid WAV file, so it is refused for its kind and not for damage.
  EXPECT_FALSE(pf::decodeOgg(pf::readBytes(kFixtures + "tone-22050.wav"), pcm, error));
  int channels = 0, rate = 0;
  int64_t frames = 0;
  // The probe takes a path and gives back layout and length without samples, yet it must refuse
  // the cut-off file just as decoding does.
  EXPECT_FALSE(pf::probeOgg(kFixtures + "truncated.ogg", channels, rate, frames, error));
  EXPECT_FALSE(pf::probeOgg(kFixtures + "missing.ogg", channels, rate, frames, error));
  EXPECT_TRUE(pf::probeOgg(kFixtures + "tone-stereo.ogg", channels, rate, frames, error));
  EXPECT_EQ(frames, 11025);
}

TEST(LoadSound, ReadsEveryKindAndRefusesTheRest) {
  const struct {
    const char* file;
    int flags;
    int lengthMs;
  } good[] = {{"tone-22050.wav", 0, 50},
              {"tone-22050.wav", pf::SOUND_STREAM, 50},  // WAV is decoded whole even when streaming is asked
              {"tone-stereo.ogg", 0, 250},
              {"tone-stereo.ogg", pf::SOUND_STREAM | pf::SOUND_LOOP, 250},
              {"TONE-Mono.OGG", 0, 100}};  // file names match without regard to case
  for (const auto& c : good) {
    const auto sound = pf::loadSound(kFixtures + c.file, c.flags);
    ASSERT_TRUE(sound) << c.file;
    // Length is frames over rate: 11025 frames at 44100 Hz make 250 ms, streamed or not.
    EXPECT_EQ(pf::soundLengthMs(sound), c.lengthMs) << c.file;
  }
  EXPECT_FALSE(pf::loadSound(kFixtures + "missing.ogg"));
  EXPECT_FALSE(pf::loadSound(kFixtures + "truncated.ogg"));
  EXPECT_FALSE(pf::loadSound(kFixtures + "truncated.ogg", pf::SOUND_STREAM));
  // A file that exists but holds no sound, so this differs from the missing file above.
  EXPECT_FALSE(pf::loadSound(std::string(PD_SOURCE_DIR) + "/CMakeLists.txt"));
  EXPECT_EQ(pf::soundLengthMs(nullptr), 0);
}

// Plays the sound from its first frame on a mixer of its own, so results of separate calls can be
// compared sample by sample.
std::vector<int16_t> mixAll(const pf::SoundPtr& sound, int frames) {
  pf::Mixer mixer(44100);
  mixer.play(sound);
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(LoadSound, StreamedAndDecodedSoundsPlayTheSame) {
  const auto decoded = pf::loadSound(kFixtures + "tone-stereo.ogg");
  const auto streamed = pf::loadSound(kFixtures + "tone-stereo.ogg", pf::SOUND_STREAM);
  // More than the 11025 frames of the sound, so the comparison also covers how each kind ends.
  const auto a = mixAll(decoded, 12000);
  EXPECT_EQ(a, mixAll(streamed, 12000));
  // Guards against two equal but silent results.
  EXPECT_NE(a[2 * 5000], 0);
  EXPECT_EQ(a[2 * 11500], 0);  // past the end
}

TEST(LoadSound, LoopingStreamStartsOverAndSkipsAcrossItsEnd) {
  const auto decoded = pf::loadSound(kFixtures + "tone-stereo.ogg");
  const auto looped = pf::loadSound(kFixtures + "tone-stereo.ogg", pf::SOUND_STREAM | pf::SOUND_LOOP);
  const auto once = mixAll(decoded, 300);
  const auto twice = mixAll(looped, 11025 + 300);
  // The second pass begins at frame 11025, and its first 300 frames must equal the start of the
  // sound.
  EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin() + 2 * 11025));

  // A skip over the end lands where a mix would have.
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(looped);
  // Three whole passes and 100 frames more, which lands on frame 100 of the sound.
  mixer.advance(11025 * 3 + 100);
  std::vector<int16_t> out(2 * 50);
  mixer.mix(out.data(), 50);
  EXPECT_TRUE(mixer.playing(ch));
  EXPECT_TRUE(std::equal(out.begin(), out.end(), once.begin() + 2 * 100));

  // One stream may play on two channels at once, each from its own place.
  const auto both = [&] {
    pf::Mixer m(44100);
    m.play(looped);
    // Puts the first channel at frame 100 before the second starts at frame 0, so a read position
    // shared between them would show in the sum.
    m.advance(100);
    m.play(looped);
    std::vector<int16_t> o(2 * 50);
    m.mix(o.data(), 50);
    return o;
  }();
  for (int f = 0; f < 50; ++f) {
    const int expected = std::clamp(once[2 * (100 + f)] + once[2 * f], -32768, 32767);
    // The expected value adds two samples that were already turned into integers, so a rounding
    // difference of one is allowed.
    ASSERT_NEAR(both[2 * f], expected, 1) << f;
  }
}

}  // namespace

/*
 * Checks pf::Mixer by playing small made-up sounds and comparing the exact samples that come out.
 * The usual path is createSound, then play, which returns a channel handle, then mixFrames, after
 * which the handle is asked for its state. Output is interleaved left and right, so frame f lies
 * at out[2 * f] and out[2 * f + 1]. Each test builds its own mixer, and successive mixes on it
 * continue from where the last one stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <ostream>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioMixer.h"

namespace {

std::vector<int16_t> constant(int frames, int16_t value) { return std::vector<int16_t>(frames, value); }

// 0, 10, 20, ... so that every output frame tells which input frame it came from.
std::vector<int16_t> ramp(int frames) {
  std::vector<int16_t> s(frames);
  // The values fit a 16-bit sample up to 3277 frames (3276 * 10 = 32760); a longer ramp would wrap
  // and no longer identify its frames.
  for (int i = 0; i < frames; ++i) s[i] = static_cast<int16_t>(i * 10);
  return s;
}

// Moves the playing channels on by the given number of frames and returns two samples for each
// frame.
std::vector<int16_t> mixFrames(pf::Mixer& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);  // garbage the mix must overwrite
  mixer.mix(out.data(), frames);
  return out;
}

struct GainCase {
  const char* name;
  float volume;
  int16_t expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages.
void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }

class MixerGain : public testing::TestWithParam<GainCase> {};

TEST_P(MixerGain, VolumeScalesAndIsClampedToZeroToOne) {
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(pf::createSound(constant(64, 1000), 1, 44100));
  mixer.setVolume(ch, GetParam().volume);
  // Half of the 64 input frames, so the sound cannot end within the mix and add silence to the
  // comparison.
  const auto out = mixFrames(mixer, 32);
  for (int16_t s : out) ASSERT_EQ(s, GetParam().expected);
}

// A volume of 1.7 must give 1000, not 1700. Not-a-number fails every ordered comparison, so a
// clamp made of plain comparisons could let it through; the expected result is silence.
INSTANTIATE_TEST_SUITE_P(Cases, MixerGain,
                         testing::Values(GainCase{"full", 1.0f, 1000}, GainCase{"half", 0.5f, 500},
                                         GainCase{"zero", 0.0f, 0}, GainCase{"above_one", 1.7f, 1000},
                                         GainCase{"negative", -0.5f, 0},
                                         GainCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClipCase {
  const char* name;
  int16_t a, b;
  int16_t expected;
};
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class MixerClip : public testing::TestWithParam<ClipCase> {};

TEST_P(MixerClip, SumsAreClippedToTheSampleRange) {
  pf::Mixer mixer(44100);
  mixer.play(pf::createSound(constant(16, GetParam().a), 1, 44100));
  mixer.play(pf::createSound(constant(16, GetParam().b), 1, 44100));
  const auto out = mixFrames(mixer, 8);
  for (int16_t s : out) ASSERT_EQ(s, GetParam().expected);
}

// 30000 + 30000 is 60000, which would wrap to -5536 if it were cut to 16 bits; the mixer must hold
// it at 32767. The cancelling case gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, MixerClip,
                         testing::Values(ClipCase{"within", 1000, 2000, 3000},
                                         ClipCase{"over_top", 30000, 30000, 32767},
                                         ClipCase{"under_bottom", -30000, -30000, -32768},
                                         ClipCase{"cancelling", 30000, -30000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mixer, FillsTheWholeBufferWithSilenceWhenNothingPlays) {
  pf::Mixer mixer(44100);
  const auto out = mixFrames(mixer, 100);
  for (int16_t s : out) ASSERT_EQ(s, 0);
}

TEST(Mixer, SoundEndsAtItsLastFrameAndTheRestIsSilence) {
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(pf::createSound(ramp(100), 1, 44100));
  const auto out = mixFrames(mixer, 256);
  for (int f = 0; f < 100; ++f) {
    ASSERT_EQ(out[2 * f], f * 10) << f;
    ASSERT_EQ(out[2 * f + 1], f * 10) << f;
  }
  // Only the left side is checked here; the loop above has covered both sides while the sound
  // lasted.
  for (int f = 100; f < 256; ++f) ASSERT_EQ(out[2 * f], 0) << f;
  EXPECT_FALSE(mixer.playing(ch));
  EXPECT_FALSE(mixer.paused(ch));
  EXPECT_EQ(mixer.activeChannels(), 0);
}

TEST(Mixer, ChannelMixedToItsLastFrameReportsItsEndAtOnce) {
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(pf::createSound(ramp(1024), 1, 44100));
  // Exactly the length of the sound. The end must be noticed in this mix, not in the next one that
  // finds no frames left.
  mixFrames(mixer, 1024);
  EXPECT_FALSE(mixer.playing(ch));
}

TEST(Mixer, LoopingSoundStartsOverAndKeepsPlaying) {
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(pf::createSound(ramp(100), 1, 44100, pf::SOUND_LOOP));
  const auto out = mixFrames(mixer, 2500);  // crosses several internal chunks too
  // Frame 99 gives 990 and frame 100 gives 0 again, so a frame lost or repeated at the seam would
  // shift everything after it.
  for (int f = 0; f < 2500; ++f) ASSERT_EQ(out[2 * f], (f % 100) * 10) << f;
  EXPECT_TRUE(mixer.playing(ch));
}

TEST(Mixer, PausedChannelIsSilentAndResumesWhereItStopped) {
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(pf::createSound(ramp(100), 1, 44100));
  mixFrames(mixer, 30);
  mixer.pause(ch);
  EXPECT_TRUE(mixer.paused(ch));
  EXPECT_FALSE(mixer.playing(ch));
  const auto silent = mixFrames(mixer, 50);
  for (int16_t s : silent) ASSERT_EQ(s, 0);
  mixer.resume(ch);
  const auto out = mixFrames(mixer, 10);
  // Thirty frames were heard before the pause, so the next is frame 30, or 300. Had the 50 silent
  // frames counted, it would be 800. Index 18 is frame 9 of this mix, input frame 39.
  EXPECT_EQ(out[0], 300);
  EXPECT_EQ(out[18], 390);
}

TEST(Mixer, CuedChannelWaitsForResume) {
  pf::Mixer mixer(44100);
  // The second argument starts the channel paused.
  const auto ch = mixer.play(pf::createSound(ramp(100), 1, 44100), true);
  EXPECT_TRUE(mixer.paused(ch));
  EXPECT_EQ(mixFrames(mixer, 10)[10], 0);
  mixer.resume(ch);
  EXPECT_EQ(mixFrames(mixer, 10)[10], 50);  // frame 5: it started from its first frame
}

TEST(Mixer, StereoKeepsSidesAndMonoFeedsBoth) {
  pf::Mixer mixer(44100);
  mixer.play(pf::createSound({100, -200, 100, -200}, 2, 44100));
  mixer.play(pf::createSound({7, 7}, 1, 44100));
  const auto out = mixFrames(mixer, 2);
  // The mono 7 is added to both sides: 100 + 7 = 107 on the left and -200 + 7 = -193 on the right.
  EXPECT_EQ(out, (std::vector<int16_t>{107, -193, 107, -193}));
}

TEST(Mixer, OneSoundPlaysOnSeveralChannelsAtOnce) {
  pf::Mixer mixer(44100);
  const auto sound = pf::createSound(constant(100, 1000), 1, 44100);
  const auto a = mixer.play(sound);
  mixFrames(mixer, 50);
  const auto b = mixer.play(sound);
  EXPECT_NE(a, b);
  auto out = mixFrames(mixer, 60);
  // The first channel has 50 frames left when the second starts, so both sound together for frames
  // 0 to 49 and add up to 2000.
  EXPECT_EQ(out[0], 2000);
  EXPECT_EQ(out[2 * 55], 1000);  // a has ended, b goes on
  EXPECT_FALSE(mixer.playing(a));
  EXPECT_TRUE(mixer.playing(b));
  mixer.stop(b);
  // The second channel still had 40 of its 100 frames to play, so this silence comes from stop()
  // and not from the end of the sound.
  EXPECT_EQ(mixFrames(mixer, 4)[0], 0);
}

TEST(Mixer, LowerRateSoundIsResampledToTheOutputRate) {
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(pf::createSound(ramp(10), 1, 22050));
  // At half the output rate each output frame moves half an input frame. Output frame 3 lies
  // between input frames 1 and 2, so it is (10 + 20) / 2 = 15. Ten input frames fill 20 output
  // frames.
  const auto out = mixFrames(mixer, 24);
  // Every input frame, then the point halfway to the next one.
  for (int f = 0; f < 18; ++f) ASSERT_EQ(out[2 * f], f * 5) << f;
  EXPECT_EQ(out[2 * 19], 90);  // the last frame is held, not blended with silence
  EXPECT_EQ(out[2 * 20], 0);
  EXPECT_FALSE(mixer.playing(ch));
}

TEST(Mixer, OutputRateChangeKeepsPitchAndLength) {
  pf::Mixer mixer(22050);
  mixer.play(pf::createSound(ramp(20), 1, 44100));
  const auto out = mixFrames(mixer, 12);
  // The sound has twice the output rate, so output frame f takes input frame 2 * f, and 20 input
  // frames last 10 output frames.
  for (int f = 0; f < 10; ++f) ASSERT_EQ(out[2 * f], f * 20) << f;
  EXPECT_EQ(out[2 * 10], 0);
}

TEST(Mixer, AdvanceMovesChannelsOnWithoutOutput) {
  pf::Mixer mixer(44100);
  const auto once = mixer.play(pf::createSound(ramp(100), 1, 44100));
  // Leaves just the last frame, number 99 with the value 990; mixing it ends the channel.
  mixer.advance(99);
  EXPECT_TRUE(mixer.playing(once));
  EXPECT_EQ(mixFrames(mixer, 1)[0], 990);
  EXPECT_FALSE(mixer.playing(once));

  const auto looped = mixer.play(pf::createSound(ramp(100), 1, 44100, pf::SOUND_LOOP));
  // A thousand whole passes and ten frames more, so the next frame is number 10 with the value
  // 100.
  mixer.advance(100 * 1000 + 10);
  EXPECT_TRUE(mixer.playing(looped));
  EXPECT_EQ(mixFrames(mixer, 1)[0], 100);

  const auto passed = mixer.play(pf::createSound(ramp(100), 1, 44100));
  mixer.advance(5000);
  EXPECT_FALSE(mixer.playing(passed));
}

TEST(Mixer, PausedChannelDoesNotAdvance) {
  pf::Mixer mixer(44100);
  const auto ch = mixer.play(pf::createSound(ramp(100), 1, 44100));
  mixer.pause(ch);
  // Ten times the length of the sound: a paused channel that still moved would have ended here.
  mixer.advance(1000);
  mixer.resume(ch);
  EXPECT_TRUE(mixer.playing(ch));
  // Index 2 is the left side of frame 1, so 10 shows that playing began at frame 0.
  EXPECT_EQ(mixFrames(mixer, 2)[2], 10);
}

TEST(Mixer, HandlesStaySafeAfterTheEndAndNeverReachANewerChannel) {
  pf::Mixer mixer(44100);
  const auto sound = pf::createSound(constant(10, 1000), 1, 44100);
  const auto old = mixer.play(sound);
  mixFrames(mixer, 20);
  ASSERT_FALSE(mixer.playing(old));

  // The ended channel's slot is reused by the next play, under a new generation.
  const auto fresh = mixer.play(sound);
  EXPECT_EQ(fresh.slot, old.slot);
  EXPECT_NE(fresh.generation, old.generation);

  // The old handle names the slot that the new channel now uses. Only the generation tells them
  // apart, so none of these calls may stop, pause or mute the new channel.
  mixer.stop(old);
  mixer.pause(old);
  mixer.setVolume(old, 0.0f);
  EXPECT_FALSE(mixer.playing(old));
  EXPECT_FALSE(mixer.paused(old));
  // An ended handle reports volume 0, while the new channel keeps its full volume despite the
  // setVolume call above.
  EXPECT_EQ(mixer.volume(old), 0.0f);
  EXPECT_TRUE(mixer.playing(fresh));
  EXPECT_EQ(mixer.volume(fresh), 1.0f);
  EXPECT_EQ(mixFrames(mixer, 1)[0], 1000);

  // The none handle and one from nowhere are as harmless.
  const pf::Channel none;
  const pf::Channel stray{99, 7};
  for (const auto ch : {none, stray}) {
    mixer.stop(ch);
    mixer.resume(ch);
    EXPECT_FALSE(mixer.playing(ch));
  }
  // A null sound gives a handle that tests as false.
  EXPECT_FALSE(mixer.play(nullptr));
}

TEST(Mixer, StoppedChannelIsSilentAtOnceAndItsHandleEnds) {
  pf::Mixer mixer(44100);
  // A looping sound does not run out, so the silence and the ended handle below can only come from
  // stop().
  const auto ch = mixer.play(pf::createSound(constant(100, 1000), 1, 44100, pf::SOUND_LOOP));
  mixer.stop(ch);
  EXPECT_FALSE(mixer.playing(ch));
  EXPECT_EQ(mixer.activeChannels(), 0);
  EXPECT_EQ(mixFrames(mixer, 4)[0], 0);
}

}  // namespace

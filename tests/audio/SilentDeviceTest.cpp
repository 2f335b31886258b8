/*
 * Checks that channels keep their own time when no audio device is open. The headless backend is
 * started before each test and audio is shut down after it, and between the two only the headless
 * clock moves the sounds forward. The tests play half-second sounds, step that clock to either
 * side of an expected end and ask the channel handle for its state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Audio.h"
#include "platform/Headless.h"

namespace {

// Half a second of sound at the device rate.
pf::SoundPtr halfSecond(int flags = 0) { return pf::createSound(std::vector<int16_t>(22050, 1000), 1, 44100, flags); }

class SilentDevice : public testing::Test {
 protected:
  void SetUp() override { pf::headless::start(); }
  void TearDown() override { pf::shutdownAudio(); }
};

TEST_F(SilentDevice, ChannelsKeepTimeWithTheTestClock) {
  const auto ch = pf::playSound(halfSecond());
  EXPECT_FALSE(pf::audioDeviceOpen());
  EXPECT_TRUE(pf::channelPlaying(ch));
  // 22050 frames at 44100 Hz last 500 ms, so the channel still plays at 499 ms and is over at 501
  // ms.
  pf::headless::advanceTime(499);
  EXPECT_TRUE(pf::channelPlaying(ch));
  pf::headless::advanceTime(2);
  EXPECT_FALSE(pf::channelPlaying(ch));
  EXPECT_FALSE(pf::channelPaused(ch));
  EXPECT_EQ(pf::channelVolume(ch), 0.0f);
}

TEST_F(SilentDevice, PausedChannelWaitsAndLoopsNeverEnd) {
  const auto once = pf::playSound(halfSecond());
  const auto looped = pf::playSound(halfSecond(pf::SOUND_LOOP));
  pf::headless::advanceTime(200);
  pf::pauseChannel(once);
  pf::headless::advanceTime(60 * 60 * 1000);  // an hour: the loop costs no more than a short step
  EXPECT_TRUE(pf::channelPaused(once));
  EXPECT_TRUE(pf::channelPlaying(looped));
  pf::resumeChannel(once);
  // 200 ms ran before the pause, which leaves 300: after 299 more it still plays, and 2 more take
  // it past the end.
  pf::headless::advanceTime(299);
  EXPECT_TRUE(pf::channelPlaying(once));
  pf::headless::advanceTime(2);
  EXPECT_FALSE(pf::channelPlaying(once));
}

TEST_F(SilentDevice, CuedChannelStartsOnResume) {
  const auto ch = pf::cueSound(halfSecond());
  pf::setChannelVolume(ch, 0.25f);
  pf::headless::advanceTime(1000);
  EXPECT_TRUE(pf::channelPaused(ch));
  pf::resumeChannel(ch);
  EXPECT_TRUE(pf::channelPlaying(ch));
  EXPECT_EQ(pf::channelVolume(ch), 0.25f);
}

TEST_F(SilentDevice, ShutdownStopsEveryChannelAndTheNextCallOpensAgain) {
  const auto ch = pf::playSound(halfSecond(pf::SOUND_LOOP));
  pf::shutdownAudio();
  EXPECT_FALSE(pf::channelPlaying(ch));
  const auto again = pf::playSound(halfSecond());
  EXPECT_TRUE(pf::channelPlaying(again));
  // The old handle has to stay dead even though a new channel now plays.
  EXPECT_FALSE(pf::channelPlaying(ch));
}

TEST_F(SilentDevice, RestartedBackendForgetsEarlierChannels) {
  const auto ch = pf::playSound(halfSecond(pf::SOUND_LOOP));
  pf::headless::start();
  EXPECT_FALSE(pf::channelPlaying(ch));
  const auto fresh = pf::playSound(halfSecond());
  pf::headless::advanceTime(400);
  EXPECT_TRUE(pf::channelPlaying(fresh));
}

}  // namespace

// The logo intro: the stage timings on the fake clock, the end three frames after the fade
// without the partner picture, the partner picture when it exists, the skip inputs, and the
// music on its own channel only when the music volume is above 0.
#include <map>
#include <string>
#include <vector>

#include "ExtrasTestSupport.h"
#include "frame/TOptions.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "screens/LogoIntro.h"
#include "screens/TLogoGO.h"

namespace {

class LogoIntro : public ExtrasTest {
 protected:
  void SetUp() override {
    ExtrasTest::SetUp();
    options = std::make_shared<TOptions>();
  }
  void TearDown() override {
    options.reset();
    ExtrasTest::TearDown();
  }
  // Runs a logo the way the intro does, without input; records when each stage began (ms on the
  // clock) and the frame in which Draw reported the end.
  struct Run {
    std::map<int, int> began;
    std::map<int, int> frameOf;
    int endFrame = 0;
  };
  Run play(TLogoGO& logo, int maxFrames = 2000) {
    Run r;
    logo.timer->reset();
    for (int frame = 1; frame <= maxFrames; ++frame) {
      if (!r.began.count(logo.stage)) {
        r.began[logo.stage] = pf::millisecs();
        r.frameOf[logo.stage] = frame;
      }
      pf::cls();
      updateDelta();
      if (logo.Draw() == 1) {
        r.endFrame = frame;
        break;
      }
      pf::flip(true);
    }
    return r;
  }
  static void usePartnerPicture() {
    ASSERT_TRUE(pf::writeBytes("gfx/partnerScreen.jpg", pf::readBytes("gfx/backgrounds/background-1.jpg")));
  }
};

TEST_F(LogoIntro, ThePicturesAndLettersLoadAndTheLogoSitsWhereItShould) {
  TLogoGO logo;
  EXPECT_TRUE(logo.bmpBigRect && logo.bmpCircle && logo.bmpFrame && logo.bmpGames);
  for (size_t i = 0; i < logo.korvane.size(); ++i) EXPECT_TRUE(logo.korvane[i]) << TLogoGO::letterFile(TLogoGO::kName[i]);
  EXPECT_EQ(logo.korvane[0], logo.korvane[6]) << "the repeated letter has one picture";
  EXPECT_EQ(logo.stage, 0);
  EXPECT_EQ(logo.x, 220);
  EXPECT_EQ(logo.y, 270);
  const std::array<int, 7> xs = {240, 320, 400, 480, 600, 640, 720};
  const std::array<int, 7> ys = {300, 300, 300, 300, 285, 285, 285};
  EXPECT_EQ(logo.xpos, xs);
  EXPECT_EQ(logo.ypos, ys);
  EXPECT_EQ(logo.showPartnerLogo, 0);
  EXPECT_FALSE(logo.playLogo);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(LogoIntro, StagesLastAsLongAsTheirClocksSay) {
  TLogoGO logo;
  const Run r = play(logo);
  ASSERT_GT(r.endFrame, 0) << "the intro never ended";
  // Each stage ends in the first frame past its time, and the next one starts in the next frame.
  struct Case {
    int stage;
    int minMs, maxMs;
  };
  const Case cases[] = {
      {0, 500, 540},    {1, 500, 540},
      {2, 809, 850},    // the bar grows with (t / 100)^3 to 529
      {3, 1408, 1450},  // and draws back with 200 ln(t / 100)
      {4, 1766, 1820},  // the third letter starts 283 ms late, falls 400 px, bounces 1083 ms
      {5, 1728, 1780},  // letter 3 starts 260 ms late and falls 385 px
      {6, 500, 540},    {7, 1000, 1040},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    ASSERT_TRUE(r.began.count(c.stage) && r.began.count(c.stage + 1));
    const int ms = r.began.at(c.stage + 1) - r.began.at(c.stage);
    EXPECT_GE(ms, c.minMs);
    EXPECT_LE(ms, c.maxMs);
  }
  // The fade to black of stage 8 takes 20 frames; without a partner picture the intro ends
  // three frames after it.
  EXPECT_EQ(r.frameOf.at(9) - r.frameOf.at(8), 20);
  EXPECT_EQ(r.endFrame - r.frameOf.at(9), 2);
  EXPECT_EQ(logo.stage, 11);
  // Every letter has landed and rests at its place.
  for (int t : logo.lastTimer) EXPECT_GE(t, 0);
}

TEST_F(LogoIntro, ThePartnerPictureFadesInHoldsAndFadesOut) {
  usePartnerPicture();
  TLogoGO logo;
  ASSERT_EQ(logo.showPartnerLogo, 1);
  ASSERT_TRUE(logo.playLogo);
  EXPECT_EQ(logo.playLogo->handleX, logo.playLogo->width() / 2);
  const Run r = play(logo);
  ASSERT_GT(r.endFrame, 0);
  EXPECT_EQ(r.frameOf.at(10) - r.frameOf.at(9), 20);
  const int held = r.began.at(11) - r.began.at(10);
  EXPECT_GE(held, 1500);
  EXPECT_LE(held, 1540);
  EXPECT_GE(r.endFrame - r.frameOf.at(11), 20);
  EXPECT_LE(r.endFrame - r.frameOf.at(11), 21);
}

TEST_F(LogoIntro, TheWholeIntroEndsByItselfOnABlackScreen) {
  ASSERT_TRUE(run([] { playLogoIntro(); }, 800));
  // About nine seconds of logo, then a cleared frame.
  EXPECT_GE(pf::headless::frameCount(), 500);
  pf::cls();
  EXPECT_EQ(pf::headless::canvasPixel(10, 10), 0x000000FFu);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(LogoIntro, SpaceEnterOrTheMouseSkipItInTheSameFrame) {
  struct Case {
    const char* name;
    std::function<void(InputScript::Step)> down;
    int at;
  };
  const Case cases[] = {
      {"Space held from the start", [](InputScript::Step s) { s.keyDown(pf::VK_SPACE); }, 1},
      {"Enter held", [](InputScript::Step s) { s.keyDown(pf::VK_RETURN); }, 90},
      {"left button down", [](InputScript::Step s) { s.mouseDown(); }, 200},
      {"a short tap of Space", [](InputScript::Step s) { s.key(pf::VK_SPACE); }, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh backend for each case: frames count from 1 and nothing is held.
    pf::headless::start();
    pf::headless::setFrameCallback([this](int frame) { script.dispatch(frame); });
    pf::openGraphics(1024, 768, 0, 60);
    pf::setVirtualResolution(1024, 768);
    script.clear();
    c.down(script.at(c.at));
    ASSERT_TRUE(run([] { playLogoIntro(); }, 800));
    // The skipping frame is not presented; the one cleared frame after the loop is.
    EXPECT_EQ(pf::headless::frameCount(), c.at);
    pf::cls();
    EXPECT_EQ(pf::headless::canvasPixel(500, 300), 0x000000FFu);
    // The input that skipped it is gone.
    EXPECT_EQ(pf::keyHit(pf::VK_SPACE), 0);
    EXPECT_EQ(pf::mouseHit(pf::MOUSE_LEFT), 0);
  }
}

TEST_F(LogoIntro, TheMusicPlaysAtAFifthOfTheMusicVolumeAndStopsAtTheEnd) {
  options->musicVol = 0.5f;
  pf::Channel during;
  float volume = -1;
  script.at(30).call([&] {
    during = introChannel;
    volume = pf::channelVolume(introChannel);
    EXPECT_TRUE(pf::channelPlaying(introChannel));
  });
  script.at(40).key(pf::VK_RETURN);
  ASSERT_TRUE(run([] { playLogoIntro(); }, 800));
  ASSERT_TRUE(introSound);
  ASSERT_TRUE(during);
  EXPECT_FLOAT_EQ(volume, 0.1f);
  EXPECT_FALSE(pf::channelPlaying(during));
  EXPECT_FALSE(introChannel);
}

TEST_F(LogoIntro, WithTheMusicOffNoChannelIsOpened) {
  options->musicVol = 0;
  bool played = true;
  script.at(30).call([&] { played = static_cast<bool>(introChannel); });
  script.at(40).key(pf::VK_RETURN);
  ASSERT_TRUE(run([] { playLogoIntro(); }, 800));
  EXPECT_FALSE(played);
  EXPECT_FALSE(introChannel);
}

}  // namespace

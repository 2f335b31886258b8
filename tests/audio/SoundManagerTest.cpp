/*
 * Runs the sound manager against a small catalogue in a temporary folder, with the headless clock
 * in place of real time. Loading reads the list and then the tracks, effects and comments it
 * names. After that, requests start music and effects at once, while comments wait in a queue
 * until update() starts them. Two clocks matter: fades move by calls to update(), whereas sounds
 * and the pause between comments move by advanceTime(). Most checks read the manager's own fields
 * and the volume or state of its channels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WavBytes.h"
#include "audio/TGlobalSnd.h"
#include "frame/TDeltaTime.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Trace.h"
#include "support/TempDir.h"

namespace {

// The catalogue the tests run on: tracks of known lengths, a one-second effect and comments that
// each last 1.5 s.
const char* const kSoundList = R"(globalSnd {
	musics = 5
	sounds = 4
	comments = 11
	music1 {
		id = "alpha"
		url = "sfx/alpha.wav"
		loop = 1
	}
	music2 {
		id = "beta"
		url = "sfx/beta.ogg"
		loop = 1
	}
	music3 {
		id = "match-win"
		url = "sfx/once.wav"
		loop = 0
	}
	music4 {
		id = "gone"
		url = "sfx/missing.ogg"
		loop = 1
	}
	music5 {
		id = "broken"
		url = "sfx/broken.wav"
		loop = 1
	}
	snd1 {
		id = "kick"
		url = "sfx/kick.wav"
	}
	snd2 {
		id = "click-1"
		url = "sfx/short.wav"
	}
	snd3 {
		id = "click-2"
		url = "sfx/short.wav"
	}
	snd4 {
		id = "gui-over"
		url = "sfx/broken.wav"
	}
	com1 {
		id = "neutral-1"
		url = "sfx/comment.wav"
		typ = "NEUTRAL"
	}
	com2 {
		id = "goal-1"
		url = "sfx/comment.wav"
		typ = "Goal"
	}
	com3 {
		id = "goal-2"
		url = "sfx/comment.wav"
		typ = "GOAL"
	}
	com4 {
		id = "goal-3"
		url = "sfx/comment.wav"
		typ = "GOAL"
	}
	com5 {
		id = "goal-4"
		url = "sfx/comment.wav"
		typ = "GOAL"
	}
	com6 {
		id = "goal-5"
		url = "sfx/comment.wav"
		typ = "GOAL"
	}
	com7 {
		id = "bad-1"
		url = "sfx/comment.wav"
		typ = "BAD"
	}
	com8 {
		id = "bad-5"
		url = "sfx/comment.wav"
		typ = "BAD"
	}
	com9 {
		id = "bad-7"
		url = "sfx/comment.wav"
		typ = "BAD"
	}
	com10 {
		id = "tovik-good-1"
		url = "sfx/broken.wav"
		typ = "GOOD"
	}
	com11 {
		id = "intro-1"
		url = "sfx/comment.wav"
		typ = "whatever else"
	}
}
)";

class SoundManager : public testing::Test {
 protected:
  void SetUp() override {
    // The order counts: the files and the working folder must be in place before load() opens the
    // catalogue by its relative paths. No file is written for sfx/missing.ogg, and sfx/broken.wav
    // holds plain text, so the two ways a track can fail to load are both covered.
    pf::headless::start();
    pf::setTraceSink([this](const std::string& line) { traces.push_back(line); });
    dir.write("data/globalSnd.dat", kSoundList);
    dir.write("sfx/alpha.wav", toneWav(2000));
    dir.write("sfx/beta.ogg", pf::readBytes(std::string(PD_FIXTURES_DIR) + "/audio/tone-stereo.ogg"));
    dir.write("sfx/once.wav", toneWav(1000));
    dir.write("sfx/broken.wav", "not a sound");
    dir.write("sfx/kick.wav", toneWav(1000));
    dir.write("sfx/short.wav", toneWav(100));
    dir.write("sfx/comment.wav", toneWav(1500));
    savedDir = pf::currentDir();
    ASSERT_TRUE(pf::changeDir(dir.path()));
    options = std::make_shared<TOptions>();
    // With a frame factor of 1 a fade moves 0.03 per update, which the expected volumes below are
    // built on.
    frameDelta = 1.0f;
    snd = std::make_shared<TGlobalSnd>();
  }

  void TearDown() override {
    // Leave the temporary folder before the fixture's members, TempDir among them, are destroyed.
    pf::changeDir(savedDir);
    snd = nullptr;
    options = nullptr;
    pf::shutdownAudio();
    // The sink captures this fixture, so it must be gone before the fixture is. It is removed last
    // so that traces written during the shutdown still reach a live vector.
    pf::setTraceSink(nullptr);
  }

  // Everything the loading steps load.
  void load() {
    snd->setup();
    // The catalogue has five tracks, so steps 6 to 9 ask for tracks past its end and must do
    // nothing.
    for (int n = 1; n <= 9; ++n) snd->_setupExctMusic(n);
    for (int k = 1; k <= 6; ++k) snd->_setupExctComments(k);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) snd->update();
  }

  int sounding(const std::string& effect) {
    const auto data = snd->getSoundData(effect);
    // Counts the effect's own channel slots that are still alive; an id missing from the catalogue
    // counts as 0.
    return data ? static_cast<int>(std::count_if(data->chn.begin(), data->chn.end(), channelAlive)) : 0;
  }

  bool sawTrace(const std::string& part) const {
    return std::any_of(traces.begin(), traces.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
  }

  TempDir dir;
  std::string savedDir;
  std::shared_ptr<TGlobalSnd> snd;
  std::vector<std::string> traces;
};

TEST_F(SoundManager, ReadsTheCataloguesAndSortsCommentsByCategory) {
  load();
  ASSERT_EQ(snd->musics.size(), 5u);
  EXPECT_EQ(snd->sounds.size(), 4u);
  EXPECT_EQ(snd->comments.size(), 11u);
  // The groups follow the typ word and not the id: com2 says "Goal" and still counts among the
  // five goal comments, while com11 has an intro id but an unknown word, so it lands with the good
  // ones and the intro group stays empty.
  EXPECT_EQ(snd->neutralFeedbacks.size(), 1u);
  EXPECT_EQ(snd->goalFeedbacks.size(), 5u);
  EXPECT_EQ(snd->badFeedbacks.size(), 3u);
  EXPECT_EQ(snd->goodFeedbacks.size(), 2u);  // "GOOD" and any other word
  EXPECT_TRUE(snd->introFeedbacks.empty());
  EXPECT_EQ(snd->goalFeedbacks[0]->typ, "GOAL");
  EXPECT_EQ(snd->getMusicData("ALPHA"), snd->musics[0]);
  EXPECT_EQ(snd->getSoundData("Click-2"), snd->sounds[2]);
  EXPECT_EQ(snd->getCommentData("BAD-5"), snd->comments[7]);
  // A list passed as second argument limits the search to it: "bad-5" exists, but not among the
  // goal comments.
  EXPECT_EQ(snd->getCommentData("bad-5", &snd->goalFeedbacks), nullptr);
  EXPECT_EQ(snd->getMusicData("nothing"), nullptr);
}

TEST_F(SoundManager, MissingAndBrokenTracksAreReportedAndStaySilent) {
  load();
  const auto& boxes = pf::headless::messageBoxes();
  // A missing file and an unreadable one give different messages, and the trace reports the file
  // type as 0 for the first and 1 for a file that exists.
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "NO FILE: sfx/missing.ogg"), boxes.end());
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "NIE UDALO SIE ZALADOWAC: sfx/broken.wav FILETYPE : 1"),
            boxes.end());
  EXPECT_TRUE(sawTrace("FILETYPE : 1  FILE : sfx/alpha.wav"));
  EXPECT_TRUE(sawTrace("FILETYPE : 0  FILE : sfx/missing.ogg"));
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "NO FILE: sfx/missing.ogg"), 1);
  // Tracks past the end of the list are no error.
  snd->_setupExctMusic(0);
  snd->_setupExctMusic(99);
  snd->_setupExctComments(7);
  snd->playMyMusic("broken");
  snd->playMyMusic("gone");
  // A track that did not load starts no channel, so the manager still reports that new music is
  // needed.
  EXPECT_FALSE(snd->newMusicCHN);
  EXPECT_EQ(snd->mustPlayNewMusic(), 1);
}

TEST_F(SoundManager, SeventhRequestOfAnEffectIsDroppedWhileSixPlay) {
  load();
  for (int i = 0; i < 7; ++i) snd->playMySound("KICK");
  const auto kick = snd->getSoundData("kick");
  EXPECT_EQ(sounding("kick"), 6);
  // Six different slots show that each request got a channel of its own instead of restarting one
  // that was already playing.
  std::set<uint32_t> slots;
  for (const auto& ch : kick->chn) {
    slots.insert(ch.slot);
    // An effect plays at half the sound setting, so 0.4 gives 0.2.
    EXPECT_FLOAT_EQ(pf::channelVolume(ch), 0.4f * 0.5f);
  }
  EXPECT_EQ(slots.size(), 6u);
  // Once they have finished the update frees the slots and the effect plays again.
  pf::headless::advanceTime(1001);
  // The effect lasts 1000 ms, so every channel is over at 1001 ms. The update then empties the
  // handles, which is why chn[0] is checked as well as the count.
  snd->update();
  EXPECT_EQ(sounding("kick"), 0);
  EXPECT_FALSE(kick->chn[0]);
  snd->playMySound("kick");
  EXPECT_EQ(sounding("kick"), 1);
}

TEST_F(SoundManager, SoundVolumeZeroPlaysNothingAtAll) {
  load();
  options->soundVol = 0.0f;
  snd->playMySound("kick");
  snd->click();
  options->soundVol = 0.4f;
  // Raising the volume must not bring back the requests made at 0; they were dropped, not kept for
  // later.
  snd->setSoundVol(0.4f);
  EXPECT_EQ(sounding("kick"), 0);
  EXPECT_EQ(sounding("click-1") + sounding("click-2"), 0);
  // Effects take the volume when they start.
  snd->playMySound("kick");
  options->soundVol = 1.0f;
  snd->playMySound("kick");
  // The first channel keeps the 0.2 it started with although the setting has since gone to 1.0;
  // only the second one gets 0.5.
  EXPECT_FLOAT_EQ(pf::channelVolume(snd->getSoundData("kick")->chn[0]), 0.2f);
  EXPECT_FLOAT_EQ(pf::channelVolume(snd->getSoundData("kick")->chn[1]), 0.5f);
}

TEST_F(SoundManager, ClickOverAndUnknownOrUnloadedEffects) {
  load();
  snd->click();
  // Either click sound may be picked, so the test looks at the sum of the two.
  EXPECT_EQ(sounding("click-1") + sounding("click-2"), 1);
  snd->playMySound("no-such-effect");
  snd->playMySound("", nullptr);
  snd->over();  // "gui-over" did not load: a trace line each time it is asked for
  snd->over();
  EXPECT_EQ(std::count(traces.begin(), traces.end(), "NO SOUND : sfx/broken.wav id: 'gui-over'"), 2);
  // With data given, the empty name does not matter; the same call with a null pointer above had
  // to do nothing.
  snd->playMySound("", snd->getSoundData("kick"));
  EXPECT_EQ(sounding("kick"), 1);
}

TEST_F(SoundManager, CrossFadeTakesThirtyFourFramesAndStopsTheOldTrack) {
  load();
  options->musicVol = 0.6f;
  snd->playMyMusic("alpha");
  const pf::Channel first = snd->newMusicCHN;
  ASSERT_TRUE(pf::channelPlaying(first));
  EXPECT_EQ(pf::channelVolume(first), 0.0f);
  // After 33 updates the fade stands at 0.99. The next would make it 1.02 and is cut to 1, which
  // gives 0.6 * 0.5 = 0.3.
  for (int k = 1; k <= 33; ++k) {
    snd->update();
    ASSERT_NEAR(pf::channelVolume(first), 0.6f * 0.03f * k * 0.5f, 1e-4) << k;
  }
  snd->update();
  EXPECT_FLOAT_EQ(pf::channelVolume(first), 0.3f);

  snd->playMyMusic("beta");
  const pf::Channel second = snd->newMusicCHN;
  EXPECT_EQ(snd->oldMusicCHN, first);
  EXPECT_EQ(snd->oldMusicData, snd->getMusicData("alpha"));
  EXPECT_EQ(snd->newMusicData, snd->getMusicData("beta"));
  // Both tracks move by the same step in opposite directions, so their volumes add up to 0.3
  // throughout. At k = 10 the old one is at 0.21 and the new one at 0.09.
  for (int k = 1; k <= 33; ++k) {
    snd->update();
    ASSERT_TRUE(pf::channelPlaying(first)) << k;
    ASSERT_NEAR(pf::channelVolume(first), 0.6f * (1 - 0.03f * k) * 0.5f, 1e-4) << k;
    ASSERT_NEAR(pf::channelVolume(second), 0.6f * 0.03f * k * 0.5f, 1e-4) << k;
  }
  snd->update();
  // On the 34th update the old track reaches 0; it is then stopped and its handle emptied, not
  // left running silently.
  EXPECT_FALSE(pf::channelPlaying(first));
  EXPECT_FALSE(snd->oldMusicCHN);
  EXPECT_FLOAT_EQ(pf::channelVolume(second), 0.3f);
}

TEST_F(SoundManager, FadeFollowsTheFrameFactor) {
  load();
  snd->playMyMusic("alpha");
  frameDelta = 10.0f;
  snd->update();
  // 10 * 0.03 gives 0.3. The second step adds 40 * 0.03 = 1.2, and the sum of 1.5 is held at 1.
  EXPECT_NEAR(snd->newPer, 0.3f, 1e-6);
  frameDelta = 40.0f;
  snd->update();
  EXPECT_EQ(snd->newPer, 1.0f);
}

TEST_F(SoundManager, SameTrackRestartsFromItsStartWithACrossFade) {
  load();
  snd->playMyMusic("match-win");  // one second, not looped
  // Forty updates are more than the 34 a fade needs, so the track is at full strength and oldPer
  // can start from 1 below. They do not move the clock.
  frames(40);
  pf::headless::advanceTime(600);
  const pf::Channel before = snd->newMusicCHN;
  snd->playMyMusic("match-win");
  EXPECT_NE(snd->newMusicCHN, before);
  EXPECT_EQ(snd->oldMusicCHN, before);
  EXPECT_EQ(snd->newPer, 0.0f);
  EXPECT_EQ(snd->oldPer, 1.0f);
  pf::headless::advanceTime(600);
  EXPECT_FALSE(pf::channelPlaying(before));          // 1.2 s from its start: over
  EXPECT_TRUE(pf::channelPlaying(snd->newMusicCHN));  // 0.6 s from its start
  // This puts the second run at 1.1 s, past its one second, so nothing is left playing.
  pf::headless::advanceTime(500);
  EXPECT_EQ(snd->mustPlayNewMusic(), 1);
  // Back with nothing left on the channel: the track starts again.
  snd->playMusicBack();
  EXPECT_TRUE(pf::channelPlaying(snd->newMusicCHN));
}

TEST_F(SoundManager, MusicVolumeZeroStopsAndRaisingItRestartsTheTrackFadedIn) {
  load();
  options->musicVol = 0.3f;
  snd->setMusicVol(0.3f);  // at start-up there is nothing to play yet
  EXPECT_FALSE(snd->newMusicCHN);
  snd->playMyMusic("alpha");
  frames(40);
  const pf::Channel playing = snd->newMusicCHN;

  options->musicVol = 0.0f;
  snd->setMusicVol(0.0f);
  EXPECT_FALSE(pf::channelPlaying(playing));
  // Volume 0 drops the channel altogether, so raising it again needs a new channel that starts
  // silent and fades in.
  EXPECT_FALSE(snd->newMusicCHN);
  EXPECT_TRUE(sawTrace("MUSIC VOLUME : 0"));

  options->musicVol = 0.5f;
  snd->setMusicVol(0.5f);
  EXPECT_TRUE(sawTrace("MUSIC VOLUME : 0.5"));
  ASSERT_TRUE(pf::channelPlaying(snd->newMusicCHN));
  EXPECT_NE(snd->newMusicCHN, playing);
  EXPECT_EQ(snd->newMusicData, snd->getMusicData("alpha"));
  EXPECT_EQ(pf::channelVolume(snd->newMusicCHN), 0.0f);
  snd->update();
  EXPECT_NEAR(pf::channelVolume(snd->newMusicCHN), 0.5f * 0.03f * 0.5f, 1e-5);

  // A change that is not from 0 only sets the volumes.
  const pf::Channel now = snd->newMusicCHN;
  snd->setMusicVol(0.8f);
  EXPECT_EQ(snd->newMusicCHN, now);
  // The new volume applies at once and at the current point of the fade, one step in: 0.8 * 0.03 *
  // 0.5 = 0.012. It comes from the argument, as options->musicVol is still 0.5 here.
  EXPECT_NEAR(pf::channelVolume(now), 0.8f * 0.03f * 0.5f, 1e-5);
}

TEST_F(SoundManager, MuteAndAProgramPauseLeaveMutedMusicOff) {
  load();
  snd->playMyMusic("alpha");
  frames(40);
  const pf::Channel music = snd->newMusicCHN;

  snd->stopAllMusic();  // the mute switch in a level
  EXPECT_TRUE(pf::channelPaused(music));
  snd->pauseSounds();  // the window loses focus ...
  snd->resumeSounds();  // ... and gets it back
  // Resuming must leave alone what the mute had already paused, or the music would come back
  // whenever the window regains focus. Running updates must not revive it either.
  EXPECT_TRUE(pf::channelPaused(music));
  EXPECT_FALSE(pf::channelPlaying(music));
  frames(100);
  EXPECT_TRUE(pf::channelPaused(music));

  // Dragging the volume to 0 and up again while muted does not bring it back either.
  options->musicVol = 0.0f;
  snd->setMusicVol(0.0f);
  options->musicVol = 0.4f;
  snd->setMusicVol(0.4f);
  // While muted, the channel survives a volume of 0, unlike in the test above, so that unmuting
  // can resume this very channel.
  EXPECT_EQ(snd->newMusicCHN, music);
  EXPECT_FALSE(pf::channelPlaying(music));

  snd->playMusicBack();  // unmuted
  EXPECT_TRUE(pf::channelPlaying(music));
}

TEST_F(SoundManager, ProgramPausePausesMusicAndCommentsButNotEffects) {
  load();
  snd->playMyMusic("alpha");
  snd->playGoalComment("", 1);
  // The comment is only queued until an update starts it, so commentChn is valid from here on.
  snd->update();
  snd->playMySound("kick");
  const pf::Channel music = snd->newMusicCHN, comment = snd->commentChn;
  ASSERT_TRUE(pf::channelPlaying(comment));
  snd->pauseSounds();
  EXPECT_TRUE(pf::channelPaused(music));
  EXPECT_TRUE(pf::channelPaused(comment));
  EXPECT_EQ(sounding("kick"), 1);
  EXPECT_TRUE(pf::channelPlaying(snd->getSoundData("kick")->chn[0]));
  pf::headless::advanceTime(5000);  // the paused comment keeps its place
  snd->resumeSounds();
  EXPECT_TRUE(pf::channelPlaying(music));
  EXPECT_TRUE(pf::channelPlaying(comment));
  // The comment lasts 1500 ms and has played for 1400; had the 5000 ms of the pause counted, it
  // would be long over.
  pf::headless::advanceTime(1400);
  EXPECT_TRUE(pf::channelPlaying(comment));
}

TEST_F(SoundManager, ATrackPausedOrFadingOutIsStoppedWhenANewOneReplacesIt) {
  load();
  snd->playMyMusic("alpha");
  frames(40);
  const pf::Channel muted = snd->newMusicCHN;
  snd->stopAllMusic();
  snd->playMyMusic("beta");
  // A paused track has nothing to fade out, so it is stopped at once and does not become the old
  // track.
  EXPECT_FALSE(channelAlive(muted));
  EXPECT_FALSE(snd->oldMusicCHN);
  EXPECT_TRUE(pf::channelPlaying(snd->newMusicCHN));

  const pf::Channel beta = snd->newMusicCHN;
  snd->playMyMusic("alpha");
  EXPECT_EQ(snd->oldMusicCHN, beta);
  snd->playMyMusic("beta");  // beta was still fading out
  // The fading channel is not picked up again: beta starts afresh on another channel and its
  // earlier one must end here.
  EXPECT_FALSE(channelAlive(beta));
}

TEST_F(SoundManager, WaitingCommentsKeepTheTenSecondPause) {
  load();
  const int start = pf::millisecs();
  snd->playWaitingComment("", 1);
  ASSERT_EQ(snd->comList.size(), 1u);
  // commentTime is the moment from which ordinary comments are allowed again, set when the comment
  // is queued and not when it starts.
  EXPECT_EQ(snd->commentTime, start + 10000);
  snd->update();
  EXPECT_TRUE(snd->comList.empty());
  const pf::Channel first = snd->commentChn;
  EXPECT_TRUE(pf::channelPlaying(first));
  EXPECT_FLOAT_EQ(pf::channelVolume(first), 1.0f);  // the comment volume, no factor

  pf::headless::advanceTime(5000);
  snd->playWaitingComment("", 1);
  snd->playNeutralComment("", 1);
  snd->playToMuchDeckComment("", 1);
  // Five seconds in, all three requests are dropped, and a dropped request does not lengthen the
  // pause.
  EXPECT_TRUE(snd->comList.empty());
  EXPECT_EQ(snd->commentTime, start + 10000);

  pf::headless::advanceTime(5000);
  snd->playWaitingComment("", 1);
  // Exactly 10000 ms after the first request the next one is accepted, so the limit itself already
  // counts as free.
  EXPECT_EQ(snd->comList.size(), 1u);
  EXPECT_EQ(snd->commentTime, start + 20000);
}

TEST_F(SoundManager, GoalCommentPlaysDuringThePauseAndRestartsIt) {
  load();
  snd->playWaitingComment("", 1);
  snd->update();
  pf::headless::advanceTime(3000);
  snd->playGoalComment("", 1);
  ASSERT_EQ(snd->comList.size(), 1u);
  EXPECT_EQ(snd->comList[0]->typ, "GOAL");
  EXPECT_EQ(snd->commentTime, pf::millisecs() + 10000);
  snd->update();
  EXPECT_TRUE(pf::channelPlaying(snd->commentChn));
  pf::headless::advanceTime(9000);  // 12 s after the first, 9 s after the goal
  snd->playWaitingComment("", 1);
  // The first pause would have ended at 10 s, but the goal at 3 s moved its end to 13 s, so a
  // request at 12 s is still dropped.
  EXPECT_TRUE(snd->comList.empty());
}

TEST_F(SoundManager, ClearFlagCutsThePlayingCommentAndReplacesTheQueue) {
  load();
  for (int i = 0; i < 3; ++i) snd->playGoalComment("", 0);
  snd->update();
  const pf::Channel playing = snd->commentChn;
  ASSERT_TRUE(pf::channelPlaying(playing));
  // With the flag at 0 the three requests line up; the update takes one off to play and leaves
  // two.
  EXPECT_EQ(snd->comList.size(), 2u);
  snd->update();  // the next one waits for the first to end
  EXPECT_EQ(snd->comList.size(), 2u);

  snd->playGoalComment("", 1);
  // The cut happens within the request itself, before any update, and the two waiting comments
  // give way to the new one.
  EXPECT_FALSE(pf::channelPlaying(playing));
  EXPECT_EQ(snd->comList.size(), 1u);
  snd->update();
  EXPECT_TRUE(pf::channelPlaying(snd->commentChn));
  EXPECT_TRUE(snd->comList.empty());

  // A comment whose sound did not load is taken off the queue without playing.
  pf::headless::advanceTime(2000);
  pf::seedRandom(1);
  // Good comments respect the pause, so the clock moves 10 s before each try. A draw of 2 finds no
  // comment and leaves the queue empty, hence the loop until 1 comes up.
  for (int i = 0; i < 50 && snd->comList.empty(); ++i) {
    pf::headless::advanceTime(10000);
    snd->playGoodComment("tovik-", 1);  // draws 1 or 2; only "tovik-good-1" exists
  }
  ASSERT_EQ(snd->comList.size(), 1u);
  snd->update();
  EXPECT_TRUE(snd->comList.empty());
  EXPECT_FALSE(pf::channelPlaying(snd->commentChn));
}

TEST_F(SoundManager, OpponentGoalDrawsBadOneFiveOrSeven) {
  load();
  pf::seedRandom(3);
  std::set<std::string> drawn;
  // Opponent goals ignore the pause, so forty requests pass without moving the clock, and the flag
  // keeps just the latest one in the queue.
  for (int i = 0; i < 40; ++i) {
    snd->playOpponentGool("", 1);
    ASSERT_EQ(snd->comList.size(), 1u);
    drawn.insert(snd->comList[0]->id);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"bad-1", "bad-5", "bad-7"}));

  // The other commentator has no such comments: nothing is queued, the pause still restarts.
  snd->comList.clear();
  pf::headless::advanceTime(20000);
  snd->playOpponentGool("tovik-", 1);
  EXPECT_TRUE(snd->comList.empty());
  EXPECT_EQ(snd->commentTime, pf::millisecs() + 10000);
}

TEST_F(SoundManager, BeginCommentNotFoundPrintsItsNumber) {
  load();
  snd->playBeginComment("", 0);  // the catalogue has no begin comments
  // Finding no comment leaves the queue empty but still writes a trace line and restarts the
  // pause.
  EXPECT_TRUE(snd->comList.empty());
  EXPECT_TRUE(sawTrace("NO BEGIN COMMENT : "));
  EXPECT_EQ(snd->commentTime, pf::millisecs() + 10000);
}

TEST_F(SoundManager, LevelMusicComesFromTheFirstSevenTracksOnly) {
  load();
  pf::seedRandom(5);
  std::set<std::string> started;
  for (int i = 0; i < 80; ++i) {
    // Cleared before each draw, so that a draw that starts nothing is not counted as the track
    // from the round before.
    snd->newMusicData = nullptr;
    snd->playLevelMusic();
    if (snd->newMusicData) started.insert(snd->newMusicData->id);
  }
  // Draws of 4 and 5 hit tracks that did not load, 6 and 7 lie past the list's end.
  EXPECT_EQ(started, (std::set<std::string>{"alpha", "beta", "match-win"}));
}

TEST_F(SoundManager, WinAndLoseLevelPlayTheirTracks) {
  load();
  snd->winLevel();
  EXPECT_EQ(snd->newMusicData, snd->getMusicData("match-win"));
  snd->loseLevel();  // not in this catalogue: nothing changes
  EXPECT_EQ(snd->newMusicData, snd->getMusicData("match-win"));
}

TEST_F(SoundManager, WithoutASoundListEverythingIsSilentAndSafe) {
  // SetUp wrote the list, so it has to go before load() reads it.
  ASSERT_TRUE(pf::deleteFile("data/globalSnd.dat"));
  load();
  EXPECT_TRUE(snd->musics.empty() && snd->sounds.empty() && snd->comments.empty());
  for (const std::string prefix : {"", "tovik-"}) {
    for (int clear : {0, 1}) {
      snd->playWaitingComment(prefix, clear);
      snd->playToMuchDeckComment(prefix, clear);
      snd->playRestoreComment(prefix, clear);
      snd->playPassComment(prefix, clear);
      snd->playNeutralComment(prefix, clear);
      snd->playGoodComment(prefix, clear);
      snd->playOpponentGool(prefix, clear);
      snd->playBadComment(prefix, clear);
      snd->playIntroComment(prefix, clear);
      snd->playGoalComment(prefix, clear);
      snd->playBeginComment(prefix, clear);
      // One millisecond past the pause, so that the next round's requests are not turned away by
      // it before they look for a comment.
      pf::headless::advanceTime(10001);
    }
  }
  snd->click();
  snd->over();
  snd->playLevelMusic();
  snd->winLevel();
  snd->loseLevel();
  snd->stopAllMusic();
  snd->playMusicBack();
  // Going to 0 and up again would restart the last track, but here there is none to restart.
  snd->setMusicVol(0.0f);
  snd->setMusicVol(0.5f);
  snd->setCommentVol(1.0f);
  snd->pauseSounds();
  snd->resumeSounds();
  frames(3);
  EXPECT_TRUE(snd->comList.empty());
  EXPECT_FALSE(snd->newMusicCHN || snd->oldMusicCHN || snd->commentChn);
  // A missing list brings up no message box, unlike a missing track.
  EXPECT_TRUE(pf::headless::messageBoxes().empty());
}

TEST_F(SoundManager, CommentVolumeFollowsTheSettingAndTheSlider) {
  load();
  options->commentVol = 0.7f;
  snd->playGoalComment("", 1);
  snd->update();
  EXPECT_FLOAT_EQ(pf::channelVolume(snd->commentChn), 0.7f);
  snd->setCommentVol(0.2f);
  // The slider changes the comment already playing, with no update in between.
  EXPECT_FLOAT_EQ(pf::channelVolume(snd->commentChn), 0.2f);
}

}  // namespace

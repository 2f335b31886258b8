#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "datafile/TDaxFile.h"
#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Utf8.h"

namespace {

const std::string kContent = PD_CONTENT_DIR;

struct Entry {
  std::string id, url, typ;
  int loop = 0;
};

std::vector<Entry> entries(TDaxFile& file, const std::string& count, const std::string& group) {
  std::vector<Entry> out;
  const int n = static_cast<int>(file.getFloat("globalSnd::" + count, 0, 0));
  for (int i = 1; i <= n; ++i) {
    const std::string path = "globalSnd::" + group + std::to_string(i) + "::";
    out.push_back({file.getString(path + "id", 0), file.getString(path + "url", 0), file.getString(path + "typ", 0),
                   static_cast<int>(file.getFloat(path + "loop", 0, 0))});
  }
  return out;
}

// Loads a file and mixes its start; the loudest sample of what came out.
int loudestOfStart(const pf::SoundPtr& sound, int frames) {
  pf::Mixer mixer(44100);
  mixer.play(sound);
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  mixer.mix(out.data(), frames);
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

void expectPlayable(const std::string& what, const pf::SoundPtr& sound, int channels, int minMs, int maxMs) {
  ASSERT_TRUE(sound) << what << " does not load";
  EXPECT_EQ(sound->rate, 44100) << what;
  EXPECT_EQ(sound->channels, channels) << what;
  const int ms = pf::soundLengthMs(sound);
  EXPECT_GE(ms, minMs) << what;
  EXPECT_LE(ms, maxMs) << what;
  EXPECT_GT(loudestOfStart(sound, 44100 * std::min(ms, 1500) / 1000), 1000) << what << " is silent";
}

TEST(SoundContent, EveryNameInTheSoundListResolvesToAFileThatDecodes) {
  auto file = loadDaxFile(kContent + "/data/globalSnd.dat");
  const auto tracks = entries(*file, "musics", "music");
  const auto effects = entries(*file, "sounds", "snd");
  const auto comments = entries(*file, "comments", "com");
  ASSERT_EQ(tracks.size(), 9u);
  ASSERT_GE(effects.size(), 29u);
  ASSERT_GE(comments.size(), 2u * (5 + 5 + 6 + 7));

  std::set<std::string> ids;
  for (const auto& list : {tracks, effects, comments}) {
    for (const auto& e : list) {
      EXPECT_TRUE(ids.insert(pf::upperCase(e.id)).second) << "twice: " << e.id;
      EXPECT_EQ(pf::fileType(kContent + "/" + e.url), 1) << e.url;
    }
  }
  for (const auto& t : tracks) {
    const int flags = pf::SOUND_STREAM | (t.loop == 1 ? pf::SOUND_LOOP : 0);
    // Loops of half a minute or so; the win and lost-match tracks are short and play once.
    if (t.loop == 1) {
      expectPlayable(t.url, pf::loadSound(kContent + "/" + t.url, flags), 2, 25000, 65000);
    } else {
      expectPlayable(t.url, pf::loadSound(kContent + "/" + t.url, flags), 2, 2000, 10000);
    }
  }
  for (const auto& e : effects) expectPlayable(e.url, pf::loadSound(kContent + "/" + e.url), 1, 10, 5000);
  for (const auto& c : comments) expectPlayable(c.url, pf::loadSound(kContent + "/" + c.url), 1, 500, 6000);
  // The logo intro's music lies beside them.
  expectPlayable("intro music", pf::loadSound(kContent + "/sfx/inne/intr.ogg", pf::SOUND_STREAM), 2, 2000, 10000);
}

TEST(SoundContent, SoundFolderStaysSmall) {
  uintmax_t total = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(kContent + "/sfx")) {
    if (f.is_regular_file()) total += f.file_size();
  }
  EXPECT_LT(total, 20u * 1000 * 1000);
}

// Every name the game builds for the sound manager: effects with their random digits, tracks and
// both commentators' comments with the numbers their operations draw.
class GameSoundNames : public testing::Test {
 protected:
  void SetUp() override {
    pf::headless::start();
    saved = pf::currentDir();
    ASSERT_TRUE(pf::changeDir(kContent));
    snd = std::make_shared<TGlobalSnd>();
    snd->setup();
    EXPECT_TRUE(pf::headless::messageBoxes().empty());
  }
  void TearDown() override {
    pf::changeDir(saved);
    pf::shutdownAudio();
  }
  std::string saved;
  std::shared_ptr<TGlobalSnd> snd;
};

TEST_F(GameSoundNames, EveryEffectTheGamePlaysIsInTheSoundList) {
  std::vector<std::string> names = {
      "click-1", "click-2", "gui-over",                  // widget clicks and hovers
      "gwizdek-begin", "start-1", "start-2", "perfect",  // a level starts, play starts, the layout is cleared
      "gwizdek0", "gwizdek1",                            // reshuffle
      "spec-card-find", "spec-card-over", "spec-card-use",  // the collection and the card mini-games
      "window-show", "card-random", "window-hide",       // the event roulette
  };
  for (int i = 0; i <= 4; ++i) names.push_back("kick" + std::to_string(i));  // a pair, a penalty kick
  for (int i = 0; i <= 2; ++i) names.push_back("good" + std::to_string(i));  // a goal; "good2" the pass bonus
  for (int i = 0; i <= 5; ++i) names.push_back("bad" + std::to_string(i));   // the empty deck ends the level
  for (const auto& name : names) {
    const auto effect = snd->getSoundData(name);
    ASSERT_TRUE(effect) << name;
    EXPECT_TRUE(effect->snd) << name << " did not load";
  }
}

TEST_F(GameSoundNames, NamedTracksLieAmongTheNineThatLoadAndSevenServeAsLevelMusic) {
  ASSERT_EQ(snd->musics.size(), 9u);
  for (const char* name : {"main-menu-1", "tabs", "match-win", "match-lost"}) {
    EXPECT_TRUE(snd->getMusicData(name)) << name;
  }
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(snd->musics[n - 1]->loop, 1) << "level music " << n << " must loop";
    EXPECT_NE(snd->musics[n - 1]->id, "match-win");
    EXPECT_NE(snd->musics[n - 1]->id, "match-lost");
  }
}

TEST_F(GameSoundNames, BothCommentatorsHaveEveryCommentTheirOperationsDraw) {
  const struct {
    const char* word;
    const std::vector<TSoundDataPtr>& list;
    std::vector<int> numbers;  // drawn by number; empty: 1 to the size of the list
  } categories[] = {
      {"intro-", snd->introFeedbacks, {1, 2, 3, 4, 5}},
      {"goal-", snd->goalFeedbacks, {1, 2, 3, 4, 5}},
      {"begin-", snd->beginFeedbacks, {1, 2, 3, 4, 5, 6}},
      {"bad-", snd->badFeedbacks, {1, 5, 7}},  // the opponent's goal
      {"bad-", snd->badFeedbacks, {}},
      {"good-", snd->goodFeedbacks, {}},
      {"neutral-", snd->neutralFeedbacks, {}},
  };
  for (const std::string prefix : {"", "tovik-"}) {
    for (const auto& c : categories) {
      if (!c.numbers.empty()) {
        for (int n : c.numbers) {
          EXPECT_TRUE(snd->getCommentData(prefix + c.word + std::to_string(n), &c.list))
              << prefix << c.word << n;
        }
        continue;
      }
      // A draw runs from 1 to the size of the list (both commentators): this commentator's
      // comments are numbered from 1 without a gap, so none is out of reach.
      int count = 0;
      for (const auto& comment : c.list) {
        count += comment->id.rfind(prefix + c.word, 0) == 0 ? 1 : 0;
      }
      EXPECT_GE(count, 1) << prefix << c.word;
      for (int n = 1; n <= count; ++n) {
        EXPECT_TRUE(snd->getCommentData(prefix + c.word + std::to_string(n), &c.list)) << prefix << c.word << n;
      }
      EXPECT_LE(count, static_cast<int>(c.list.size()));
    }
  }
  // Every comment loads in the loading steps.
  for (int k = 1; k <= 6; ++k) snd->_setupExctComments(k);
  for (const auto& comment : snd->comments) EXPECT_TRUE(comment->snd) << comment->id;
}

}  // namespace

#include "audio/TGlobalSnd.h"

#include <algorithm>
#include <cstdio>

#include "datafile/TDaxFile.h"
#include "frame/TDeltaTime.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"

namespace {

const char* const kSoundList = "data/globalSnd.dat";

int listSize(const std::vector<TSoundDataPtr>& list) { return static_cast<int>(list.size()); }

// Nine significant digits are enough to tell any two float values apart in the trace.
std::string volumeText(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

// A channel that starts silent and at once: the update fades it in.
pf::Channel startAt(const pf::SoundPtr& sound, float volume) {
  // The sound is cued first and resumed last, so it is never heard at a volume other than the one
  // asked for.
  const pf::Channel channel = pf::cueSound(sound);
  pf::setChannelVolume(channel, volume);
  pf::resumeChannel(channel);
  return channel;
}

}  // namespace

void TGlobalSnd::setup() {
  _setupMusic();
  _setupComments();
  _setupSounds();
}

void TGlobalSnd::_setupMusic() {
  auto file = loadDaxFile(kSoundList);
  musics.clear();
  const int count = static_cast<int>(file->getFloat("globalSnd::musics", 0, 0));
  for (int i = 1; i <= count; ++i) {
    const std::string path = "globalSnd::music" + std::to_string(i);
    auto track = std::make_shared<TMusicData>();
    track->id = file->getString(path + "::id", 0);
    track->url = file->getString(path + "::url", 0);
    track->loop = static_cast<int>(file->getFloat(path + "::loop", 0, 0));
    // A missing file is only reported. The track is still stored, so track n stays at index n - 1,
    // which _setupExctMusic relies on.
    if (pf::fileType(track->url) == 0) pf::messageBox("NO FILE: " + track->url);
    musics.push_back(track);
  }
}

void TGlobalSnd::_setupSounds() {
  auto file = loadDaxFile(kSoundList);
  sounds.clear();
  const int count = static_cast<int>(file->getFloat("globalSnd::sounds", 0, 0));
  for (int i = 1; i <= count; ++i) {
    const std::string path = "globalSnd::snd" + std::to_string(i);
    auto effect = std::make_shared<TSoundData>();
    effect->id = file->getString(path + "::id", 0);
    effect->url = file->getString(path + "::url", 0);
    effect->snd = pf::loadSound(effect->url);
    sounds.push_back(effect);
  }
}

// Loads the sound of one track, counted from 1 as in the data file: n = 1 is musics[0]. Numbers
// outside the list are ignored.
void TGlobalSnd::_setupExctMusic(int n) {
  if (n < 1 || n > static_cast<int>(musics.size())) return;
  const TMusicDataPtr& track = musics[n - 1];
  if (!track) return;
  const std::string type = std::to_string(pf::fileType(track->url));
  pf::trace("FILETYPE : " + type + "  FILE : " + track->url);
  // Only the lowest bit of the loop value counts: 1 or 3 repeats the track, 0 or 2 plays it once.
  track->snd = pf::loadSound(track->url, pf::SOUND_STREAM | ((track->loop & 1) != 0 ? pf::SOUND_LOOP : 0));
  // After a failed load the track keeps a null sound, and playMyMusic then leaves the current
  // music alone.
  if (!track->snd) pf::messageBox("NIE UDALO SIE ZALADOWAC: " + track->url + " FILETYPE : " + type);
}

void TGlobalSnd::_setupComments() {
  auto file = loadDaxFile(kSoundList);
  comments.clear();
  for (auto* list : {&goodFeedbacks, &badFeedbacks, &neutralFeedbacks, &introFeedbacks, &beginFeedbacks,
                     &goalFeedbacks}) {
    list->clear();
  }
  const int count = static_cast<int>(file->getFloat("globalSnd::comments", 0, 0));
  for (int i = 1; i <= count; ++i) {
    const std::string path = "globalSnd::com" + std::to_string(i);
    auto comment = std::make_shared<TSoundData>();
    comment->id = file->getString(path + "::id", 0);
    comment->url = file->getString(path + "::url", 0);
    comment->typ = pf::upperCase(file->getString(path + "::typ", 0));
    // The full list and the list of its type share the same object, so a sound loaded through one
    // is there in the other.
    comments.push_back(comment);
    if (comment->typ == "BAD") {
      badFeedbacks.push_back(comment);
    } else if (comment->typ == "NEUTRAL") {
      neutralFeedbacks.push_back(comment);
    } else if (comment->typ == "BEGIN") {
      beginFeedbacks.push_back(comment);
    } else if (comment->typ == "INTRO") {
      introFeedbacks.push_back(comment);
    } else if (comment->typ == "GOAL") {
      goalFeedbacks.push_back(comment);
    } else {
      // Any other type lands here, an empty or misspelt one included.
      goodFeedbacks.push_back(comment);
    }
  }
}

// Loads the sounds of one type of comment: 1 good, 2 bad, 3 neutral, 4 begin, 5 intro, 6 goal. The
// numbers follow the array below, whose order differs from the one in _setupComments, so
// reordering it changes what callers load.
void TGlobalSnd::_setupExctComments(int k) {
  const std::vector<TSoundDataPtr>* lists[] = {&goodFeedbacks, &badFeedbacks, &neutralFeedbacks,
                                               &beginFeedbacks, &introFeedbacks, &goalFeedbacks};
  if (k < 1 || k > 6) return;
  for (const auto& comment : *lists[k - 1]) {
    if (comment) comment->snd = pf::loadSound(comment->url);
  }
}

void TGlobalSnd::click() { playMySound("click-" + std::to_string(pf::randInt(1, 2))); }

void TGlobalSnd::over() { playMySound("gui-over"); }

void TGlobalSnd::resetCommentTime() { commentTime = pf::clockIn(10000); }

bool TGlobalSnd::_inCommentPause() const { return pf::clockDiff(pf::millisecs(), commentTime) < 0; }

// Builds an id such as "bad-5", with the prefix in front, and looks it up in the given list alone.
// A nonzero clear empties the queue and cuts the comment being spoken, but only if the new one was
// found. The sound itself starts later, from _updateComment.
bool TGlobalSnd::_queueComment(const std::vector<TSoundDataPtr>& list, const std::string& word, int number,
                               const std::string& prefix, int clear) {
  const TSoundDataPtr comment = getCommentData(prefix + word + std::to_string(number), &list);
  if (comment) {
    if (clear != 0) {
      comList.clear();
      pf::stopChannel(commentChn);
      commentChn = {};
    }
    comList.push_back(comment);
  }
  // The pause starts again even when no comment was found, so a missing id also holds back the
  // comments that respect the pause.
  resetCommentTime();
  return comment != nullptr;
}

void TGlobalSnd::playWaitingComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  // The number is drawn from 1 to the list's size, which reaches every comment only if the ids run
  // on without gaps.
  _queueComment(neutralFeedbacks, "neutral-", pf::randInt(1, listSize(neutralFeedbacks)), prefix, clear);
}

void TGlobalSnd::playToMuchDeckComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  _queueComment(neutralFeedbacks, "neutral-", pf::randInt(1, listSize(neutralFeedbacks)), prefix, clear);
}

void TGlobalSnd::playRestoreComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  _queueComment(badFeedbacks, "bad-", pf::randInt(1, listSize(badFeedbacks)), prefix, clear);
}

void TGlobalSnd::playPassComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  _queueComment(goodFeedbacks, "good-", pf::randInt(1, listSize(goodFeedbacks)), prefix, clear);
}

void TGlobalSnd::playNeutralComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  _queueComment(neutralFeedbacks, "neutral-", pf::randInt(1, listSize(neutralFeedbacks)), prefix, clear);
}

void TGlobalSnd::playGoodComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  _queueComment(goodFeedbacks, "good-", pf::randInt(1, listSize(goodFeedbacks)), prefix, clear);
}

// Ignores the comment pause, so it can follow straight after another comment, and picks among
// three fixed numbers instead of the whole list.
void TGlobalSnd::playOpponentGool(const std::string& prefix, int clear) {
  static const int kNumbers[] = {1, 5, 7};
  _queueComment(badFeedbacks, "bad-", kNumbers[pf::randInt(0, 2)], prefix, clear);
}

void TGlobalSnd::playBadComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  _queueComment(badFeedbacks, "bad-", pf::randInt(1, listSize(badFeedbacks)), prefix, clear);
}

void TGlobalSnd::playIntroComment(const std::string& prefix, int clear) {
  // The range is fixed at five whatever the list holds, and a number without an entry queues
  // nothing. The pause is not checked here.
  _queueComment(introFeedbacks, "intro-", pf::randInt(1, 5), prefix, clear);
}

void TGlobalSnd::playGoalComment(const std::string& prefix, int clear) {
  _queueComment(goalFeedbacks, "goal-", pf::randInt(1, 5), prefix, clear);
}

void TGlobalSnd::playBeginComment(const std::string& prefix, int clear) {
  if (_inCommentPause()) return;
  const int number = pf::randInt(1, 6);
  if (!_queueComment(beginFeedbacks, "begin-", number, prefix, clear)) {
    pf::trace("NO BEGIN COMMENT : " + std::to_string(number));
  }
}

void TGlobalSnd::winLevel() { playMyMusic("match-win"); }

void TGlobalSnd::loseLevel() { playMyMusic("match-lost"); }

// A name takes precedence, and the sound passed in is used only when the name is empty. Without
// options, or with the effect volume at zero, nothing starts.
void TGlobalSnd::playMySound(const std::string& name, const TSoundDataPtr& sound) {
  if (!options || options->soundVol <= 0.0f) return;
  const TSoundDataPtr effect = name.empty() ? sound : getSoundData(name);
  if (effect) effect->playMe();
}

void TGlobalSnd::playLevelMusic() {
  const int n = pf::randInt(1, 7);
  // Draws among the first seven tracks. With only four in the list, a draw of 5 to 7 leaves the
  // music as it is.
  if (n <= static_cast<int>(musics.size())) playMyMusic("", musics[n - 1]);
}

void TGlobalSnd::stopAllMusic() {
  // Paused rather than stopped, so that playMusicBack can go on from the same spot.
  if (pf::channelPlaying(newMusicCHN)) pf::pauseChannel(newMusicCHN);
  if (pf::channelPlaying(oldMusicCHN)) pf::pauseChannel(oldMusicCHN);
}

void TGlobalSnd::playMusicBack() {
  if (!newMusicData) return;
  if (channelAlive(newMusicCHN)) {
    pf::resumeChannel(newMusicCHN);
  } else {
    // The channel has ended, so the last track starts again from its beginning and fades in.
    playMyMusic("", newMusicData);
  }
}

void TGlobalSnd::playMyMusic(const std::string& name, const TMusicDataPtr& music) {
  const TMusicDataPtr track = name.empty() ? music : getMusicData(name);
  if (!track || !track->snd) return;
  // With no live track there is nothing to fade out, so the new one simply fades in.
  if (mustPlayNewMusic() != 0) {
    pf::stopChannel(newMusicCHN);
    newMusicCHN = startAt(track->snd, 0.0f);
    newMusicData = track;
    newPer = 0.0f;
    return;
  }
  // Cross-fade, also against the same track. A track still fading out is cut, and a paused one
  // (the mute switch) has nothing to fade, so neither is left behind on its channel.
  pf::stopChannel(oldMusicCHN);
  // The current track moves to the old slot before the new one takes its place; otherwise its
  // channel would be lost and could no longer be faded or stopped.
  oldMusicData = newMusicData;
  oldMusicCHN = newMusicCHN;
  if (pf::channelPaused(oldMusicCHN)) {
    pf::stopChannel(oldMusicCHN);
    oldMusicCHN = {};
  }
  oldPer = 1.0f;
  newPer = 0.0f;
  newMusicCHN = startAt(track->snd, 0.0f);
  newMusicData = track;
}

void TGlobalSnd::setSoundVol(float) {}

void TGlobalSnd::setCommentVol(float volume) { pf::setChannelVolume(commentChn, volume); }

void TGlobalSnd::setMusicVol(float volume) {
  pf::trace("MUSIC VOLUME : " + volumeText(volume));
  // Music that the mute switch paused stays paused when the volume comes back up.
  if (musicVol == 0.0f && volume > 0.0f && !pf::channelPaused(newMusicCHN)) {
    playMyMusic("", newMusicData);
  } else {
    // Setting, fade and special volume multiply: 0.8 * 0.5 * 1 gives 0.4.
    pf::setChannelVolume(oldMusicCHN, volume * oldPer * musicSpecVol);
    pf::setChannelVolume(newMusicCHN, volume * newPer * musicSpecVol);
  }
  if (volume == 0.0f) {
    if (pf::channelPlaying(oldMusicCHN)) pf::stopChannel(oldMusicCHN);
    if (pf::channelPlaying(newMusicCHN)) {
      // Only the channel is dropped. newMusicData stays, so raising the volume from zero can start
      // the same track again.
      pf::stopChannel(newMusicCHN);
      newMusicCHN = {};
    }
  }
  // Stored last, because the test at the top needs the previous volume to notice a rise from zero.
  musicVol = volume;
}

TMusicDataPtr TGlobalSnd::getMusicData(const std::string& name) {
  for (const auto& track : musics) {
    if (track && pf::equalsNoCase(track->id, name)) return track;
  }
  return nullptr;
}

TSoundDataPtr TGlobalSnd::getSoundData(const std::string& name) {
  for (const auto& effect : sounds) {
    if (effect && pf::equalsNoCase(effect->id, name)) return effect;
  }
  return nullptr;
}

// Without a list the search covers all comments. The first id that matches, ignoring case, wins,
// and null means none did.
TSoundDataPtr TGlobalSnd::getCommentData(const std::string& name, const std::vector<TSoundDataPtr>* list) {
  for (const auto& comment : list ? *list : comments) {
    if (comment && pf::equalsNoCase(comment->id, name)) return comment;
  }
  return nullptr;
}

// A paused track still counts as alive, so playMyMusic takes the cross-fade path for it and deals
// with the pause there.
int TGlobalSnd::mustPlayNewMusic() { return channelAlive(newMusicCHN) ? 0 : 1; }

void TGlobalSnd::getNextComment() {
  if (comList.empty()) return;
  const TSoundDataPtr comment = comList.front();
  comList.erase(comList.begin());
  if (!comment || !comment->snd) return;  // a comment that did not load is dropped
  commentChn = startAt(comment->snd, options ? options->commentVol : 0.0f);
}

void TGlobalSnd::_updateComment() {
  // One comment at a time: the next leaves the queue only when the channel is no longer alive.
  if (!channelAlive(commentChn)) getNextComment();
}

float TGlobalSnd::_musicSetting() const { return options ? options->musicVol : 0.0f; }

void TGlobalSnd::update() {
  // With frameDelta at 1 a full fade takes about 34 updates, and a larger step shortens it in
  // proportion. The limits keep both shares between 0 and 1.
  newPer = std::min(newPer + 0.03f * frameDelta, 1.0f);
  oldPer = std::max(oldPer - 0.03f * frameDelta, 0.0f);
  if (oldMusicCHN) {
    if (oldPer <= 0.0f && channelAlive(oldMusicCHN)) {
      // Faded out; a paused one would never be heard again either.
      pf::stopChannel(oldMusicCHN);
      oldMusicCHN = {};
      oldMusicData = nullptr;
    } else if (pf::channelPlaying(oldMusicCHN)) {
      pf::setChannelVolume(oldMusicCHN, _musicSetting() * oldPer * musicSpecVol);
    }
  }
  if (pf::channelPlaying(newMusicCHN)) {
    // Volume is worked out anew from the options on each update, so a changed setting is heard
    // without a call to setMusicVol.
    pf::setChannelVolume(newMusicCHN, _musicSetting() * newPer * musicSpecVol);
  }
  for (const auto& effect : sounds) {
    if (effect) effect->update();
  }
  _updateComment();
}

void TGlobalSnd::pauseSounds() {
  for (const pf::Channel channel : {newMusicCHN, oldMusicCHN, commentChn}) {
    // Only channels playing now are remembered, so resumeSounds does not wake music that was
    // already paused for another reason.
    if (pf::channelPlaying(channel)) {
      pf::pauseChannel(channel);
      _pausedChannels.push_back(channel);
    }
  }
}

void TGlobalSnd::resumeSounds() {
  for (const pf::Channel channel : _pausedChannels) pf::resumeChannel(channel);
  // Emptied so that a second resume does not touch channels from an earlier pause.
  _pausedChannels.clear();
}

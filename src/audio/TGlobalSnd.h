#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/TMusicData.h"
#include "audio/TSoundData.h"
#include "frame/TEkran.h"
#include "platform/Audio.h"

// The sound manager: named effects, cross-faded music and the commentator's queued comments, all
// read from "data/globalSnd.dat". Never drawn; updated once a frame by the housekeeping.
class TGlobalSnd : public TEkran {
 public:
  std::vector<TMusicDataPtr> musics;
  std::vector<TSoundDataPtr> sounds;
  std::vector<TSoundDataPtr> comments;
  std::vector<TSoundDataPtr> comList;
  std::vector<TSoundDataPtr> goodFeedbacks;
  std::vector<TSoundDataPtr> badFeedbacks;
  std::vector<TSoundDataPtr> neutralFeedbacks;
  std::vector<TSoundDataPtr> introFeedbacks;
  std::vector<TSoundDataPtr> beginFeedbacks;
  std::vector<TSoundDataPtr> goalFeedbacks;
  // Millisecond clock until which the comment pause runs.
  int commentTime = 0;
  pf::Channel newMusicCHN;
  pf::Channel oldMusicCHN;
  pf::Channel commentChn;
  TMusicDataPtr oldMusicData;
  TMusicDataPtr newMusicData;
  float musicSpecVol = 0.5f;
  float newPer = 0.0f;
  float oldPer = 0.0f;
  float musicVol = 0.0f;

  void setup() override;
  void update() override;

  virtual void _setupMusic();
  virtual void _setupSounds();
  // Loads the n-th track (from 1); nothing when there is no such track.
  virtual void _setupExctMusic(int n);
  virtual void _setupComments();
  // Loads the comments of a category: 1 good, 2 bad, 3 neutral, 4 begin, 5 intro, 6 goal.
  virtual void _setupExctComments(int k);
  virtual void click();
  virtual void over();
  virtual void resetCommentTime();
  virtual void playWaitingComment(const std::string& prefix, int clear);
  virtual void playToMuchDeckComment(const std::string& prefix, int clear);
  virtual void playRestoreComment(const std::string& prefix, int clear);
  virtual void playPassComment(const std::string& prefix, int clear);
  virtual void playNeutralComment(const std::string& prefix, int clear);
  virtual void playGoodComment(const std::string& prefix, int clear);
  virtual void playOpponentGool(const std::string& prefix, int clear);
  virtual void playBadComment(const std::string& prefix, int clear);
  virtual void playIntroComment(const std::string& prefix, int clear);
  virtual void playGoalComment(const std::string& prefix, int clear);
  virtual void playBeginComment(const std::string& prefix, int clear);
  virtual void winLevel();
  virtual void loseLevel();
  // A non-empty name is looked up; otherwise the effect given is played.
  virtual void playMySound(const std::string& name, const TSoundDataPtr& sound = nullptr);
  virtual void playLevelMusic();
  virtual void stopAllMusic();
  virtual void playMusicBack();
  // A non-empty name is looked up; otherwise the track given is played.
  virtual void playMyMusic(const std::string& name, const TMusicDataPtr& music = nullptr);
  virtual void setSoundVol(float volume);
  virtual void setCommentVol(float volume);
  virtual void setMusicVol(float volume);
  virtual TMusicDataPtr getMusicData(const std::string& name);
  virtual TSoundDataPtr getSoundData(const std::string& name);
  // Looks in `list`, or in all comments when none is given.
  virtual TSoundDataPtr getCommentData(const std::string& name,
                                       const std::vector<TSoundDataPtr>* list = nullptr);
  virtual int mustPlayNewMusic();
  virtual void getNextComment();
  virtual void _updateComment();
  virtual void pauseSounds();
  virtual void resumeSounds();

 private:
  // The channels that pauseSounds paused, and only those, are resumed by resumeSounds: music
  // that the mute switch paused stays off.
  std::vector<pf::Channel> _pausedChannels;

  // Shared steps of the comment operations once the pause test has passed; true when found.
  bool _queueComment(const std::vector<TSoundDataPtr>& list, const std::string& word, int number,
                     const std::string& prefix, int clear);
  bool _inCommentPause() const;
  float _musicSetting() const;
};

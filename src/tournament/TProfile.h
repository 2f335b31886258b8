#pragma once
// One player's progress: the tournament and the player's place in it, the level in progress, the
// power-up counters and the collected cards, shown as a fan in the corner of the card game.
#include <memory>
#include <string>

#include "game/CardList.h"
#include "gui/TDim.h"
#include "tournament/TMecz.h"
#include "tournament/TProfileData.h"
#include "tournament/TTeam.h"

class TLevel;
class TWorldCup;
class TCard;
class TDaxFile;

class TProfile : public TProfileData {
 public:
  std::shared_ptr<TLevel> questLevel;     // the level in progress; the card game plays this object
  std::shared_ptr<TLevel> freePlayLevel;  // stays empty
  int levelId = 0;
  int meczID = 0;
  TMeczPtr mecz;
  TTeamPtr team;
  TMeczPtr meczLM;
  int punktyMeczu = 0;
  std::shared_ptr<TWorldCup> worldCup;
  // At most one card per rank value, ordered by it.
  TCardList specCards;
  int CReshuffle = 1;
  int CRestore = 1;
  int CUndo = 1;
  int CRetry = 1;
  // Radii of the fan of collected cards.
  float wOdl = 800.0f;
  float hOdl = 200.0f;
  // The team picked for the next world cup: it becomes `team` only once that world cup is drawn,
  // so a draw that cannot be made leaves the campaign in progress as it was.
  TTeamPtr chosenTeam;

  // 1 while a level of the campaign is in progress.
  virtual int canResumeQuest();
  // Does nothing.
  virtual int checkWorldCupData();
  // The held card of the same rank value as card; nullptr when there is none.
  virtual std::shared_ptr<TCard> haveSpecCard(const std::shared_ptr<TCard>& card);
  // The first held card of rank value n; nullptr when there is none.
  virtual std::shared_ptr<TCard> getSpecCard(int n);
  // Keeps one card of each rank value 1 to 16, in that order; the rest drop out.
  virtual void sortSpecCards();
  // Every held card's target angle by its place in the fan.
  virtual void countSpecCardsRotation();
  // The card turned to its target angle and its target place set.
  virtual void countNewSpecCardPosition(TCard& card);
  // The card's place in the fan for its angle and lift.
  virtual TDimPtr countSpecCardPos(TCard& card);
  // A card just collected: fully lifted, settling down.
  virtual void setSpecCardStartData(TCard& card);
  // A fan card starting to move up or down.
  virtual void setSpecCardStartData2(TCard& card);
  // Adds the card to the collection and gives its place in the fan; nullptr (and nothing
  // changes) when a card of its rank value is held or it has no rank value that can be held.
  virtual TDimPtr getSpecCardFlyPosition(const std::shared_ptr<TCard>& card);
  // Target angle in degrees of the fan card at place i (from 0).
  virtual float getSpecCardRotation(int i);
  // Orders the collection and sets the fan's angles, after the profile was read.
  virtual void setWildCardsPosition();

  // The parts of "profile.dat" (tournament/ProfileFile.cpp).
  virtual void _saveProfileWorldCup(TDaxFile& file);
  virtual void _saveProfileStandards(TDaxFile& file);
  virtual void _saveProfileWildCards(TDaxFile& file);
  virtual void _saveProfileLevel(TDaxFile& file);
  // Writes the level in progress beside url and "profile.dat" to url; 0 when "profile.dat" could
  // not be written (a file that cannot be written keeps its old contents, after a message).
  virtual int save();
  // The campaign steps of the game flow (tournament/TProfile_campaign.cpp).
  virtual void QUEST_startNew();
  virtual void QUEST_RestartLevel();
  virtual std::string setNextLevel();
};
using TProfilePtr = std::shared_ptr<TProfile>;

// A fresh level of the profile's current match and level, set up against its opponent; nullptr
// when the match has no level of that id (tournament/TProfile_campaign.cpp, with the steps).
std::shared_ptr<TLevel> prepareCampaignLevel(TProfile& profile);

// The current profile: the profile manager's `profile`, nullptr until there is one. The profile
// manager connects its source; nothing else sets it.
TProfilePtr currentProfile();
// The current profile's team; nullptr without a profile or before a team is chosen.
TTeamPtr currentProfileTeam();
void setCurrentProfileSource(TProfilePtr (*source)());
// The source connected now (nullptr when none), so that a stand-in can be put back.
TProfilePtr (*currentProfileSource())();

#pragma once
// The world cup of one profile: 32 teams drawn into eight groups of four that play a round robin,
// then four knockout rounds. The player's team plays its matches through the card game; every
// other match is simulated.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "tournament/TGrupa.h"
#include "tournament/TMecz.h"
#include "tournament/TPoziom.h"
#include "tournament/TTeam.h"

class TDaxFile;
class TProfile;

class TWorldCup : public TObject {
 public:
  int faza = 0;  // 0 groups, 1 knockout
  // The match templates still unused by the draw.
  TMeczList mecze;
  // The draw pool; empty after the draw.
  TTeamList teams;
  std::array<TGrupaPtr, 8> grupa;
  TGrupaPtr grupaGracza;
  int poziom = 0;  // knockout round 1 to 4, 0 before the knockout phase
  TPoziomList poziomy;
  TMeczPtr meczGracza;

  // Index 0 to 7 of the player's group; -1 when there is none.
  virtual int getProfileGroupI();

  // The tournament part of the profile file. loadWC gives false when the stored tournament names
  // a team that does not exist or a group outside 1 to 8; the tournament is then unusable.
  virtual void _loadStandard(TDaxFile& file);
  virtual bool _loadGroups(TDaxFile& file);
  virtual bool _loadPoziomy(TDaxFile& file);
  virtual void _loadProfileData(TDaxFile& file, TProfile& profile);
  virtual bool loadWC(TDaxFile& file, TProfile& profile);
  virtual void _saveStandard(TDaxFile& file);
  virtual void _saveLevels(TDaxFile& file);
  virtual void _saveGroups(TDaxFile& file);
  virtual void save(TDaxFile& file);

  // Sorts the eight group tables (group phase only).
  virtual void sortujGrupy();
  // The draw.
  virtual void stworzGrupy();
  // The knockout rounds, each with its matches not yet filled.
  virtual void stworzPoziom1();
  virtual void stworzPoziom2();
  virtual void stworzPoziom3();
  virtual void stworzPoziom4();
  virtual void stworzPoziomy();

  // The player's matches of the current phase, and lookups in them by id.
  virtual TMeczPtr getMecz(int id);
  virtual TMeczPtr getPlayerMecz(int id);
  virtual TMeczPtr getPlayerMecz2(int id, const TProfile& profile);
  // The round with that id; nullptr when there is none.
  virtual TPoziomPtr getPoziom(int r);
  virtual TMeczList createMetchesList();
  virtual int liczbaMeczyGrupowych();

  // The step after a won level: "MAIN-GAME" for the next level of the match, "TABELE" before the
  // next match, or where the end of a phase leads.
  virtual std::string nextMecz(TProfile& profile);
  // Enters a decided group match into its teams' table figures.
  virtual void updateMeczData(TMecz& mecz);
  // Simulates the computer matches before the player's current match in the player's group and
  // gives that match's position (from 1); then those before that position in the other groups.
  virtual int updatemeczeFikcyjne(TProfile& profile);
  virtual void updatemeczeFikcyjneInnychGrup(int position);
  virtual std::string nextMeczFazaGrupowa(TProfile& profile);

  // Knockout phase. The step after a won level of the player's knockout match: "MAIN-GAME" for
  // its next level; when it is over "TABELE" (round won), "WIN-ALL" (final won) or
  // "FAZA-PUCHAROWA-LOSE".
  virtual std::string nextMeczFazaPucharowa(TProfile& profile);
  // A level match: the penalty shoot-out decides it.
  virtual std::string pucharRemis(TProfile& profile);
  virtual std::string pucharCalyWygrany(TProfile& profile);
  virtual std::string pucharLose(TProfile& profile);
  // The round is won: the other matches are played out and the next round is filled.
  virtual std::string pucharMeczWygrany(TProfile& profile);
  // Random results for the computer matches of the round being played.
  virtual void wylosujMecze();
  // Opens the knockout phase with round 1 filled from the groups.
  virtual std::string createFazaPucharowa(TProfile& profile);
  virtual void printPoziom(int r);
  // Match k (from 0) of round r; nullptr when there is none.
  virtual TMeczPtr getMeczFromPoziom(int r, int k);

  // Qualification: the group's winner and runner-up.
  virtual TTeamPtr getZwyciezca1Grupy(int index);
  virtual TTeamPtr getZwyciezca2Grupy(int index);
  // The winner of match k (from 1) of round r; on a level score the player's team when it plays
  // there (it went on through the shoot-out), else side B. nullptr when there is no such match.
  virtual TTeamPtr getZwyciezcaPoziomu(int r, int k);
  // Fill round 1 from the groups, rounds 2 to 4 from the winners of the round before; the
  // player's match of the round becomes a new match of its own template, at 0:0.
  virtual void updatePoziom1();
  virtual void updatePoziom2();
  virtual void updatePoziom3();
  virtual void updatePoziom4();
  // Fills the round being played.
  virtual void updateMeczeFazyPucharowej();
  // The end of the group phase: the knockout phase, or "LOSE-THE-WHOLE-GAME" after a message.
  virtual std::string startFazaPucharowa(TProfile& profile);
  // 1 when the player's team is winner or runner-up of its group.
  virtual int graczWyszedlZgrupy();
  virtual TTeamList getDruzynyWyszlyZGrupy(const TGrupa& group);
  virtual TTeamList getDruzynyWyszlyZGrupy2(const TGrupa& group);
  // Developer shortcut: every match 4:2 and the whole bracket filled.
  virtual void goToPucharowa();

 private:
  void _simulateUndecided(TGrupa& group, int stopAt);
  void _updatePoziom(int r);
};
using TWorldCupPtr = std::shared_ptr<TWorldCup>;

// The penalty shoot-out of a drawn knockout match (the shoot-out screen's loop): "WIN" when the
// player won it, else "LOSE". While it is not set a drawn match is lost, with a trace line.
extern std::function<std::string()>& penaltyShootOut;

// A new tournament for the current profile's team: the draw, then the empty knockout rounds.
TWorldCupPtr createWorldCup();
// Group i (from 1) of the draw; the current profile's team takes slot 0 of group g.
TGrupaPtr createGroup(int i, int g, TTeamList& pool, TMeczList& templates);
// The teams of the list with an id of 32 or less, in list order.
TTeamList createTeamsPool(const TTeamList& list);
// Takes a uniformly chosen team out of the list; nullptr when it is empty.
TTeamPtr pickRandomTeam(TTeamList& list);
// Plays a computer match out with random goals weighted by the teams' strengths.
void simulateMatch(TMecz& mecz);

// Whether a draw for this team can fill every group and give the player three matches; when it
// cannot, `why` says what is missing.
bool canDrawWorldCup(const TTeamPtr& playerTeam, std::string* why);

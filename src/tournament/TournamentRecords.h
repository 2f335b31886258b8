#pragma once
// How a team's table figures and a match are kept in the profile file. `key` is the prefix of
// the record, ending in "::" (for instance "Profile::worldCup::grupy::grupa1::team2::").
#include <string>

#include "tournament/TMecz.h"
#include "tournament/TTeam.h"

class TDaxFile;

// Team: id, wins, lose, draws, bramki (scored, conceded), points, mecze. Loading reads the
// figures only; the team itself is found by its id.
void saveTeamRecord(const TTeam& team, TDaxFile& file, const std::string& key);
void loadTeamRecord(TTeam& team, TDaxFile& file, const std::string& key);

// Group match: id, sideA, sideB, data, miasto, wynik, roztrzygniety, fake, allScore. Loading gives
// false when a side names no team.
void saveMatchRecord(const TMecz& match, TDaxFile& file, const std::string& key);
bool loadMatchRecord(TMecz& match, TDaxFile& file, const std::string& key);

// Knockout match: its id, and the rest only once its sides are known. A match of a round not yet
// filled reads back as the computer match it was built as: fake, with its template's levels.
void saveMatchInRound(const TMecz& match, TDaxFile& file, const std::string& key);
bool loadMatchInRound(TMecz& match, TDaxFile& file, const std::string& key);

// A new match with the id and a copy of the level list of the template with that id; only the
// id when there is no such template.
TMeczPtr matchFromTemplate(int meczId);

// A whole number of the file (reals cut toward zero; missing reads 0), and writing one.
int wholeValue(TDaxFile& file, const std::string& path, int index = 0);
void setWholeValue(TDaxFile& file, const std::string& path, int value, int index = 0);

#pragma once
// The card game's arithmetic in whole numbers: the pass bonus is kept in hundredths, so a run
// of pairs pays exactly what it says on paper and 1.3 is shown as 1.3, never 1.2.
#include <string>

namespace scoring {

// A pass value (0.0 to 2.0, or anything the developer keys make of it) in whole hundredths,
// rounded to the nearest.
int toHundredths(float value);
float fromHundredths(int hundredths);

// points x (1 + pass), truncated toward zero.
int withPass(int points, int passHundredths);

// The text of a value with one decimal, the tenths cut off rather than rounded ("1.3", "2.0").
std::string oneDecimal(int hundredths);

// Whether a pair of rank value seqN goes on the run whose last pair had lastSeqN: the same rank,
// one above or one below, ace and two counting as neighbours. A first pair (lastSeqN 0) never does.
bool continuesRun(int lastSeqN, int seqN);

// What a finished run of `pairs` pairs adds to the pass, in hundredths: 10 plus 10 for every pair
// beyond `minPairs`; nothing for a run of minPairs pairs or fewer.
int runBonus(int pairs, int minPairs);

// The goal meter after an add: one goal for every full meter, the rest kept. A meter size of 0
// or less scores nothing.
struct MeterAdd {
  int punkty = 0;
  int goals = 0;
};
MeterAdd addToMeter(int punkty, int points, int goalSize);

// Minute at which the level's part of the match starts (levels 1 to 6), -1 for any other level.
int levelStartMinute(int levelId);
// "mm:ss" after the part `progress` (0 to 1) of a level of `minutes` minutes starting at `start`.
std::string clockText(int start, float progress, int minutes);
// The same for a level with `left` of `total` cards still to play, counted exactly.
std::string clockText(int start, int left, int total, int minutes);
// 1 - left / total, held between 0 and 1; 0 while the total is unknown (0 or less).
float progress(int left, int total);

}  // namespace scoring

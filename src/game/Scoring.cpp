/*
 * Pure functions for the pass bonus, runs of pairs, the goal meter and the match clock. They keep
 * no state, so each result depends on the arguments alone. The pass is turned into whole
 * hundredths first and the sums are then done on integers, which keeps float error out of the
 * points.
 */
#include "game/Scoring.h"

#include <cmath>
#include <cstdio>

#include "game/CardMath.h"

namespace scoring {

// Rounding matters: 1.3f is stored as about 1.29999995, which a plain cut would turn into 129
// instead of 130.
int toHundredths(float value) { return wholePart(std::lround(static_cast<double>(value) * 100.0)); }

float fromHundredths(int hundredths) { return static_cast<float>(hundredths) / 100.0f; }

int withPass(int points, int passHundredths) {
  // The product is formed in long long so that large scores do not overflow before the division.
  // 55 points at a pass of 15 give 6325 / 100 = 63.
  return static_cast<int>(static_cast<long long>(points) * (100 + passHundredths) / 100);
}

std::string oneDecimal(int hundredths) {
  const bool negative = hundredths < 0;
  const int tenths = (negative ? -hundredths : hundredths) / 10;
  // The sign depends on the tenths that are shown, so -130 reads "-1.3" but -5 reads "0.0" and not
  // "-0.0".
  std::string text = negative && tenths > 0 ? "-" : "";
  text += std::to_string(tenths / 10);
  text += '.';
  text += std::to_string(tenths % 10);
  return text;
}

bool continuesRun(int lastSeqN, int seqN) {
  if (seqN == lastSeqN || seqN == lastSeqN + 1 || seqN == lastSeqN - 1) return true;
  return (seqN == 14 && lastSeqN == 2) || (seqN == 2 && lastSeqN == 14);
}

// With minPairs 3, a run of 4 pairs gives 20 and a run of 5 gives 30.
int runBonus(int pairs, int minPairs) { return pairs > minPairs ? 10 + 10 * (pairs - minPairs) : 0; }

MeterAdd addToMeter(int punkty, int points, int goalSize) {
  MeterAdd out;
  out.punkty = punkty + points;
  // Without this return the loop below would never end for a size of 0. With size 100, a meter of
  // 80 plus 250 points gives 3 goals and leaves 30.
  if (goalSize <= 0) return out;
  while (out.punkty >= goalSize) {
    out.punkty -= goalSize;
    ++out.goals;
  }
  return out;
}

int levelStartMinute(int levelId) { return levelId >= 1 && levelId <= 6 ? (levelId - 1) * 15 : -1; }

namespace {
std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

std::string fromSeconds(int start, long long seconds) {
  // Minutes are not wrapped at 60: start 75 plus 900 seconds reads "90:00".
  return twoDigits(start + static_cast<int>(seconds / 60)) + ":" + twoDigits(static_cast<int>(seconds % 60));
}
}  // namespace

std::string clockText(int start, float progress, int minutes) {
  // A hair over the exact value, so 0.5 of 15 minutes reads 7:30 and not 7:29.
  const double seconds = static_cast<double>(progress) * minutes * 60.0 + 1e-3;
  return fromSeconds(start, seconds > 0 ? static_cast<long long>(seconds) : 0);
}

std::string clockText(int start, int left, int total, int minutes) {
  if (total <= 0) return fromSeconds(start, 0);
  long long done = total - left;
  if (done < 0) done = 0;
  if (done > total) done = total;
  // Multiplying before dividing keeps the part of a minute: 13 of 40 cards in 15 minutes give
  // 11700 / 40 = 292 seconds, or 4:52.
  return fromSeconds(start, done * minutes * 60 / total);
}

float progress(int left, int total) {
  if (total <= 0) return 0.0f;
  float p = 1.0f - static_cast<float>(left) / static_cast<float>(total);
  if (p < 0) p = 0;
  if (p > 1) p = 1;
  return p;
}

}  // namespace scoring

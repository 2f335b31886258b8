// The distance of two positions and the one-decimal text of the pass multiplier.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tournament/NumberHelpers.h"

namespace {

TEST(Numbers, DimDistanceUsesTheWholePartsOfTheDifferences) {
  struct Case {
    float ax, ay, bx, by;
    double distance;
  };
  const Case cases[] = {
      {0, 0, 3, 4, 5.0},
      {3, 4, 0, 0, 5.0},                    // either order
      {-3, -4, 0, 0, 5.0},                  // negative positions
      {0.9f, 0, 0, 0, 0.0},                 // a difference below 1 counts as 0
      {10.7f, 0, 0.2f, 0, 10.0},            // 10.5 cut to 10
      {0, 0, 150, 0, 150.0},                // the cover test's limit itself
      {0, 0, 106, 106, std::sqrt(22472.0)}, // 149.9: still covers
      {100.99f, 200.5f, 0, 0.6f, std::sqrt(100.0 * 100.0 + 199.0 * 199.0)},
  };
  for (const Case& c : cases) {
    TDim a, b;
    a.x = c.ax, a.y = c.ay, b.x = c.bx, b.y = c.by;
    EXPECT_DOUBLE_EQ(dimDistance(a, b), c.distance) << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
    EXPECT_DOUBLE_EQ(pointDistance(c.ax, c.ay, c.bx, c.by), c.distance);
  }
}

TEST(Numbers, FormatOneDecimalCutsOffAfterTheTenths) {
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0.0"},   {1.0, "1.0"},   {1.25, "1.2"},   {1.29, "1.2"},  {2.0, "2.0"},
      {3.0, "3.0"},   {1.5, "1.5"},   {12.34, "12.3"}, {0.05, "0.0"},  {99.99, "99.9"},
      {-1.25, "-1.2"}, {-0.05, "0.0"}, {-0.5, "-0.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatOneDecimal(c.x), c.text) << c.x;
}

TEST(Numbers, FormatOneDecimalShowsSinglePrecisionValuesAsWritten) {
  // What the pass multiplier holds after a run of sums and after a round trip through a file.
  struct Case {
    float x;
    const char* text;
  };
  const Case cases[] = {
      {0.7f, "0.7"}, {0.699999988f, "0.7"}, {1.3f, "1.3"}, {0.1f + 0.2f, "0.3"}, {1.0f + 0.7f, "1.7"},
      {2.9f, "2.9"}, {0.3f * 3.0f, "0.9"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatOneDecimal(c.x), c.text) << c.x;
}

TEST(Numbers, FormatOneDecimalOfAValueThatIsNoNumberIsZero) {
  EXPECT_EQ(formatOneDecimal(std::numeric_limits<double>::quiet_NaN()), "0.0");
}

}  // namespace

/*
 * Builds the text from whole tenths of the absolute value, so -0.04 gives "0.0" without a minus.
 */
#include "tournament/NumberHelpers.h"

#include <cmath>

std::string formatOneDecimal(double x) {
  const bool negative = x < 0;
  const int tenths = wholePart((std::fabs(x) + 1e-4) * 10.0);
  return std::string(negative && tenths > 0 ? "-" : "") + std::to_string(tenths / 10) + "." +
         std::to_string(tenths % 10);
}

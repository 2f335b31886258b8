#pragma once
// Small numeric helpers shared by the cards, the levels and the collection fan.
#include <cmath>
#include <limits>

#include "frame/Degrees.h"
#include "gui/TDim.h"

// A number cut to a whole number toward zero; out-of-range values are held at the int range and
// NaN gives 0, so garbled files never make an undefined conversion.
inline int wholePart(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// An angle brought into 0 to 360 (not including 360); anything not finite gives 0.
inline double wrapDegrees(double a) {
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360;
  return a >= 360 ? a - 360 : a;
}

// Distance from the whole parts of the absolute coordinate differences.
inline double pointDistance(double x1, double y1, double x2, double y2) {
  const double dx = wholePart(std::fabs(x1 - x2)), dy = wholePart(std::fabs(y1 - y2));
  return std::sqrt(dx * dx + dy * dy);
}

inline double dimDistance(const TDim& a, const TDim& b) { return pointDistance(a.x, a.y, b.x, b.y); }

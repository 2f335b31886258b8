#pragma once
// Sine and cosine of an angle in degrees, for the animations and the flights of every screen.
#include <cmath>

inline double sinDeg(double degrees) {
  // Exact at the quarter turn, where the animations test for their end.
  if (degrees == 90.0) return 1.0;
  return std::sin(degrees * 3.14159265358979323846 / 180.0);
}

inline double cosDeg(double degrees) { return std::cos(degrees * 3.14159265358979323846 / 180.0); }

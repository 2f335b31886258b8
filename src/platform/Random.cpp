#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "platform/Clock.h"

namespace pf {

namespace {
std::mt19937& generator() {
  static std::mt19937 g;
  return g;
}
}  // namespace

void seedRandom(int seed) { generator().seed(static_cast<std::mt19937::result_type>(seed)); }

int randInt(int a, int b) {
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(generator());
}

double randReal(double min, double max) {
  if (min == max) return min;
  // 53 random bits make a fraction strictly below 1.
  auto& g = generator();
  uint64_t high = g() >> 5, low = g() >> 6;
  double unit = static_cast<double>(high * 67108864u + low) / 9007199254740992.0;
  double r = min + (max - min) * unit;
  // Rounding may land on max itself, which the range leaves out.
  if ((min < max && r >= max) || (min > max && r <= max)) r = std::nextafter(max, min);
  return r;
}

}  // namespace pf

#pragma once

namespace pf {

// Milliseconds on a monotonic clock that counts from system start, narrowed to int.
int millisecs();
void delayMs(int ms);

// Seedable generator. randInt draws whole numbers between the bounds inclusive, in either order;
// randReal draws in [min, max).
void seedRandom(int seed);
int randInt(int a, int b);
double randReal(double min, double max);

}  // namespace pf

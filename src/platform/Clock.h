#pragma once

namespace pf {

// Milliseconds on a monotonic clock since the program started. It is a 32-bit count: past 24.8
// days it turns negative and past 49.7 it starts again from 0, so times are moved on with
// clockAdd or clockIn and compared through clockDiff, never with + and <.
int millisecs();
// The clock value ms milliseconds after t (before it for a negative ms).
int clockAdd(int t, int ms);
// The clock value ms milliseconds from now.
int clockIn(int ms);
// How many milliseconds a lies after b, negative when it lies before; right across a wrap for
// times less than 24.8 days apart.
int clockDiff(int a, int b);
// A random seed that differs from one run to the next (the headless clock's time in tests).
int clockSeed();
void delayMs(int ms);

// Seedable generator. randInt draws whole numbers between the bounds inclusive, in either order;
// randReal draws in [min, max).
void seedRandom(int seed);
int randInt(int a, int b);
double randReal(double min, double max);

}  // namespace pf

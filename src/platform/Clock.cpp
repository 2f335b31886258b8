#include "platform/Clock.h"

#include <time.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/Headless.h"
#include "platform/detail/Backend.h"

namespace pf {

namespace {
struct FakeClock {
  bool on = false;
  int64_t ms = 0;
};
FakeClock& fakeClock() {
  static FakeClock clock;
  return clock;
}
// Wraps around like the 32-bit counter it stands for.
int narrow(int64_t ms) { return static_cast<int>(static_cast<uint32_t>(ms)); }

int64_t systemMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Taken when the program is loaded: the clock's values stay small however long the machine is up.
const int64_t programStart = systemMs();
}  // namespace

int millisecs() {
  if (fakeClock().on) return narrow(fakeClock().ms);
  return narrow(systemMs() - programStart);
}

int clockAdd(int t, int ms) { return static_cast<int>(static_cast<uint32_t>(t) + static_cast<uint32_t>(ms)); }

int clockIn(int ms) { return clockAdd(millisecs(), ms); }

int clockDiff(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

int clockSeed() { return fakeClock().on ? millisecs() : narrow(systemMs()); }

void delayMs(int ms) {
  if (ms <= 0) return;
  // The test's clock moves instead, so a wait never stalls a headless run.
  if (fakeClock().on) {
    fakeClock().ms += ms;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void detail::useFakeClock(bool fake, int startMs) {
  fakeClock().on = fake;
  fakeClock().ms = startMs;
}

void detail::advanceFakeClock(int ms) { fakeClock().ms += ms; }

void headless::setTime(int ms) { fakeClock().ms = ms; }
void headless::advanceTime(int ms) { fakeClock().ms += ms; }

}  // namespace pf

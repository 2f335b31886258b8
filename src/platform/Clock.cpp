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
}  // namespace

int millisecs() {
  if (fakeClock().on) return narrow(fakeClock().ms);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return narrow(static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
}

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

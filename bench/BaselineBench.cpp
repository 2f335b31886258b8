// The yardstick of the frame benchmarks: one opaque picture the size of the screen copied onto
// the CPU canvas, the least any screen with a full background pays per frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchSupport.h"
#include "platform/Gfx.h"

namespace {

void BM_Baseline(benchmark::State& state) {
  startBenchScreen(1);
  const pf::ImagePtr picture = pf::createImage(1024, 768);
  for (size_t i = 0; i < picture->pixels.size(); i += 4) {
    picture->pixels[i] = static_cast<uint8_t>(i / 4 % 251);
    picture->pixels[i + 1] = static_cast<uint8_t>(i / 4096);
    picture->pixels[i + 2] = 90;
    picture->pixels[i + 3] = 255;
  }
  picture->changed();
  pf::drawImage(picture, 0, 0);  // the canvas's own copy of the pixels is made on first use
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    pf::drawImage(picture, 0, 0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

}  // namespace

BENCHMARK(BM_Baseline)->Name(kBaselineName)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

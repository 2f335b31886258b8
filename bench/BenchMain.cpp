// The frame benchmarks' program: Google Benchmark's report, then each benchmark's time per frame
// and its share of the 16.7 ms a frame may take at 60 per second, and the peak resident memory
// while it ran.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

// The process's peak resident memory (VmHWM) in MB, 0 where the system does not tell.
double peakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Starts the peak over from what is resident now, so the next benchmark shows its own.
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const double perUnit = r.time_unit == benchmark::kMillisecond   ? 1.0
                             : r.time_unit == benchmark::kMicrosecond ? 1e-3
                             : r.time_unit == benchmark::kNanosecond  ? 1e-6
                                                                      : 1e3;
      const double ms = r.GetAdjustedRealTime() * perUnit;
      const double peak = peakResidentMb();
      lines_.push_back({r.run_name.function_name, ms, peak});
      std::printf("%s, one frame (update + draw): %.3f ms = %.3f of the %.1f ms budget, peak resident %.0f MB\n",
                  r.run_name.function_name.c_str(), ms, ms / kFrameBudgetMs, kFrameBudgetMs, peak);
    }
    resetPeakResident();
  }

  // All of them again in one table once every benchmark has run.
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (lines_.size() < 2) return;
    std::printf("\n%-28s %10s %8s %8s\n", "screen", "ms/frame", "budget", "peak MB");
    for (const Line& l : lines_) {
      std::printf("%-28s %10.3f %8.3f %8.0f\n", l.name.c_str(), l.ms, l.ms / kFrameBudgetMs, l.peakMb);
    }
  }

 private:
  struct Line {
    std::string name;
    double ms;
    double peakMb;
  };
  std::vector<Line> lines_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

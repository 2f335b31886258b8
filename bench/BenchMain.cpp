// The frame benchmarks' program: Google Benchmark's report, then each benchmark's time per frame,
// its share of the 16.7 ms a frame may take at 60 per second, its cost in full-screen copies (the
// baseline, measured in the same run whatever the filter picks), what a frame allocates, and the
// peak resident memory while it ran.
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
      const std::string& name = r.run_name.function_name;
      if (name == kBaselineName) {
        baselineMs_ = ms;
        std::printf("baseline, one full-frame copy: %.3f ms\n", ms);
        continue;
      }
      const double peak = peakResidentMb();
      const auto allocs = r.counters.find("allocs");
      lines_.push_back({name, ms, allocs == r.counters.end() ? -1.0 : allocs->second.value, peak});
      std::printf("%s, one frame (update + draw): %.3f ms = %.3f of the %.1f ms budget, peak resident %.0f MB\n",
                  name.c_str(), ms, ms / kFrameBudgetMs, kFrameBudgetMs, peak);
    }
    resetPeakResident();
  }

  // All of them again in one table once every benchmark has run.
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (lines_.empty()) return;
    std::printf("\n%-28s %10s %8s %8s %8s %8s\n", "screen", "ms/frame", "budget", "copies", "allocs", "peak MB");
    for (const Line& l : lines_) {
      std::printf("%-28s %10.3f %8.3f", l.name.c_str(), l.ms, l.ms / kFrameBudgetMs);
      if (baselineMs_ > 0)
        std::printf(" %8.2f", l.ms / baselineMs_);
      else
        std::printf(" %8s", "-");
      if (l.allocs >= 0)
        std::printf(" %8.1f", l.allocs);
      else
        std::printf(" %8s", "-");
      std::printf(" %8.0f\n", l.peakMb);
    }
  }

 private:
  struct Line {
    std::string name;
    double ms;
    double allocs;  // per frame; negative when not counted
    double peakMb;
  };
  std::vector<Line> lines_;
  double baselineMs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BudgetReporter reporter;
  // The baseline runs whatever the filter picks, so every table has its copies.
  std::string filter = benchmark::GetBenchmarkFilter();
  if (!filter.empty() && filter != "." && filter != "all") {
    // Appended piece by piece: g++ 12 warns falsely about a literal added to a temporary string.
    std::string withBaseline("^");
    withBaseline += kBaselineName;
    withBaseline += "/|";
    withBaseline += filter;
    filter = withBaseline;
  }
  benchmark::RunSpecifiedBenchmarks(&reporter, filter);
  benchmark::Shutdown();
  return 0;
}

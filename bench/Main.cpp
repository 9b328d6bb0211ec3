// Prints a row of a Markdown table for each comparison; tools/bench puts the head on it.
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "bench/Comparison.h"

namespace {

constexpr int kRepetitions = 3;

// Compare fills the map while the globals of other files are being initialised, in no fixed order
// among files. A static inside the function exists from the first call on, where a global here
// might not yet.
std::map<std::string, Scale>& Scales() {
  static std::map<std::string, Scale> scales;
  return scales;
}

// Linux gives the peak in kilobytes. It is that of the whole process so far and never falls, so a
// row also carries the peaks of the rows before it.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

class Rows : public benchmark::BenchmarkReporter {
 public:
  // False would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }

  // The small case comes first.
  void ReportRuns(const std::vector<Run>& runs) override {
    // The mean and the other statistics of the repetitions come in a call of their own. Taken for
    // a case, they would be paired with the small one as if they were the large.
    if (runs.front().run_type == Run::RT_Aggregate) return;
    // Whatever else the machine does can only add to a time.
    const Run run = std::ranges::min(runs, {}, &Run::GetAdjustedCPUTime);
    // One failed repetition, of either case, fails the row, so the label is kept until the row is
    // printed.
    for (const Run& each : runs) {
      if (!each.report_label.empty()) _failure = each.report_label;
    }
    if (!_small) {
      _small = run.GetAdjustedCPUTime();
      return;
    }
    Print(run.run_name.function_name, *_small, run.GetAdjustedCPUTime());
    _small.reset();
    _failure.reset();
  }

  bool allHold = true;

 private:
  void Print(const std::string& name, double small, double large) {
    const Scale& scale = Scales().at(name);
    // With 2 ms and 28 ms the ratio is 14, which holds against a limit of 15. Without a limit only
    // a failure can spoil the row.
    const bool holds = !_failure && large / small <= scale.greatestRatio.value_or(HUGE_VAL);
    allHold &= holds;
    std::printf("| %s | %d / %d %s | %.3f | %.3f | %.1f | ", name.c_str(), scale.small, scale.large, scale.counted,
                small, large, large / small);
    if (scale.greatestRatio) std::printf("%g", *scale.greatestRatio);
    if (!holds) std::printf(" **%s**", _failure.value_or("missed").c_str());
    std::printf(" | %ld |\n", PeakMegabytes());
  }

  std::optional<double> _small;
  std::optional<std::string> _failure;
};

}  // namespace

benchmark::internal::Benchmark* Compare(const char* name, void (*function)(benchmark::State&), Scale scale) {
  // ReportRuns finds the scale again by this name, so each comparison needs a name of its own.
  Scales().emplace(name, scale);
  return benchmark::RegisterBenchmark(name, function)
      ->Arg(scale.small)
      ->Arg(scale.large)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
}

void Prepare(benchmark::State& state, const std::function<void()>& untimed) {
  state.PauseTiming();
  untimed();
  // Comes after the untimed work, to give back what that has freed, and before the clock resumes,
  // so that the trimming is not timed.
  malloc_trim(0);
  state.ResumeTiming();
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Rows rows;
  benchmark::RunSpecifiedBenchmarks(&rows);
  // The exit status tells a missed row, 1, from a wrong argument, 2.
  return rows.allHold ? 0 : 1;
}

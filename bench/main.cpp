// Measures the exports against their targets. The report goes to standard error.
//
//   bench [options of Google Benchmark]
//   bench --once WAY PAGES [FILE]    one call, for a profiler; FILE receives the document
//
// All times are processor time, which other work on the machine disturbs least, and each figure
// is the median of its repetitions.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <ctime>
#include <iostream>
#include <stdexcept>

#include "bench/scoreboard.h"
#include "bench/workload.h"
#include "platform/ascii.h"
#include "sample/files.h"
#include "tests/support/tools.h"

namespace quillforge::bench {
namespace {

constexpr char kOnce[] = "--once";
constexpr char kTimeLabel[] = "seconds:";
constexpr char kMemoryLabel[] = "peak megabytes:";
constexpr int kRepetitions = 5;

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// A missing label makes find give npos, on which substr throws, so changed output is not taken for
// a zero. From "seconds: 0.25 peak megabytes: 90" the first label yields 0.25.
double NumberAfter(std::string_view label, std::string_view text) {
  return LeadingDouble(text.substr(text.find(label)).substr(label.size())).value();
}

// Unlike getrusage, this leaves out what the process held before it started this program.
double PeakMegabytes() { return NumberAfter("VmHWM:", test::ReadFile("/proc/self/status")) / 1024; }

void CallOnce(std::string_view way, int pages, const char* path) {
  const Workload workload(way, pages);
  const double start = ProcessorSeconds();
  const std::string document = workload.Run();
  const double seconds = ProcessorSeconds() - start;
  // The peak is that of the whole process so far, so it includes preparing the workload. The file
  // is written afterwards and counts in neither figure.
  fmt::print(stderr, "{} {} {} {}\n", kTimeLabel, seconds, kMemoryLabel, PeakMegabytes());
  if (path != nullptr) sample::WriteFile(path, document);
}

void MeasureRepeatedCall(benchmark::State& state, std::string_view way, int pages) {
  const Workload workload(way, pages);
  // An unmeasured call first, so that work done only once in a process stays out of the figures.
  workload.Run();
  for ([[maybe_unused]] auto iteration : state) {
    const double start = ProcessorSeconds();
    workload.Run();
    state.SetIterationTime(ProcessorSeconds() - start);
  }
}

void MeasureFirstCall(benchmark::State& state, std::string_view way, int pages) {
  // Resolved here, because in any other process the link names that process's own program.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  for ([[maybe_unused]] auto iteration : state) {
    // Each iteration starts a new process, which times itself, so neither its start nor its
    // preparation is counted.
    const auto [status, output] =
        test::RunTool({program, kOnce, std::string(way), fmt::to_string(pages)});
    if (status != 0) return state.SkipWithError(output.c_str());
    state.SetIterationTime(NumberAfter(kTimeLabel, output));
    state.counters[kPeakMegabytes] = NumberAfter(kMemoryLabel, output);
  }
}

// Google Benchmark keeps the view until the benchmark runs, so it must refer to a string that
// lives that long, as the constants in workload.h do.
void RegisterRepeatedCall(std::string_view way, int pages) {
  benchmark::RegisterBenchmark(RepeatedCall(way, pages).c_str(), MeasureRepeatedCall, way, pages)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions);
}

// One iteration keeps Google Benchmark from repeating the call to fill its minimum time. The
// largest job also keeps the default of one repetition.
void RegisterFirstCall(std::string_view way, int pages, int repetitions = 1) {
  benchmark::RegisterBenchmark(FirstCall(way, pages).c_str(), MeasureFirstCall, way, pages)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(repetitions);
}

bool RunBenchmarks() {
  // Scoreboard drops a row when a benchmark it needs is absent, so a comparison needs both its
  // sides registered here, under the same page counts.
  for (const std::string_view peer : {kLibharu, kCairo}) RegisterRepeatedCall(peer, kUsualJob);
  for (const int pages : {kUsualJob, kLargeJob}) {
    for (const std::string_view way : kExports) RegisterRepeatedCall(way, pages);
    RegisterFirstCall(kTagged, pages, kRepetitions);
  }
  for (const std::string_view way : {kCairo, kTagged}) RegisterFirstCall(way, 1, kRepetitions);
  for (const std::string_view way : kExports) RegisterFirstCall(way, kLargestJob);

  Scoreboard scoreboard;
  scoreboard.SetOutputStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&scoreboard);
  // RunSpecifiedBenchmarks calls Finalize after the last run, and the targets are judged there, so
  // the verdict is read only now.
  return scoreboard.passed();
}

}  // namespace
}  // namespace quillforge::bench

int main(int count, char** arguments) try {
  using namespace quillforge;
  if (count >= 4 && std::string_view(arguments[1]) == bench::kOnce) {
    // Without FILE, arguments[4] is the null pointer that ends the argument list, and CallOnce
    // writes no file.
    bench::CallOnce(arguments[2], LeadingInt(arguments[3]).value(), arguments[4]);
    return EXIT_SUCCESS;
  }
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
  return bench::RunBenchmarks() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}

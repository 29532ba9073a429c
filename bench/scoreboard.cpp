/*
 * Collects the single runs that succeed under their benchmark's name, then judges the medians
 * against fixed limits in a table. Google Benchmark calls ReportRuns as results come in and
 * Finalize after the last; either can clear passed_, and nothing sets it again. The code that
 * registers the benchmarks builds its names with the same two functions, so a name made here finds
 * the samples stored under it.
 */
#include "bench/scoreboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "bench/workload.h"

namespace quillforge::bench {
namespace {

double Median(std::vector<double> values) {
  // Sorts its own copy: 4, 1, 3, 2 gives 2.5. The list must not be empty, which holds because
  // ReportRuns adds a value whenever it makes an entry.
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

std::string RepeatedCall(std::string_view way, int pages) {
  return fmt::format("{}/{}", way, pages);
}

std::string FirstCall(std::string_view way, int pages) {
  return RepeatedCall(way, pages) + "/first_call";
}

void Scoreboard::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Aggregates are Google Benchmark's own mean, median and the like, which would distort the
    // samples.
    if (run.run_type == Run::RT_Aggregate) continue;
    ConsoleReporter::ReportRuns({run});
    if (run.error_occurred) {
      passed_ = false;
      continue;
    }
    const auto peak = run.counters.find(kPeakMegabytes);
    // function_name is the registered name without the suffixes for repetitions and manual time,
    // so Find can look it up.
    Samples& samples = samples_[run.run_name.function_name];
    // Milliseconds, because both registrations ask for that unit, and the manual time rather than
    // the wall clock. Repeated calls set no peak, which then counts as 0.
    samples.milliseconds.push_back(run.GetAdjustedRealTime());
    samples.peak_megabytes.push_back(peak == run.counters.end() ? 0 : peak->second.value);
  }
}

std::optional<Scoreboard::Result> Scoreboard::Find(const std::string& name) const {
  const auto found = samples_.find(name);
  if (found == samples_.end()) return std::nullopt;
  return Result{.milliseconds = Median(found->second.milliseconds),
                .peak_megabytes = Median(found->second.peak_megabytes)};
}

void Scoreboard::Finalize() {
  GetOutputStream() << "\n| case | to reach | measured |\n|---|---|---|\n";
  const auto usual = [](std::string_view way) { return RepeatedCall(way, kUsualJob); };
  Compare("`GetPDF` untagged against libharu, 40 pages", usual(kUntagged), usual(kLibharu), 2);
  Compare("`GetPDF` tagged against cairo, 40 pages", usual(kTagged), usual(kCairo), 1.5);
  Compare("`GetSVGPages` against the tagged PDF, 40 pages", usual(kSvg), usual(kTagged), 1);
  Compare("one tagged page against cairo's, first call in a process", FirstCall(kTagged, 1),
          FirstCall(kCairo, 1), 3);
  // Ten times the pages may take 13 times as long, which leaves 30 percent above linear growth.
  for (const std::string_view way : kExports) {
    Compare(fmt::format("400 pages against 40, {}", way), RepeatedCall(way, kLargeJob), usual(way),
            13);
  }
  CheckMemory(kUsualJob, 80);
  CheckMemory(kLargeJob, 300);
  for (const std::string_view way : kExports) CheckCompletes(way);
}

void Scoreboard::Compare(std::string_view subject, const std::string& ours,
                         const std::string& other, double limit) {
  const std::optional<Result> our_result = Find(ours);
  const std::optional<Result> other_result = Find(other);
  if (!our_result || !other_result) return;
  const double our_time = our_result->milliseconds;
  const double other_time = other_result->milliseconds;
  const double ratio = our_time / other_time;
  // The unrounded ratio decides: 90 ms against 50 is 1.80 and meets a limit of 2, while 2.004
  // prints as 2.00 and misses it.
  WriteRow(subject, fmt::format("at most {} times", limit),
           fmt::format("{:.2f} times ({:.0f} ms against {:.0f})", ratio, our_time, other_time),
           ratio <= limit);
}

void Scoreboard::CheckMemory(int pages, double limit) {
  const std::optional<Result> found = Find(FirstCall(kTagged, pages));
  if (!found) return;
  const double peak = found->peak_megabytes;
  WriteRow(fmt::format("peak memory, tagged, {} pages", pages), fmt::format("{} MB", limit),
           fmt::format("{:.0f} MB", peak), peak <= limit);
}

void Scoreboard::CheckCompletes(std::string_view way) {
  const std::optional<Result> found = Find(FirstCall(way, kLargestJob));
  if (!found) return;
  const auto [milliseconds, peak] = *found;
  // A failed run leaves no samples and has already cleared passed_, so a result here means that
  // the job completed.
  WriteRow(fmt::format("2,500 pages, {}", way), "completes",
           fmt::format("{:.1f} s, {:.0f} MB", milliseconds / 1000, peak), /*met=*/true);
}

void Scoreboard::WriteRow(std::string_view subject, std::string_view target,
                          std::string_view measured, bool met) {
  GetOutputStream() << fmt::format("| {} | {} | {}{} |\n", subject, target, measured,
                                   met ? "" : ": **missed**");
  passed_ = passed_ && met;
}

}  // namespace quillforge::bench

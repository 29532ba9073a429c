// Reports each benchmark as Google Benchmark does, and at the end sets the results against the
// project's targets, as a Markdown table.

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillforge::bench {

// The sizes of job, in pages, that the targets speak of.
inline constexpr int kUsualJob = 40;
inline constexpr int kLargeJob = 400;
inline constexpr int kLargestJob = 2500;

// The counter in which a benchmark gives the most memory that its process held.
inline constexpr char kPeakMegabytes[] = "peak_MB";

// The name of a benchmark that repeats a call in one process, and of one that starts a process for
// each call.
std::string RepeatedCall(std::string_view way, int pages);
std::string FirstCall(std::string_view way, int pages);

class Scoreboard : public benchmark::ConsoleReporter {
 public:
  Scoreboard() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // Whether every benchmark ran to its end and no target was missed.
  bool passed() const { return passed_; }

 private:
  struct Result {
    double milliseconds;
    double peak_megabytes;
  };
  struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> peak_megabytes;
  };

  // The median of each measure: the machine may be shared, and a few runs there are slowed.
  std::optional<Result> Find(const std::string& name) const;

  // Each writes a row, unless a benchmark that it needs was not run.
  void Compare(std::string_view subject, const std::string& ours, const std::string& other,
               double limit);
  void CheckMemory(int pages, double limit);
  void CheckCompletes(std::string_view way);

  void WriteRow(std::string_view subject, std::string_view target, std::string_view measured,
                bool met);

  std::map<std::string, Samples> samples_;  // by name
  bool passed_ = true;
};

}  // namespace quillforge::bench

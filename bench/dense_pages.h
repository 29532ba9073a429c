// The pages that are measured. Each has 150 text runs and 150 lines, which the peers draw directly
// and the library lays out from forms and a print queue.
//
// Positions are in thousandths of an inch from the top left corner of letter paper.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "sample/host.h"

namespace quillforge::bench {

inline constexpr double kTextPoints = 9;

struct Run {
  Point at;
  std::string text;
  bool is_value = false;  // it comes from the return, not from the form
};

// Runs to the right from its start.
struct Line {
  Point start;
  int length = 0;
};

struct DensePage {
  std::vector<Run> runs;
  std::vector<Line> lines;
};

// No two pages have the same values. The forms repeat after 40 pages.
std::vector<DensePage> MakeDensePages(int count);

// A call that selects all of `pages`. Its data files are written into `folder`, with an
// accessibility record, and a paragraph of its own, for every run.
sample::HostCall MakeHostCall(const std::vector<DensePage>& pages,
                              const std::filesystem::path& folder);

}  // namespace quillforge::bench

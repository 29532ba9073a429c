// Some dense pages, and the ways to turn them into a document.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/dense_pages.h"
#include "tests/support/files.h"
#include "tests/support/print_server.h"

namespace quillforge::bench {

// The exports that render a return, and the peers.
inline constexpr std::string_view kUntagged = "GetPDF_untagged";
inline constexpr std::string_view kTagged = "GetPDF_tagged";
inline constexpr std::string_view kFile = "WritePDF_ZarmoKWN";
inline constexpr std::string_view kSvg = "GetSVGPages";
inline constexpr std::string_view kPrint = "Print";
inline constexpr std::string_view kLibharu = "libharu";
inline constexpr std::string_view kCairo = "cairo";

inline constexpr std::string_view kExports[] = {kUntagged, kTagged, kFile, kSvg, kPrint};

class Workload {
 public:
  // Prepares all that is not measured. `way` is one of the names above.
  Workload(std::string_view way, int pages);

  // Makes the document, and answers it unless it goes to a file or a printer. Throws on failure.
  std::string Run() const;

 private:
  sample::HostAnswer CallExport() const;

  std::string way_;
  test::TempFolder folder_;
  std::vector<DensePage> pages_;
  sample::HostCall call_;
  std::optional<test::PrintServer> print_server_;
};

}  // namespace quillforge::bench

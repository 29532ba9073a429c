// Which pages of a return a print job prints, and how. The defaults are those of the Print export.

#pragma once

#include <bitset>
#include <cstddef>

#include "foundation/forms/page_entry.h"
#include "platform/printing/printer.h"

namespace quillforge {

inline constexpr size_t kPrintDestinationCount = 16;
inline constexpr int kCallerDestination = 7;

using PrintDestinations = std::bitset<kPrintDestinationCount>;

enum class PageSelection { kEveryPage, kMarkedPages, kPageKinds };

struct PageKindChoice {
  bool marked = false;  // the marked pages, whatever their kind
  bool kind_1 = false;
  bool kind_2 = false;
  bool kind_3 = false;
  bool kind_4 = false;
  bool kind_5 = false;
  bool kinds_6_8_10 = false;
};

struct PrintOptions {
  // The host's own job: single-sided sheets in order, one page on each, whatever is asked below,
  // and no destination in the header lines.
  bool caller_job = true;

  bool all_pages = false;  // overrides the selection and the agency rule
  PageSelection selection = PageSelection::kMarkedPages;
  PageKindChoice kinds;
  bool by_agency = false;  // a destination gets only the forms of its agency

  PrintDestinations enabled = PrintDestinations().set(kCallerDestination);
  PrintDestinations counted_only;  // their pages are counted, but neither drawn nor fed

  PaperTray tray = PaperTray::kDefault;
  bool reverse = false;
  bool four_up = false;
  bool duplex = false;
};

bool IsPageForDestination(const PrintOptions& options, int destination, const PageEntry& page);
bool IsPageSelected(const PrintOptions& options, const PageEntry& page);

}  // namespace quillforge

/*
 * Prints one loaded return through an open printer document. BeginJob sets up printer_ and
 * return_, which the printing calls check before they do anything. PrintDestination turns the
 * chosen pages into batches, and PrintBatch, PrintSheet and PrintPageToDC take each batch down to
 * the device context. A failure travels back up as false and makes PrintDestination drop the
 * printer. sheets_ tells ClosePrinters whether the document has anything in it to complete.
 */
#include "output/print/print_job.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "foundation/diagnostics.h"
#include "foundation/settings.h"
#include "output/print/device_target.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr size_t kLongestPrinterName = 64;
// In four-up a batch is one sheet, so this is also the number of quarters that PrintSheet can
// fill.
constexpr size_t kPagesPerBatch = 4;
constexpr ColorRef kFrameColour = Rgb(0, 0, 255);
constexpr Bilingual kDocumentName = {"Tovex tax return",
                                     "Déclaration de revenu par Sorvelin"_cp1252};

// A printer of this name makes a file of each document, so all copies are kept in one.
constexpr std::string_view kFileWritingPrinter = "Acrobat";

enum class JobStatus { kPrinterFailed = 8, kReturnNotLoaded = 9 };

// Always false, for the operation that failed to return.
bool ReportStatus(JobStatus status) {
  DebugTrace("CPrtJob status [%d]", static_cast<int>(status));
  return false;
}

void DrawFrame(CDC& device, const PageMetrics& metrics) {
  const auto [left, top, right, bottom] = metrics.Frame();
  // A polyline does not close itself, so the first corner is repeated at the end.
  const std::array<Point, 5> corners = {
      {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
  const SavedDeviceState saved(device);
  device.state().pen = CPen{.width = metrics.frame_width, .colour = kFrameColour};
  device.Polyline(corners);
}

}  // namespace

// The three options are cleared in the job's own copy, so the other methods can read them without
// asking about caller_job.
CPrtJob::CPrtJob(const PrintOptions& options) : options_(options) {
  if (options_.caller_job) options_.reverse = options_.four_up = options_.duplex = false;
}

CPrtJob::~CPrtJob() {
  // An exception on its way out has cut the document short.
  if (std::uncaught_exceptions() > 0) return;
  // An exception that left a destructor would end the process, so a failure here is only traced.
  try {
    ClosePrinters();
  } catch (const std::exception& error) {
    DebugTrace(error.what());
  }
}

// The old document is closed and the old return forgotten before anything new is tried, so after a
// failure the printing calls find no return and answer false. When only the load fails, the new
// document stays open without sheets, and the next ClosePrinters aborts it.
bool CPrtJob::BeginJob(std::string_view printer_name, PrintableReturn& tax_return) {
  ClosePrinters();
  ReleaseReturn();
  printer_name_ = printer_name.substr(0, kLongestPrinterName);
  if (!OpenPrinters()) return false;
  if (!tax_return.Load(options_.all_pages ? 1 : 0, options_.caller_job)) {
    return ReportStatus(JobStatus::kReturnNotLoaded);
  }
  return_ = &tax_return;
  return true;
}

// Overwrites the mark of each page in the table; positions outside the table are ignored. The
// marks decide nothing when all_pages is set or the selection is kEveryPage.
bool CPrtJob::PrintSelectedPages(const std::set<int>& page_indexes) {
  if (return_ == nullptr) return false;
  for (int index = 0; PageEntry & page : return_->pages()) {
    page.selected = page_indexes.contains(index++);
  }
  return PrintDestination(kCallerDestination);
}

bool CPrtJob::PrintDestination(int destination) {
  // The range is checked first because bitset's operator[] does not check its index.
  const bool known = destination >= 0 && std::cmp_less(destination, kPrintDestinationCount);
  if (return_ == nullptr || !printer_ || !known) return false;

  metrics_ = ComputePageMetrics(printer_->device()->GetDeviceCaps(), options_.four_up);
  return_->SetOutputGeometry({.device = metrics_.Grid(),
                              .printable = metrics_.page,
                              .cell = metrics_.cell,
                              .destination = options_.caller_job ? -1 : destination});

  std::vector<Batch> batches = MakeBatches(destination);
  // Only the order of the batches turns here; PrintBatch turns the pages inside them. Pages 0 to 5
  // make {0,1,2,3} and {4,5}. Reversed, single sheets come out as 5,4,3,2,1,0, while in four-up
  // the sheet with 4 and 5 comes first and keeps its inner order.
  if (options_.reverse) std::ranges::reverse(batches);
  for (const Batch& batch : batches) {
    // Counted-only pages raise pages_printed_ but not sheets_, so a document with nothing else in
    // it is aborted. A batch is counted after it succeeds, so one that fails midway adds nothing.
    if (!options_.counted_only[destination] && !PrintBatch(batch)) {
      // Part of a return looks too much like all of it.
      printer_.reset();
      return ReportStatus(JobStatus::kPrinterFailed);
    }
    pages_printed_ += static_cast<int>(batch.size());
  }
  return true;
}

// Uses the document that is open, or opens a new one under the kept name. Copies are collated: two
// copies for destinations 1 and 7 come out as 1, 7, 1, 7. With `copies` at zero or below nothing
// is printed.
bool CPrtJob::PrintCopies(int copies) {
  if (return_ == nullptr || (!printer_ && !OpenPrinters())) return false;
  for (int copy = 0; copy < copies; ++copy) {
    for (int destination = 0; std::cmp_less(destination, kPrintDestinationCount); ++destination) {
      if (options_.enabled[destination] && !PrintDestination(destination)) return false;
    }
  }
  const bool stays_open = printer_name_.find(kFileWritingPrinter) != std::string::npos;
  return stays_open || ClosePrinters();
}

// The printer is moved out first, so the job has none left whatever the outcome, and a second call
// is true. After a failed batch it is true as well; only the printing call reports that failure.
bool CPrtJob::ClosePrinters() {
  const std::unique_ptr<Printer> printer = std::move(printer_);
  if (!printer) return true;
  if (sheets_ == 0) {
    printer->AbortDoc();
    return true;
  }
  return printer->EndDoc() || ReportStatus(JobStatus::kPrinterFailed);
}

// printer_ is set only once StartDoc has worked, so a printer held by the job has a started
// document.
bool CPrtJob::OpenPrinters() {
  sheets_ = 0;
  std::unique_ptr<Printer> printer =
      Printer::Open(printer_name_, {.duplex = options_.duplex, .tray = options_.tray});
  if (!printer || !printer->StartDoc(kDocumentName.In(g_cLanguage))) {
    return ReportStatus(JobStatus::kPrinterFailed);
  }
  printer_ = std::move(printer);
  return true;
}

std::vector<CPrtJob::Batch> CPrtJob::MakeBatches(int destination) {
  std::vector<Batch> batches;
  const std::span<const PageEntry> pages = return_->pages();
  for (int index = 0; std::cmp_less(index, pages.size()); ++index) {
    const PageEntry& page = pages[index];
    const bool taken = options_.all_pages || (IsPageForDestination(options_, destination, page) &&
                                              IsPageSelected(options_, page));
    if (!taken) continue;
    // A flagged page begins a new sheet in four-up. Seven pages with flags on the first and fourth
    // give batches of three and four. A page that was not taken is skipped before this, so its
    // flag has no effect.
    const bool starts_sheet = options_.four_up && page.desc.page_flag != 0;
    if (batches.empty() || batches.back().size() == kPagesPerBatch || starts_sheet) {
      batches.emplace_back();
    }
    batches.back().push_back(index);
  }
  return batches;
}

bool CPrtJob::PrintBatch(std::span<const int> pages) {
  if (options_.four_up) return PrintSheet(pages);
  // The page is taken by reference so that the one-element span points into the batch itself.
  const auto print_alone = [this](const int& page) { return PrintSheet({&page, 1}); };
  return options_.reverse ? std::all_of(pages.rbegin(), pages.rend(), print_alone)
                          : std::all_of(pages.begin(), pages.end(), print_alone);
}

bool CPrtJob::PrintSheet(std::span<const int> pages) {
  if (!printer_->StartPage()) return false;
  for (int quarter = 0; const int page : pages) {
    if (!PrintPageToDC(*printer_->device(), page, quarter++)) return false;
  }
  ++sheets_;
  return printer_->EndPage();
}

bool CPrtJob::PrintPageToDC(CDC& device, int page, int quarter) {
  // A form with a layout item brings its own margins.
  const bool has_layout = return_->pages()[page].desc.protocol == Protocol::kXml;
  // The origin is set afresh for each page, so offsets do not add up. In four-up the margin
  // applies to pages with a layout too.
  const Point margin = has_layout && !options_.four_up ? Point{} : metrics_.margin;
  const Point offset = metrics_.OffsetOf(quarter);
  device.state().viewport_origin = {margin.x + offset.x, margin.y + offset.y};

  DeviceTarget target(device, return_->fonts());
  if (!return_->RenderPage(page, target, printer_name_, options_.four_up)) return false;
  if (options_.four_up) DrawFrame(device, metrics_);
  return true;
}

}  // namespace quillforge

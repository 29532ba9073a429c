/*
 * Fits print jobs to what a queue reports about itself, and carries one document at a time from
 * StartDoc to EndDoc. Open fetches the description, and the constructor settles paper, resolution,
 * sides and tray for all documents that follow. The document exists only between start and end,
 * and its presence is the state that the page methods and EndDoc check first.
 */
#include "platform/printing/printer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr double kPaperUnitsPerInch = 2540;
// 8.5 by 11 inches: 8.5 × 2540 is 21,590 and 11 × 2540 is 27,940.
constexpr Size kLetter = {21'590, 27'940};
// One millimetre either way, for printers that report rounded sizes.
constexpr int kSizeTolerance = 100;

// For a raw queue, which knows nothing of its printer: a quarter of an inch stays free all round.
constexpr Paper kAssumedPaper = {.size = kLetter, .printable = {635, 635, 20'955, 27'305}};
constexpr int kAssumedResolution = 600;

// Sheets are spooled as vectors, so a coarse printer need not make their geometry coarse.
constexpr int kLowestResolution = 300;
constexpr int kHighestResolution = 2400;

struct TrayName {
  PaperTray tray;
  std::string_view keyword;
};

constexpr TrayName kTrayNames[] = {
    {PaperTray::kUpper, "top"},
    {PaperTray::kLower, "bottom"},
    {PaperTray::kMiddle, "middle"},
    {PaperTray::kManual, "manual"},
    {PaperTray::kEnvelope, "envelope"},
    {PaperTray::kAutomatic, "auto"},
    {PaperTray::kLargeCapacity, "large-capacity"},
};

// The default tray has no row and yields an empty keyword, which IfOffered passes on as empty, so
// no tray is requested.
std::string_view KeywordOf(PaperTray tray) {
  const auto* const row = std::ranges::find(kTrayNames, tray, &TrayName::tray);
  return row == std::end(kTrayNames) ? "" : row->keyword;
}

std::string IfOffered(std::string_view wish, std::span<const std::string> offered) {
  return std::string(std::ranges::find(offered, wish) != offered.end() ? wish : "");
}

bool IsLetter(const Paper& paper) {
  return std::abs(paper.size.width - kLetter.width) <= kSizeTolerance &&
         std::abs(paper.size.height - kLetter.height) <= kSizeTolerance;
}

// A printer may list a borderless variant as well, which is meant for photographs.
std::optional<Paper> FindLetterPaper(std::span<const Paper> papers) {
  std::optional<Paper> letter;
  for (const Paper& paper : papers) {
    // The first match stays unless its left margin is 0; then the next match replaces it. If all
    // are borderless, the last one is taken.
    if (IsLetter(paper) && (!letter || letter->printable.left == 0)) letter = paper;
  }
  return letter;
}

SheetFormat FormatOf(const Paper& paper, int resolution) {
  const int dots_per_inch = std::clamp(resolution, kLowestResolution, kHighestResolution);
  const auto dots = [dots_per_inch](int length) {
    // At 600 dots per inch, letter paper becomes 5100 by 6600 dots and a margin of 635 becomes
    // 150. A 203-dot printer is first raised to 300.
    return Saturate(std::round(length / kPaperUnitsPerInch * dots_per_inch));
  };
  const Rect& area = paper.printable;
  return {.paper = {dots(paper.size.width), dots(paper.size.height)},
          .printable = {dots(area.left), dots(area.top), dots(area.right), dots(area.bottom)},
          .dots_per_inch = dots_per_inch};
}

}  // namespace

std::unique_ptr<Printer> Printer::Open(std::string_view name, const PrinterSettings& settings) {
  const std::optional<QueueDescription> queue = DescribeQueue(Windows1252ToUtf8(name));
  // The constructor gets the unconverted name, as it converts it itself.
  return queue ? std::make_unique<Printer>(name, *queue, settings) : nullptr;
}

Printer::Printer(std::string_view name, const QueueDescription& queue,
                 const PrinterSettings& settings)
    : name_(Windows1252ToUtf8(name)), accepts_jobs_(queue.accepts_jobs) {
  const std::optional<Paper> letter = FindLetterPaper(queue.papers);
  const Paper paper = letter.value_or(queue.default_paper.value_or(kAssumedPaper));
  format_ = FormatOf(paper, queue.dots_per_inch.value_or(kAssumedResolution));
  // Paper is requested only if the printer listed letter, and then in the size it reported.
  // Otherwise the format follows the default paper, which the printer uses unasked.
  ticket_ = {.sides = IfOffered(settings.duplex ? "two-sided-long-edge" : "one-sided", queue.sides),
             .tray = IfOffered(KeywordOf(settings.tray), queue.trays),
             .paper = letter ? std::optional(letter->size) : std::nullopt};
}

bool Printer::StartDoc(std::string_view title) {
  // Comes before the check, so an open document is dropped even when the new one is refused.
  document_.reset();
  if (!accepts_jobs_) return false;
  // The print server wants UTF-8, while the document takes the title in the library's own
  // encoding.
  ticket_.title = Windows1252ToUtf8(title);
  document_.emplace(format_, title);
  return true;
}

bool Printer::StartPage() {
  if (!document_) return false;
  document_->device().state() = {};
  return true;
}

bool Printer::EndPage() { return document_ && document_->EndSheet(); }

bool Printer::EndDoc() {
  if (!document_) return false;
  const std::optional<Bytes> pdf = document_->Finish();
  // Dropped before submission, so a failed job cannot be ended again; it must be drawn anew.
  document_.reset();
  return pdf && SubmitJob(name_, ticket_, *pdf);
}

}  // namespace quillforge

// CPrtJob prints pages of one return as one document on a named printer.
//
//   CPrtJob job;
//   const bool printed = job.BeginJob(printer_name, tax_return) &&
//                        job.PrintSelectedPages(indexes) && job.ClosePrinters();
//
// The job owns the printer and borrows the return. A document is spooled whole or not at all: one
// without sheets is abandoned, and so is one in which a sheet failed. Not for several threads.

#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/print/page_metrics.h"
#include "output/print/print_options.h"
#include "output/print/printable_return.h"
#include "platform/printing/printer.h"

namespace quillforge {

class CPrtJob {
 public:
  explicit CPrtJob(const PrintOptions& options = {});
  ~CPrtJob();
  CPrtJob(const CPrtJob&) = delete;
  CPrtJob& operator=(const CPrtJob&) = delete;

  // Opens the printer and, only when that worked, loads the return, which must outlive the job.
  bool BeginJob(std::string_view printer_name, PrintableReturn& tax_return);

  // Null unless a return is loaded.
  PrintableReturn* GetTaxRet() const { return return_; }
  void ReleaseReturn() { return_ = nullptr; }

  // These stop at the first sheet that fails, and are false then or without a return.
  bool PrintSelectedPages(const std::set<int>& page_indexes);
  bool PrintDestination(int destination);
  // Every enabled destination in turn, `copies` times over, as a document of its own.
  bool PrintCopies(int copies);

  // Completes the document. False when there were sheets and the print server did not take them.
  // The destructor does the same, but cannot tell.
  bool ClosePrinters();

  int pages_printed() const { return pages_printed_; }

 private:
  using Batch = std::vector<int>;

  bool OpenPrinters();
  std::vector<Batch> MakeBatches(int destination);
  bool PrintBatch(std::span<const int> pages);
  bool PrintSheet(std::span<const int> pages);
  bool PrintPageToDC(CDC& device, int page, int quarter);

  PrintOptions options_;
  std::string printer_name_;
  std::unique_ptr<Printer> printer_;
  PrintableReturn* return_ = nullptr;
  PageMetrics metrics_;
  int sheets_ = 0;  // in the open document
  int pages_printed_ = 0;
};

}  // namespace quillforge

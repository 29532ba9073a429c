// Printer is a named queue of the system's print server, and the one document that is being printed
// on it. The server is the one that CUPS is configured for (CUPS_SERVER, client.conf).
//
// Sheets collect in memory and reach the server in one piece when the document ends, so a document
// that is abandoned, or whose process dies, prints nothing. Not for several threads.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/device_context.h"
#include "platform/graphics/sheet_document.h"
#include "platform/printing/print_server.h"

namespace quillforge {

enum class PaperTray {
  kDefault = 0,
  kUpper = 1,
  kLower = 2,
  kMiddle = 3,
  kManual = 4,
  kEnvelope = 5,
  kAutomatic = 7,
  kLargeCapacity = 11,
};

// What a job wishes for. Where the printer does not offer it, the printer's own setting stands.
// Sheets are always asked for upright and on letter paper.
struct PrinterSettings {
  bool duplex = false;  // turned over the long edge
  PaperTray tray = PaperTray::kDefault;
};

class Printer {
 public:
  // Null when there is no such printer or no print server.
  static std::unique_ptr<Printer> Open(std::string_view name, const PrinterSettings& settings = {});

  Printer(std::string_view name, const QueueDescription& queue, const PrinterSettings& settings);

  const SheetFormat& format() const { return format_; }

  // False when the printer takes no jobs. A document that is still open is abandoned.
  bool StartDoc(std::string_view title);

  // The device of the open document, or null.
  CDC* device() { return document_ ? &document_->device() : nullptr; }

  // Gives the sheet a device in its initial state. Both are false without an open document.
  bool StartPage();
  bool EndPage();

  // True when the print server has accepted the document.
  bool EndDoc();
  void AbortDoc() { document_.reset(); }

 private:
  std::string name_;
  bool accepts_jobs_;
  JobTicket ticket_;
  SheetFormat format_;
  std::optional<SheetDocument> document_;
};

}  // namespace quillforge

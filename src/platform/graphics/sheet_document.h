// SheetDocument collects sheets of paper as one vector PDF in memory, the form in which a print
// server takes them. It owns the device context that draws on the current sheet.

#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/bytes.h"
#include "platform/geometry.h"
#include "platform/graphics/device_context.h"

namespace quillforge {

// In dots. The device's (0, 0) is the corner of the printable area.
struct SheetFormat {
  Size paper;
  Rect printable;
  int dots_per_inch = 0;
};

class SheetDocument {
 public:
  SheetDocument(const SheetFormat& format, std::string_view title);
  SheetDocument(const SheetDocument&) = delete;
  SheetDocument& operator=(const SheetDocument&) = delete;

  CDC& device() { return *device_; }

  // Completes the current sheet and turns to a blank one. After a false result the whole document
  // is lost.
  bool EndSheet();

  // The document, or nothing when drawing failed. Nothing more can be drawn.
  std::optional<Bytes> Finish();

 private:
  Bytes content_;  // cairo writes to it until the device is gone
  std::unique_ptr<CDC> device_;
};

}  // namespace quillforge

// What the files that implement PdfDocument share. Those files check arguments and read options;
// the classes below them take their input on trust.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fonts/font_finder.h"
#include "platform/pdf/canvas.h"
#include "platform/pdf/contents.h"
#include "platform/pdf/deflater.h"
#include "platform/pdf/document.h"
#include "platform/pdf/option_list.h"

namespace quillforge {
namespace pdf {

inline void Require(bool condition, PdfErrorCode code, const char* operation, const char* message) {
  if (!condition) throw PdfError(code, operation, message);
}

// The entry that a handle stands for.
template <typename Table>
auto& Lookup(Table& table, int handle, const char* operation) {
  Require(handle >= 0 && handle < std::ssize(table), PdfErrorCode::kBadHandle, operation,
          "unknown handle");
  return table[handle];
}

inline void RequireNoOptions(const char* operation, std::string_view options) {
  const OptionList none(operation, options, {});
}

// The element that the option "tag" describes, if it is there.
std::optional<Element> ReadTagOption(const OptionList& options);

}  // namespace pdf

struct PdfDocument::State {
  enum class Phase { kNew, kOpen, kEnded };

  void RequireDocument(const char* operation) const {
    pdf::Require(phase == Phase::kOpen, PdfErrorCode::kWrongState, operation, "no open document");
  }
  void RequirePage(const char* operation) const {
    pdf::Require(canvas.has_value(), PdfErrorCode::kWrongState, operation, "no open page");
  }
  int page_number() const { return static_cast<int>(contents.pages.size()) - 1; }

  pdf::StructureTree& Structure(const char* operation);
  // Gives what is painted next to the current item or, with a "tag" option, to a new child of it.
  void MarkContent();
  void MarkContent(const pdf::OptionList& options, const char* operation);

  Phase phase = Phase::kNew;
  std::string file_path;
  Bytes buffer;

  pdf::Contents contents;
  pdf::Deflater deflater;
  FontFinder font_finder;
  std::vector<std::string> action_urls;

  // Of the open page.
  std::optional<pdf::Canvas> canvas;
  pdf::Path path;
  pdf::GraphicsState graphics;
  std::vector<pdf::GraphicsState> saved_graphics;
};

}  // namespace quillforge

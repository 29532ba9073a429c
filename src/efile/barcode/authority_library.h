// One of the tax authority's barcode libraries and its four entry points. The libraries are not
// ours: each is loaded by absolute path from the library folder and stays loaded while this object
// lives. It prepares a "content" from the whole text of a document, says how many pages that
// takes, and prints each page on a device.

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace quillforge {

// Whether a missing library is still to be reported: it is, once in the life of the process.
inline bool g_bReportMissingMRQDll = true;

// Tells DebugTrace that the library at `path`, or one of its entry points, is missing.
void ReportMissingMRQDll(std::string_view path);

class CDC;

class AuthorityLibrary {
 public:
  // The TP-1 library takes an individual's TP-1D document, the CO-17 one a corporation's request.
  enum class Kind { kTP1, kCO17 };

  // Null when the file cannot be loaded or lacks one of the entry points.
  static std::unique_ptr<AuthorityLibrary> Load(std::string_view path, Kind kind);

  virtual ~AuthorityLibrary() = default;

  // A content handle, or 0 when the library prepared nothing.
  virtual intptr_t PrepareTP1(std::string_view xml, bool french, bool flag) const = 0;
  virtual intptr_t PrepareCO17(std::string_view request, std::string_view client_name) const = 0;
  virtual int PageCount(intptr_t content) const = 0;
  // 0, or one of the library's error codes.
  virtual int Print(int page, CDC& device, intptr_t content, int x, int y) const = 0;
  virtual void Release(intptr_t content) const = 0;
};

}  // namespace quillforge

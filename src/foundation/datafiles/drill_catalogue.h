// Reads and writes a year's drill-down catalogue: runs of bytes, called sets, each under an item
// type and an identifier of four characters, and behind them an index.
//
// The writing operations tell standard output why they fail. Threads may not share a catalogue.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/datafiles/catalog_index.h"
#include "foundation/file.h"
#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge {

// The catalogue of that year in the data folder.
std::string BuildDrillFileName(TaxType type, int year);

class DrillCatalogue {
 public:
  static constexpr int kCorrupted = -999;

  struct OpenResult {
    int error = 0;  // an errno value, or kCorrupted
    std::string message;

    bool ok() const { return error == 0; }
  };

  enum class FindResult { kFound = 0, kNoSuchSet = -5, kSeekFailed = -6 };

  // The flags are those of SysOpenFileFlags; with kOpenTruncate the catalogue is made anew. Sets
  // that are added to an existing one take the place of its index, so it must be committed again.
  OpenResult Open(std::string_view path, int flags);
  void Close() { *this = {}; }

  FindResult FindSet(CatalogItemType type, std::string_view id);

  // The length that the index claims for the set that was found; 0 when there is none.
  int GetSetLength() const { return set_ ? set_->length : 0; }

  // The next `count` bytes, or as many as the file has. Nothing until a set has been found.
  std::optional<Bytes> ReadSet(size_t count);

  bool BeginSet(CatalogItemType type, std::string_view id);
  bool WriteSet(ByteView bytes);
  bool EndSet();

  // Writes the index and the trailer, after which nothing more can be written.
  bool Commit();

  static std::string_view ItemTypeName(CatalogItemType type);

 private:
  OpenResult WriteHeader();
  OpenResult ReadHeaderAndIndex();
  int Position() { return file_.Seek(0, SeekOrigin::kCurrent); }

  File file_;
  CatalogIndex index_;
  std::optional<CatalogItem> set_;  // that was found, or is being written
  bool committed_ = false;
};

}  // namespace quillforge

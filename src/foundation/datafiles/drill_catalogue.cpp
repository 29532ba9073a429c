#include "foundation/datafiles/drill_catalogue.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "foundation/byte_writer.h"
#include "foundation/datafiles/sys_file.h"
#include "foundation/diagnostics.h"
#include "foundation/settings.h"
#include "platform/geometry.h"
#include "platform/os/console.h"

namespace quillforge {
namespace {

constexpr std::string_view kMagic = "ZQCDS  ";
constexpr int kVersion = 1;

// A short write sets no errno.
DrillCatalogue::OpenResult SystemFailure(int error) {
  if (error == 0) error = ENOSPC;
  return {error, SystemErrorText(error)};
}

// Returns false, for the caller to pass on.
bool Refuse(std::string_view message) {
  DebugTrace(message);
  return false;
}

}  // namespace

std::string BuildDrillFileName(TaxType type, int year) {
  return fmt::format("{}ZQ{}WDX{:02}", GetResourcePath(), NumberOf(type), year % 100);
}

DrillCatalogue::OpenResult DrillCatalogue::Open(std::string_view path, int flags) {
  Close();
  const bool replace = (flags & kOpenTruncate) != 0;
  const bool is_new = replace || !FileExists(path);
  file_ = replace ? SysCreateFile(path) : SysOpenFileFlags(path, flags);
  if (!file_.is_open()) return SystemFailure(file_.open_error());

  OpenResult result = is_new ? WriteHeader() : ReadHeaderAndIndex();
  if (!result.ok()) Close();
  return result;
}

DrillCatalogue::OpenResult DrillCatalogue::WriteHeader() {
  ByteWriter header;
  header.ZeroEndedText(kMagic).I32(kVersion).PadTo(kCatalogHeaderSize);
  const SysTransfer written = SysWriteFile(file_, header.bytes());
  return written.count == kCatalogHeaderSize ? OpenResult{} : SystemFailure(written.error);
}

DrillCatalogue::OpenResult DrillCatalogue::ReadHeaderAndIndex() {
  std::array<uint8_t, kCatalogHeaderSize> header = {};
  if (const int error = SysReadFile(file_, header).error) return SystemFailure(error);
  if (UpToZero(AsText(header)) != kMagic) {
    return {kCorrupted, "Existing drill down file is corrupted"};
  }

  const std::optional<int32_t> offset = CatalogIndex::ReadTrailer(file_);
  if (!offset || file_.Seek(*offset) < 0 || !index_.ReadIndex(file_) || file_.Seek(*offset) < 0) {
    return {kCorrupted, "Could not read the existing drill down file"};
  }
  return {};
}

DrillCatalogue::FindResult DrillCatalogue::FindSet(CatalogItemType type, std::string_view id) {
  set_.reset();
  const CatalogItem* item = index_.FindItem(type, id);
  if (!item) return FindResult::kNoSuchSet;
  if (file_.Seek(item->offset) < 0) return FindResult::kSeekFailed;
  set_ = *item;
  return FindResult::kFound;
}

std::optional<Bytes> DrillCatalogue::ReadSet(size_t count) {
  if (!set_) return std::nullopt;
  const int64_t left = int64_t{file_.Size()} - Position();
  return file_.ReadExactly(std::min<size_t>(count, std::max<int64_t>(left, 0)));
}

bool DrillCatalogue::BeginSet(CatalogItemType type, std::string_view id) {
  if (committed_) {
    return Refuse(fmt::sprintf("Error connot create new set %4.4s, catalogue is commmited\n", id));
  }
  if (set_) {
    return Refuse(fmt::sprintf(
        "Error create new set item type %s, ident %4.4s before EndSet previous one (%4.4s)\n",
        ItemTypeName(type), id, set_->id));
  }
  set_ = {.type = type,
          .id = std::string(id.substr(0, kCatalogIdLength)),
          .offset = std::max(Position(), 0)};
  return true;
}

bool DrillCatalogue::WriteSet(ByteView bytes) {
  if (!set_) return Refuse("Error write to set but no set identifier\n");
  if (committed_) return Refuse("Error cannot write set, catalogue is commmited\n");
  const SysTransfer written = SysWriteFile(file_, bytes);
  if (written.error != 0 || std::cmp_not_equal(written.count, bytes.size())) {
    return Refuse(
        fmt::sprintf("Error writing set data to file: %s\n", SystemFailure(written.error).message));
  }
  set_->length = Saturate(int64_t{set_->length} + written.count);
  return true;
}

bool DrillCatalogue::EndSet() {
  if (committed_) return Refuse("Error cannot end set, catalogue is commmited\n");
  if (!set_) return Refuse("Error EndSet called but no current set\n");
  index_.PutItem(*std::exchange(set_, std::nullopt));
  return true;
}

bool DrillCatalogue::Commit() {
  if (committed_) return false;
  const int index_offset = Position();
  committed_ = index_.WriteIndex(file_) && CatalogIndex::WriteTrailer(file_, index_offset);
  return committed_;
}

std::string_view DrillCatalogue::ItemTypeName(CatalogItemType type) {
  switch (type) {
    case CatalogItemType::kDrillDown:
      return "drilldown";
    case CatalogItemType::kCalc:
      return "calc";
    default:
      return "unknown ItemType";
  }
}

}  // namespace quillforge

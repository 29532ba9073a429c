/*
 * Gathers one page at a time, in grid_ or in phrases_, and on a flush appends its bytes and then
 * its header fields to a store in memory or on disk. Both write methods end in StorePage, which
 * notes in the draft's entry where the two pieces lie; Seek to such an offset and Read of its
 * length bring a piece back. Reading and writing share one position, which never passes size_, and
 * Append moves it to the end first.
 */
#include "engine/layout/temp_forms_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "foundation/character_map.h"
#include "foundation/diagnostics.h"
#include "foundation/page_compression.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr int kMemoryStep = 0x40000;
constexpr std::string_view kFilePrefix = "ZQ#";

// In a row of a blank form, this byte and a number stand for a text that only the layout knows.
constexpr char kRowMacro = '\x15';

// The values are the numbers written in the blank forms, so they cannot be renumbered.
enum class RowMacro {
  kPageNumber = 0,
  kLineNumber = 1,
  kTableNumber = 2,
  kLastLineMark = 3,
  kPageOfPages = 4,
  kTableNumberWithMark = 5,
  kPageOfPagesOther = 6,
};

// The bytes above 0x7F are marks that are completed when the grid is drawn.
std::string RowMacroText(RowMacro macro, const FormState& form) {
  const TableState& table = form.table;
  const int page = form.page_in_form + 1;
  // The line count is still 0 while the table's first line is being written, so the table number
  // appears beside that line alone.
  const bool first_line = table.active != 0 && table.line == 0;
  switch (macro) {
    case RowMacro::kPageNumber:
      // Padded to two characters, so page 3 covers both the macro byte and a one-digit number
      // after it.
      return fmt::format("{:<2}", page);
    case RowMacro::kLineNumber:
      return table.continuation_line ? "  " : fmt::format("{}.", table.line + 1);
    case RowMacro::kTableNumber:
      return first_line && !table.continuation_line ? fmt::format("[ {:03} ]", table.number) : "  ";
    case RowMacro::kLastLineMark:
      return table.closing || form.type == LayoutType::kGrid ? "\xE7 " : "  ";
    case RowMacro::kPageOfPages:
      return std::to_string(page) + '\xE0';
    case RowMacro::kTableNumberWithMark:
      return first_line ? fmt::format("[ {:03} ]", table.number) + "\xAD@" : "  ";
    case RowMacro::kPageOfPagesOther:
      return std::to_string(page) + '\xE1';
  }
  // A number outside the enum still gives one blank, which removes the macro byte and lets
  // ExpandRowMacros move on.
  return " ";
}

void Describe(PageEntry& entry, const FormState& form) {
  entry.title = form.title;
  // Cuts or pads the title to the fixed length of an entry.
  entry.title.resize(kPageTitleLength, ' ');
  if (form.title_in_stored_map) entry.title = ConvertOEM2ANSI(entry.title);
  entry.title_in_stored_map = form.title_in_stored_map;
  entry.form_code = form.code;
  entry.loaded_form_code = form.loaded_code;
  entry.language = form.language;
  entry.page_in_form = form.page_in_form;
  entry.instance = form.instance;
  entry.reason = form.reason;
  entry.suppressed = form.suppressed;
  entry.phrase_page = form.is_xml();
  entry.desc = form.desc;
  if (!form.is_xml() && form.desc.keeps_table_value) {
    entry.table_value = form.desc.table_columns != 0 ? form.section_value : form.desc.grid_rows;
  }
}

}  // namespace

CTaxRetTemp::CTaxRetTemp(TaxType tax_type, int tax_year, bool on_disk)
    : always_full_rows_(tax_type == TaxType::kT2 && tax_year < 2000) {
  // Memory is used only if the whole first step can be had. If the temporary file fails as well,
  // is_open() stays false and Read, Write and Seek refuse.
  if (!on_disk && memory_.Open(kMemoryStep) == kMemoryStep) return;
  compressed_ = true;
  disk_ = LocalFile::CreateTemporary(kFilePrefix);
  if (!disk_) {
    // Saved at once, because the calls that build the message could change errno.
    const int error = errno;
    DebugTrace("Could not create temp forms file [%s] err [%d]",
               TemporaryFolder().append(kFilePrefix), error);
  }
}

void CTaxRetTemp::Close() {
  memory_.Close();
  disk_.reset();
  position_ = size_ = 0;
}

void CTaxRetTemp::Truncate() {
  memory_.Reset();
  if (disk_) disk_->Truncate(0);
  position_ = size_ = 0;
  // A page that was begun but not stored is dropped along with the stored ones.
  DiscardPage();
}

std::optional<Bytes> CTaxRetTemp::Read(size_t count) {
  // The subtraction cannot wrap, because Seek and Write keep position_ at or below size_. The
  // position moves only when all the bytes were read.
  if (!is_open() || count > size_ - position_) return std::nullopt;
  Bytes bytes(count);
  const auto at = static_cast<int>(position_);
  const bool read = disk_ ? disk_->ReadAt(at, bytes) == count
                          : memory_.Read(bytes, at) == static_cast<int>(count);
  if (!read) return std::nullopt;
  position_ += count;
  return bytes;
}

bool CTaxRetTemp::Write(ByteView bytes) {
  // Offsets are passed on as int, so the store may not grow beyond INT_MAX bytes.
  if (!is_open() || bytes.size() > INT_MAX - position_) return false;
  const auto at = static_cast<int>(position_);
  if (disk_ ? !disk_->WriteAt(at, bytes) : memory_.Write(bytes, at) < 0) return false;
  position_ += bytes.size();
  // Overwriting does not shrink the store: with 100 bytes, writing 10 at 40 leaves the size at
  // 100, while writing 10 at 95 makes it 105.
  size_ = std::max(size_, position_);
  return true;
}

bool CTaxRetTemp::Seek(size_t position) {
  if (!is_open() || position > size_) return false;
  position_ = position;
  return true;
}

CTaxRetTemp::Result CTaxRetTemp::WriteRowsToDisk(Flush flush, const CharacterGrid& rows,
                                                 SectionType section, FormState& form,
                                                 PageDraft& draft) {
  if (form.suppressed) return Result::kNothingStored;
  if (form.is_xml()) {
    DebugTrace("WriteRowsToDisk - but not not fixed grid");
    return Result::kFailed;
  }
  AddRows(rows, section, form);
  if (flush == Flush::kNo) return Result::kNothingStored;
  const ByteView page = AsBytes(grid_.cells());
  return compressed_ ? StorePage(RleCompress(page, kGridPageSize), form, draft)
                     : StorePage(page, form, draft);
}

CTaxRetTemp::Result CTaxRetTemp::WriteXMLWiglPhraseToDisk(Flush flush, std::string_view phrases,
                                                          FormState& form, PageDraft& draft) {
  if (form.suppressed) return Result::kNothingStored;
  if (!form.is_xml()) {
    DebugTrace("WriteXMLWiglPhraseToDisk - but not XML");
    return Result::kFailed;
  }
  phrases_ += phrases;
  // An XML page without phrases is not stored even on a flush, and takes no page number.
  if (flush == Flush::kNo || phrases_.empty()) return Result::kNothingStored;
  return StorePage(AsBytes(phrases_), form, draft);
}

void CTaxRetTemp::DiscardPage() {
  std::ranges::fill(grid_.Rows(0, kGridRows), ' ');
  phrases_.clear();
}

void CTaxRetTemp::ExpandRowMacros(std::span<char> rows, const FormState& form) {
  const std::string_view cells(rows.data(), rows.size());
  // The search resumes at the same cell and sees the text just copied there. It ends because each
  // text is at least one character long and begins with something other than the macro byte.
  for (size_t at = cells.find(kRowMacro); at != cells.npos; at = cells.find(kRowMacro, at)) {
    const auto macro = static_cast<RowMacro>(LeadingInt(cells.substr(at + 1)).value_or(0));
    // Overwrites in place, so the cells after the text do not shift, and text that would pass the
    // end of the rows is cut.
    RowMacroText(macro, form).copy(&rows[at], rows.size() - at);
  }
}

void CTaxRetTemp::AddRows(const CharacterGrid& rows, SectionType section, FormState& form) {
  const int count = std::min(rows.rows(), kGridRows - form.row);
  if (count <= 0) return;

  const int columns = std::clamp(form.desc.grid_columns, 0, kGridColumns);
  const bool in_strip = form.desc.table_columns > 1 && IsTableSection(section);
  // A table section gets an equal share of the columns: with 80 columns and 2 strips each is 40
  // wide, and strip 1 starts at column 40. Longer rows are cut, so that they do not run into the
  // neighbouring strip.
  const int width = in_strip            ? columns / form.desc.table_columns
                    : always_full_rows_ ? kGridColumns
                                        : columns;
  const int left = in_strip ? form.table.strip * width : 0;
  for (int i = 0; i < count; ++i) {
    grid_.Write(form.row + i, left, rows.Row(i).substr(0, static_cast<size_t>(width)));
  }
  // Has to happen as the rows are added, because the line number and the closing mark change
  // before the page is stored.
  ExpandRowMacros(grid_.Rows(form.row, count), form);
  form.row += count;
}

CTaxRetTemp::Result CTaxRetTemp::StorePage(ByteView page, FormState& form, PageDraft& draft) {
  const auto data = Append(page);
  const auto list = Append({reinterpret_cast<const uint8_t*>(draft.header_fields.data()),
                            draft.header_fields.size() * sizeof(HeaderFieldEntry)});
  // Not before both appends, since the page's bytes may be a view of grid_ or phrases_. The page
  // is cleared even if storing failed; the entry and the page count then stay as they were.
  DiscardPage();
  form.row = 0;
  if (!data || !list) return Result::kFailed;

  Describe(draft.entry, form);
  draft.entry.data = *data;
  draft.entry.header_fields = *list;
  // Follows Describe, which records the number of the page just stored.
  ++form.page_in_form;
  return Result::kPageStored;
}

std::optional<FileExtent> CTaxRetTemp::Append(ByteView bytes) {
  // Taken before Write moves size_. With 1000 bytes stored, a page of 300 gets offset 1000 and its
  // header fields start at 1300. An empty list gets a length of 0 and writes nothing.
  const FileExtent extent = {.offset = size_, .length = bytes.size()};
  if (!bytes.empty() && !(Seek(size_) && Write(bytes))) return std::nullopt;
  return extent;
}

}  // namespace quillforge

// CTaxRetTemp keeps a return's pages from their layout until they are drawn. It collects one page
// at a time, as grid rows or as phrases, and appends it to a file when it is flushed.
//
// The file is in memory. Where that cannot be had it is a nameless file on disk, in which grid
// pages are compressed.

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/character_grid.h"
#include "engine/layout/form_state.h"
#include "foundation/forms/header_field_entry.h"
#include "foundation/forms/page_entry.h"
#include "foundation/mem_file.h"
#include "platform/bytes.h"
#include "platform/os/local_file.h"

namespace quillforge {

enum class Flush { kNo, kYes };

// What is gathered about a page while it is laid out.
struct PageDraft {
  PageEntry entry;
  std::vector<HeaderFieldEntry> header_fields;
};

class CTaxRetTemp {
 public:
  enum class Result { kFailed = -1, kNothingStored = 0, kPageStored = 1 };

  CTaxRetTemp(TaxType tax_type, int tax_year, bool on_disk);

  bool is_open() const { return memory_.is_open() || disk_.has_value(); }
  bool IsCompressed() const { return compressed_; }
  void Close();
  void Truncate();

  // All of the bytes at the position, or a failure.
  std::optional<Bytes> Read(size_t count);
  bool Write(ByteView bytes);
  bool Seek(size_t position);
  size_t Tell() const { return position_; }

  // Both add to the page at the form's row, and take nothing from a suppressed form. A flush stores
  // the page, completes the draft's entry and moves the form to the top of its next page. Rows
  // beyond the page's last are dropped.
  Result WriteRowsToDisk(Flush flush, const CharacterGrid& rows, SectionType section,
                         FormState& form, PageDraft& draft);
  Result WriteXMLWiglPhraseToDisk(Flush flush, std::string_view phrases, FormState& form,
                                  PageDraft& draft);

  // Forgets the page that was begun.
  void DiscardPage();

  // Fills in the page and line numbers that the rows of a blank form ask for.
  static void ExpandRowMacros(std::span<char> rows, const FormState& form);

 private:
  void AddRows(const CharacterGrid& rows, SectionType section, FormState& form);
  Result StorePage(ByteView page, FormState& form, PageDraft& draft);
  std::optional<FileExtent> Append(ByteView bytes);

  bool always_full_rows_;
  bool compressed_ = false;
  cMemFile memory_;
  std::optional<LocalFile> disk_;
  size_t position_ = 0;
  size_t size_ = 0;

  CharacterGrid grid_{kGridRows};
  std::string phrases_;
};

}  // namespace quillforge

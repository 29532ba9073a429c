// The pages of a return: the page table, the file that holds their contents, and the one page that
// the current form is filling. A page enters the table only when it has been stored, and the table
// never grows beyond kMaxPages.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/character_grid.h"
#include "engine/layout/form_state.h"
#include "engine/layout/temp_forms_file.h"
#include "engine/return_data.h"
#include "foundation/field_tag.h"
#include "foundation/forms/header_field_entry.h"
#include "foundation/forms/page_entry.h"

namespace quillforge {

class PageStore {
 public:
  PageStore(const ReturnData& tax_return, FormState& form) : tax_return_(tax_return), form_(form) {}

  // Pages can be written from here on.
  void OpenFile();
  bool has_file() const { return file_.has_value(); }

  // False when the file could not take a page.
  bool intact() const { return file_ && file_->is_open() && !lost_page_; }

  PageTable& table() { return table_; }
  const PageTable& table() const { return table_; }
  size_t printable_count() const { return printable_count_; }
  bool full() const { return table_.size() >= kMaxPages; }
  void ClearPages();

  // ---- The page being filled. A flush ends it; the writers answer false for a failure.

  bool WriteRows(Flush flush, const CharacterGrid& rows, SectionType section);
  bool WriteBlankRows(Flush flush, int count, SectionType section);
  bool WritePhrases(Flush flush, std::string_view phrases);

  // Entries beyond kMaxHeaderFields are dropped.
  void ListHeaderField(const HeaderFieldEntry& entry);

  // The tags of values whose section may yet move to the next page, and the step that settles them
  // on this one.
  FieldTag& pending_tags() { return pending_tags_; }
  void GetPageObject();

  void DiscardPage();

  // ---- Stored pages. Nothing for an index outside the table, or when the file fails.

  // Both make the page's form the current one. The phrases are followed by those of every page that
  // continues the form; a grid has all its kGridPageSize cells.
  std::optional<std::string> ReadPhrasePage(size_t index);
  std::optional<std::string> ReadGridPage(size_t index);

  std::vector<HeaderFieldEntry> ReadHeaderFields(size_t index);

 private:
  bool Enter(CTaxRetTemp::Result result, Flush flush);
  std::optional<Bytes> Read(const FileExtent& extent);
  void MakeCurrent(const PageEntry& page);

  const ReturnData& tax_return_;
  FormState& form_;
  std::optional<CTaxRetTemp> file_;
  PageTable table_;
  size_t printable_count_ = 0;
  bool lost_page_ = false;
  PageDraft draft_;
  FieldTag pending_tags_;
};

}  // namespace quillforge

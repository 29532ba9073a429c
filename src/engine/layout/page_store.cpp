/*
 * Gathers what the current form writes into one draft page, and moves the draft to the page table
 * once the file reports the page as stored. OpenFile must come first: without a file the writers
 * fail and the readers return nothing. Reading a phrase or grid page back overwrites the form
 * state that the writers also use, so it must not happen while a form is still being filled.
 */
#include "engine/layout/page_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/layout/continuation_forms.h"
#include "foundation/page_compression.h"

namespace quillforge {

void PageStore::OpenFile() {
  // An open file is kept with its contents; one that is no longer open is replaced.
  if (file_ && file_->is_open()) return;
  file_.emplace(tax_return_.tax_type, tax_return_.tax_year, /*on_disk=*/false);
}

void PageStore::ClearPages() {
  table_.clear();
  printable_count_ = 0;
  lost_page_ = false;
  DiscardPage();
  if (file_) file_->Truncate();
}

bool PageStore::WriteRows(Flush flush, const CharacterGrid& rows, SectionType section) {
  // A full table refuses the write without marking a page as lost, so intact() can still be true.
  if (!file_ || full()) return false;
  return Enter(file_->WriteRowsToDisk(flush, rows, section, form_, draft_), flush);
}

bool PageStore::WriteBlankRows(Flush flush, int count, SectionType section) {
  return WriteRows(flush, CharacterGrid(std::clamp(count, 0, kGridRows)), section);
}

bool PageStore::WritePhrases(Flush flush, std::string_view phrases) {
  if (!file_ || full()) return false;
  return Enter(file_->WriteXMLWiglPhraseToDisk(flush, phrases, form_, draft_), flush);
}

bool PageStore::Enter(CTaxRetTemp::Result result, Flush flush) {
  if (result == CTaxRetTemp::Result::kPageStored) {
    if (!draft_.entry.suppressed) ++printable_count_;
    table_.push_back(std::exchange(draft_.entry, {}));
    draft_.header_fields.clear();
  }
  const bool failed = result == CTaxRetTemp::Result::kFailed;
  // A failure without a flush is told to the caller alone. A failed flush also makes intact()
  // false until ClearPages.
  if (failed && flush == Flush::kYes) lost_page_ = true;
  return !failed;
}

void PageStore::ListHeaderField(const HeaderFieldEntry& entry) {
  if (draft_.header_fields.size() < kMaxHeaderFields) draft_.header_fields.push_back(entry);
}

void PageStore::GetPageObject() {
  // This has to run before the flush that stores the page; tags still pending after it would go to
  // a later page's entry.
  draft_.entry.field_tags.AppendList(pending_tags_);
  pending_tags_.Reset();
}

void PageStore::DiscardPage() {
  draft_.entry = {};
  draft_.header_fields.clear();
  pending_tags_.Reset();
  if (file_) file_->DiscardPage();
}

std::optional<std::string> PageStore::ReadPhrasePage(size_t index) {
  if (index >= table_.size()) return std::nullopt;
  const PageEntry& page = table_[index];
  const auto stored = Read(page.data);
  if (!stored) return std::nullopt;
  // Comes after the read, so a page that cannot be read leaves the form as it was. A continuation
  // that fails further down does not undo it.
  MakeCurrent(page);
  form_.title_in_stored_map = false;

  std::string phrases(AsText(*stored));
  const auto continuation = GetContinuationSuffix(tax_return_, page.form_code, {.a = 1, .b = 1});
  if (!continuation) return phrases;
  for (const PageEntry& other : table_) {
    if (other.form_code != continuation->suffix) continue;
    const auto more = Read(other.data);
    if (!more) return std::nullopt;
    phrases += AsText(*more);
  }
  return phrases;
}

std::optional<std::string> PageStore::ReadGridPage(size_t index) {
  if (index >= table_.size()) return std::nullopt;
  auto stored = Read(table_[index].data);
  if (!stored) return std::nullopt;
  MakeCurrent(table_[index]);
  if (file_->IsCompressed()) stored = RleDecompress(*stored, kGridPageSize);
  return CharacterGrid(kGridRows, AsText(*stored)).cells();
}

std::vector<HeaderFieldEntry> PageStore::ReadHeaderFields(size_t index) {
  const auto stored = index < table_.size() ? Read(table_[index].header_fields) : std::nullopt;
  if (!stored) return {};
  // The entries are copied as the struct lies in memory, so its layout must match the stored
  // bytes. The division leaves out a partial entry at the end.
  std::vector<HeaderFieldEntry> list(stored->size() / sizeof(HeaderFieldEntry));
  std::memcpy(list.data(), stored->data(), list.size() * sizeof(HeaderFieldEntry));
  return list;
}

std::optional<Bytes> PageStore::Read(const FileExtent& extent) {
  // An extent of length 0 counts as nothing stored.
  if (!file_ || extent.length == 0 || !file_->Seek(extent.offset)) return std::nullopt;
  return file_->Read(extent.length);
}

void PageStore::MakeCurrent(const PageEntry& page) {
  form_.code = page.form_code;
  form_.desc = page.desc;
  form_.language = page.language;
  form_.title_in_stored_map = page.title_in_stored_map;
  // A page that was suppressed when it was stored is current as an ordinary one once it is read
  // back.
  form_.suppressed = false;
}

}  // namespace quillforge

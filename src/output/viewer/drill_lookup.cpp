/*
 * Maps form codes and follows fields to other fields, using one year's catalogue. Open loads the
 * code table at once, while drill sets are read on demand and only the latest is kept, so repeated
 * searches within one form share a single read. Both kinds come through ReadWholeSet, where a
 * missing or short set becomes an empty one, and an empty one simply yields no matches.
 */
#include "output/viewer/drill_lookup.h"

#include <utility>

#include "foundation/byte_reader.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kCodeTableId = "000";

constexpr size_t kDrillRecordSize = 24;
constexpr size_t kMaxDrillSetSize = 200'000;

std::string_view IdOf(std::string_view form_code) { return form_code.substr(0, kCatalogIdLength); }

}  // namespace

// The item holds a four-byte tag, the code width, the row count, then the whole mapped column
// followed by the whole source column.
bool TreStringTable::Load(ByteView item) {
  *this = {};
  ByteReader reader(item);
  if (!reader.FixedText(4).starts_with("TRE")) return false;
  const size_t width = reader.U32();
  const size_t count = reader.U32();
  // Each stored code is followed by one more byte, which is cut off below.
  const size_t entry_size = width + 1;
  // Dividing keeps a damaged count from overflowing a product or driving the loops: with width 4
  // and 100 bytes left, at most 100 / (2 * 5) = 10 rows pass.
  if (!reader.ok() || count > reader.remaining() / (2 * entry_size)) return false;

  width_ = width;
  for (std::vector<std::string>* column : {&mapped_, &sources_}) {
    for (size_t i = 0; i < count; ++i) {
      column->emplace_back(reader.FixedText(entry_size).substr(0, width));
    }
  }
  return true;
}

std::optional<size_t> TreStringTable::Search(const std::vector<std::string>& column,
                                             std::string_view code, size_t from) const {
  if (code.size() != width_) return std::nullopt;
  for (size_t row = from; row < column.size(); ++row) {
    // Among duplicates the first row from the starting point wins.
    if (EqualsIgnoringCase(column[row], code)) return row;
  }
  return std::nullopt;
}

std::optional<std::string_view> TreStringTable::Find(std::string_view code) const {
  const std::optional<size_t> row = Search(sources_, code, 0);
  if (!row) return std::nullopt;
  return mapped_[*row];
}

std::optional<std::string_view> TreStringTable::FindReverse(std::string_view mapped,
                                                            size_t& cursor) const {
  const std::optional<size_t> row = Search(mapped_, mapped, cursor);
  // Matches in rows 2 and 5 leave the cursor at 3, then 6; the next call fails and moves it to the
  // end, so further calls fail too.
  cursor = row ? *row + 1 : mapped_.size();
  if (!row) return std::nullopt;
  return sources_[*row];
}

bool operator==(const FieldRef& a, const FieldRef& b) {
  return a.first == b.first && a.second == b.second && a.third == b.third &&
         EqualsIgnoringCase(IdOf(a.form_code), IdOf(b.form_code));
}

DrillCatalogue::OpenResult DrillLookup::Open(int tax_year, TaxType type) {
  // The kept records belong to the previous catalogue.
  loaded_form_.reset();
  DrillCatalogue::OpenResult result =
      catalogue_.Open(BuildDrillFileName(type, tax_year), kOpenReadOnly | kShareReadWrite);
  // Without a set, Load fails and empties the table, so no codes of an earlier year remain.
  codes_.Load(ReadWholeSet(CatalogItemType::kCodeTable, kCodeTableId));
  return result;
}

// Empty unless the file holds all that the index claims.
Bytes DrillLookup::ReadWholeSet(CatalogItemType type, std::string_view id) {
  if (catalogue_.FindSet(type, id) != DrillCatalogue::FindResult::kFound) return {};
  const int length = catalogue_.GetSetLength();
  if (length <= 0) return {};
  Bytes set = catalogue_.ReadSet(length).value_or(Bytes());
  if (std::cmp_not_equal(set.size(), length)) return {};
  return set;
}

void DrillLookup::LoadDrillSet(std::string_view form_code) {
  // Noted before reading, so that a form without a drill set is not looked up again on each
  // search.
  loaded_form_ = form_code;
  const Bytes set = ReadWholeSet(CatalogItemType::kDrillDown, form_code);
  ByteReader reader(set);
  reader.Skip(8);
  const size_t record_size = reader.U32();
  const size_t count = reader.U32();
  reader.Skip(4);

  // The header's record size only measures the set: the records are always read at their own.
  const size_t size = count * record_size;
  // With 3 records of a claimed 32 bytes, 96 bytes are taken and clipped to 72. Oversized sets
  // count as empty.
  const ByteView records =
      size <= kMaxDrillSetSize ? Clip(reader.Take(size), 0, count * kDrillRecordSize) : ByteView();
  records_.assign(records.begin(), records.end());
}

// A cursor is valid for one field only, as it is a row in that form's set. When nothing matches it
// stays put.
std::optional<FieldRef> DrillLookup::FindNext(const FieldRef& field, size_t& cursor) {
  if (loaded_form_ != IdOf(field.form_code)) LoadDrillSet(IdOf(field.form_code));
  for (size_t row = cursor; row < records_.size() / kDrillRecordSize; ++row) {
    ByteReader record = ByteReader(records_).At(row * kDrillRecordSize);
    // Each read advances the record, so the comparisons must follow the stored order.
    if (record.I32() != field.first || record.I32() != field.third) continue;
    record.Skip(4);
    cursor = row + 1;
    // Braced initialisers are evaluated left to right, which these successive reads rely on.
    return FieldRef{.form_code = std::string(record.FixedText(kCatalogIdLength)),
                    .first = record.I32(),
                    .third = record.I32()};
  }
  return std::nullopt;
}

std::optional<FieldRef> DrillLookup::FindFirst(const FieldRef& field) {
  size_t cursor = 0;
  return FindNext(field, cursor);
}

}  // namespace quillforge

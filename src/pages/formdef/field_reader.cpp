/*
 * Gives access to the fields of a field-info item, which is parsed once, when its owner is built.
 * Opening a section clips its bytes from the item and divides what follows the section header into
 * records of one size. Walks decode these records one after another, while a search by number uses
 * a sorted index that the owner builds on first use and keeps for every reader of the same bytes.
 * That index is filled in from const methods, so searches from several threads need a lock around
 * them.
 */
#include "pages/formdef/field_reader.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/byte_reader.h"

namespace quillforge {
namespace {

constexpr size_t kSectionHeightOffset = 4;

// The entries that every item has in front of its own.
constexpr double kLargestValue = 2e11;
// A field picks its limits by position: 0 for no negative values, 1 for either sign, 2 for no
// positive ones. The item's own table therefore starts at entry 3.
constexpr ValueLimit kBuiltInLimits[] = {
    {0, kLargestValue}, {-kLargestValue, kLargestValue}, {-kLargestValue, 0}};

}  // namespace

CFieldSectRdr::CFieldSectRdr(const CFormFieldsRdr& owner, const SectionPlace& place)
    : owner_(&owner), place_(place) {
  const ItemHeader& header = owner.parsed_.header;
  const ByteView section = Clip(owner.item_, place.ref.offset, place.ref.length);
  const ByteReader section_header(Clip(section, 0, header.section_header_length));
  height_ = section_header.At(kSectionHeightOffset).U16();
  records_ = Clip(section, header.section_header_length);
  record_size_ = header.record_size;
  // A piece of a record at the end is dropped: 100 bytes with records of 24 make 4 fields. The
  // test keeps a record size of 0 from dividing.
  count_ = record_size_ == 0 ? 0 : records_.size() / record_size_;
}

std::optional<FieldRec> CFieldSectRdr::FindField(int number) const {
  const auto& index = owner_->IndexOf(*this);
  const auto found =
      std::ranges::lower_bound(index, number, {}, [](const auto& entry) { return entry.first; });
  // The search stops at the first number that is not smaller, which may be a larger one when the
  // field is absent.
  if (found == index.end() || found->first != number) return std::nullopt;
  return ReadFieldRec(Record(found->second));
}

std::vector<FieldRec> CFieldSectRdr::Fields() const {
  std::vector<FieldRec> fields;
  fields.reserve(count_);
  for (size_t i = 0; i < count_; ++i) fields.push_back(ReadFieldRec(Record(i)));
  return fields;
}

std::optional<FieldRec> CFieldSectRdr::NextField(size_t& position) const {
  if (position >= count_) return std::nullopt;
  return ReadFieldRec(Record(position++));
}

std::optional<FieldRec> CFieldSectRdr::NextHeaderField(size_t& position) const {
  const std::optional<FieldRec> field = NextField(position);
  // NextField has already moved the position past the field that ends the walk, so a further call
  // would go on behind it.
  return field && field->header_field ? field : std::nullopt;
}

ValueLimit CFieldSectRdr::GetLimits(const FieldRec& field) const {
  return owner_->GetLimits(field);
}

CFormFieldsRdr::CFormFieldsRdr(Bytes item)
    : item_(std::move(item)), parsed_(ParseFieldInfoItem(item_)) {}

int CFormFieldsRdr::NextInstanceId(size_t& position) const {
  const std::vector<TableInstanceRec>& tables = parsed_.sections.instances();
  return position < tables.size() ? tables[position++].id : 0;
}

ValueLimit CFormFieldsRdr::GetLimits(const FieldRec& field) const {
  const auto entry = static_cast<size_t>(field.limit_entry);
  if (entry < std::size(kBuiltInLimits)) return kBuiltInLimits[entry];

  const ItemHeader& header = parsed_.header;
  // Entry 5 is index 2 of the item's table, two strides behind the item header.
  const size_t index = entry - std::size(kBuiltInLimits);
  ByteReader table = ByteReader(item_).At(header.header_length + index * header.limit_stride);
  ByteReader stored(table.Take(header.limit_stride));
  // The index is tested as well as the read, because bytes behind the table's last entry can still
  // lie inside the item.
  if (index >= header.limit_count || !table.ok()) return kBuiltInLimits[0];
  return {stored.F64(), stored.F64()};
}

const CFormFieldsRdr::FieldIndex& CFormFieldsRdr::IndexOf(const CFieldSectRdr& section) const {
  const SectionRef& ref = section.place_.ref;
  // A map keeps its entries in place, so the returned reference survives the indexing of other
  // sections.
  const auto [entry, is_new] = indexes_.try_emplace({ref.offset, ref.length});
  FieldIndex& index = entry->second;
  if (!is_new) return index;
  index.reserve(section.count_);
  for (size_t i = 0; i < section.count_; ++i) {
    // A record begins with its field number, so nothing else needs decoding here.
    index.emplace_back(ByteReader(section.Record(i)).I32(), i);
  }
  // Stable, so that the first of equal numbers stays in front and is the one kept.
  const auto number = [](const auto& entry) { return entry.first; };
  std::ranges::stable_sort(index, {}, number);
  const auto same_number = [&](const auto& a, const auto& b) { return number(a) == number(b); };
  // Records numbered 7, 3, 7 sort to 3 at 1, 7 at 0, 7 at 2, and the last of these goes.
  index.erase(std::unique(index.begin(), index.end(), same_number), index.end());
  return index;
}

std::optional<CFieldSectRdr> CFormFieldsRdr::Open(const std::optional<SectionPlace>& place) const {
  if (!place) return std::nullopt;
  return CFieldSectRdr(*this, *place);
}

}  // namespace quillforge

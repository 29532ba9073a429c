/*
 * Cuts a definition item into its header, form descriptor and section directory. Both parse
 * functions start with ReadCommonHeader; the field-info one reads on through its extra words, and
 * ParsePieces then finds the pieces from the header's lengths alone. The directory copies the
 * section references out of the item, so Find and Next work without its bytes.
 */
#include "foundation/forms/definition_item.h"

#include <algorithm>

#include "foundation/byte_reader.h"

namespace quillforge {
namespace {

constexpr size_t kHeaderLengthOffset = 8;
constexpr size_t kPieceLengthsOffset = 28;
constexpr int kSectionsPerTable = 5;

SectionRef ReadSectionRef(ByteReader& reader) { return {reader.U32(), reader.U32()}; }

TableInstanceRec ReadInstance(ByteView stored) {
  ByteReader reader(stored);
  TableInstanceRec table = {.id = reader.I32(), .table_columns = reader.I32()};
  // These four bytes are passed over; with them, two words and five references of 8 bytes make up
  // the 52 of kStoredSize.
  reader.Skip(4);
  for (SectionRef* ref :
       {&table.head, &table.continued_head, &table.line, &table.foot, &table.continued_foot}) {
    *ref = ReadSectionRef(reader);
  }
  return table;
}

SectionPlace PlaceInTable(const TableInstanceRec& table, SectionType type) {
  // Ordered by the numbers of SectionType, unlike the stored record, where the continued head
  // comes second. The type must be a table section, or the index leaves the array.
  const std::array<SectionRef, kSectionsPerTable> by_type = {
      table.head, table.line, table.foot, table.continued_head, table.continued_foot};
  return {by_type[NumberOf(type) - NumberOf(SectionType::kTableHead)], type, table.id};
}

// Reads the words that both kinds of header have, and leaves `rest` behind them. Words beyond the
// header's own length read as zero.
ItemHeader ReadCommonHeader(ByteView item, ByteReader& rest) {
  // The length is read from the whole item, since the clipped reader on the next line depends on
  // it.
  const uint32_t length = ByteReader(item).At(kHeaderLengthOffset).U32();
  rest = ByteReader(Clip(item, 0, length)).At(kPieceLengthsOffset);
  return {
      .header_length = length, .descriptor_length = rest.U32(), .section_block_length = rest.U32()};
}

DefinitionItem ParsePieces(ByteView item, const ItemHeader& header) {
  // Widened before multiplying: 65536 entries of 65536 bytes would wrap to 0 in 32 bits, and the
  // descriptor would be sought in the wrong place.
  const uint64_t limits_length = uint64_t{header.limit_count} * header.limit_stride;
  // The limits lie between the header and the descriptor. A layout item leaves their count and
  // stride at 0, so its descriptor follows the header directly.
  const ByteView from_desc = Clip(Clip(item, header.header_length), limits_length);
  const ByteView from_block = Clip(from_desc, header.descriptor_length);
  return {header, ReadFormDesc(Clip(from_desc, 0, header.descriptor_length)),
          SectionDirectory(Clip(from_block, 0, header.section_block_length),
                           Clip(from_block, header.section_block_length), header.instance_stride)};
}

}  // namespace

SectionDirectory::SectionDirectory(ByteView block, ByteView instances, uint32_t instance_stride) {
  ByteReader reader(block);
  for (SectionRef& ref : page_sections_) ref = ReadSectionRef(reader);
  // The table count follows the four page references, at offset 32 of the block.
  const size_t declared = reader.U16();
  // Counts whole records only, and avoids dividing by a stride of 0. With 3 tables declared but
  // 120 bytes at a stride of 52, two are read.
  const size_t present = instance_stride == 0 ? 0 : instances.size() / instance_stride;
  for (size_t i = 0; i < std::min(declared, present); ++i) {
    instances_.push_back(ReadInstance(instances.subspan(i * instance_stride, instance_stride)));
  }
}

const TableInstanceRec* SectionDirectory::FindInstance(int table_id) const {
  const auto found = std::ranges::find(instances_, table_id, &TableInstanceRec::id);
  return found == instances_.end() ? nullptr : &*found;
}

std::optional<SectionPlace> SectionDirectory::Find(SectionType type, int table_id) const {
  if (IsPageSection(type)) return SectionPlace{page_sections_[NumberOf(type) - 1], type};
  // The test for an empty list also protects the call of front() below.
  if (!IsTableSection(type) || instances_.empty()) return std::nullopt;
  const TableInstanceRec* table = table_id == 0 ? nullptr : FindInstance(table_id);
  return PlaceInTable(table != nullptr ? *table : instances_.front(), type);
}

std::optional<SectionPlace> SectionDirectory::Next(int& position) const {
  constexpr int kFirstTablePosition = NumberOf(SectionType::kTableHead);
  // A caller may start from 0 as well as 1.
  position = std::max(position, 1);
  if (position < kFirstTablePosition) return Find(static_cast<SectionType>(position++), 0);

  // Table sections start at position 5, so position 12 is 7 places on: table index 1, section 2,
  // the foot of the second table.
  const size_t table = (position - kFirstTablePosition) / kSectionsPerTable;
  const int section = (position - kFirstTablePosition) % kSectionsPerTable;
  // The position is not moved here, so further calls keep answering nothing.
  if (table >= instances_.size()) return std::nullopt;
  ++position;
  return PlaceInTable(instances_[table], static_cast<SectionType>(kFirstTablePosition + section));
}

DefinitionItem ParseLayoutItem(ByteView item) {
  ByteReader rest;
  return ParsePieces(item, ReadCommonHeader(item, rest));
}

DefinitionItem ParseFieldInfoItem(ByteView item) {
  ByteReader rest;
  ItemHeader header = ReadCommonHeader(item, rest);
  // The reader stands at offset 36, behind the two common words, and these five must be read in
  // their stored order. The stride replaces the default of 52.
  header.instance_stride = rest.U32();
  header.section_header_length = rest.U32();
  header.record_size = rest.U32();
  header.limit_stride = rest.U32();
  header.limit_count = rest.U32();
  return ParsePieces(item, header);
}

}  // namespace quillforge

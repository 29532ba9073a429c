/*
 * Decodes a layout section in two nested walks. The outer one goes from run header to run header,
 * keeps the pool when it meets one, and hands out a reader for each run that has elements to draw.
 * The inner one cuts one stored element at a time from its run, pads it with zeros and decodes it
 * by the run's type. Texts and names come out as views into the section's bytes, so those bytes
 * must outlive the elements.
 */
#include "pages/formdef/element_runs.h"

#include "foundation/diagnostics.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

// The longest element: a text with macro parameters. Shorter ones end in zeros.
constexpr size_t kLongestElement = 28;

// Faces beyond the first eight came with the forms of this year. Before, their bits mean nothing.
constexpr int kFirstYearOfHighFaces = 2024;

bool IsDrawable(RunType type) {
  return type == RunType::kBox || type == RunType::kVLine || type == RunType::kHLine ||
         type == RunType::kText || type == RunType::kGraphic;
}

// Offsets count from the pool's first byte, behind its run header.
std::string_view PoolText(ByteView pool, uint32_t offset, size_t length) {
  return AsText(ByteReader(pool).At(offset).Take(length));
}

BoxElem ReadBox(ByteReader& reader) {
  // Initialisers in braces are evaluated from left to right, so the reads take the bytes in their
  // stored order. The other element readers rely on this too.
  return {.x = reader.U16(),
          .y = reader.U16(),
          .width = reader.U16(),
          .height = reader.U16(),
          .pen = reader.I8(),
          .edge_colour = reader.I8(),
          .fill_colour = reader.I8()};
}

template <typename Line>
Line ReadLine(ByteReader& reader) {
  return {.x = reader.U16(),
          .y = reader.U16(),
          .length = reader.U16(),
          .pen = reader.I8(),
          .colour = reader.I8()};
}

TextElem ReadText(ByteReader& reader, ByteView pool) {
  TextElem element = {.x = reader.U16(), .y = reader.U16()};
  // The packed words are only fetched here and taken apart below, because the reads must follow
  // the stored order.
  const uint16_t text_offset = reader.U16();
  const uint16_t shape = reader.U16();
  element.leader_end_x = reader.U16();
  const uint16_t flags = reader.U16();
  const uint16_t size = reader.U16();

  const int high_face = g_iTaxYear >= kFirstYearOfHighFaces ? BitField(flags, 14, 2) : 0;
  element.text = PoolText(pool, text_offset, BitField(shape, 0, 8));
  element.leader = BitField(shape, 8, 4);
  element.justification = static_cast<Justification>(BitField(flags, 0, 3));
  // Seven bits in two pieces: a low part of 5 and a high part of 2 give 5 + 32 * 2 = 69.
  element.colour = BitField(flags, 3, 5) + 32 * BitField(shape, 12, 2);
  // The face is split in the same way: low bits of 2 and a high face of 1 give face 10, or face 2
  // in a year before the high bits count.
  element.font = {.face = BitField(flags, 8, 3) + 8 * high_face,
                  .bold = HasBit(flags, 11),
                  .italic = HasBit(flags, 12),
                  .underline = HasBit(flags, 13),
                  .size_tenths = BitField(size, 0, 10)};

  element.macro = reader.U16();
  element.macro_value = reader.I32();
  element.macro_parameter1 = reader.I16();
  element.macro_parameter2 = reader.I16();
  element.macro_parameter3 = reader.U16();
  element.tag_id = reader.U16();
  return element;
}

GraphicElem ReadGraphic(ByteReader& reader, ByteView pool) {
  GraphicElem element = {
      .x = reader.U16(), .y = reader.U16(), .width = reader.U16(), .height = reader.U16()};
  const size_t name_length = reader.U8();
  // The length is byte 8 of the element, and the skip leads to the pool offset at byte 12.
  reader.Skip(3);
  element.name = PoolText(pool, reader.U32(), name_length);
  return element;
}

}  // namespace

std::optional<FormElem> CFormElemRdr::First() {
  position_ = 0;
  return Next();
}

std::optional<FormElem> CFormElemRdr::Next() {
  // An element size of 0 gives an empty piece as well, so such a run ends at once instead of
  // repeating forever.
  const ByteView stored = Clip(run_.elements, position_, run_.element_size);
  if (stored.empty()) return std::nullopt;
  position_ += stored.size();

  // Fields that a short element lacks read as 0. A text of 14 bytes stops after its size word, so
  // it has no macro and a tag id of 0.
  const auto bytes = ZeroPadded<kLongestElement>(stored);
  ByteReader reader(bytes);
  switch (run_.type) {
    case RunType::kBox:
      return ReadBox(reader);
    case RunType::kVLine:
      return ReadLine<VLineElem>(reader);
    case RunType::kHLine:
      return ReadLine<HLineElem>(reader);
    case RunType::kText:
      return ReadText(reader, pool_);
    case RunType::kGraphic:
      return ReadGraphic(reader, pool_);
    default:
      return std::nullopt;
  }
}

std::optional<CFormElemRdr> CElemRunRdr::FirstRun() {
  reader_ = reader_.At(0);
  return NextRun();
}

std::optional<CFormElemRdr> CElemRunRdr::NextRun() {
  while (!reader_.at_end()) {
    const bool first = reader_.position() == 0;
    reader_.Skip(4);
    ElemRun run = {.type = static_cast<RunType>(reader_.U32()),
                   .element_size = reader_.U32(),
                   .count = reader_.U32()};
    // Multiplied in 64 bits, since a size and a count of 65536 each would wrap to 0 in 32 bits and
    // hide that the run is too long.
    run.elements = reader_.Take(uint64_t{run.element_size} * run.count);
    if (!reader_.ok()) break;
    // Only a pool at the very start of the section counts. One further on is passed over like a
    // run of unknown type.
    if (first && run.type == RunType::kStringPool) pool_ = run.elements;
    if (run.count != 0 && IsDrawable(run.type)) return CFormElemRdr(run, pool_);
  }
  return std::nullopt;
}

// Moves the reader's own position, so a walk in progress is at its end afterwards and has to begin
// again with FirstRun.
void CElemRunRdr::DumpRuns() {
  int index = 0;
  for (auto elements = FirstRun(); elements; elements = NextRun()) {
    const ElemRun& run = elements->run();
    DebugTrace("Homogeneous elem run %d  elem type = %d elem struct size=%d  elem count = %d\n",
               index++, static_cast<uint32_t>(run.type), run.element_size, run.count);
  }
}

}  // namespace quillforge

/*
 * Encodes a form as two binary items: its layout, and the information on its fields. The calls on
 * an XmlSection collect drawing elements in runs, their texts in a pool and the fields in a list;
 * nothing is put together until LayoutItem or FieldInfoItem asks each section for its bytes. AddTo
 * then files both items under the form's code. Records are packed by hand, so the order and width
 * of each write are part of the format.
 */
#include "sample/xml_form.h"

#include <cmath>
#include <stdexcept>

#include "platform/ascii.h"

namespace quillforge::sample {
namespace {

constexpr uint32_t kLayoutHeaderSize = 48;
// The 36 bytes of ItemHead and the five words that FieldInfoItem writes make up these 56. The
// value limits follow directly, at 16 bytes each.
constexpr uint32_t kFieldInfoHeaderSize = 56;
constexpr uint32_t kFieldSectionHeaderSize = 8;
constexpr uint32_t kValueLimitSize = 16;

template <typename Line>
ByteWriter LineRecord(const Line& line) {
  return ByteWriter().U16(line.x).U16(line.y).U16(line.length).U8(line.pen).U8(line.colour);
}

Bytes FieldRecord(const FieldRec& field) {
  const ItemFont& font = field.font;
  // Comes to 24 bytes; FieldBytes fits it to the record size of the shape.
  ByteWriter record;
  record.I32(field.number).U16(field.x).U16(field.y).U8(field.type).U8(field.length);
  record.U16(field.width).U16(field.style).U16(field.negative_style).U16(field.limit_entry << 8);
  // Bit 0 is for whole dollars, bits 4 to 6 for the justification, 7 to 11 for the colour and 12
  // for a header field. A colour above 31 would run into the header bit.
  record.U16(int{field.whole_dollars} | static_cast<int>(field.justification) << 4 |
             field.colour << 7 | field.header_field << 12);
  record.U16(font.face | font.bold << 3 | font.italic << 4 | font.underline << 5 |
             font.size_tenths << 6);
  return record.U16(field.access_index).Release();
}

// The words that both items start with.
ByteWriter ItemHead(uint32_t header_size) {
  ByteWriter item;
  item.PadTo(8).U32(header_size);
  item.PadTo(28).U32(FormDesc::kStoredSize).U32(SectionDirectory::kBlockSize);
  return item;
}

}  // namespace

ItemFont Font(char face, double points, std::string_view styles) {
  // The face is stored as its index in kItemFaceLetters, so it has to be one of those letters.
  // Sizes are rounded to tenths: 10.5 points become 105.
  return {.face = static_cast<int>(kItemFaceLetters.find(face)),
          .bold = IsOneOf('B', styles),
          .italic = IsOneOf('I', styles),
          .underline = IsOneOf('U', styles),
          .size_tenths = static_cast<int>(std::lround(points * 10))};
}

XmlSection& XmlSection::Height(int height) {
  height_ = height;
  return *this;
}

XmlSection& XmlSection::Box(const BoxElem& box) {
  ByteWriter record;
  record.U16(box.x).U16(box.y).U16(box.width).U16(box.height);
  return Add(RunType::kBox, record.U8(box.pen).U8(box.edge_colour).U8(box.fill_colour).PadTo(12));
}

XmlSection& XmlSection::VLine(const VLineElem& line) {
  return Add(RunType::kVLine, LineRecord(line));
}

XmlSection& XmlSection::HLine(const HLineElem& line) {
  return Add(RunType::kHLine, LineRecord(line));
}

XmlSection& XmlSection::Text(const TextElem& text) {
  const ItemFont& font = text.font;
  ByteWriter record;
  record.U16(text.x).U16(text.y).U16(AddToPool(text.text));
  // AddToPool has already refused texts over 255 bytes, so the length stays within the low eight
  // bits. Colour and face are split over two words: colour 37 puts 1 here and 5 in the next word,
  // and face 10 puts 2 at bit 8 and 1 at bit 14.
  record.U16(text.text.size() | text.leader << 8 | text.colour / 32 << 12).U16(text.leader_end_x);
  record.U16(static_cast<int>(text.justification) | text.colour % 32 << 3 | font.face % 8 << 8 |
             font.bold << 11 | font.italic << 12 | font.underline << 13 | font.face / 8 << 14);
  record.U16(font.size_tenths).U16(text.macro).I32(text.macro_value);
  record.I16(text.macro_parameter1).I16(text.macro_parameter2).U16(text.macro_parameter3);
  return Add(RunType::kText, record.U16(text.tag_id));
}

XmlSection& XmlSection::Graphic(const GraphicElem& graphic) {
  ByteWriter record;
  record.U16(graphic.x).U16(graphic.y).U16(graphic.width).U16(graphic.height);
  record.U8(graphic.name.size()).PadTo(12).U32(AddToPool(graphic.name));
  return Add(RunType::kGraphic, record);
}

XmlSection& XmlSection::Field(const FieldRec& field) {
  fields_.push_back(field);
  return *this;
}

XmlSection& XmlSection::Add(RunType type, const ByteWriter& element) {
  // Only neighbours of the same type share a run, which keeps the order of the calls: box, box,
  // text, box gives three runs.
  if (runs_.empty() || runs_.back().type != type) runs_.push_back({type});
  runs_.back().elements.push_back(element.bytes());
  return *this;
}

size_t XmlSection::AddToPool(std::string_view text) {
  const size_t offset = pool_.size();
  // Records keep the length in eight bits and the offset in sixteen. The check comes before the
  // text is added, so a refused text leaves the pool as it was. Equal texts are stored again each
  // time.
  if (text.size() > UINT8_MAX || offset > UINT16_MAX) {
    throw std::length_error("no room in the section for: " + std::string(text));
  }
  pool_ += text;
  return offset;
}

Bytes XmlSection::LayoutBytes() const {
  ByteWriter section;
  const auto start_run = [&](RunType type, size_t element_size, size_t count) {
    section.Zeros(4).U32(static_cast<uint32_t>(type)).U32(element_size).U32(count);
  };
  // The pool goes first, as a run of one-byte elements, and is left out when empty.
  if (!pool_.empty()) start_run(RunType::kStringPool, 1, pool_.size());
  section.Text(pool_);
  for (const Run& run : runs_) {
    // The first element's size stands for the whole run, as elements of one type have equal sizes.
    // Add never leaves a run empty, so there is always a first one.
    start_run(run.type, run.elements.front().size(), run.elements.size());
    for (const Bytes& element : run.elements) section.Append(element);
  }
  return section.Release();
}

Bytes XmlSection::FieldBytes(size_t record_size) const {
  // A section with neither height nor fields yields no bytes at all; one with only a height still
  // gets its eight-byte header.
  if (height_ == 0 && fields_.empty()) return {};
  ByteWriter section;
  section.PadTo(4).U16(height_).PadTo(kFieldSectionHeaderSize);
  for (const FieldRec& field : fields_) section.FixedText(AsText(FieldRecord(field)), record_size);
  return section.Release();
}

XmlForm::XmlForm(std::string_view form_code, std::string_view english_title,
                 std::string_view french_title)
    : code(form_code), desc(PlainFormDesc(english_title, french_title)) {
  desc.protocol = Protocol::kXml;
}

Bytes XmlForm::LayoutItem() const {
  ByteWriter item = ItemHead(kLayoutHeaderSize);
  item.PadTo(kLayoutHeaderSize).Append(FormDescBytes(desc));
  AppendSections(item, *this,
                 [](const XmlSection& section, SectionType, int) { return section.LayoutBytes(); });
  return item.Release();
}

Bytes XmlForm::FieldInfoItem(const FieldInfoShape& shape) const {
  ByteWriter item = ItemHead(kFieldInfoHeaderSize);
  item.U32(shape.instance_stride).U32(kFieldSectionHeaderSize).U32(shape.record_size);
  item.U32(kValueLimitSize).U32(limits.size());
  for (const ValueLimit& limit : limits) item.F64(limit.minimum).F64(limit.maximum);
  item.Append(FormDescBytes(desc));
  const auto encode = [&](const XmlSection& section, SectionType, int) {
    return section.FieldBytes(shape.record_size);
  };
  AppendSections(item, *this, encode, shape.instance_stride);
  return item.Release();
}

void XmlForm::AddTo(FormsFileWriter& file, Language language) const {
  // Each language has its own layout, while the field information goes under H whatever the
  // language.
  file.Add(code + LetterOf(language), LayoutItem()).Add(code + 'H', FieldInfoItem());
}

}  // namespace quillforge::sample

/*
 * Decodes the two kinds of stored field record and chooses the font code for a field's value. Each
 * read moves the reader on, so the order of the reads is the stored layout: 24 packed bytes for an
 * XML form, nine 32-bit words for a classic one.
 */
#include "foundation/forms/field_rec.h"

#include "foundation/byte_reader.h"

namespace quillforge {

FieldRec ReadFieldRec(ByteView stored) {
  const auto bytes = ZeroPadded<FieldRec::kStoredSize>(stored);
  ByteReader reader(bytes);
  FieldRec field;
  field.number = reader.I32();
  field.x = reader.U16();
  field.y = reader.U16();
  field.type = static_cast<FieldType>(reader.U8());
  field.length = reader.U8();
  field.width = reader.U16();
  field.style = reader.U16();
  field.negative_style = reader.U16();
  // Only the upper byte is the entry, so 0x0300 selects 3.
  field.limit_entry = reader.U16() >> 8;

  // For example, 0x1191 means whole dollars, justification 1, colour 3 and a header field.
  const uint16_t flags = reader.U16();
  field.whole_dollars = BitField(flags, 0, 4) == 1;
  field.justification = static_cast<Justification>(BitField(flags, 4, 3));
  field.colour = BitField(flags, 7, 5);
  field.header_field = HasBit(flags, 12);

  // The size takes the upper ten bits: 7368 is 115 * 64 + 8, so face 0, bold, 11.5 points.
  const uint16_t font = reader.U16();
  field.font = {.face = BitField(font, 0, 3),
                .bold = HasBit(font, 3),
                .italic = HasBit(font, 4),
                .underline = HasBit(font, 5),
                .size_tenths = BitField(font, 6, 10)};
  field.access_index = reader.U16();
  return field;
}

GridFieldRec ReadGridFieldRec(ByteView stored) {
  ByteReader reader(stored);
  return {.number = reader.I32(),
          .row = reader.I32(),
          .column = reader.I32(),
          .width = reader.I32(),
          .type = static_cast<FieldType>(reader.I32()),
          .section = static_cast<SectionType>(reader.I32()),
          .picture = reader.I32(),
          .table_link = reader.I32(),
          .header_field = reader.I32() != 0};
}

std::string DataFieldFontCode(const FieldRec& field, const FormDesc& form) {
  // A size of 0 hands the whole choice to the form, and the record's face and style bits go
  // unused.
  std::string code = field.font.size_tenths != 0 ? SpellFontCode(field.font) : form.field_font;
  if (code.empty()) code = "H10";
  // ParseFontCode ignores this letter, which is neither a face nor a style there.
  if (form.fields_in_capitals) code += 'P';
  return code;
}

}  // namespace quillforge

/*
 * Decodes a stored descriptor from a copy that is padded with zeros to FormDesc::kStoredSize.
 * Every read moves the one reader on, so the order and widths of the reads are the layout itself,
 * and one read more or less would shift all the fields after it.
 */
#include "foundation/forms/form_desc.h"

#include "foundation/byte_reader.h"

namespace quillforge {
namespace {

std::optional<Language> LanguageOfNumber(int number) {
  // Any other number means no single language, including the 0 that a short descriptor reads as.
  if (number == 1) return Language::kEnglish;
  if (number == 2) return Language::kFrench;
  return std::nullopt;
}

}  // namespace

FormDesc ReadFormDesc(ByteView stored) {
  const auto bytes = ZeroPadded<FormDesc::kStoredSize>(stored);
  ByteReader reader(bytes);
  FormDesc desc;
  desc.length = reader.U32();
  // Taken from `stored`, not from the padded copy, which would always give 156.
  if (desc.length == 0) desc.length = static_cast<uint32_t>(stored.size());
  desc.grid_columns = reader.I32();
  desc.grid_rows = reader.I32();
  desc.amount_style = reader.I32();
  desc.negative_style = reader.I32();
  desc.base_font = reader.I32();
  desc.page_kind = reader.I32();
  desc.province = reader.FixedText(2);
  desc.prior_year = reader.U8() != 0;
  desc.id_line_kind = reader.I8();
  desc.page_flag = reader.U8();
  desc.keeps_table_value = reader.U8() != 0;
  desc.table_columns = reader.I8();
  reader.Skip(1);
  desc.fields_in_capitals = reader.U8() != 0;
  desc.header_fields = reader.U8() != 0;
  desc.text_font = reader.FixedText(6);
  desc.field_font = reader.FixedText(8);
  desc.protocol = reader.U32() == 1 ? Protocol::kXml : Protocol::kClassic;
  // Braces evaluate from left to right, which keeps the two reads in order.
  desc.origin = {reader.I32(), reader.I32()};
  desc.scale = {reader.I32(), reader.I32()};
  desc.english_title = reader.FixedText(36);
  desc.french_title = reader.FixedText(36);
  desc.form_kind = reader.I32();
  desc.landscape = reader.U8() == 1;
  reader.Skip(3);
  desc.language = LanguageOfNumber(reader.I32());
  return desc;
}

}  // namespace quillforge

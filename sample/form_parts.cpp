#include "sample/form_parts.h"

namespace quillforge::sample {

FormDesc PlainFormDesc(std::string_view english_title, std::string_view french_title) {
  constexpr int kStyleOfLanguage = 6;
  return {.length = FormDesc::kStoredSize,
          .amount_style = kStyleOfLanguage,
          .page_kind = 1,
          .province = "FD",
          .scale = {1000, 1000},
          .english_title = std::string(english_title),
          .french_title = std::string(french_title.empty() ? english_title : french_title),
          .form_kind = 1};
}

Bytes FormDescBytes(const FormDesc& desc) {
  ByteWriter writer;
  writer.U32(FormDesc::kStoredSize).I32(desc.grid_columns).I32(desc.grid_rows);
  writer.I32(desc.amount_style).I32(desc.negative_style).I32(desc.base_font).I32(desc.page_kind);
  writer.FixedText(desc.province, 2).U8(desc.prior_year).U8(desc.id_line_kind).U8(desc.page_flag);
  writer.U8(desc.keeps_table_value).U8(desc.table_columns);
  writer.PadTo(36).U8(desc.fields_in_capitals).U8(desc.header_fields);
  writer.FixedText(desc.text_font, 6).FixedText(desc.field_font, 8);
  writer.U32(static_cast<uint32_t>(desc.protocol));
  writer.I32(desc.origin.x).I32(desc.origin.y).I32(desc.scale.x).I32(desc.scale.y);
  writer.FixedText(desc.english_title, 36).FixedText(desc.french_title, 36);
  writer.I32(desc.form_kind).U8(desc.landscape);
  writer.PadTo(152).I32(!desc.language ? 0 : desc.language == Language::kEnglish ? 1 : 2);
  return writer.Release();
}

}  // namespace quillforge::sample

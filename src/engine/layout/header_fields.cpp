/*
 * Fills the header fields of a section with globals saved by an earlier form, and lists the fields
 * and the section itself for the page. WriteHeaderFields serves the classic grid and
 * WriteHeaderFieldsXML the phrases of an XML form. Both look up the global, shape it to the
 * field's type and width, write it, and then list the field whether or not a value was found.
 * Positions come from the form's current row, table and strip, so a section has to be written
 * while these still point at it.
 */
#include "engine/layout/header_fields.h"

#include <optional>
#include <utility>

#include "engine/layout/field_value.h"
#include "foundation/byte_reader.h"
#include "foundation/character_map.h"
#include "foundation/queue/queue_reader.h"

namespace quillforge {
namespace {

// The height and the width of a character in the overlay's frames, in thousandths of an inch.
constexpr int kCharacterSize = 83;

// How many more characters the frame of an amount has in the style of statements.
int ExtraWidth(const FormDesc& form, FieldType type) {
  return IsAmountType(type) && form.amount_style == kStatementAmountStyle ? 3 : 0;
}

// A saved field, taken apart.
struct Global {
  // The record code decides the treatment: an amount also fills value.amount, an integer has
  // digits alone, and a paragraph leaves the text empty.
  RecordCode code = RecordCode::kPadding;
  FieldValue value;  // numbers as bare digits

  bool is_text() const {
    return code == RecordCode::kText || code == RecordCode::kToken || IsEnumerationRecord(code);
  }
};

int64_t NumberIn(ByteView bytes) {
  ByteReader reader(bytes);
  // The size of the saved value tells its type: 8 bytes, 4 bytes, or else 2.
  if (bytes.size() == sizeof(int64_t)) return reader.I64();
  return bytes.size() == sizeof(int32_t) ? reader.I32() : reader.I16();
}

std::optional<Global> FindGlobal(const Layout& layout, int number, bool header_field) {
  // The form and the field must both ask for globals; otherwise nothing is looked up.
  if (!layout.form.desc.header_fields || !header_field) return std::nullopt;
  const auto saved = layout.saved.globals.Get(number);
  if (!saved) return std::nullopt;

  Global global = {.code = static_cast<RecordCode>(saved->type)};
  if (IsAmountRecord(global.code) || IsIntegerRecord(global.code)) {
    const Amount amount = {NumberIn(saved->value), IsDollarsRecord(global.code)};
    global.value.text = std::to_string(amount.value);
    // Left unset for integers, since GridValueOf and XmlValueOf test it first to tell an amount
    // from other values.
    if (IsAmountRecord(global.code)) global.value.amount = amount;
  } else if (global.code != RecordCode::kParagraph) {
    global.value.text = saved->text();
  }
  return global;
}

// The globals are in the return's character map, which need not be the form's.
void ConvertForForm(const Layout& layout, std::string& text) {
  const bool form_is_stored = layout.form.title_in_stored_map;
  const bool text_is_windows = layout.tax_return.client.text_is_windows;
  // The flags have opposite senses, so unequal flags mean that the maps already agree. If both are
  // true, Windows text goes to a form in the stored map; if both are false, stored text goes to a
  // Windows form.
  if (form_is_stored != text_is_windows) return;
  text = form_is_stored ? ConvertANSI2OEM(text) : ConvertOEM2ANSI(text);
}

// The field may be altered while the value is shaped, so the caller passes a copy.
FieldValue GridValueOf(const Layout& layout, Global global, GridFieldRec& field) {
  FieldValue value = std::move(global.value);
  if (value.amount) {
    // A field for plain digits keeps them as they are, unless it is of a string type, which gets
    // the formatted amount.
    const bool digits = TakesPlainDigits(field.type) && !IsStringType(field.type);
    if (!digits) value = GridAmount(layout, *value.amount, field);
    if (layout.form.desc.page_kind == kRunningText) value.offset = kStatementAmountWidth;
  } else if (IsIntegerRecord(global.code)) {
    // Cut first, because the offset is measured from what remains. A value that shows 4 characters
    // in a width of 10 starts at offset 6, flush right.
    CutToWidth(layout, value, field.width);
    value.offset = field.width - value.shown_length();
  } else if (global.is_text()) {
    // The picture can change the length, so it comes before cutting and aligning.
    if (field.type == FORMSDATECODE) ApplyPicture(layout, value, field.picture);
    if (IsStringType(field.type)) CutToWidth(layout, value, field.width);
    Align(value, field, Lean::kRight);
    ConvertForForm(layout, value.text);
  }
  constexpr int kHeadingRows = 6;
  // The row counts from the top of the section, so rows 0 to 5 qualify, and in a table section any
  // row does.
  if (layout.IsModernStatement() && (field.row < kHeadingRows || IsTableSection(field.section))) {
    PrefixMarker(layout.form.desc, value, field);
  }
  return value;
}

// Also decides what EntryOf lists: the picture if there is one, or else the character height.
bool HasPicture(const FieldRec& field) {
  return field.style != 0 && (field.type == FORMSDATECODE || IsStringType(field.type));
}

FieldValue XmlValueOf(const Layout& layout, Global global, FieldRec& field) {
  FieldValue value = std::move(global.value);
  if (value.amount) {
    if (!TakesPlainDigits(field.type)) value = XmlAmount(layout, *value.amount, field);
  } else if (IsIntegerRecord(global.code)) {
    CutToWidth(layout, value, field.length);
  } else if (global.is_text()) {
    // First, because a picture's own words are already in the form's character map.
    ConvertForForm(layout, value.text);
    if (HasPicture(field)) ApplyPicture(layout, value, field.style);
    // Text that is no longer a plain value after the picture is left uncut.
    if (IsStringType(field.type) && value.kind == PhraseText::kValue) {
      CutToWidth(layout, value, field.length);
    }
  }
  return value;
}

// One global is kept off the English pages that are only shown on a screen.
bool IsPrintedGlobal(const Layout& layout, const FieldRec& field) {
  constexpr int kPrintOnlyField = 19941;
  // A global held back here is just not written; its field is listed all the same.
  return field.number != kPrintOnlyField || layout.form.language != Language::kEnglish ||
         layout.tax_return.options.return_data;
}

// Turns the place within the section into one on the page. The listed width includes the extra
// characters of a statement amount, so 13 becomes 16.
HeaderFieldEntry EntryOf(const Layout& layout, const GridFieldRec& field) {
  return {.kind = field.type,
          .number = field.number,
          .row = field.row + layout.form.row,
          .column = field.column + layout.StripOffset(),
          .width = field.width + ExtraWidth(layout.form.desc, field.type),
          .height_or_picture = field.picture};
}

int FrameWidth(const Layout& layout, const FieldRec& field) {
  // A width of its own comes first. Without one, an amount gets 13 characters, or 1079 thousandths
  // of an inch, and 16 characters, or 1328, in the statement style. Other fields go by their
  // length, and one without a length reaches to the right edge of the page.
  if (field.width != 0) return field.width;
  if (IsAmountType(field.type)) {
    constexpr int kAmountLength = 13;
    return (kAmountLength + ExtraWidth(layout.form.desc, field.type)) * kCharacterSize;
  }
  return field.length != 0 ? field.length * kCharacterSize : layout.form.page_columns - field.x;
}

HeaderFieldEntry EntryOf(const Layout& layout, const FieldRec& field, int section_top) {
  FieldType type = field.type;
  // The overlay learns of justification through the type alone, so a left-aligned string type is
  // exchanged for the right or centred one.
  if (type == FORMSSTRINGLCODE && field.justification == Justification::kRight) {
    type = FORMSSTRINGRCODE;
  } else if (type == FORMSSTRINGLCODE && field.justification == Justification::kCentre) {
    type = FORMSSTRINGCCODE;
  }
  // The frame starts one character height above the field's y: a section top of 1000 and a y of
  // 250 give row 1167. The sum is made in 64 bits and then saturated, so extreme values cannot
  // overflow.
  return {.kind = type,
          .number = field.number,
          .row = Saturate(int64_t{section_top} + field.y - kCharacterSize),
          .column = field.x + layout.StripOffset(),
          .width = FrameWidth(layout, field),
          .height_or_picture = HasPicture(field) ? field.style : kCharacterSize};
}

void ListSection(Layout& layout, SectionType section, int top) {
  const int height = layout.blank.sections ? (*layout.blank.sections)[section].height : 0;
  // Covers a form without a section store too; nothing is listed for either.
  if (height == 0) return;
  // With side-by-side columns, a table section is listed as wide as its strip, and not as the
  // page.
  const bool in_strip = IsTableSection(section) && layout.form.desc.table_columns > 1;
  layout.pages.ListHeaderField({.kind = NumberOf(section),
                                .number = layout.form.table.number,
                                .row = top,
                                .column = in_strip ? layout.StripOffset() : 0,
                                .width = in_strip ? layout.StripWidth() : layout.form.page_columns,
                                .height_or_picture = height});
}

}  // namespace

void WriteHeaderFields(Layout& layout, SectionType section, CharacterGrid& grid) {
  // Without grid fields the section itself is not listed either.
  if (layout.blank.grid_fields.empty()) return;
  for (const GridFieldRec& field : layout.blank.grid_fields) {
    if (field.section != section) continue;
    // A form may hold several tables, and just the fields linked to the open one belong here.
    if (IsTableSection(section) && field.table_link != layout.form.table.active) continue;
    if (auto global = FindGlobal(layout, field.number, field.header_field)) {
      // A copy, so that shaping the value changes neither the stored field nor the entry listed
      // below.
      GridFieldRec placed = field;
      const FieldValue value = GridValueOf(layout, std::move(*global), placed);
      PutGridValue(grid, placed, value);
    }
    layout.pages.ListHeaderField(EntryOf(layout, field));
  }
  ListSection(layout, section, layout.form.row);
}

void WriteHeaderFieldsXML(Layout& layout, SectionType section, std::string& phrases) {
  if (!layout.blank.fields) return;
  const int top = SectionTop(layout, section);
  const auto reader = layout.blank.fields->OpenFieldSect(section, layout.form.table.number);
  // The loop runs over a temporary list, so changes to a field last for this pass only. A section
  // that cannot be opened gives an empty list.
  for (FieldRec& field : reader ? reader->Fields() : std::vector<FieldRec>()) {
    // Settled first, because both the shaping of the value and the listed entry depend on the
    // type.
    field.type = EffectiveType(field, layout.tax_return);
    auto global = FindGlobal(layout, field.number, field.header_field);
    if (global && IsPrintedGlobal(layout, field)) {
      const FieldValue value = XmlValueOf(layout, std::move(*global), field);
      PutXmlValue(layout, phrases, section, field, value);
    }
    layout.pages.ListHeaderField(EntryOf(layout, field, top));
  }
  ListSection(layout, section, top);
}

}  // namespace quillforge

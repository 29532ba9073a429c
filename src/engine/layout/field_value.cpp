/*
 * Shapes amounts and texts into values that fit a field, and puts such values into a character
 * grid or among the phrases of an XML form. On a grid the text starts at the field's column plus
 * the value's offset and ends at its limit. Cutting therefore comes before aligning, which
 * measures only what is shown, and the marker of a statement goes on last. On an XML form the
 * value becomes a phrase, together with a tag for the index of fields.
 */
#include "engine/layout/field_value.h"

#include <algorithm>
#include <utility>

#include "engine/format/amounts.h"
#include "engine/format/pictures.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr char kEraseMark = '\x91';
constexpr int kKeyFieldLead = 12;
constexpr int kNegativeColour = 7;

// An amount that is already in dollars keeps that mode whatever the field's type. Only the others
// are rounded for a type without cents.
AmountMode ModeFor(const Amount& amount, FieldType type) {
  if (amount.in_dollars) return AmountMode::kDollars;
  const bool without_cents = type == FORMSDOLLARCODE || type == FORMSDOLLARNOSEPSCODE;
  return without_cents ? AmountMode::kRounded : AmountMode::kCents;
}

// The two styles without a thousands separator differ in their decimal mark.
int GridSeparatorStyle(FieldType type, Language language) {
  if (type != FORMSDOLLARNOSEPSCODE && type != FORMSCENTSNOSEPSCODE) return kDefaultSeparatorStyle;
  return language == Language::kFrench ? 1 : 0;
}

bool IsColouredStyle(int negative_style) { return negative_style == 6 || negative_style == 7; }

FieldValue Formatted(const Layout& layout, const Amount& amount, const AmountFormat& format) {
  FormattedAmount formatted = FormatAmount(layout.catalogue.format_context(), amount.value, format);
  // Negating the mark's position moves the text left by that much: in 1234.56 the mark is at 4, so
  // the text starts 4 columns before the field's column.
  return {
      .text = std::move(formatted.text), .offset = -formatted.decimal_position, .amount = amount};
}

}  // namespace

FieldType EffectiveType(const FieldRec& field, const ReturnData& tax_return) {
  if (IsRawStringType(field.type)) return FORMSSTRINGLCODE;
  const bool shows_cents = !field.whole_dollars && !tax_return.InWholeDollars();
  // Only FORMSDOLLARCODE gains cents here; FORMSDOLLARNOSEPSCODE stays without them.
  return field.type == FORMSDOLLARCODE && shows_cents ? FORMSCENTSCODE : field.type;
}

// Has to run before XmlAmount, which works out a length only for a field that is justified on the
// decimal mark.
void JustifyAmount(FieldRec& field) {
  if (field.justification != Justification::kNone) return;
  switch (field.type) {
    case kRawStringCode:
    case kRawNumberCode:
    case FORMSSTRINGLCODE:
      field.justification = Justification::kLeft;
      break;
    case FORMSSTRINGCCODE:
      field.justification = Justification::kCentre;
      break;
    case FORMSINTEGERCODE:
    case FORMSSTRINGRCODE:
      field.justification = Justification::kRight;
      break;
    default:
      field.justification = Justification::kDecimal;
  }
}

bool TakesPlainDigits(FieldType type) {
  return type == kRawStringCode || type == kRawNumberCode || type == FORMSINTEGERCODE ||
         IsStringType(type);
}

FieldValue GridAmount(const Layout& layout, const Amount& amount, const GridFieldRec& field) {
  return Formatted(layout, amount,
                   {.mode = ModeFor(amount, field.type),
                    .separator_style = GridSeparatorStyle(field.type, layout.form.language)});
}

FieldValue XmlAmount(const Layout& layout, const Amount& amount, FieldRec& field) {
  FieldValue value = Formatted(layout, amount,
                               {.mode = ModeFor(amount, EffectiveType(field, layout.tax_return)),
                                .separator_style = field.style,
                                .negative_style = field.negative_style});
  // The length from the form gives way to the number of characters before the mark, 4 for 1234.56.
  if (field.justification == Justification::kDecimal) field.length = -value.offset;
  return value;
}

void ApplyPicture(const Layout& layout, FieldValue& value, int picture) {
  PictureText shaped = FormatPicture(layout.catalogue.format_context(), value.text, picture);
  value.text = std::move(shaped.text);
  // FieldWriter breaks running text into lines only for kValue, so a text with records is written
  // in one piece.
  value.kind = shaped.has_records ? PhraseText::kRecords : PhraseText::kValue;
}

void CutToWidth(const Layout& layout, FieldValue& value, int width) {
  // On a grid a width of 0 hides the whole value, while an XML field without a width leaves the
  // limit as it was.
  if (width > 0 || !layout.form.is_xml()) value.limit = static_cast<size_t>(width);
}

void Align(FieldValue& value, const GridFieldRec& field, Lean lean) {
  // Negative when the text is longer than the field; a right-aligned text then starts left of the
  // field's column.
  const int room = field.width - value.shown_length();
  if (field.type == FORMSSTRINGRCODE) {
    value.offset = room;
  } else if (field.type == FORMSSTRINGCCODE) {
    // With a width of 10 and a text of 5 the room is 5, which gives an offset of 3 when leaning
    // right and 2 when leaning left.
    value.offset = (lean == Lean::kRight && room > 0 ? room + 1 : room) / 2;
  } else {
    value.offset = 0;
  }
}

void PrefixMarker(const FormDesc& form, FieldValue& value, GridFieldRec& field) {
  const std::string_view text = TrimLeft(value.text);
  if (text.empty()) return;
  // Measured before the text is replaced, and one longer so that the marker does not push out the
  // last character: ABC cut to 2 gets a limit of 3 and still shows AB.
  value.limit = value.shown().size() + 1;
  value.text = (form.page_kind == kMarkedStatement ? kFontSwitchMarker : ' ') + std::string(text);
  --value.offset;
  ++field.width;
}

void ClearKeyField(CharacterGrid& grid, const GridFieldRec& field) {
  if (field.type != FORMSCENTSKEYCODE) return;
  grid.Erase(field.row, field.column - kKeyFieldLead, field.width);
}

void EraseIfMarked(CharacterGrid& grid, const GridFieldRec& field) {
  if (grid.At(field.row, field.column) == kEraseMark) grid.Erase(field.row, field.column);
}

// Clearing comes first because it could otherwise wipe out the value. The erase mark is looked for
// after the write, so a value that covers the field's first cell replaces the mark and the row is
// kept.
void PutGridValue(CharacterGrid& grid, const GridFieldRec& field, const FieldValue& value) {
  ClearKeyField(grid, field);
  grid.Write(field.row, field.column + value.offset, value.shown());
  EraseIfMarked(grid, field);
}

FieldRec ColouredFor(const FormDesc& form, FieldRec field, const FieldValue& value) {
  // The form's style counts only where the field has none of its own.
  const int style = field.negative_style != 0 ? field.negative_style : form.negative_style;
  if (value.amount && value.amount->value < 0 && IsColouredStyle(style)) {
    field.colour = kNegativeColour;
  }
  return field;
}

void TagValue(Layout& layout, SectionType section, const FieldRec& field, const FieldValue& value) {
  const TableState& table = layout.form.table;
  const bool in_table = IsTableSection(section) && table.number > 0;
  // An amount field is tagged with the bare integer, not with its formatted text. An amount shown
  // in a text field is tagged as it is shown.
  const bool as_number = value.amount && IsAmountType(field.type);
  layout.pages.pending_tags().Append(
      {.field_id = field.number,
       .format = field.type,
       .text = as_number ? std::to_string(value.amount->value) : std::string(value.shown()),
       .section = section,
       .table = in_table ? table.number : 0,
       .table_instance = in_table ? table.opened : 0,
       .loop_row = section == SectionType::kTableLine ? table.line : 0});
}

void PutXmlValue(Layout& layout, std::string& phrases, SectionType section, const FieldRec& field,
                 const FieldValue& value) {
  const FormDesc& form = layout.form.desc;
  WriteDataFieldPhrase(phrases, form, ColouredFor(form, field, value), value.shown(), value.kind);
  TagValue(layout, section, field, value);
}

}  // namespace quillforge

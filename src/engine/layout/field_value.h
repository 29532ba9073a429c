// A value that is ready for its field, and the rules for it that hold wherever it comes from: the
// queue, the saved fields or the totals of a table.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/layout.h"
#include "engine/layout/phrase_page.h"

namespace quillforge {

struct FieldValue {
  std::string text;
  size_t limit = std::string::npos;  // how much of it the field shows, unless it is wrapped
  int offset = 0;                    // on a grid: from the field's column to the text's start
  PhraseText kind = PhraseText::kValue;
  std::optional<Amount> amount;  // what the text says, when it is an amount

  std::string_view shown() const { return std::string_view(text).substr(0, limit); }
  int shown_length() const { return static_cast<int>(shown().size()); }
};

// The columns that statements set aside for an amount.
inline constexpr int kStatementAmountWidth = 13;

// The type as which a field of an XML form is laid out.
FieldType EffectiveType(const FieldRec& field, const ReturnData& tax_return);

// Gives an amount field that names no justification the one that suits its type.
void JustifyAmount(FieldRec& field);

// Whether a field of an XML form shows an amount as bare digits.
bool TakesPlainDigits(FieldType type);

// An amount in the style of its field, with the offset that puts its decimal mark on the field's
// column. A field that is aligned on the mark also learns where it stands.
FieldValue GridAmount(const Layout& layout, const Amount& amount, const GridFieldRec& field);
FieldValue XmlAmount(const Layout& layout, const Amount& amount, FieldRec& field);

void ApplyPicture(const Layout& layout, FieldValue& value, int picture);

// Limits the value to a field of `width` characters. Only on an XML form does 0 mean no limit.
void CutToWidth(const Layout& layout, FieldValue& value, int width);

// Sets the offset of a centred or right-aligned text. A centred one leans to the right when it
// stands alone, and to the left when it is one of several lines.
enum class Lean { kLeft, kRight };
void Align(FieldValue& value, const GridFieldRec& field, Lean lean);

// Starts a statement's value with its marker, one column further left. A blank value gets none.
void PrefixMarker(const FormDesc& form, FieldValue& value, GridFieldRec& field);

inline constexpr char kFontSwitchMarker = '\xA5';

// ---- Putting a value in a section, whatever the state of the page

// A key field takes the place of what the blank form has in front of it.
void ClearKeyField(CharacterGrid& grid, const GridFieldRec& field);

// A field that has the erase mark in its first cell empties the rest of its row.
void EraseIfMarked(CharacterGrid& grid, const GridFieldRec& field);

// Does both, around the writing of the value.
void PutGridValue(CharacterGrid& grid, const GridFieldRec& field, const FieldValue& value);

// The field as it draws this value: a negative amount may have a colour of its own.
FieldRec ColouredFor(const FormDesc& form, FieldRec field, const FieldValue& value);

// Records the value for the viewer's index of fields.
void TagValue(Layout& layout, SectionType section, const FieldRec& field, const FieldValue& value);

// Adds the value's phrase, and tags it.
void PutXmlValue(Layout& layout, std::string& phrases, SectionType section, const FieldRec& field,
                 const FieldValue& value);

}  // namespace quillforge

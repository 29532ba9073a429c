#include "engine/layout/field_placer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/layout/record_text.h"
#include "foundation/character_map.h"
#include "foundation/text_fields.h"

namespace quillforge {
namespace {

// The amount style whose forms leave a plain 0 out.
constexpr int kBlankZeroStyle = 5;

constexpr size_t kMaxParagraphLine = 1023;

// What a record brings, and what a field expects.
enum class ValueKind { kText, kCheckMark, kAmount, kInteger };

ValueKind KindOf(RecordCode code) {
  if (IsAmountRecord(code)) return ValueKind::kAmount;
  if (IsIntegerRecord(code)) return ValueKind::kInteger;
  return code == RecordCode::kCheckMark ? ValueKind::kCheckMark : ValueKind::kText;
}

std::optional<ValueKind> KindOf(FieldType type) {
  if (IsAmountType(type)) return ValueKind::kAmount;
  if (IsStringType(type) || type == FORMSDATECODE) return ValueKind::kText;
  if (type == FORMSINTEGERCODE) return ValueKind::kInteger;
  if (type == FORMSTICKCODE) return ValueKind::kCheckMark;
  return std::nullopt;
}

// The value is placed all the same. Corporation forms mix some kinds on purpose.
void ReportMismatch(Layout& layout, ValueKind value, ValueKind field) {
  using enum ValueKind;
  if (value == field) return;
  if (layout.tax_return.tax_type != TaxType::kT2) {
    return layout.log.LogPrintError("Field type mismatch 3", PrintError::kFieldMismatch);
  }
  const bool accepted = (value == kInteger && field == kAmount) ||
                        (value == kAmount && (field == kInteger || field == kText)) ||
                        (value == kText && field == kCheckMark);
  if (!accepted) layout.log.LogPrintError("Field type mismatch 2", PrintError::kFieldMismatch);
}

GridFieldRec AsGridField(const Layout& layout, const XmlField& field) {
  const FieldRec& rec = field.rec;
  const bool has_picture =
      rec.type == kRawStringCode || rec.type == FORMSSTRINGLCODE || rec.type == FORMSDATECODE;
  return {.number = rec.number,
          .row = rec.y,
          .column = rec.x,
          .width = rec.length,
          .type = EffectiveType(rec, layout.tax_return),
          .section = field.section,
          .picture = has_picture ? rec.style : 0,
          .table_link = layout.form.table.number,
          .header_field = rec.header_field};
}

// The first rows of a statement are its heading, where values take no marker.
bool IsInStatementBody(const GridFieldRec& field) {
  const bool in_page_head =
      field.section == SectionType::kPageHead || field.section == SectionType::kContinuedPageHead;
  return IsTableSection(field.section) || field.row >= (in_page_head ? 5 : 6);
}

}  // namespace

void FieldPlacer::PutField(const QueueRecord& record) {
  form_.current_field = {.number = record.field};
  if (form_.suppressed) {
    // Nothing of it will be seen.
  } else if (record.field == kTitleField) {
    if (record.code == RecordCode::kText) {
      form_.title = JoinLines(RecordLines(layout_, record)).substr(0, kPageTitleLength);
    }
  } else if (form_.type == LayoutType::kClientLetter || form_.type == LayoutType::kGlobals) {
    Save(record);
  } else if (const std::optional<Field> field = Find(record.field)) {
    Place(*field, record);
  }
  SetFieldSuppressed(false);
}

std::optional<FieldPlacer::Field> FieldPlacer::Find(int number) {
  if (!form_.is_xml()) {
    const auto field = FindGridField(layout_, number);
    return field ? std::optional<Field>({.grid = *field}) : std::nullopt;
  }
  const auto field = FindXMLField(layout_, number);
  if (!field) return std::nullopt;
  form_.current_field = AsGridField(layout_, *field);
  return Field{.grid = form_.current_field, .xml = field};
}

void FieldPlacer::Save(const QueueRecord& record) {
  cSaveFld& store =
      form_.type == LayoutType::kGlobals ? layout_.saved.globals : layout_.saved.letter;
  store.Put(record.field, static_cast<int>(record.code), SavedBytes(layout_, record));
}

void FieldPlacer::Place(Field field, const QueueRecord& record) {
  const std::optional<ValueKind> expected = KindOf(field.grid.type);
  if (!expected) {
    if (field.grid.type == kNoFieldType) return;
    return layout_.log.LogPrintError("Field type mismatch 1", PrintError::kFieldMismatch);
  }

  if (IsAmountRecord(record.code)) {
    FieldValue value = AmountValue(field, {record.value, IsDollarsRecord(record.code)});
    PlaceValue(field, std::move(value));
  } else if (record.paragraph.printable()) {
    PrintParagraph(field, record.paragraph);
  } else if (auto lines = RecordLines(layout_, record); lines.size() == 1) {
    PlaceValue(field, {.text = std::move(lines.front())});
  } else {
    PlaceLines(field, std::move(lines), LineSource::kText);
  }
  if (!field.xml) ReportMismatch(layout_, KindOf(record.code), *expected);
}

FieldValue FieldPlacer::AmountValue(Field& field, const Amount& amount) {
  FormDesc& desc = form_.desc;
  if (field.xml) JustifyAmount(field.xml->rec);
  if (field.xml && TakesPlainDigits(field.xml->rec.type)) {
    const bool blank = amount.value == 0 && desc.amount_style == kBlankZeroStyle;
    return {.text = blank ? "" : std::to_string(amount.value), .amount = amount};
  }

  // The statements of 2000 show their zeros from the first real amount on.
  if (layout_.tax_return.tax_year == 2000 && amount.value != 0 &&
      desc.page_kind == kPlainStatement && desc.amount_style == kBlankZeroStyle) {
    desc.amount_style = 4;
  }
  return field.xml ? XmlAmount(layout_, amount, field.xml->rec)
                   : GridAmount(layout_, amount, field.grid);
}

void FieldPlacer::PlaceValue(Field field, FieldValue value) {
  Shape(field.grid, value);
  if (!field.xml && layout_.IsModernStatement() && IsInStatementBody(field.grid)) {
    PrefixMarker(form_.desc, value, field.grid);
  }
  Write(field, value);
}

void FieldPlacer::Shape(GridFieldRec& field, FieldValue& value) const {
  // A date field may be given a page macro or a word in place of a date.
  if (field.type == FORMSDATECODE && value.text.starts_with('|')) {
    field.type = FORMSSTRINGRCODE;
    field.picture = 0;
  }

  if (IsAmountType(field.type)) {
    if (form_.desc.page_kind == kRunningText) value.offset = kStatementAmountWidth;
    if (layout_.IsModernStatement()) value.offset = -kStatementAmountWidth;
  } else if (field.type == FORMSINTEGERCODE) {
    CutToWidth(layout_, value, field.width);
    value.offset = layout_.IsModernStatement() ? 0 : field.width - value.shown_length();
  } else {
    if (field.type == FORMSTICKCODE) {
      value.text = "X";
    } else if (field.type == FORMSDATECODE || field.picture != 0) {
      ApplyPicture(layout_, value, field.picture);
    } else {
      CutToWidth(layout_, value, field.width);
    }
    Align(value, field, Lean::kRight);
  }
}

// In a table line each line is a value of its own, and on a grid form each takes a row. Any other
// field of an XML form shows them as one, with a blank for each line break.
void FieldPlacer::PlaceLines(Field field, std::vector<std::string> lines, LineSource source) {
  const bool on_grid_form = form_.type == LayoutType::kGrid;
  if (on_grid_form) {
    int room = form_.page_rows - field.grid.row + 1;
    if (field.grid.type == FORMSSTRINGLCODE) room = std::clamp(field.grid.picture, 1, room);
    lines.resize(std::min(lines.size(), static_cast<size_t>(room)));
  } else if (field.grid.section != SectionType::kTableLine) {
    if (field.xml) {
      lines = {JoinLines(lines)};
    } else if (source == LineSource::kText) {
      // A classic table form has no room for a text's lines here, while a paragraph's all go to
      // the field, each over the one before.
      return layout_.log.LogPrintError("InLinePara not in loop", PrintError::kCannotPlace);
    }
  }

  for (std::string& line : lines) {
    Field placed = field;
    FieldValue value = {.text = std::move(line)};
    if (source == LineSource::kParagraph) {
      ShapeParagraphLine(placed, value);
    } else {
      ShapeTextLine(placed, value);
    }
    Write(placed, value);
    if (layout_.pages.full()) break;
    if (on_grid_form) ++field.grid.row;
  }
}

void FieldPlacer::ShapeTextLine(Field& field, FieldValue& value) const {
  if (IsStringType(field.grid.type)) CutToWidth(layout_, value, field.grid.width);
  Align(value, field.grid, Lean::kLeft);
}

// A paragraph's lines are placed as those of a text are.
void FieldPlacer::PrintParagraph(const Field& field, const ParagraphRef& paragraph) {
  const auto width = static_cast<size_t>(field.grid.width);
  const size_t capacity = field.xml && width != 0 ? width : kMaxParagraphLine;
  const std::span<const std::string> stored =
      layout_.tax_return.paragraphs.Lines(paragraph.keyword, paragraph.instance);
  std::vector<std::string> lines(stored.begin(), stored.end());
  for (std::string& line : lines) {
    line.resize(std::min(line.size(), capacity));
    if (form_.title_in_stored_map) line = ConvertANSI2OEM(line);
  }
  PlaceLines(field, std::move(lines), LineSource::kParagraph);
}

// Whatever the field's type, a paragraph's line ends at the field's width, and on a grid without
// the blanks at its end.
void FieldPlacer::ShapeParagraphLine(Field& field, FieldValue& value) const {
  if (field.xml) return CutToWidth(layout_, value, field.grid.width);
  value.limit = TrimmedLength(value.text, static_cast<size_t>(field.grid.width));
  Align(value, field.grid, Lean::kLeft);
  if (form_.is_statement()) PrefixMarker(form_.desc, value, field.grid);
}

void FieldPlacer::Write(const Field& field, const FieldValue& value) {
  if (field.xml) {
    writer_.WriteXMLField(*field.xml, value);
  } else {
    writer_.WriteGridField(field.grid, value);
  }
}

}  // namespace quillforge

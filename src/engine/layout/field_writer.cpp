/*
 * Puts a shaped value into the section of the page where it belongs, and moves the state of the
 * page and its table along. Except on a plain grid form, each value first goes through Reach,
 * which turns away what comes too late, completes the heads and adds to the table's totals. Long
 * texts in table lines are then spread over several lines, which are opened through TableFlow.
 * Since those lines do not pass through Reach, the wrapping methods set the stage or the last
 * field themselves.
 */
#include "engine/layout/field_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/format/queue_strings.h"
#include "engine/layout/phrase_page.h"

namespace quillforge {
namespace {

// Running text on an XML form: the one field that has it, and the shape of its lines.
constexpr int kRunningTextField = 2001;
constexpr size_t kFirstLineLength = 55;
constexpr size_t kLaterLineLength = 70;
constexpr size_t kMaxLines = 20;
constexpr int kLaterLineX = 500;
constexpr int kLaterLineColour = 17;

constexpr std::string_view kRunningTextGap = "  ";

// A statement wraps only the fields that are wider.
constexpr int kWidestUnwrappedField = 10;

int LengthOf(std::string_view text) { return static_cast<int>(text.size()); }

// Packs words into lines with a gap of two blanks between them. A text without words gives no
// lines, and whatever would need a line beyond kMaxLines is dropped.
std::vector<std::string> BreakIntoLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view word : SplitWords(text)) {
    // A word is cut to the shorter of the two line lengths, so it fits on whichever line it
    // starts.
    word = word.substr(0, kFirstLineLength);
    const size_t room = lines.size() == 1 ? kFirstLineLength : kLaterLineLength;
    // While there is one line, its limit is 55: a line of 50 takes a word of 3, since 50 + 2 + 3 =
    // 55, but a word of 4 starts the second line.
    if (!lines.empty() && lines.back().size() + kRunningTextGap.size() + word.size() <= room) {
      lines.back().append(kRunningTextGap).append(word);
    } else if (lines.size() < kMaxLines) {
      lines.emplace_back(word);
    } else {
      break;
    }
  }
  return lines;
}

}  // namespace

void FieldWriter::WriteGridField(const GridFieldRec& field, const FieldValue& value) {
  // A grid form is written straight to its blank page, with no stage or open table to respect.
  if (form_.type == LayoutType::kGrid) return PutGridValue(layout_.blank.grid, field, value);

  Section* section = Reach({.field = field.number,
                            .section = field.section,
                            .table_link = field.table_link,
                            .place = {field.row, field.column}},
                           value);
  // Cleared even when the value is refused. WriteStatementText sets it again if this value wraps.
  form_.table.continuation_line = false;
  if (!section) return;

  // The page kind matters only in table lines; a value for a head or foot is not wrapped.
  const int line_kind = field.section == SectionType::kTableLine ? form_.desc.page_kind : 0;
  if (line_kind == kRunningText) {
    WriteRunningText(field, value);
  } else if (line_kind == kMarkedStatement && field.type == FORMSSTRINGLCODE &&
             field.width > kWidestUnwrappedField) {
    WriteStatementText(field, value);
  } else {
    PutGridValue(section->grid, field, value);
  }
}

void FieldWriter::WriteXMLField(const XmlField& field, const FieldValue& value) {
  const FieldRec& rec = field.rec;
  const bool in_table = IsTableSection(field.section);
  Section* section = Reach({.field = rec.number,
                            .section = field.section,
                            .table_link = in_table ? form_.table.number : 0,
                            .place = {rec.y, rec.x}},
                           value);
  if (!section) return;

  if (rec.number == kRunningTextField && form_.desc.page_kind == kRunningText &&
      field.section == SectionType::kTableLine && value.kind == PhraseText::kValue) {
    // The whole text is passed, not just the part within the value's limit, because it is wrapped
    // instead of cut.
    WriteRunningTextXML(ColouredFor(form_.desc, rec, value), value.text);
    // One tag stands for the text, however many lines it took.
    TagValue(layout_, field.section, rec, value);
  } else {
    PutXmlValue(layout_, section->phrases, field.section, rec, value);
  }
}

// Null when the page has passed the section, or when it belongs to a table that is not open.
Section* FieldWriter::Reach(const Destination& destination, const FieldValue& value) {
  PrintLog& log = layout_.log;
  // A page field that comes while a table is open is reported but still written; only a table
  // field is turned away.
  if (destination.table_link != form_.table.active) {
    log.LogPrintError(
        form_.is_xml() ? "XML Field outside active table" : "Field outside active table",
        PrintError::kFieldMismatch);
    if (IsTableSection(destination.section)) return nullptr;
  }

  if (destination.section == SectionType::kPageHead && form_.stage >= Stage::kPageHeadWritten) {
    log.LogPrintError("Writing to PHEAD too late", PrintError::kLateForPageHead);
    return nullptr;
  }
  if (destination.section == SectionType::kTableHead) {
    // The first field of a table head on an XML form ends the page head, so page head fields that
    // follow are too late.
    if (form_.is_xml()) tables_.CompletePageHead();
    if (form_.stage >= Stage::kBetweenLines) {
      log.LogPrintError("Header field called after loop", PrintError::kLateForTableHead);
      return nullptr;
    }
  }
  if (destination.section == SectionType::kTableLine) {
    tables_.CompleteHeads();
    tables_.CheckFieldOrder(destination.place);
    // Counted only after the checks above, so a refused amount does not reach the total, and once
    // per value even if its text wraps.
    if (value.amount) sections().totals.SetTableTotal(destination.field, *value.amount);
    form_.stage = Stage::kFillingLine;
  }
  return &sections()[destination.section];
}

// Fills the first row of as many table lines as the words need, across the whole page.
void FieldWriter::WriteRunningText(const GridFieldRec& field, const FieldValue& value) {
  CharacterGrid& line = sections()[SectionType::kTableLine].grid;
  ClearKeyField(line, field);
  int column = std::max(field.column - value.offset, 0);
  for (std::string_view word : SplitWords(value.text)) {
    word = word.substr(0, static_cast<size_t>(form_.page_columns));
    // The last column stays free: on a page of 80 columns a word of 10 fits at column 69, but at
    // 70 it goes to a new line.
    if (column + LengthOf(word) >= form_.page_columns) {
      tables_.StartLine(TableFlow::NextLine::kNumbered);
      sections().last_field.row = 0;
      form_.stage = Stage::kFillingLine;
      // Empties the row of whatever the new line brought with it, so that the words can run across
      // the full page.
      line.Erase(0, 0, form_.page_columns);
      column = 1;
    }
    line.Write(0, column, word);
    column += LengthOf(word) + LengthOf(kRunningTextGap);
  }
  EraseIfMarked(line, field);
}

// Wraps within the field. The lines that continue it take no number of their own.
void FieldWriter::WriteStatementText(const GridFieldRec& field, const FieldValue& value) {
  CharacterGrid& line = sections()[SectionType::kTableLine].grid;
  const int left = std::max(field.column + value.offset, 0);
  int column = left;
  for (std::string_view word : SplitWords(value.text)) {
    word = word.substr(0, static_cast<size_t>(field.width));
    // With the field at column 10 and a width of 30, a word of 5 fits at column 34 but wraps at
    // 35, where it would end at 40.
    if (column + LengthOf(word) >= field.column + field.width) {
      tables_.StartLine(TableFlow::NextLine::kContinuation);
      sections().last_field.row = field.row;
      form_.stage = Stage::kFillingLine;
      form_.table.continuation_line = true;
      // PrefixMarker marks only the start of the text, so each continuing line gets a marker here,
      // and its words begin one column after it.
      line.Write(field.row, left, std::string(1, kFontSwitchMarker));
      column = left + 1;
    }
    line.Write(field.row, column, word);
    // Records where the text ends, not where the field starts, as the last place used on this
    // line.
    sections().last_field.column = column + LengthOf(word);
    column += LengthOf(word) + 1;
  }
  EraseIfMarked(line, field);
}

// The lines of one text stay together on a page.
void FieldWriter::WriteRunningTextXML(FieldRec field, std::string_view text) {
  const std::vector<std::string> lines = BreakIntoLines(text);
  std::string& phrases = sections()[SectionType::kTableLine].phrases;
  // A text of one line stays in the open table line and starts no other.
  if (lines.size() == 1) WriteDataFieldPhrase(phrases, form_.desc, field, lines.front());
  if (lines.size() <= 1) return;

  // Room for all the lines is asked for before the first is written, since a break between them
  // would split the text.
  tables_.BreakTableIfFull(SectionType::kTableLine, static_cast<int>(lines.size()));
  for (const std::string& line : lines) {
    WriteDataFieldPhrase(phrases, form_.desc, field, line);
    tables_.StartLine(TableFlow::NextLine::kNumbered);
    // The field's own position, length and colour serve the first line only, so a colour given to
    // a negative amount does not carry over to later lines.
    field.x = kLaterLineX;
    field.length = kLaterLineLength;
    field.colour = kLaterLineColour;
  }
  // The line now open is empty, so that any field may begin it.
  sections().last_field = {.row = -1, .column = -1};
}

}  // namespace quillforge

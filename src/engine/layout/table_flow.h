// Moves a table form through its sections:
//
//   page head, { table head, lines ..., table foot } ..., page foot
//
// A line that does not fit goes to the next side-by-side column, or else to a new page. The old
// page then ends with the continued feet and the new one starts with the continued heads, and both
// show the totals so far. The queue has no record for the end of a line: a field that does not come
// after the one before it starts the next.

#pragma once

#include "engine/layout/layout.h"

namespace quillforge {

class TableFlow {
 public:
  explicit TableFlow(Layout& layout) : layout_(layout), form_(layout.form) {}

  // The three records of the queue. A suppressed form ignores them.
  void OpenTable(int number);
  void CloseTable();
  void TablePageBreak();

  // Writes a section to the page, on a new page where it does not fit. Nothing happens on a form
  // without sections; the operations below need one that has them.
  void SwitchSection(SectionType requested);

  // Write whichever of the heads the page still lacks.
  void CompletePageHead();
  void CompleteHeads();

  // Takes note of a field of a table line, and writes the line before it when that is complete.
  void CheckFieldOrder(LinePlace place);

  // Writes the line being filled. The table's next line is numbered unless it only continues it.
  enum class NextLine { kNumbered, kContinuation };
  void StartLine(NextLine next);

  // Makes room for a table head with its first line, or for `lines` more lines.
  void BreakTableIfFull(SectionType coming, int lines = 1);

 private:
  SectionStore& sections() { return *layout_.blank.sections; }

  void OpenXmlTable();
  void OpenGridTable();
  void ChangeStrips(int count);
  void TurnPage();
  bool Fits(SectionType coming, int lines);
  void WriteXmlSection(SectionType type, bool with_totals);
  void WriteGridSection(SectionType type, bool with_totals);
  void Advance(SectionType requested, SectionType written);

  Layout& layout_;
  FormState& form_;
};

}  // namespace quillforge

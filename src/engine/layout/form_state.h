// The current form: the one being laid out or, once the return is loaded, the one being drawn.

#pragma once

#include <cstdint>
#include <string>

#include "foundation/forms/field_rec.h"
#include "foundation/forms/form_desc.h"
#include "foundation/tax_types.h"

namespace quillforge {

enum class LayoutType {
  kUnknown = 0,
  kGrid = 1,          // a classic form of one page
  kTable = 2,         // made of sections: a classic form with tables, and every XML form
  kLetterFile = 3,    // a text file of the user's, printed line by line
  kClientLetter = 4,  // a script that is run with the values of its fields
  kGlobals = 5,       // prints nothing, and saves its values for the header fields of later forms
};

// How far the page has come. Sections are written in this order, and none can be reopened.
enum class Stage {
  kNothing = 0,
  kPageBegun = 1,        // of a phrase page
  kPageHeadWritten = 2,  // also between two tables
  kBetweenLines = 3,     // the table head is written, and no line is being filled
  kFillingLine = 5,
};

// The page kinds of statements, which have rules of their own for amounts and long texts.
inline constexpr int kMarkedStatement = 6;  // values begin with a font switch; long ones wrap
inline constexpr int kRunningText = 8;      // table lines are filled word by word
inline constexpr int kPlainStatement = 10;  // values begin with a blank
inline constexpr int kStatementAmountStyle = 6;

// Where the open table stands.
struct TableState {
  int number = 0;                  // as the queue last gave it; it outlasts the table
  int active = 0;                  // what the open table's fields link to; 0 while none is open
  int opened = 0;                  // the tables of this form so far
  int line = 0;                    // from 0
  int strip = 0;                   // the side-by-side column being filled, from 0
  int top = 0;                     // the row at which the page head ends
  bool closing = false;            // no line has been started since a table was last closed
  bool continuation_line = false;  // the line carries on the text of the one before it
};

// Rows and columns are grid cells on a classic form, and thousandths of an inch on an XML form.
struct FormState {
  std::string code;         // three characters
  std::string loaded_code;  // of the classic form whose grid is used: its own, or one it refers to
  std::string title;
  LayoutType type = LayoutType::kUnknown;
  FormDesc desc;
  Language language = Language::kEnglish;
  int instance = 0;
  int reason = 0;
  uint32_t forms_version = 0;
  bool suppressed = false;           // takes its records, and gives no pages
  bool title_in_stored_map = false;  // and all its texts with it

  int page_rows = 0;
  int page_columns = 0;
  int page_in_form = 0;
  int row = 0;  // where the next section goes
  Stage stage = Stage::kNothing;
  int section_value = 0;  // the row limit that a grid page keeps for its graphics
  TableState table;

  GridFieldRec current_field;  // for the diagnostics
  bool suppress_next_field = false;

  bool is_xml() const { return desc.protocol == Protocol::kXml; }
  bool is_statement() const {
    return desc.page_kind == kMarkedStatement || desc.page_kind == kPlainStatement;
  }
};

}  // namespace quillforge

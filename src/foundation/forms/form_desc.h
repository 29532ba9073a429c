// The form descriptor: the settings and titles of one form. The forms file holds it in every item
// that defines the form, and each laid-out page keeps a copy.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/tax_types.h"
#include "platform/bytes.h"
#include "platform/geometry.h"

namespace quillforge {

// The character grid of a classic form's page.
inline constexpr int kGridRows = 62;
inline constexpr int kGridColumns = 95;

// How a form is defined, and so how its pages are laid out.
enum class Protocol : uint32_t {
  kClassic = 0,  // a character grid and a field table
  kXml = 1,      // a layout item and a field-info item; pages are kept as phrases
};

// As a separator style: "leave it to the form", and in a form: "leave it to the language".
inline constexpr int kDefaultSeparatorStyle = 99;

struct FormDesc {
  static constexpr size_t kStoredSize = 156;
  static constexpr int kLetterPage = 2;       // the page kind that has no layout item
  static constexpr int kPreliminaryForm = 2;  // the form kind whose page heads carry a notice

  uint32_t length = 0;     // of the descriptor in its item
  int grid_columns = 0;    // 0 stands for kGridColumns
  int grid_rows = 0;       // 0 stands for kGridRows
  int amount_style = 0;    // the separator style of amounts; some values also steer field layout
  int negative_style = 0;  // of amounts
  int base_font = 0;       // of a grid page: 1 "R12def", 2 "O12", otherwise "Cg10"
  int page_kind = 0;       // 1 to 10
  std::string province;    // two letters; "FD" for a federal form
  bool prior_year = false;
  int id_line_kind = 0;  // where the identification lines go and what they say; 0 for none
  uint8_t page_flag = 0;
  bool keeps_table_value = false;   // grid pages store a row limit for the form's graphics
  int table_columns = 0;            // the strips, side by side, that a table fills on one page
  bool fields_in_capitals = false;  // adds "P" to the font code of every data field
  bool header_fields = false;       // fields that are marked for it take saved values
  std::string text_font;            // the default font code of texts; empty stands for "H10"
  std::string field_font;           // the same for data fields
  Protocol protocol = Protocol::kClassic;
  Point origin;  // of a phrase page, in thousandths of an inch
  Point scale;   // of a phrase page, per mille
  std::string english_title;
  std::string french_title;
  int form_kind = 0;
  bool landscape = false;
  std::optional<Language> language;  // set when the form exists in one language only

  const std::string& Title(Language in) const {
    return in == Language::kFrench ? french_title : english_title;
  }

  friend bool operator==(const FormDesc&, const FormDesc&) = default;
};

// `stored` is the descriptor as long as its item makes it: what it lacks reads as zero.
FormDesc ReadFormDesc(ByteView stored);

}  // namespace quillforge

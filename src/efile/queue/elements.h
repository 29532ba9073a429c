// A print queue as the XML mapping sees it: a flat sequence of elements whose values are text.

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/datafiles/enum_texts.h"
#include "foundation/datafiles/forms_file.h"
#include "foundation/queue/queue_reader.h"
#include "foundation/returndata/paragraph_records.h"
#include "foundation/tax_types.h"

namespace quillforge {

inline constexpr size_t kMaxElementText = 269;

// A record, or one line of a paragraph.
struct PQElem {
  RecordCode opcode = RecordCode::kPadding;
  int keyword = 0;   // the field number or the table number, else 0
  std::string text;  // in the stored character map

  bool starts_page() const { return opcode == RecordCode::kFormStart; }

  // Of an element that starts a page.
  std::string_view page_code() const { return std::string_view(text).substr(0, 3); }
};

using ElementSpan = std::span<const PQElem>;

// Where the texts that records refer to come from.
struct ElementTexts {
  CMemRecParaMgr& paragraphs;
  const cPrtEnum* enumerations = nullptr;  // without: the set and the item as nine digits
  const CFormsFile* tokens = nullptr;      // without: a tilde and the token's key
  Language language = Language::kEnglish;
};

// Records that say nothing about values or structure give no element.
std::vector<PQElem> DecodeElements(QueueReader records, const ElementTexts& texts);

// The first element with this keyword on the page that `elements` begins with, or null.
const PQElem* FindOnPage(ElementSpan elements, int keyword);

}  // namespace quillforge

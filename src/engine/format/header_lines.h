// The two identification lines at the top of a printed page: whose return it is, when it was
// prepared and whom this copy is for.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/queue/client_block.h"
#include "foundation/tax_types.h"

namespace quillforge {

inline constexpr int kNoDestination = -1;

// What the lines say of the return.
struct HeaderReturn {
  const PrintRec& client;
  const ClientExtension& extension;
  std::string_view client_name;  // as the line shows it: ClientInfo::id_line_name
  TaxType tax_type = TaxType::kT1;
  int tax_year = 0;
  int product_code = 0;
  int copy_kind = 0;        // only ordinary copies, of kind 0, have the lines
  bool trace_mode = false;  // the trace-mode letter is 'T'
  std::string_view header_text;
  int header_code_selector = 0;
  bool program_code_flag = false;
};

// What they say of the page.
struct HeaderPage {
  std::string_view form_code;
  Language language = Language::kEnglish;
  std::string_view province;
  int destination = kNoDestination;
  int reason = 0;
  int id_line_kind = 0;
};

struct HeaderLines {
  static constexpr size_t kCapacity = 180;

  std::string left;
  std::string right;
};

// A line that is not shorter than `capacity` is left empty.
HeaderLines GetHeaderLines(const HeaderReturn& tax_return, const HeaderPage& page,
                           size_t capacity = HeaderLines::kCapacity);

// The six characters that name the host's program to the agencies.
std::string_view GetHeaderCode(const HeaderReturn& tax_return);

// The number under which a tax type is printed.
constexpr int TFormNumber(TaxType type) { return type == TaxType::kT5013 ? 5013 : NumberOf(type); }

}  // namespace quillforge

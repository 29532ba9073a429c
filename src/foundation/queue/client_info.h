// What a loaded return knows of its client, in the forms in which pages and barcodes use it.

#pragma once

#include <optional>
#include <string>

#include "foundation/queue/client_block.h"
#include "foundation/tax_types.h"

namespace quillforge {

// Identifies a client among the host's files. A print queue gives the client number only.
struct ClientKey {
  int family = 0;
  int client = 0;
  int member = 0;

  friend bool operator==(const ClientKey&, const ClientKey&) = default;
};

struct ClientInfo {
  ClientKey key;
  int queue_version = 0;
  // The name as the documents and pages show it: in Windows-1252 text, converted from the stored
  // character map, and without the blanks that pad the client block's fields. Each has at most 60
  // characters.
  std::string name;             // first name first, or a single name's first 57 characters
  std::string name_last_first;  // "LEE, ANN"
  std::string id_line_name;     // of the identification line: last name first, or all 58
  // The name as the client block stores it, for the Quebec authority's libraries: first name
  // first, trimmed and joined as `name` but not converted, or a single name's first 57 characters
  // as they stand, with their blanks.
  std::string stored_name;
  std::string sin;  // nine digits
  char member_letter = ' ';
  std::optional<Language> language;
  bool parsed = false;             // a client block has been read
  bool prior_year_switch = false;  // forms that are marked for it show the year before
  bool text_is_windows = false;    // the queue's texts are not in the stored character map; no
                                   // host can say so, and nothing sets it
};

// The client number is the caller's: the block's own is not taken.
ClientInfo ClientInfoOf(const PrintRec& block, int client_number, TaxType type);

}  // namespace quillforge

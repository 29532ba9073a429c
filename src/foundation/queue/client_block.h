// The head of a print queue: who the return is for. A block of 100 bytes that every queue has is
// followed by an extension that depends on the tax type.
//
// Texts are in the stored character map. What a short queue lacks reads as zeros.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge {

// The copy mark at the foot of every page: "*O" or "*F".
enum class PageMark : uint8_t { kNone = 0, kO = 1, kF = 2 };

struct PrintRec {
  static constexpr size_t kStoredSize = 100;

  int client_number = 0;
  std::string name;  // up to 58 characters; an individual's is made of the next two fields
  std::string last_name;
  std::string first_name;
  int destination = 0;               // a set of bits
  size_t header_size = kStoredSize;  // where the records start; never 0
  int version = 0;                   // of the host, times 100
  std::array<std::string, 3> sin;    // the social insurance number in groups of three digits
  bool approval = false;             // the number's place says "APPROVAL"
  std::optional<Language> language;
  int32_t date = 0;  // in seconds since 1970, whichever way the host counted
  bool overflow = false;
  int buffer_size = 0;
  bool chain_buffer = false;  // the queue goes on in another buffer
  PageMark page_mark = PageMark::kNone;
};

// Each tax type fills the members that it has; the others stay empty.
struct ClientExtension {
  std::string client_text;  // T1
  std::string year_end;     // T2, T3 and T5013, like the next two
  std::string federal_account;
  std::string quebec_account;
  std::string neq;              // the Quebec enterprise number: T2 and T5013
  std::string ontario_account;  // T2, like the rest
  std::string alberta_account;
  std::string british_columbia_account;
  std::string saskatchewan_account;
  std::string manitoba_account;
};

PrintRec ReadPrintRec(ByteView queue);

// Empty unless the queue's header size covers the whole extension of that tax type.
ClientExtension ReadClientExtension(ByteView queue, TaxType type);

}  // namespace quillforge

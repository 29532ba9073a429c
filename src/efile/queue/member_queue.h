// The readers through which the XML mapping sees a print queue.
//
// PQReader takes the queue from a member's section records, where it may be chained over up to ten
// buffers, and decodes it once. The member must outlive it.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "efile/queue/element_tree.h"
#include "efile/queue/elements.h"
#include "efile/queue/page_index.h"
#include "foundation/queue/client_block.h"
#include "foundation/returndata/member_data.h"
#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge {

class PQReader {
 public:
  struct Options {
    const cPrtEnum* enumerations = nullptr;
    int plan_selector = 0;  // a plan from 1 to 8, or the section kind of a snapshot
    TaxType type = TaxType::kNone;
    int tax_year = 0;    // of the forms file with the token texts; 0 for none
    bool trace = false;  // describe each buffer to DebugTrace
  };

  PQReader(CFamMemAllData& member, const Options& options);
  PQReader(const PQReader&) = delete;
  PQReader& operator=(const PQReader&) = delete;

  ElementSpan elements() const { return elements_; }
  int32_t GetDate() const { return header_.date; }

  // The first element with this keyword on the first page of that code, or null.
  const PQElem* FindInPage(std::string_view page_code, int keyword) const;
  std::string GetFormTitle(std::string_view page_code) const;

  // The first page of that code that holds the keyword, with that text if one is given; or null.
  std::unique_ptr<PrintQ_Page> FindPageWithField(std::string_view page_code, int keyword,
                                                 std::optional<std::string_view> text) const;

 private:
  PrintRec header_;
  std::vector<PQElem> elements_;
  PQPageIndex index_;
};

// Looks a field up in a queue that lies in one block, without any data file: tokens and
// enumerations give their codes.
class PQElemReader {
 public:
  explicit PQElemReader(ByteView queue);

  // On the first page of exactly that code.
  std::optional<std::string> FindFieldText(std::string_view page_code, int keyword) const;

 private:
  std::vector<PQElem> elements_;
};

}  // namespace quillforge

// All that a map can take from one member's return: its print queue, its keyword data, and the
// system values, which describe the client's file.
//
// The member must outlive it.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "efile/mapping/client_values.h"
#include "efile/queue/member_queue.h"
#include "foundation/returndata/member_data.h"
#include "foundation/tax_types.h"

namespace quillforge {

// The page on which the host gathers the values that belong to no one form.
inline constexpr std::string_view kSummaryPage = "TZZ";

enum class SystemValueId : int32_t {
  kClientCode = 1,
  kFileNumber = 2,
  kFilingStatus = 3,
  kFirstSummaryTime = 4,
  kSecondSummaryTime = 5,
  kEvent3Time = 6,
  kEvent13Time = 7,
  kFalse = 8,
  kMemberNumber = 9,
  kFamilyYear = 10,
  kProductText = 11,
  kEvent17Time = 12,
  kEvent17Date = 13,
  kProductFlag = 14,
  kQueueTime = 15,
};

class MappingSource {
 public:
  MappingSource(CFamMemAllData& member, const PQReader::Options& options)
      : member_(member),
        type_(options.type),
        queue_(member, options),
        client_values_(member, options.plan_selector) {}

  const PQReader& queue() const { return queue_; }
  const ClientKeywordData& client_values() const { return client_values_; }
  int GetMemberNumber() const { return member_.GetMemberNumber(); }

  // Empty when the member lacks what the value is made from; nothing for an unknown number.
  std::optional<std::string> GetSystemValue(SystemValueId value) const;

 private:
  const CFamMemAllData& member_;
  TaxType type_;
  PQReader queue_;
  ClientKeywordData client_values_;
};

// As "2024-03-05T14:30:00", in the host's time zone. A time before 1970 has stars for its date.
std::string FormatIsoDateTime(int32_t time);

}  // namespace quillforge

/*
 * Answers a map's request for a system value, given by number, with text made from the member's
 * summary, its family, its keyword data or the print queue. GetSystemValue chooses the source, and
 * the helpers above it turn flags, years and event lines into text. Nothing is stored between
 * calls.
 */
#include "efile/mapping/mapping_source.h"

#include <fmt/format.h>

#include <string_view>

#include "foundation/returndata/family.h"
#include "platform/ascii.h"
#include "platform/os/clock.h"

namespace quillforge {
namespace {

// Its values are lines of a date, DD/MM/YYYY, and an event's code.
constexpr int kEventKeyword = 12502;
constexpr size_t kEventDateLength = 10;

// Bit 0 is the most significant one.
constexpr bool TestFlagBit(uint32_t flags, int bit) { return (flags >> (31 - bit) & 1) != 0; }

// The first test that holds decides, so an acknowledgement outranks printing. Bit 14 is 0x00020000
// and bit 6 is 0x02000000: flags of 0x00020000 give "Printed", but 0x02020000 gives "WIP", since
// bit 6 cancels bit 14.
std::string FilingStatus(uint32_t flags, TaxType type) {
  if (TestFlagBit(flags, 11)) return "Efile acknowledged";
  if (TestFlagBit(flags, 14) && !TestFlagBit(flags, 6)) return "Printed";
  const bool not_needed = type == TaxType::kT1 && TestFlagBit(flags, 3) && !TestFlagBit(flags, 4);
  return not_needed ? "No return needed" : "WIP";
}

std::string FileNumber(const CFam& family, TaxType type) {
  constexpr std::string_view kTypeLetters = "FPCTS";
  // A type number beyond the letters, or a negative one, which the cast makes huge, falls back to
  // the first letter. Index 1 and the year 2005 give "0.P05".
  const auto index = static_cast<size_t>(NumberOf(type));
  // A family carries no client number.
  return fmt::format("0.{}{:02}", kTypeLetters[index < kTypeLetters.size() ? index : 0],
                     family.GetYear() % 100);
}

std::string EventDate(const ClientKeywordData& client_values, int event) {
  for (const std::string& line : client_values.GetValues(kEventKeyword)) {
    // The line "05/03/2024 17" answers event 17 with "05/03/2024". Lines without a blank are
    // passed over, and the first line with the event's number wins.
    const size_t blank = line.find(' ');
    if (blank != line.npos && LeadingInt(line.substr(blank)) == event) {
      return line.substr(0, kEventDateLength);
    }
  }
  return "";
}

std::string EventTime(const ClientKeywordData& client_values, int event) {
  const std::string date = EventDate(client_values, event);
  // The fixed positions below need all ten characters; substr would throw if its start lay past
  // the end. "05/03/2024" becomes "2024-03-05T00:00:00".
  if (date.size() < kEventDateLength) return "";
  return fmt::format("{}-{}-{}T00:00:00", date.substr(6, 4), date.substr(3, 2), date.substr(0, 2));
}

}  // namespace

std::string FormatIsoDateTime(int32_t time) {
  // Zero is not treated as unset; it is converted like any later time.
  if (time < 0) return "****-**-**T00:00:00";
  const CalendarTime local = LocalTime(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.year, local.month, local.day,
                     local.hour, local.minute, local.second);
}

std::optional<std::string> MappingSource::GetSystemValue(SystemValueId value) const {
  using enum SystemValueId;
  // Either pointer may be null, so each case that uses one tests it first.
  const MemberSummary* summary = member_.GetSummary();
  const CFam* family = member_.GetFamily();
  switch (value) {
    case kClientCode:
      return summary ? summary->client_code : "";
    case kFileNumber:
      return family ? FileNumber(*family, type_) : "";
    case kFilingStatus:
      return summary ? FilingStatus(summary->status_flags, type_) : "";
    case kFirstSummaryTime:
      return summary ? FormatIsoDateTime(summary->first_time) : "";
    case kSecondSummaryTime:
      return summary ? FormatIsoDateTime(summary->second_time) : "";
    case kEvent3Time:
      return EventTime(client_values_, 3);
    case kEvent13Time:
      return EventTime(client_values_, 13);
    case kEvent17Time:
      return EventTime(client_values_, 17);
    case kEvent17Date:
      return EventDate(client_values_, 17);
    case kMemberNumber:
      return fmt::to_string(GetMemberNumber());
    case kFamilyYear:
      // Without a family this is "0", not an empty text as for the file number.
      return fmt::to_string(family ? family->GetYear() : 0);
    case kQueueTime:
      return FormatIsoDateTime(queue_.GetDate());
    // A host has no way to tell the library its product's text or flag.
    case kProductText:
      return "";
    case kProductFlag:
    case kFalse:
      return "false";
  }
  // The number is cast straight from the map's item, so it may match no case. The matcher turns
  // this result into an empty text and still makes the element.
  return std::nullopt;
}

}  // namespace quillforge

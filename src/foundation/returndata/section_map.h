// The numbering of the sections of a client's return data. A section number says whose data it is,
// of what kind, and which copy.

#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quillforge {

// Kind indexes run from 1 to 59; those that the library itself asks for have names.
namespace section_kind {
inline constexpr int kMaster = 1;
inline constexpr int kVariables = 2;
inline constexpr int kYearParagraphs = 7;
inline constexpr int kYearly = 22;
inline constexpr int kStub = 24;
// Each of these is followed by nine kinds that continue it.
inline constexpr int kPrint = 30;
inline constexpr int kFederalSnapshot = 40;
inline constexpr int kQuebecSnapshot = 50;
}  // namespace section_kind

// The file-wide section that holds the version of a container file.
inline constexpr int kVersionSection = 4;

struct SectionRange {
  int first = 0;
  int last = 0;
};

struct DecodedSection {
  int member = 0;  // 0 for a file-wide section
  int copy = 0;
  int kind = 0;  // 0 for a file-wide section and for a number that no kind gives
  std::string_view name = "???";

  bool operator==(const DecodedSection&) const = default;
};

class CSectionMap {
 public:
  static constexpr int GetMaxCopy() { return 6; }

  // Nothing for a member outside 1 to 29, a copy out of range, or a kind without section numbers.
  static std::optional<int> GetSectionNumber(int member, int kind, int copy);

  static std::optional<SectionRange> GetMemberRange(int member);
  static DecodedSection Decode(int number);

  // The kinds that have section numbers: master, yearly, then the others in ascending order.
  static std::vector<int> GetKinds();
};

}  // namespace quillforge

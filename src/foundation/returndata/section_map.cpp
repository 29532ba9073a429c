#include "foundation/returndata/section_map.h"

#include <algorithm>

namespace quillforge {
namespace {

constexpr int kMaxMember = 29;
constexpr int kNumbersPerMember = 1000;
constexpr int kNumbersPerCopy = 50;
constexpr int kCodeOffset = 10;
constexpr int kLastFileWideNumber = kNumbersPerMember + kCodeOffset;

struct Kind {
  int index;
  std::string_view name;
  int code;
};

// In the order of GetKinds. Kind 25, "bankru", has no code and so no section.
constexpr Kind kKinds[] = {
    {1, "master", 1},   {22, "yearly", 3},  {2, "vars", 22},    {7, "parayr", 4},
    {8, "parama", 2},   {9, "wres", 19},    {10, "wdiag", 20},  {11, "efilef", 5},
    {12, "efileq", 18}, {13, "wstat", 21},  {15, "barcod", 23}, {16, "albxml", 44},
    {17, "???", 46},    {18, "mrqxml", 45}, {23, "carryf", 6},  {24, "stub", 17},
    {30, "print", 7},   {31, "print1", 8},  {32, "print2", 9},  {33, "print3", 10},
    {34, "print4", 11}, {35, "print5", 12}, {36, "print6", 13}, {37, "print7", 14},
    {38, "print8", 15}, {39, "print9", 16}, {40, "snapf", 24},  {41, "snapf1", 25},
    {42, "snapf2", 26}, {43, "snapf3", 27}, {44, "snapf4", 28}, {45, "snapf5", 29},
    {46, "snapf6", 30}, {47, "snapf7", 31}, {48, "snapf8", 32}, {49, "snapf9", 33},
    {50, "snapq", 34},  {51, "snapq1", 35}, {52, "snapq2", 36}, {53, "snapq3", 37},
    {54, "snapq4", 38}, {55, "snapq5", 39}, {56, "snapq6", 40}, {57, "snapq7", 41},
    {58, "snapq8", 42}, {59, "snapq9", 43},
};

struct FileWideSection {
  int number;
  std::string_view name;
};

constexpr FileWideSection kFileWideSections[] = {
    {kVersionSection, "ver"}, {5, "family"}, {6, "pend"}, {14, "audit"}};

}  // namespace

std::optional<int> CSectionMap::GetSectionNumber(int member, int kind, int copy) {
  const Kind* row = std::ranges::find(kKinds, kind, &Kind::index);
  if (row == std::end(kKinds)) return std::nullopt;
  if (member < 1 || member > kMaxMember || copy < 0 || copy > GetMaxCopy()) return std::nullopt;
  return member * kNumbersPerMember + copy * kNumbersPerCopy + row->code + kCodeOffset;
}

std::optional<SectionRange> CSectionMap::GetMemberRange(int member) {
  // Ranges are given for one member more than section numbers are.
  if (member < 1 || member > kMaxMember + 1) return std::nullopt;
  const int first = member * kNumbersPerMember + kCodeOffset;
  return SectionRange{.first = first, .last = first + kNumbersPerMember - 1};
}

DecodedSection CSectionMap::Decode(int number) {
  DecodedSection section;
  if (number <= kLastFileWideNumber) {
    const auto* row = std::ranges::find(kFileWideSections, number, &FileWideSection::number);
    if (row != std::end(kFileWideSections)) section.name = row->name;
    return section;
  }
  const int rest = number % kNumbersPerMember - kCodeOffset;
  section.member = number / kNumbersPerMember;
  section.copy = rest / kNumbersPerCopy;
  const Kind* row = std::ranges::find(kKinds, rest % kNumbersPerCopy, &Kind::code);
  if (row != std::end(kKinds)) {
    section.kind = row->index;
    section.name = row->name;
  }
  return section;
}

std::vector<int> CSectionMap::GetKinds() {
  std::vector<int> indexes;
  for (const Kind& kind : kKinds) indexes.push_back(kind.index);
  return indexes;
}

}  // namespace quillforge

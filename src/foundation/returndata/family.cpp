#include "foundation/returndata/family.h"

#include "foundation/returndata/container_file.h"
#include "foundation/returndata/section_map.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr int kMaxMembers = 14;

FamilyFileKind KindOfPath(std::string_view path) {
  const size_t mark = path.find_last_of("./\\");
  const std::string_view extension = mark == path.npos ? "" : path.substr(mark);
  if (StartsWithIgnoringCase(extension, ".c")) return FamilyFileKind::kCorporation;
  if (StartsWithIgnoringCase(extension, ".t")) return FamilyFileKind::kTrust;
  return FamilyFileKind::kIndividual;
}

}  // namespace

CFamMemAllData* CFam::GetMember(int number) const {
  for (const auto& member : members_) {
    if (member->GetMemberNumber() == number) return member.get();
  }
  return nullptr;
}

void CFam::AddMember(int number) {
  if (!GetMember(number)) members_.push_back(std::make_unique<CFamMemAllData>(this, number));
}

CFamFile::CFamFile(std::string_view path, int tax_year) : CFam(tax_year, KindOfPath(path)) {}

bool CFamFile::Load(CZQFile& container) {
  const std::vector<int> numbers = EnumFamilyMembers(container).value_or(std::vector<int>());
  for (const int number : numbers) AddMember(number);
  return !numbers.empty();
}

bool CFamFile::Load() {
  CZQFile unopened;
  return Load(unopened);
}

std::optional<std::vector<int>> EnumFamilyMembers(CZQFile& container) {
  std::vector<int> sections;
  for (int member = 1; member <= kMaxMembers; ++member) {
    sections.push_back(*CSectionMap::GetSectionNumber(member, section_kind::kYearly, 0));
  }
  const std::optional<std::vector<bool>> present = container.CheckSections(sections);
  if (!present) return std::nullopt;
  std::vector<int> members;
  for (int member = 1; member <= kMaxMembers; ++member) {
    if ((*present)[member - 1]) members.push_back(member);
  }
  return members;
}

}  // namespace quillforge

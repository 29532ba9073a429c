// A client's family, which owns the data of its members.

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/returndata/member_data.h"

namespace quillforge {

class CZQFile;

enum class FamilyFileKind : int { kIndividual = 1, kCorporation = 2, kTrust = 3 };

class CFam {
 public:
  CFam(int tax_year, FamilyFileKind kind) : tax_year_(tax_year), kind_(kind) {}
  CFam(const CFam&) = delete;
  CFam& operator=(const CFam&) = delete;

  int GetYear() const { return tax_year_; }
  FamilyFileKind kind() const { return kind_; }

  // Null when the family has no such member.
  CFamMemAllData* GetMember(int number) const;
  CFamMemAllData* GetPrincipalMember() const { return GetMember(1); }

 protected:
  void AddMember(int number);

 private:
  int tax_year_;
  FamilyFileKind kind_;
  std::vector<std::unique_ptr<CFamMemAllData>> members_;
};

class CFamFile : public CFam {
 public:
  using CFam::CFam;

  // The first letter of the path's extension tells the kind.
  CFamFile(std::string_view path, int tax_year);

  // Takes on the members that `container` holds; false when there is none.
  bool Load(CZQFile& container);

  // The library itself opens no family file, so this form finds nobody.
  bool Load();
};

// The members that have a yearly section, in ascending order. Nothing when the container cannot be
// asked.
std::optional<std::vector<int>> EnumFamilyMembers(CZQFile& container);

}  // namespace quillforge

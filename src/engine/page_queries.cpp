// What a loaded return says about its pages: their selection, their watermark, their destination.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/tax_ret.h"
#include "foundation/forms/form_code.h"
#include "foundation/images/resource_library.h"

namespace quillforge {
namespace {

// Copy kind 1 is the only one that is exempt.
bool IsSpecimen(const FormState& form, const ReturnData& data) {
  const int copy_kind = data.options.copy_kind;
  return (copy_kind == 0 || copy_kind == 2 || copy_kind == 3) &&
         (data.tax_type == TaxType::kT2 || data.tax_type == TaxType::kT5013) &&
         data.tax_year > 2002 && form.language == Language::kEnglish && form.desc.prior_year &&
         form.desc.language != Language::kFrench && IsQuebecT2FormCode(form.code);
}

}  // namespace

bool CTaxRet::IsPageSelected(size_t page) const {
  return loaded_ && data_.options.selected_pages && page < printable_page_count() &&
         pages()[page].selected;
}

int CTaxRet::GetPageFlag(size_t page) const {
  return loaded_ && page < pages().size() ? pages()[page].desc.page_flag : 0;
}

int CTaxRet::GetFormOccurrence(size_t page) const {
  return page < pages().size() ? pages()[page].occurrence : 0;
}

bool CTaxRet::IsWatermarkForm(std::string_view form_code) const {
  // A watermark across a barcode could keep it from being scanned.
  const bool filed = data_.options.return_data;
  switch (data_.tax_type) {
    case TaxType::kT1:
      return !IsFormAmong(form_code, "S69 A69") &&
             !(filed && IsFormAmong(form_code, "K97 K98 K99"));
    case TaxType::kT2:
      return !(data_.tax_year > 2011 && IsFormAmong(form_code, "VC1")) &&
             !(filed && IsFormAmong(form_code, "Y90 Y91"));
    case TaxType::kT5013:
      return !IsFormAmong(form_code, "D01 D03 D04 D05 D06 X51 X52 X53");
    default:
      return true;
  }
}

std::string_view CTaxRet::GetWatermarkText() const {
  if (!watermark_.empty() && IsWatermarkForm(form_.code)) return watermark_;
  return IsSpecimen(form_, data_) ? "SPECIMEN" : "";
}

std::string CTaxRet::GetDestinationName(int destination) {
  // The two destinations that a user may name, 10 and 11, have no name in this library.
  constexpr std::array<int, 16> kStringIds = {58193, 58194, 0, 1107, 58203, 58198, 58199, 58200,
                                              0,     14,    0, 0,    58202, 58195, 58197, 58196};
  if (destination == 2 || destination == 8) return fmt::format("Dest: {}", destination);
  if (destination < 0 || destination >= std::ssize(kStringIds)) return "";
  std::string name(LoadResourceString(kStringIds[destination]));
  std::ranges::replace(name, '\n', ' ');
  return name;
}

}  // namespace quillforge

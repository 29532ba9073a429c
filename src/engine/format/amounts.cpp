#include "engine/format/amounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace quillforge {
namespace {

constexpr int kPageKindWithoutZeros = 6;

// Older forms files carry no separator styles for their fields.
constexpr uint32_t kFirstVersionWithFieldStyles = 1532;

// The separator styles that follow the language. Wide fields have room for every separator.
constexpr int kWideStyle = 6;
constexpr int kLetterStyle = 7;
constexpr int kEnglishStyle = 2;
constexpr int kFrenchStyle = 3;

struct Separators {
  std::string_view thousands;
  char decimal_mark;
};

struct Sign {
  std::string_view before;
  std::string_view after;
};

Separators SeparatorsOfStyle(int style) {
  switch (style) {
    case 1:
      return {"", ','};
    case kEnglishStyle:
      return {",", '.'};
    case kFrenchStyle:
      return {" ", ','};
    case 4:
    case 5:
      return {" ", ' '};
    case 8:
      return {"", ' '};
    case 9:
      return {",", ' '};
    default:
      return {"", '.'};
  }
}

Sign SignOfStyle(int style) {
  switch (style) {
    case 1:
    case 7:
      return {"-", ""};
    case 2:
      return {"# ", ""};
    case 3:
      return {"**", ""};
    case 4:
      return {"- ", ""};
    case 0:
    case 5:
    case 6:
      return {"(", ")"};
    default:
      return {"(", ""};
  }
}

// The number whose digits are shown.
int64_t Scale(int64_t value, AmountMode mode) {
  if (mode == AmountMode::kTruncated) return value / 100;
  if (mode == AmountMode::kRounded) return value / 100 + value % 100 / 50;
  return value;
}

// Whether the number would outgrow a grid form's field with its thousands separators.
bool IsTooLongForSeparators(const FormatContext& context, int64_t shown, bool cents) {
  if (cents || ReportsWholeDollars(context.tax_type, context.tax_year)) {
    return shown > 9'999'999'999 || shown < -999'999'999;
  }
  return shown > 99'999'999'999 || shown < -9'999'999'999;
}

Separators ChooseSeparators(const FormatContext& context, int field_style, int64_t shown,
                            bool cents) {
  const FormDesc& form = context.form;
  if (context.forms_version < kFirstVersionWithFieldStyles) field_style = kDefaultSeparatorStyle;
  int style = field_style != kDefaultSeparatorStyle ? field_style : form.amount_style;
  if (style == kDefaultSeparatorStyle || style == kWideStyle || style == kLetterStyle) {
    style = context.language == Language::kFrench ? kFrenchStyle : kEnglishStyle;
  }

  Separators separators = SeparatorsOfStyle(style);
  if (form.protocol == Protocol::kXml) {
    // Where neither the field nor the form names a style, a blank sets the cents off.
    const bool field_names_none =
        field_style == kDefaultSeparatorStyle || field_style == kWideStyle;
    if (field_names_none && form.amount_style == kDefaultSeparatorStyle) {
      separators.decimal_mark = ' ';
    }
  } else if (form.amount_style != kWideStyle && IsTooLongForSeparators(context, shown, cents)) {
    separators.thousands = "";
  }
  return separators;
}

void AppendGrouped(std::string& text, uint64_t number, std::string_view separator) {
  const fmt::format_int digits(number);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits.data()[i];
  }
}

}  // namespace

FormattedAmount FormatAmount(const FormatContext& context, int64_t value,
                             const AmountFormat& format) {
  if (value == 0 && context.form.page_kind == kPageKindWithoutZeros) return {};

  const bool cents = format.mode == AmountMode::kCents;
  const int64_t shown = Scale(value, format.mode);
  const uint64_t magnitude = shown < 0 ? 0 - static_cast<uint64_t>(shown) : shown;
  const Separators separators = ChooseSeparators(context, format.separator_style, shown, cents);
  const int negative_style =
      format.negative_style != 0 ? format.negative_style : context.form.negative_style;
  const Sign sign = shown < 0 ? SignOfStyle(negative_style) : Sign();

  std::string text(sign.before);
  AppendGrouped(text, cents ? magnitude / 100 : magnitude, separators.thousands);
  const size_t decimal_position = std::min(text.size(), format.capacity);
  if (cents) {
    text += separators.decimal_mark;
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
  }
  text += sign.after;
  text.resize(std::min(text.size(), format.capacity));
  return {std::move(text), static_cast<int>(decimal_position)};
}

}  // namespace quillforge

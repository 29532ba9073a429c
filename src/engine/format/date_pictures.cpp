#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/format/pictures.h"
#include "foundation/character_map.h"
#include "foundation/forms/phrase.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr size_t kSourceLength = 10;
constexpr size_t kLongDateWidth = 20;

enum class DateStyle {
  kPattern,
  kBoxed,
  kLong,
  kLongCentred,
  kLongRight,
  kUnchanged,
};

// In a pattern the digits of the source "DD-MM-YYYY" are named "dD", "mM" and "cCyY".
struct DateLayout {
  int picture = 0;
  std::string_view pattern;
  DateStyle style = DateStyle::kPattern;
  size_t first = 0;  // the part of the result that is kept, even of a source that is no date
  size_t count = std::string_view::npos;
};

constexpr std::string_view kDigitNames = "dD.mM.cCyY";

constexpr DateLayout kDefaultLayout = {1, "dD-mM-yY"};
constexpr DateLayout kDateLayouts[] = {
    {2, "dD-mM-cCyY"},
    {3, "yY-mM-dD"},
    {4, "cCyY-mM-dD"},
    {5, "mM-dD"},
    {6, "dD-mM"},
    {7, "dDmMyY"},
    {8, "dDmMcCyY"},
    {9, "yYmMdD"},
    {10, "cCyYmMdD"},
    {11, "mMdD"},
    {12, "dDmM"},
    {13, "dD mM yY"},
    {14, "dD mM cCyY"},
    {15, "yY mM dD"},
    {16, "cCyY mM dD"},
    {17, "mM dD"},
    {18, "dD mM"},
    {.picture = 19, .style = DateStyle::kLong},
    {20, "cCyY"},
    {21, "yY  mM  dD"},
    {.picture = 22, .style = DateStyle::kLongCentred},
    {.picture = 23, .style = DateStyle::kLongRight},
    {24, "mM yY"},
    {25, "mM-yY"},
    {26, "yY mM"},
    {27, "yY-mM"},
    {.picture = 28, .pattern = "yY", .count = 2},
    {.picture = 29, .pattern = "cCyY-mM-dD", .first = 1},
    {.picture = 30, .pattern = "yY mM dD", .first = 1},
    {.picture = 31, .pattern = "cCyY mM dD", .first = 1},
    {32, "cCyY mM"},
    {33, "cCyY-mM"},
    {.picture = 34, .style = DateStyle::kBoxed},
    {35, "dD/mM/yY"},
    {36, "dD/mM/cCyY"},
    {37, "dD/mM"},
    {38, "mM/yY"},
    {39, "mM/cCyY"},
    {40, "c C y Y   m M   d D"},
    {.picture = 41, .style = DateStyle::kUnchanged},
    {42, "mM cCyY"},
    {.picture = 43, .pattern = "mM", .count = 2},
};

constexpr std::array<Bilingual, 12> kMonths = {{
    {"January", "janvier"},
    {"February", "février"_cp1252},
    {"March", "mars"},
    {"April", "avril"},
    {"May", "mai"},
    {"June", "juin"},
    {"July", "juillet"},
    {"August", "août"_cp1252},
    {"September", "septembre"},
    {"October", "octobre"},
    {"November", "novembre"},
    {"December", "décembre"_cp1252},
}};

std::string_view Day(std::string_view date) { return date.substr(0, 2); }
std::string_view Month(std::string_view date) { return date.substr(3, 2); }
std::string_view Year(std::string_view date) { return date.substr(6, 4); }

std::string FillPattern(std::string_view pattern, std::string_view date) {
  std::string text(pattern);
  for (char& c : text) {
    if (IsLetter(c)) c = date[kDigitNames.find(c)];
  }
  return text;
}

// Year, month and day, each centred in a box of its own.
std::string BoxedDate(std::string_view date) {
  return fmt::format("~DJ2~DX360~DT{}~DX540~DT{}~DX360~DT{}", EscapePhraseText(Year(date)),
                     EscapePhraseText(Month(date)), EscapePhraseText(Day(date)));
}

std::string LongDate(const FormatContext& context, std::string_view date) {
  const int number = std::clamp(LeadingInt(Month(date)).value_or(0), 1, 12);
  std::string month(kMonths[number - 1].In(context.language));
  if (context.title_in_stored_map) month = ConvertANSI2OEM(month);
  const std::string_view day = Day(date).substr(date.starts_with('0') ? 1 : 0);
  return context.language == Language::kFrench ? fmt::format("Le {} {} {}", day, month, Year(date))
                                               : fmt::format("{} {}, {}", month, day, Year(date));
}

// No long date is wider than "Le 30 septembre 2023", which fills the columns.
std::string FormatDate(const FormatContext& context, std::string_view date,
                       const DateLayout& layout) {
  if (layout.style == DateStyle::kUnchanged) return std::string(date);
  if (layout.style == DateStyle::kPattern) return FillPattern(layout.pattern, date);
  if (layout.style == DateStyle::kBoxed) return BoxedDate(date);

  std::string text = LongDate(context, date);
  const size_t spare = kLongDateWidth - text.size();
  if (layout.style == DateStyle::kLongCentred) text.insert(0, spare / 2, ' ');
  if (layout.style == DateStyle::kLongRight) text.insert(0, spare, ' ');
  return text;
}

}  // namespace

PictureText FormatDatePicture(const FormatContext& context, std::string_view date, int picture,
                              size_t capacity) {
  const auto* found = std::ranges::find(kDateLayouts, picture, &DateLayout::picture);
  const DateLayout& layout = found != std::end(kDateLayouts) ? *found : kDefaultLayout;
  date = UpToZero(date).substr(0, kSourceLength);
  const bool whole = date.size() == kSourceLength;
  const std::string text = whole ? FormatDate(context, date, layout) : std::string(date);
  return {text.substr(std::min(layout.first, text.size()), std::min(layout.count, capacity)),
          whole && layout.style == DateStyle::kBoxed};
}

}  // namespace quillforge

/*
 * Resolves a colour index to the ink and the background of a text on one page. GetColour takes a
 * tagged override first when asked for one, then an ink override, and only then the main table,
 * whose colour is turned to grey or greyed out as the options say. GetFillColour does the same
 * with the fill overrides and a fixed choice of backgrounds. The constructor fills the main table
 * from the options, and a later InitColours drops whatever Define has written since.
 */
#include "pages/page_palette.h"

#include <span>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr ColorRef kRgbGreyed = 0x999999;
constexpr ColorRef kRgbPrintedShade = 0xE6E6E6;
constexpr ColorRef kRgbPaleGrey = 0xEEEEEE;
// Blue is the highest of the three bytes and red the lowest, so this is full red and green with a
// little less blue.
constexpr ColorRef kRgbPaleYellow = 0xC0FFFF;

struct FamilyTint {
  std::string_view letters;
  ColorRef tint;
};

constexpr FamilyTint kPersonalTints[] = {
    {"AKQ", 0xF7F1FC}, {"CFGHIPS", 0xFFF2F0}, {"T", kRgbWhite}};
constexpr FamilyTint kBusinessTints[] = {
    {"BDJV", 0xF0FAFD}, {"GHI", 0xF9F2FF}, {"T", kRgbWhite}, {"UXY", 0xEDF8ED}};
constexpr ColorRef kOtherFamilyTint = 0xECF2F2;

ColorRef QuebecInk(bool old_quebec) { return old_quebec ? 0x964308 : 0x53078A; }
ColorRef QuebecTint(bool old_quebec) { return old_quebec ? 0xFFDEDE : 0xE3D8F4; }

bool IsInTable(ColourIndex index) { return index >= 0 && index < PagePalette::kTableSize; }

// The default colour is beyond the reach of the ink and fill tables.
bool CanBeOverridden(ColourIndex index) { return index != kDefaultColour && IsInTable(index); }

// The cast cuts off the fraction: pure red gives 255 * 0.2989 = 76.2, so all three channels become
// 76.
ColorRef GreyLevel(ColorRef colour) {
  const auto level = static_cast<uint8_t>(RedOf(colour) * 0.2989 + GreenOf(colour) * 0.587 +
                                          BlueOf(colour) * 0.114);
  return Rgb(level, level, level);
}

}  // namespace

ColorRef FormFamilyTint(char family_letter, TaxType type) {
  std::span<const FamilyTint> tints;
  if (type == TaxType::kT1 || type == TaxType::kT3) tints = kPersonalTints;
  if (type == TaxType::kT2 || type == TaxType::kT5013) tints = kBusinessTints;
  for (const FamilyTint& family : tints) {
    if (IsOneOf(family_letter, family.letters)) return family.tint;
  }
  // No table means a type without families, which gets white. A letter that its table lacks gets
  // the common tint: 'B' is 0xF0FAFD for a T2 but 0xECF2F2 for a T1.
  return tints.empty() ? kRgbWhite : kOtherFamilyTint;
}

PagePalette::PagePalette(const Options& options) : options_(options) { InitColours(); }

ColorRef PagePalette::grid_ink() const { return options_.greyed ? kRgbGreyed : kRgbBlack; }

std::pair<ColorRef, ColorRef> PagePalette::grid_pair() const {
  // Printing is tested first, so it wins over greyed when both are set.
  if (options_.printing) return {kRgbBlack, kRgbWhite};
  if (options_.greyed) return {kRgbPaleGrey, 0xFFDEDE};
  return {0x333333, 0xCDFFFF};
}

void PagePalette::InitColours() {
  // Entries not named below, such as kHatched and kBlackOnGrey, stay black.
  main_.fill(kRgbBlack);
  main_[kWhite] = main_[kPrintedShade] = main_[kWhiteOnBlack] = kRgbWhite;
  main_[kPaleGrey] = main_[kShade] = kRgbPaleGrey;
  main_[kLightGrey] = 0xCCCCCC;
  main_[kGrey] = 0x999999;
  main_[kRed] = kRgbRed;
  main_[kPaleBlue] = 0xFFDEDE;
  main_[kQuebecInk] = QuebecInk(options_.old_quebec);
  main_[kPalePink] = 0xF2ECFD;
  main_[kQuebecTint] = QuebecTint(options_.old_quebec);
  main_[kTransparent] = main_[kDropOut] = main_[kPaperOnPaper] = background();
  main_[kGreen] = 0x00C800;
  main_[kBlue] = main_[kBlueOnWhite] = 0xFF0000;
  main_[kYellow] = 0x00FFFF;
  main_[kCharcoal] = 0x333333;
  main_[kNavy] = 0x800000;
  main_[kRoyalBlue] = 0x964308;
  main_[kPaleYellow] = kRgbPaleYellow;
  main_[kDarkGreen] = 0x008000;
  tagged_ = ink_ = fill_ = {};
}

void PagePalette::Define(Table table, ColourIndex index, ColorRef colour) {
  if (!IsInTable(index)) return;
  switch (table) {
    case Table::kMain:
      // Index 0 takes effect here, unlike in the ink and fill tables.
      main_[index] = colour;
      break;
    case Table::kTagged:
      tagged_[index] = colour;
      break;
    case Table::kInk:
      ink_[index] = colour;
      break;
    case Table::kFill:
      fill_[index] = colour;
      break;
  }
}

ColorRef PagePalette::TableColour(ColourIndex index) const {
  // These three indexes lie past the table, so they must be answered before the range check, which
  // would make them black.
  if (index == kLabelGrey) return 0xD9D9D9;
  if (index == kBadgeInk) return 0x5D410F;
  if (index == kBadgeTint) return 0xFAF0DE;
  if (!IsInTable(index)) return kRgbBlack;

  // These two change on paper only as long as no macro has given them a colour.
  const ColorRef colour = main_[index];
  if (options_.printing && index == kDropOut && colour == background()) return kRgbWhite;
  if (options_.printing && index == kPrintedShade && colour == kRgbWhite) return kRgbPrintedShade;
  return colour;
}

ColorRef PagePalette::GetColour(ColourIndex index, bool tagged) const {
  // The test is for presence, not for the value, so black (0) is a valid override. An override is
  // returned as it is, neither turned to grey nor greyed out.
  if (tagged && IsInTable(index) && tagged_[index]) return *tagged_[index];
  if (CanBeOverridden(index) && ink_[index]) return *ink_[index];

  const ColorRef colour = options_.in_colour ? TableColour(index) : GreyLevel(TableColour(index));
  // Greying would darken these colours; text in the background's own colour would become visible.
  const bool is_pale = colour == kRgbWhite || colour == kRgbPrintedShade ||
                       colour == kRgbPaleGrey || colour == background();
  return options_.greyed && !is_pale ? kRgbGreyed : colour;
}

ColorRef PagePalette::TableFill(ColourIndex index) const {
  switch (index) {
    case kWhiteOnBlack:
      return kRgbBlack;
    case kBlueOnWhite:
    case kBlackOnWhite:
      return kRgbWhite;
    case kDropOut:
      return options_.on_screen ? kRgbWhite : kRgbRed;
    case kBlackOnYellow:
      return options_.printing ? kRgbPrintedShade : kRgbPaleYellow;
    case kBlackOnGrey:
      return kRgbPrintedShade;
    case kBlackOnQuebecTint:
      return options_.printing ? kRgbPrintedShade : QuebecTint(options_.old_quebec);
    default:
      return background();
  }
}

ColorRef PagePalette::GetFillColour(ColourIndex index) const {
  if (CanBeOverridden(index) && fill_[index]) return *fill_[index];
  const ColorRef fill = TableFill(index);
  // The background passes unconverted, so that it still compares equal to background(). GreyLevel
  // shifts even white: 255 * 0.9999 = 254.97 is cut to 254.
  return options_.in_colour || fill == background() ? fill : GreyLevel(fill);
}

bool PagePalette::IsFillAlwaysDrawn(ColourIndex index) const {
  // TableFill gives kBlackOnPaper and kPaperOnPaper the plain background, so comparing colours
  // could not tell that they need painting.
  return index == kWhiteOnBlack || index == kBlackOnPaper || index == kBlueOnWhite ||
         index == kBlackOnWhite || index == kPaperOnPaper ||
         (index == kDropOut && !options_.on_screen);
}

}  // namespace quillforge

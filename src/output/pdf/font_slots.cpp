/*
 * Loads the faces of a document into numbered slots and resolves a font code to one of them.
 * InitializeFonts has to run first, because it fills the handles that ParseFontSpec reads. The
 * position of an entry in kFaces is its slot number, and kFamilies refers to those numbers, so a
 * change to the order of one table must be followed in the other.
 */
#include "output/pdf/font_slots.h"

#include <algorithm>
#include <optional>

#include "foundation/font_code.h"
#include "foundation/settings.h"
#include "platform/ascii.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

enum ArialSlot { kArial = 4, kArialBold, kArialItalic, kArialBoldItalic };

struct Face {
  std::string_view name;
  // What an untagged document names, without embedding it.
  std::string_view core_name;
  // The slot that serves when the face is missing, or when it has no name.
  std::optional<ArialSlot> stand_in;
};

constexpr std::array<Face, FontSlots::kSlotCount> kFaces = {{
    {"Courier New", "Courier"},
    {"Courier New Bold", "Courier-Bold"},
    {"Courier New Italic", "Courier-Oblique"},
    {"Courier New Bold Italic", "Courier-BoldOblique"},
    {"Arial", "Helvetica"},  // 4
    {"Arial Bold", "Helvetica-Bold"},
    {"Arial Italic", "Helvetica-Oblique"},
    {"Arial Bold Italic", "Helvetica-BoldOblique"},
    {"", "", kArial},  // 8: the narrow family
    {"", "", kArialBold},
    {"", "", kArialItalic},
    {"", "", kArialBoldItalic},
    {"Times New Roman", "Times-Roman"},  // 12
    {"Times New Roman Bold", "Times-Bold"},
    {"Times New Roman Italic", "Times-Italic"},
    {"Times New Roman Bold Italic", "Times-BoldItalic"},
    {"Roboto-Regular", "", kArial},  // 16
    {"Roboto-Bold", "", kArialBold},
    {"Roboto-Italic", "", kArialItalic},
    {"Roboto-BoldItalic", "", kArialBoldItalic},
    {"Roboto-Light", "", kArial},  // 20
    {"Roboto-LightItalic", "", kArialItalic},
    {"RobotoCondensed-Regular", "", kArial},  // 22
    {"RobotoCondensed-Bold", "", kArialBold},
    {"RobotoCondensed-Italic", "", kArialItalic},
    {"RobotoCondensed-BoldItalic", "", kArialBoldItalic},
    {"RobotoCondensed-Light", "", kArial},  // 26
    {"RobotoCondensed-LightItalic", "", kArialItalic},
    {"RobotoCondensed-Medium", "", kArialBold},  // 28
    {"RobotoCondensed-MediumItalic", "", kArialBoldItalic},
    {"OCRA"},     // 30
    {"GnuMICR"},  // 31
}};

struct Family {
  std::string_view letters;
  std::array<int, 4> slots;  // regular, bold, italic, bold italic
  float narrowing = 1;
};

// A family with fewer faces repeats a slot: "G" has only a light face and its italic, so bold type
// gets slot 20 as well. "L" takes the medium faces, 28 and 29, for its bold ones.
constexpr Family kFamilies[] = {
    {"C", {0, 1, 2, 3}},
    {"HSV", {4, 5, 6, 7}},
    {"N", {8, 9, 10, 11}, 0.95F},
    {"R", {12, 13, 14, 15}},
    {"T", {16, 17, 18, 19}},
    {"G", {20, 20, 21, 21}},
    {"D", {22, 23, 24, 25}},
    {"L", {26, 28, 27, 29}},
    {"Z", {28, 28, 29, 29}},
    {"O", {30, 30, 30, 30}, 0.91F},
    {"M", {31, 31, 31, 31}, 0.91F},
};

const Family& FamilyOf(char letter) {
  for (const Family& family : kFamilies) {
    if (IsOneOf(letter, family.letters)) return family;
  }
  // An unknown letter gets the first entry, so "C" must stay at the head of the table.
  return kFamilies[0];
}

int Load(PdfDocument& document, const Face& face, bool tagged) {
  if (face.name.empty()) return -1;
  // A face without a core name, such as Roboto, is embedded in an untagged document too.
  if (!tagged && !face.core_name.empty()) return document.load_font(face.core_name, "winansi");
  return document.load_font(face.name, "winansi", "embedding");
}

}  // namespace

bool FontSlots::InitializeFonts(PdfDocument& document, bool tagged) {
  if (!GetSystemPath().empty()) {
    // The search path must be set before the first load_font, which looks for the font files
    // there.
    document.set_option("SearchPath={" + QuoteOptionValue(GetSystemPath()) + "}");
  }
  for (size_t slot = 0; slot < kFaces.size(); ++slot) {
    const Face& face = kFaces[slot];
    const int handle = Load(document, face, tagged);
    handles_[slot] = handle < 0 && face.stand_in ? handles_[*face.stand_in] : handle;
  }
  return std::ranges::all_of(handles_, [](int handle) { return handle >= 0; });
}

FontSpec FontSlots::ParseFontSpec(std::string_view code) const {
  constexpr int kGridPoints = 10;
  const FontCode font = ParseFontCode(code, CurrentSizeStep());
  const Family& family = FamilyOf(font.FaceOr('C'));
  return {
      .font = handles_[family.slots[(font.bold ? 1 : 0) + (font.italic ? 2 : 0)]],
      .points = static_cast<float>(font.PointsOrDefault()),
      .underline = font.underline,
      .fixed_pitch = font.Mentions('C') && Saturate(font.points + 0.1) == kGridPoints,
      .narrowing = family.narrowing,
  };
}

}  // namespace quillforge

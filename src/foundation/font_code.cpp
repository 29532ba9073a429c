/*
 * Reads a font code in a single pass, collecting face letters, style flags and the first usable
 * size, which is then fitted to the size step of the caller.
 */
#include "foundation/font_code.h"

#include "foundation/settings.h"
#include "platform/ascii.h"
#include "platform/geometry.h"

namespace quillforge {
namespace {

constexpr int kFirstQuarterPointYear = 2024;
constexpr int kQuartersPerPoint = 4;

double RoundedPoints(double points, SizeStep step) {
  // Adding 0.125, half a quarter point, rounds to the nearest quarter. In whole points 10.8
  // becomes 43 quarters and then 10, while 10.9 becomes 44 quarters and then 11.
  const int quarters = std::max(0, Saturate((points + 0.125) * kQuartersPerPoint));
  const int steps_per_point = static_cast<int>(step);
  const int steps = quarters / (kQuartersPerPoint / steps_per_point);
  return static_cast<double>(steps) / steps_per_point;
}

}  // namespace

SizeStep CurrentSizeStep() {
  const bool fine = g_iTaxType == TaxType::kT1 && g_iTaxYear >= kFirstQuarterPointYear;
  return fine ? SizeStep::kQuarterPoints : SizeStep::kWholePoints;
}

char FontCode::FaceOr(char fallback, std::string_view known) const {
  const size_t last = faces.find_last_of(known);
  return last == faces.npos ? fallback : faces[last];
}

FontCode ParseFontCode(std::string_view code, SizeStep step, double size_factor) {
  FontCode font;
  for (; !code.empty(); code.remove_prefix(1)) {
    const char c = code.front();
    if (IsDigit(c) || c == '.') {
      // The loop moves one character at a time, so this also passes over the remaining digits of
      // the size just read.
      if (font.points > 0) continue;
      font.points = RoundedPoints(LeadingDouble(code).value_or(0) * size_factor, step);
      // Only the faces before the size are known here: "H10C" gives 'H', though FaceOr later
      // answers 'C'.
      font.face_at_size = font.FaceOr(0);
    } else if (IsOneOf(c, kFaceLetters)) {
      font.faces += c;
    } else {
      font.bold |= c == 'B';
      font.italic |= c == 'I';
      font.underline |= c == 'U';
      font.grid_width |= c == 'g';
    }
  }
  return font;
}

}  // namespace quillforge

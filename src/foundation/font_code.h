// Font codes such as "HB11.5" or "Cg10", by which every page asks for its type: a face letter,
// style letters and a size in points, in any order. Letters are case-sensitive.
//
//   C Courier New      H Arial      N Arial Narrow   V Verdana   S MS Sans Serif
//   R Times New Roman  O OCR-A      M MICR           T Roboto    G Roboto Light
//   D Roboto Condensed L Roboto Condensed Light      Z Roboto Condensed Medium
//   B bold   I italic   U underline   g every character is one grid column wide
//
// Any other character is ignored. Each drawing target maps the result to faces of its own.

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

inline constexpr std::string_view kFaceLetters = "CDGHLMNORSTVZ";
inline constexpr double kDefaultPointSize = 10;

// The value is the number of steps in a point.
enum class SizeStep { kWholePoints = 1, kQuarterPoints = 4 };

// Quarter points for T1 returns from 2024 on, by the process-wide settings.
SizeStep CurrentSizeStep();

struct FontCode {
  std::string faces;      // the face letters, in the order of the code
  char face_at_size = 0;  // the face in force where the size stands; 0 for none
  double points = 0;      // 0 when the code gives no size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool grid_width = false;

  // The last face letter wins; a target that lacks some faces lists those it has.
  char FaceOr(char fallback, std::string_view known = kFaceLetters) const;
  bool Mentions(char face) const { return faces.find(face) != faces.npos; }
  double PointsOrDefault() const { return points > 0 ? points : kDefaultPointSize; }
};

// The size is the first number that is not 0 once it has been multiplied by `size_factor`, rounded
// to the nearest quarter point and cut down to a whole `step`.
FontCode ParseFontCode(std::string_view code, SizeStep step, double size_factor = 1.0);

}  // namespace quillforge

/*
 * Tells what a byte of a grid row orders, and which lines make up a box character. Two short lists
 * are merged while compiling into one table of 256 entries, which ControlOf indexes directly.
 * BoxSegments searches the box list itself, because the merged table keeps only the kind of a box
 * byte and not its lines. A byte in neither list keeps the defaults of GridControl and so counts
 * as text.
 */
#include "pages/grid/control_bytes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace quillforge {
namespace {

using enum GridControl::Kind;

// An entry gives only what differs from the defaults of GridControl. Thus 245 has no name and
// returns to the base font, 134 ends a run that is aligned at its start, and only the two braces
// show something other than a space in their cell.
constexpr std::pair<uint8_t, GridControl> kControls[] = {
    {15, {kSymbol, "CENTS"}},
    {16, {kSymbol, "R_ARROW"}},
    {30, {kSymbol, "U_ARROW"}},
    {254, {kSymbol, "SQ_BULLET"}},
    {127, {kBlank}},
    {224, {kPageCount, " "}},
    {225, {kPageCount, "  "}},

    {'{', {.kind = kStyle, .name = "CgB10", .shown = '['}},
    {215, {kStyle, "CgB10"}},
    {145, {kStyle, "CgI10"}},
    {164, {kStyle, "CgBI10"}},
    {245, {kStyle}},
    {158, {kLink, "CgI10"}},
    {220, {kWhiteRun, "CgB10"}},
    {244, {kInverseRun, "CgB10"}},
    {236, {kOneCharacter, "HB11.5"}},

    {141, {kFont, "O12"}},
    {143, {kFont, "HB14"}},
    {146, {kFont, "R9"}},
    {159, {kFont, "HB9"}},
    {165, {kFont, "R12"}},
    {168, {kFont, "RB12"}},
    {170, {kFont, "RB16"}},
    {173, {kFont, "RB14"}},
    {221, {kFont, "H6.5"}},
    {222, {kFont, "HB11.5"}},
    {240, {kFont, "RB18"}},
    {248, {kFont, "H9"}},

    {'}', {.kind = kEndRun, .shown = ']'}},
    {134, {kEndRun}},
    {216, {kEndRun}},
    {219, {kEndRun}},
    {223, {kEndRun}},
    {142, {.kind = kEndRun, .anchor = TextAnchor::kEnd}},
    {154, {.kind = kEndRun, .anchor = TextAnchor::kMiddle}},

    {166, {kBeginUnderline}},
    {167, {kEndUnderline}},
    {static_cast<uint8_t>(kAsteriskMark), {kAsterisk, "RB20"}},
};

constexpr BoxSegment Level(int y, int left, int right) { return {{left, y}, {right, y}}; }
constexpr BoxSegment Upright(int x, int top, int bottom) { return {{x, top}, {x, bottom}}; }

struct BoxCharacter {
  // The table below is built while compiling, so a character with more than three segments stops
  // the build instead of writing behind the array.
  constexpr BoxCharacter(uint8_t code, std::initializer_list<BoxSegment> list)
      : byte(code), count(list.size()) {
    std::ranges::copy(list, segments.begin());
  }

  uint8_t byte;
  size_t count;
  std::array<BoxSegment, 3> segments;
};

// Coordinates count from the top left of the 8 by 12 design cell. A line that goes on in the next
// cell must reach 0, 8 or 12, or the box shows a gap. Byte 191, for example, runs from the left
// edge to (4, 6) and from there down to 12.
constexpr BoxCharacter kBoxCharacters[] = {
    {179, {Upright(4, 0, 12)}},                                     // │
    {180, {Level(6, 0, 4), Upright(4, 0, 12)}},                     // ┤
    {181, {Level(5, 0, 4), Level(7, 0, 4), Upright(4, 0, 12)}},     // ╡
    {182, {Upright(3, 0, 12), Upright(5, 0, 12), Level(6, 0, 3)}},  // ╢
    {184, {Level(5, 0, 4), Level(7, 0, 4), Upright(4, 5, 12)}},     // ╕
    {186, {Upright(3, 0, 12), Upright(5, 0, 12)}},                  // ║
    {190, {Level(5, 0, 4), Level(7, 0, 4), Upright(4, 0, 7)}},      // ╛
    {191, {Level(6, 0, 4), Upright(4, 6, 12)}},                     // ┐
    {192, {Level(6, 4, 8), Upright(4, 0, 6)}},                      // └
    {193, {Level(6, 0, 8), Upright(4, 0, 6)}},                      // ┴
    {194, {Level(6, 0, 8), Upright(4, 6, 12)}},                     // ┬
    {195, {Level(6, 4, 8), Upright(4, 0, 12)}},                     // ├
    {196, {Level(6, 0, 8)}},                                        // ─
    {197, {Level(6, 0, 8), Upright(4, 0, 12)}},                     // ┼
    {198, {Level(5, 4, 8), Level(7, 4, 8), Upright(4, 0, 12)}},     // ╞
    {199, {Upright(3, 0, 12), Upright(5, 0, 12), Level(6, 5, 8)}},  // ╟
    {205, {Level(5, 0, 8), Level(7, 0, 8)}},                        // ═
    {207, {Level(5, 0, 8), Level(7, 0, 8), Upright(4, 0, 5)}},      // ╧
    {208, {Level(6, 0, 8), Upright(3, 0, 6), Upright(5, 0, 6)}},    // ╨
    {209, {Level(5, 0, 8), Level(7, 0, 8), Upright(4, 7, 12)}},     // ╤
    {210, {Level(6, 0, 8), Upright(3, 6, 12), Upright(5, 6, 12)}},  // ╥
    {212, {Level(5, 4, 8), Level(7, 4, 8), Upright(4, 0, 7)}},      // ╘
    {213, {Level(5, 4, 8), Level(7, 4, 8), Upright(4, 5, 12)}},     // ╒
    {217, {Level(6, 0, 4), Upright(4, 0, 6)}},                      // ┘
    {218, {Level(6, 4, 8), Upright(4, 6, 12)}},                     // ┌
};

// No byte stands in both lists, so the order of the two loops does not matter. A byte added to
// both would end up as a box character.
constexpr std::array<GridControl, 256> kControlOfByte = [] {
  std::array<GridControl, 256> table = {};
  for (const auto& [byte, control] : kControls) table[byte] = control;
  for (const BoxCharacter& character : kBoxCharacters) table[character.byte] = {kBox};
  return table;
}();

}  // namespace

// The cast is needed where char is signed: '\xF7' would otherwise be a negative index instead of
// 247.
const GridControl& ControlOf(char byte) { return kControlOfByte[static_cast<uint8_t>(byte)]; }

std::span<const BoxSegment> BoxSegments(char byte) {
  const auto* const found =
      std::ranges::find(kBoxCharacters, static_cast<uint8_t>(byte), &BoxCharacter::byte);
  if (found == std::end(kBoxCharacters)) return {};
  // The array has three places for each character, and only the first `count` are filled. Byte 196
  // gives one segment. The span points into the constant table, so it does not expire.
  return std::span(found->segments).first(found->count);
}

}  // namespace quillforge

// Takes apart the PCL commands in which a grid form's boxes and rules are written.

#pragma once

#include <optional>
#include <string_view>

namespace quillforge {

// Removes what stands before the next escape character, and that character. The answer is that
// text, unless it is too long for a command or the commands end before anything follows it.
std::optional<std::string_view> ReadPclCommand(std::string_view& commands);

struct PclParam {
  double number = 0;
  char first = 0;   // its first character: a sign makes a position relative
  char letter = 0;  // in capitals
};

// Removes a number and the letter behind it. Nothing is removed when no letter comes soon enough.
std::optional<PclParam> ParsePclParam(std::string_view& parameters);

}  // namespace quillforge

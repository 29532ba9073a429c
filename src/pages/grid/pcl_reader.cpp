/*
 * Cuts PCL text into commands at the escape characters, and commands into numbers with a letter,
 * shortening the caller's view as it goes.
 */
#include "pages/grid/pcl_reader.h"

#include <algorithm>

#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr char kEscape = '\x1B';
constexpr size_t kCommandCapacity = 80;
constexpr size_t kParamCapacity = 20;

}  // namespace

std::optional<std::string_view> ReadPclCommand(std::string_view& commands) {
  const std::string_view window = commands.substr(0, kCommandCapacity);
  const std::string_view text = window.substr(0, window.find(kEscape));
  // Up to 79 bytes count as a command. A longer text is refused but 81 bytes still go, so a
  // reading loop moves on.
  commands.remove_prefix(std::min(text.size() + 1, commands.size()));
  if (text.size() == kCommandCapacity || commands.empty()) return std::nullopt;
  return text;
}

std::optional<PclParam> ParsePclParam(std::string_view& parameters) {
  const std::string_view window = parameters.substr(0, kParamCapacity);
  const auto letter = std::ranges::find_if(window, IsLetter);
  if (letter == window.end()) return std::nullopt;

  // "-30x5Y" gives -30, '-' and 'X', and leaves "5Y". With no digits before the letter, the number
  // is 0 and `first` is the letter itself.
  const std::string_view number(window.begin(), letter);
  parameters.remove_prefix(number.size() + 1);
  return PclParam{.number = LeadingDouble(number).value_or(0),
                  .first = window.front(),
                  .letter = ToUpper(*letter)};
}

}  // namespace quillforge

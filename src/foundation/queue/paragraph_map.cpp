#include "foundation/queue/paragraph_map.h"

#include <fmt/core.h>

#include <optional>

#include "platform/ascii.h"
#include "platform/bytes.h"

namespace quillforge {
namespace {

// Removes a number and the `end` behind it from `text`, and returns the number as it is written.
std::optional<std::string_view> TakeNumberUpTo(char end, std::string_view& text) {
  const size_t length = text.find(end);
  const std::string_view number = text.substr(0, length);
  if (length == text.npos || !LeadingInt(number)) return std::nullopt;
  text.remove_prefix(length + 1);
  return number;
}

}  // namespace

ParagraphMap::ParagraphMap(std::string_view text) {
  text = UpToZero(text);
  while (text.starts_with('~')) {
    text.remove_prefix(1);
    const auto keyword = TakeNumberUpTo(',', text);
    const auto instance = TakeNumberUpTo(',', text);
    const auto length_text = TakeNumberUpTo('|', text);
    if (!keyword || !instance || !length_text) return;
    const int length = *LeadingInt(*length_text);
    if (length < 0 || static_cast<size_t>(length) > text.size()) return;

    const std::vector<std::string_view> lines = Split(text.substr(0, length), "\n");
    paragraphs_[fmt::format("{}:{}", *keyword, *instance)].assign(lines.begin(), lines.end());
    text.remove_prefix(length);
  }
}

std::span<const std::string> ParagraphMap::Lines(int keyword, int instance) const {
  const auto found = paragraphs_.find(fmt::format("{}:{}", keyword, instance));
  if (found == paragraphs_.end()) return {};
  return found->second;
}

}  // namespace quillforge

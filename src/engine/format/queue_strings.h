// Turns the texts of a print queue into their final wording.

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/format/format_context.h"
#include "foundation/tax_types.h"

namespace quillforge {

inline constexpr size_t kMaxExpandedText = 2000;

// Where the texts come from that a string refers to. Each gives an empty text for what it lacks.
struct TextSources {
  // The text of a two-character token, as TokenText gives it for that capacity.
  std::function<std::string(std::string_view token, size_t capacity)> token;

  // An item's text in the language wanted, as the enumeration file stores it.
  std::function<std::string(int set, int item)> enumeration;
};

// Replaces tokens ("~Dxx") and enumerations ("~Eset,item") by their texts. What then stands in
// front of the first '~' is a format whose conversions take the arguments behind it: texts
// ("~Atext") and amounts ("~Cdigits"). Of a text that has a '~', at most `length` characters go in
// and come out.
std::string ExpandPrintQueueString(const FormatContext& context, const TextSources& sources,
                                   std::string_view text, size_t length = kMaxExpandedText);

// The key of a token's item in the forms file.
std::string TokenKey(std::string_view token, Language language);

// The text of a token's item, in the character map that the form wants. `capacity` limits the item
// with its key. Nothing when the item holds no text, which the caller reports.
std::optional<std::string> TokenText(const FormatContext& context, std::string_view item,
                                     size_t capacity = kMaxExpandedText);

// The blank-separated words of a text.
std::vector<std::string_view> SplitWords(std::string_view text);

// Word `n`, from 0, of those that end within the first `length` characters; empty without one.
std::string_view GetWord(std::string_view text, size_t length, size_t n);

}  // namespace quillforge

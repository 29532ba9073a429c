// The long free texts of a return. They travel beside the print queue, which refers to them by a
// keyword and an instance, as a run of records "~keyword,instance,length|body".

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillforge {

class ParagraphMap {
 public:
  ParagraphMap() = default;

  // Takes the records in front of the first malformed one. A later record replaces an earlier one
  // with the same key.
  explicit ParagraphMap(std::string_view text);

  // At least one line for a paragraph that the map holds, and none for any other. The numbers must
  // stand in the text as plain decimals: a record "~05,1," is not found under 5 and 1.
  std::span<const std::string> Lines(int keyword, int instance) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> paragraphs_;
};

}  // namespace quillforge

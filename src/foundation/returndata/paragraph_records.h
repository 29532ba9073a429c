// A member's text paragraphs, fetched from the host on first use and read line by line.

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/returndata/member_data.h"

namespace quillforge {

class CMemRecPara {
 public:
  explicit CMemRecPara(std::string text) : text_(std::move(text)) {}

  // The start of the first line.
  std::string_view GetTitle() const;

  // A line ends at a CR or an LF, so a CR LF pair gives an empty line as well. One of more than
  // `max_length` characters comes in pieces. Nothing once `position` is at the end of the text.
  std::optional<std::string_view> GetFirstLine(size_t max_length, size_t& position) const;
  std::optional<std::string_view> GetNextLine(size_t max_length, size_t& position) const;

 private:
  std::string text_;
};

class CMemRecParaMgr : public CMemRec {
 public:
  using CMemRec::CMemRec;

  // Empty when the host does not supply it. Valid until FreeParagraphs.
  const CMemRecPara& GetParagraph(uint16_t number, uint16_t sub_number);

  void FreeParagraphs() { paragraphs_.clear(); }

 private:
  std::map<std::pair<uint16_t, uint16_t>, CMemRecPara> paragraphs_;
};

}  // namespace quillforge

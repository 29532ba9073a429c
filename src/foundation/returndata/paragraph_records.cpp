#include "foundation/returndata/paragraph_records.h"

namespace quillforge {
namespace {

constexpr size_t kMaxTitle = 59;
constexpr size_t kMaxParagraphFromHost = 64000;

}  // namespace

std::string_view CMemRecPara::GetTitle() const {
  size_t position = 0;
  return GetFirstLine(kMaxTitle, position).value_or("");
}

std::optional<std::string_view> CMemRecPara::GetFirstLine(size_t max_length,
                                                          size_t& position) const {
  position = 0;
  return GetNextLine(max_length, position);
}

std::optional<std::string_view> CMemRecPara::GetNextLine(size_t max_length,
                                                         size_t& position) const {
  if (position >= text_.size()) return std::nullopt;
  const std::string_view piece = std::string_view(text_).substr(position, max_length);
  const size_t line_end = piece.find_first_of("\r\n");
  position += line_end == piece.npos ? piece.size() : line_end + 1;
  return piece.substr(0, line_end);
}

const CMemRecPara& CMemRecParaMgr::GetParagraph(uint16_t number, uint16_t sub_number) {
  const std::pair key(number, sub_number);
  if (const auto known = paragraphs_.find(key); known != paragraphs_.end()) return known->second;
  // The host knows a paragraph by its sub-number alone.
  std::string text;
  if (owner()) text = HostReadParagraph(owner()->host(), sub_number, kMaxParagraphFromHost).data;
  return paragraphs_.try_emplace(key, std::move(text)).first->second;
}

}  // namespace quillforge

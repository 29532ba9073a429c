#include "sample/federal_fields.h"

#include <array>
#include <stdexcept>

namespace quillforge::sample {
namespace {

constexpr size_t kHeaderSize = 100;
constexpr size_t kOffsetsSize = 8;
constexpr size_t kFederalReach = 8000;
constexpr size_t kTemplateStart = 4;
constexpr std::string_view kEnd = {"\0\0", 2};

}  // namespace

FederalBuffer FederalFieldsBuffer(const FederalData& data) {
  std::string text(data.header.substr(0, kHeaderSize));
  text.resize(kHeaderSize + kOffsetsSize, ' ');
  text += data.template_text;

  // Offsets are counted from the end of the header, and stored in 16 bits, little-endian.
  const std::array blocks = {data.block0, data.block3, data.block4, data.block10};
  for (size_t i = 0; i < blocks.size(); ++i) {
    const size_t offset = text.size() - kHeaderSize;
    text[kHeaderSize + 2 * i] = static_cast<char>(offset & 0xFF);
    text[kHeaderSize + 2 * i + 1] = static_cast<char>(offset >> 8);
    text += blocks[i];
  }
  if (text.size() > kFederalReach) throw std::length_error("The federal blocks end too late");

  FederalBuffer buffer = {.blocks = {std::string(data.block0), std::string(data.block3),
                                     std::string(data.block4), std::string(data.block10)},
                          .template_data = text.substr(kTemplateStart)};
  text += kEnd;
  buffer.bytes.assign(text.begin(), text.end());
  return buffer;
}

}  // namespace quillforge::sample

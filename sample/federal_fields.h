// The host's fields buffer of federal barcode data: a header of 100 bytes, the offsets of blocks
// 0, 3, 4 and 10, the template of category 2, the blocks, and two bytes that end the data.
//
// The barcode object reads the federal blocks from the first 8000 bytes only, and all of the
// buffer from its fifth byte on as the template.

#pragma once

#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace quillforge::sample {

struct FederalData {
  std::string_view header;  // at most 100 bytes, padded with blanks
  std::string_view template_text;
  std::string_view block0;
  std::string_view block3;
  std::string_view block4;
  std::string_view block10;
};

struct FederalBuffer {
  Bytes bytes;
  std::string blocks[4];  // 0, 3, 4 and 10
  // All that category 2 expands.
  std::string template_data;
};

// Throws when the blocks end beyond the bytes that are read for them.
FederalBuffer FederalFieldsBuffer(const FederalData& data);

}  // namespace quillforge::sample

// The gifts of the donations schedule, for the forms that repeat them.

#pragma once

#include <cstdint>
#include <string_view>

#include "platform/windows1252.h"

namespace quillforge::sample {

struct Gift {
  std::string_view charity;  // in Windows-1252
  int day;
  int64_t cents;
};

// Each is given once a month.
inline constexpr Gift kGifts[] = {
    {"Banque alimentaire de la Rivière-Claire"_cp1252, 3, 75'00},
    {"Three Pines Children's Hospital Fund", 10, 120'00},
    {"Société des amis du lac Bleuet"_cp1252, 17, 32'50},
    {"Northern Lights Literacy Network", 24, 45'25},
};

}  // namespace quillforge::sample

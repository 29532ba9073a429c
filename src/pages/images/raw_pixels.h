// Turns a bitmap into the plain pixels that a document stores.

#pragma once

#include <optional>

#include "foundation/images/dib.h"
#include "pages/draw_target.h"

namespace quillforge {

// The picture resampled to `size`, and in grey unless `colour` is set or it has one bit per pixel.
// Nothing when it is empty or `size` is impossible.
std::optional<RawPixels> ToRawPixels(const CDib& dib, Size size, bool colour);

}  // namespace quillforge

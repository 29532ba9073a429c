// The PDF libraries that ours is compared with. They are handed finished runs and lines, and do no
// layout. Each answers its document, and throws when it fails.

#pragma once

#include <string>
#include <vector>

#include "bench/dense_pages.h"

namespace quillforge::bench {

// Untagged and compressed, in a core font.
std::string DrawWithLibharu(const std::vector<DensePage>& pages);

// Each page is a section and each run a paragraph, with the font embedded. The file is neither
// PDF/UA nor linearized.
std::string DrawWithCairo(const std::vector<DensePage>& pages);

}  // namespace quillforge::bench

// What a host does with the pages of the viewer, which come as one text.

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillforge::sample {

// The single SVG or XAML documents.
std::vector<std::string> SplitViewerPages(std::string_view pages);

}  // namespace quillforge::sample

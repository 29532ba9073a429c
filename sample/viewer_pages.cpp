#include "sample/viewer_pages.h"

namespace quillforge::sample {

std::vector<std::string> SplitViewerPages(std::string_view pages) {
  // Neither can stand within a page, where every '<' of a value is escaped.
  const std::string_view opening = pages.starts_with("<?xml") ? "<?xml" : "<Canvas ";
  std::vector<std::string> documents;
  while (!pages.empty()) {
    documents.emplace_back(pages.substr(0, pages.find(opening, 1)));
    pages.remove_prefix(documents.back().size());
  }
  return documents;
}

}  // namespace quillforge::sample

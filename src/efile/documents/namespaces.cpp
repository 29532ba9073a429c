/*
 * Joins the host, a string literal fixed at build time, to a path.
 */
#include "efile/documents/namespaces.h"

namespace quillforge {

std::string AuthorityNamespace(std::string_view path) {
  return std::string("http://" QUILLFORGE_AUTHORITY_HOST).append(path);
}

}  // namespace quillforge

#include "foundation/images/resource_library.h"

#include <optional>
#include <string_view>
#include <utility>

#include "foundation/images/resource_entry.h"
#include "foundation/settings.h"
#include "platform/os/files.h"
#include "platform/os/shared_library.h"

namespace quillforge {
namespace {

using EntryPoint = decltype(QuillforgeFindResource);

struct ResourceLibrary {
  SharedLibrary file;
  EntryPoint* find;
};

std::optional<ResourceLibrary> g_current;

std::string_view FindResource(ResourceKind kind, int id) {
  if (!g_current) return {};
  const ResourceData data = g_current->find(kind, id);
  return {data.bytes, data.size};
}

}  // namespace

bool LoadResourceLibrary() {
  const std::string path = GetSystemPath() + "zqwres.dll";
  // The loader answers a path that it has seen before without looking for the file.
  if (!PathExists(path)) return false;
  std::optional<SharedLibrary> file = SharedLibrary::Load(path);
  EntryPoint* const find = file ? file->Find<EntryPoint>("QuillforgeFindResource") : nullptr;
  if (find == nullptr) return false;
  g_current = {std::move(*file), find};
  return true;
}

std::string LoadResourceString(int id) {
  return std::string(FindResource(ResourceKind::kString, id));
}

ByteView FindResourceBitmap(int id) { return AsBytes(FindResource(ResourceKind::kBitmap, id)); }

}  // namespace quillforge

#include "platform/os/shared_library.h"

#include <dlfcn.h>
#include <link.h>

#include "platform/os/files.h"

namespace quillforge {
namespace {

std::string FindOwnFolder() {
  Dl_info info;
  void* module = nullptr;
  dladdr1(reinterpret_cast<void*>(&FindOwnFolder), &info, &module, RTLD_DL_LINKMAP);
  std::string_view file = module != nullptr ? static_cast<link_map*>(module)->l_name : "";
  // The loader has no name for the program itself, into which tests link this code.
  if (file.empty()) file = "/proc/self/exe";
  return std::string(FolderOf(CanonicalPath(file).value_or(std::string(file))));
}

// Found while loading: the loader's name may be relative to a folder that the host later leaves.
const std::string kOwnFolder = FindOwnFolder();

}  // namespace

std::optional<SharedLibrary> SharedLibrary::Load(std::string_view path) {
  if (!path.starts_with(kPathSeparator)) return std::nullopt;
  void* handle = dlopen(std::string(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  return SharedLibrary(handle);
}

void* SharedLibrary::Address(std::string_view name) const {
  return dlsym(handle_.get(), std::string(name).c_str());
}

void SharedLibrary::Unload::operator()(void* handle) const { dlclose(handle); }

std::string OwnLibraryFolder() { return kOwnFolder; }

}  // namespace quillforge

// Shared libraries: loading another one, and finding our own.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillforge {

// The library stays loaded for as long as the object lives, and so do its symbols.
class SharedLibrary {
 public:
  // Only an absolute path loads, so that no search path decides which code runs.
  static std::optional<SharedLibrary> Load(std::string_view path);

  // The exported function or object of that name, or null: `Find<int(const char*)>("Start")`.
  template <typename Symbol>
  Symbol* Find(std::string_view name) const {
    return reinterpret_cast<Symbol*>(Address(name));
  }

 private:
  struct Unload {
    void operator()(void* handle) const;
  };

  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* Address(std::string_view name) const;

  std::unique_ptr<void, Unload> handle_;
};

// The absolute folder of the file that holds this code, with its separator.
std::string OwnLibraryFolder();

}  // namespace quillforge

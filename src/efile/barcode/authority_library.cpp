/*
 * Calls a tax authority library through raw function pointers that are looked up at run time. Load
 * opens the file, has Resolve find the entry points for the wanted kind, and gives out the object
 * only if none is null, so the forwarding methods call them unchecked. The handle that a prepare
 * method returns goes into the page count and print calls and ends with Release; the object
 * neither remembers nor frees it.
 */
#include "efile/barcode/authority_library.h"

#include <string>

#include "foundation/diagnostics.h"
#include "platform/graphics/device_context.h"
#include "platform/os/shared_library.h"

namespace quillforge {
namespace {

// The entry points as the libraries export them, with C linkage. Texts end in a zero byte.
using PrepareTP1Entry = intptr_t(const char* xml, int32_t length, int32_t french, int32_t flag);
using PrepareCO17Entry = intptr_t(const char* request, int32_t length, const char* client_name);
using PageCountEntry = int32_t(intptr_t content);
using PrintEntry = int32_t(int32_t page, void* device, intptr_t content, int32_t x, int32_t y);
using ReleaseEntry = void(intptr_t content);

int32_t LengthOf(std::string_view text) {
  // Clamped before the cast, since 3,000,000,000 bytes would otherwise come out as a negative
  // length.
  return static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
}

class LoadedLibrary final : public AuthorityLibrary {
 public:
  explicit LoadedLibrary(SharedLibrary library) : library_(std::move(library)) {}

  bool Resolve(Kind kind) {
    // Both kinds look up this same name but call it with different arguments, so it is held
    // untyped until a prepare method casts it. The method must match the kind given here.
    prepare_ = library_.Find<void>("PreparerContenu");
    page_count_ = library_.Find<PageCountEntry>("ObtenirNombrePage");
    print_ = library_.Find<PrintEntry>(kind == Kind::kTP1 ? "ImprimerTPF1U" : "ImprimerCOR17U");
    release_ = library_.Find<ReleaseEntry>("LibererContenu");
    return prepare_ && page_count_ && print_ && release_;
  }

  intptr_t PrepareTP1(std::string_view xml, bool french, bool flag) const override {
    // A view need not end in a zero byte, and the library expects one, so a copy is passed. The
    // length leaves that byte out.
    const std::string text(xml);
    return reinterpret_cast<PrepareTP1Entry*>(prepare_)(text.c_str(), LengthOf(text), french, flag);
  }

  intptr_t PrepareCO17(std::string_view request, std::string_view client_name) const override {
    const std::string text(request);
    const std::string name(client_name);
    return reinterpret_cast<PrepareCO17Entry*>(prepare_)(text.c_str(), LengthOf(text),
                                                         name.c_str());
  }

  int PageCount(intptr_t content) const override { return page_count_(content); }

  int Print(int page, CDC& device, intptr_t content, int x, int y) const override {
    return print_(page, device.native_context(), content, x, y);
  }

  void Release(intptr_t content) const override { release_(content); }

 private:
  // The pointers below lead into this library and are good only while it stays loaded.
  SharedLibrary library_;
  void* prepare_ = nullptr;  // its arguments depend on the kind
  PageCountEntry* page_count_ = nullptr;
  PrintEntry* print_ = nullptr;
  ReleaseEntry* release_ = nullptr;
};

}  // namespace

std::unique_ptr<AuthorityLibrary> AuthorityLibrary::Load(std::string_view path, Kind kind) {
  std::optional<SharedLibrary> library = SharedLibrary::Load(path);
  if (!library) return nullptr;
  auto loaded = std::make_unique<LoadedLibrary>(std::move(*library));
  if (!loaded->Resolve(kind)) return nullptr;
  return loaded;
}

void ReportMissingMRQDll(std::string_view path) {
  if (!g_bReportMissingMRQDll) return;
  g_bReportMissingMRQDll = false;
  DebugTrace(std::string("Missing MRQ barcode DLL ").append(path));
}

}  // namespace quillforge

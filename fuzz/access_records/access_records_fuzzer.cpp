// The archive of accessibility records in the data folder of the sample return, which GetPDF reads
// for a tagged document.

#include <cstdint>
#include <string>

#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"
#include "output/pdf/accessibility_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  static const std::string path =
      fuzz::WorkFolder() + AccessibilityArchiveName(sample::kSampleType, sample::kSampleYear);
  const sample::HostCall& call = fuzz::WorkFolderCall();
  fuzz::PutFile(path, fuzz::InputOf(data, size));
  sample::CallGetPDF(call, {.tagged = true});
  return 0;
}

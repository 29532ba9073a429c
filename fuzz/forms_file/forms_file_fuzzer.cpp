// A forms file in the data folder of the sample return, which GetSVGPages lays out and draws.

#include <cstdint>
#include <string>

#include "foundation/datafiles/forms_file.h"
#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  static const std::string path =
      (fuzz::UseWorkFolder(), FormsFilePath(sample::kSampleType, sample::kSampleYear));
  const sample::HostCall& call = fuzz::WorkFolderCall();
  fuzz::PutFile(path, fuzz::InputOf(data, size));
  sample::CallGetSVGPages(call);
  return 0;
}

// The client letter's script in the data folder of the sample return, whose first page is the
// letter that GetPDF prints from it.

#include <cstdint>
#include <string>

#include "engine/letters/client_letter.h"
#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  static const std::string path =
      fuzz::WorkFolder() +
      LetterScriptName(sample::kSampleType, sample::kSampleYear, Language::kEnglish);
  static const sample::HostCall call = [] {
    sample::HostCall call = fuzz::WorkFolderCall();
    call.page_indexes = {0};
    return call;
  }();
  fuzz::PutFile(path, fuzz::InputOf(data, size));
  sample::CallGetPDF(call);
  return 0;
}

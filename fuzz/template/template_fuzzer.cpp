// A barcode-data template and the paragraph text that its markers read, as ExpandBuffer takes them,
// with the sample's data folder for the year's texts.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"
#include "quillforge/quillforge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  const std::vector<ByteView> parts = fuzz::SplitInput(fuzz::InputOf(data, size), 2);
  const std::string template_text(UpToZero(AsText(parts[0])));
  const std::string paragraphs(UpToZero(AsText(parts[1])));
  for (const int32_t language : {QUILLFORGE_ENGLISH, QUILLFORGE_FRENCH}) {
    sample::HostBlock text;
    ExpandBuffer(template_text.c_str(), paragraphs.c_str(), sample::kSampleYear,
                 NumberOf(sample::kSampleType), language,
                 fuzz::DataFolder(fuzz::World::kSample).c_str(), &text.block, &text.length);
  }
  return 0;
}

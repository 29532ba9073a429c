// A host's buffers, as GetPDF and GetSVGPages take them: the print queue, the field buffer and the
// paragraph text, behind a byte of choices and a byte that selects the pages: 0 for all of them, n
// for the page of index n - 1 alone. Drawing one page leaves more time for the rest of the input.
// They are printed with the small world's data folder, whose forms are few and short.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"
#include "sample/host.h"

namespace quillforge::fuzz {
namespace {

enum Choice : uint8_t {
  kTagged = 1,
  kFrench = 2,
  kTinted = 4,
  kXaml = 8,
  kOnline = 16,
  kDestination = 32,
};

sample::HostCall CallOf(uint8_t choices, uint8_t page, const std::vector<ByteView>& parts) {
  sample::HostCall call;
  if (page != 0) call.page_indexes = {page - 1};
  call.buffers.queue.assign(parts[0].begin(), parts[0].end());
  call.buffers.fields.assign(parts[1].begin(), parts[1].end());
  call.buffers.paragraphs = std::string(UpToZero(AsText(parts[2])));
  call.data_folder = DataFolder(World::kSmall);
  call.language = (choices & kFrench) ? Language::kFrench : Language::kEnglish;
  call.tinted = (choices & kTinted) != 0;
  call.online = (choices & kOnline) != 0;
  call.destination = (choices & kDestination) != 0;
  return call;
}

}  // namespace
}  // namespace quillforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  if (size < 2) return 0;
  const uint8_t choices = data[0];
  const sample::HostCall call =
      fuzz::CallOf(choices, data[1], fuzz::SplitInput({data + 2, size - 2}, 3));
  sample::CallGetPDF(call, {.tagged = (choices & fuzz::kTagged) != 0});
  sample::CallGetSVGPages(call, {.xaml = (choices & fuzz::kXaml) != 0});
  return 0;
}

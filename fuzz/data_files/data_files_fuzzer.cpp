// The enumeration texts in each language, the form map, the destination attributes and the
// drill-down catalogue, in the small world's data folder, which GetSVGPages and GetPDF read for its
// whole return: its enumerated fields, its forms' base forms and destinations, its help links.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/datafiles/drill_catalogue.h"
#include "foundation/datafiles/enum_texts.h"
#include "foundation/datafiles/form_map.h"
#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"

namespace quillforge::fuzz {
namespace {

constexpr TaxType kType = sample::kSampleType;
constexpr int kYear = sample::kSampleYear;

// In the order of the input's parts.
std::array<std::string, 5> Paths() {
  UseWorkFolder(World::kSmall);
  return {EnumTextsPath(kType, kYear, Language::kEnglish),
          EnumTextsPath(kType, kYear, Language::kFrench), FormMapPath(kType, kYear),
          DestinationAttributesPath(kType, kYear), BuildDrillFileName(kType, kYear)};
}

}  // namespace
}  // namespace quillforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  static const std::array<std::string, 5> paths = fuzz::Paths();
  const sample::HostCall& call = fuzz::WorkFolderCall(fuzz::World::kSmall);
  const std::vector<ByteView> parts = fuzz::SplitInput(fuzz::InputOf(data, size), paths.size());
  for (size_t i = 0; i < paths.size(); ++i) fuzz::PutFile(paths[i], parts[i]);
  sample::CallGetSVGPages(call, {.index_only = true});
  sample::CallGetPDF(call, {.federal = true});
  return 0;
}

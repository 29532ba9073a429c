// The archive of accessibility records in the data folder of the sample return, which GetPDF reads
// for a tagged document.
//
// An input that starts as a zip file is the archive itself, so that damaged archives are tried.
// Any other input holds the records of the sample's members, one part each: they are zipped under
// the members' names, which lets the mutations reach the records past the zip checksums. An empty
// part leaves its member out.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"
#include "output/pdf/accessibility_archive.h"
#include "platform/zip/zip_archive.h"

namespace quillforge::fuzz {
namespace {

constexpr std::string_view kZipSignature = "PK\x03\x04";

const std::string& ArchiveName() {
  static const std::string name =
      AccessibilityArchiveName(sample::kSampleType, sample::kSampleYear);
  return name;
}

const std::vector<std::string>& SampleMemberNames() {
  static const std::vector<std::string> names = [] {
    ZipReader sample(SampleDataFolder() + ArchiveName());
    std::vector<std::string> found;
    for (size_t index = 0; index < sample.entry_count(); ++index) {
      found.push_back(sample.Entry(index).name);
    }
    return found;
  }();
  return names;
}

Bytes ArchiveOf(ByteView input) {
  if (AsText(input).starts_with(kZipSignature)) return Bytes(input.begin(), input.end());
  const std::vector<std::string>& names = SampleMemberNames();
  const std::vector<ByteView> parts = SplitInput(input, names.size());
  std::vector<ZipMember> members;
  for (size_t index = 0; index < names.size(); ++index) {
    if (!parts[index].empty()) members.push_back({names[index], std::string(AsText(parts[index]))});
  }
  return PackZip(members);
}

}  // namespace
}  // namespace quillforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  const sample::HostCall& call = fuzz::WorkFolderCall();
  fuzz::PutFile(fuzz::WorkFolder() + fuzz::ArchiveName(),
                fuzz::ArchiveOf(fuzz::InputOf(data, size)));
  sample::CallGetPDF(call, {.tagged = true});
  return 0;
}

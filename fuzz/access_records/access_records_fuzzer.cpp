// The archive of accessibility records in the data folder of the sample return, which GetPDF reads
// for a tagged document.
//
// An input that starts as a zip file is the archive itself, and goes through GetPDF, so that
// damaged archives are tried. Any other input holds the records of the sample's members, one part
// each: they are zipped under the members' names, which lets the mutations reach the records past
// the zip checksums, and the archive is read as a tagged page reads it, many times faster than a
// whole document. An empty part leaves its member out.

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

const std::string& ArchivePath() {
  static const std::string path =
      WorkFolder() + AccessibilityArchiveName(sample::kSampleType, sample::kSampleYear);
  return path;
}

struct Member {
  std::string name;
  std::string form_key;  // such as "ABCE"
};

const std::vector<Member>& SampleMembers() {
  static const std::vector<Member> members = [] {
    ZipReader sample(ArchivePath());
    std::vector<Member> found;
    for (size_t index = 0; index < sample.entry_count(); ++index) {
      std::string name = sample.Entry(index).name;
      std::string form_key = FormKeyOfMember(name).value();
      found.push_back({std::move(name), std::move(form_key)});
    }
    return found;
  }();
  return members;
}

void ReadMembers(ByteView input) {
  const std::vector<Member>& members = SampleMembers();
  const std::vector<ByteView> parts = SplitInput(input, members.size());
  std::vector<ZipMember> zipped;
  for (size_t index = 0; index < members.size(); ++index) {
    if (!parts[index].empty()) {
      zipped.push_back({members[index].name, std::string(AsText(parts[index]))});
    }
  }
  PutFile(ArchivePath(), PackZip(zipped));

  UseWorkFolder();
  AccessibilityArchive archive;
  for (const Member& member : members) {
    const FormRecords& records = archive.RecordsOf(member.form_key);
    for (const AccessFieldInfo& record : records.records()) {
      records.Find(record.reading_order);
      archive.MapFieldIndex(member.form_key, record.reading_order);
    }
  }
}

}  // namespace
}  // namespace quillforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  const ByteView input = fuzz::InputOf(data, size);
  if (!AsText(input).starts_with(fuzz::kZipSignature)) {
    fuzz::ReadMembers(input);
    return 0;
  }
  fuzz::PutFile(fuzz::ArchivePath(), input);
  sample::CallGetPDF(fuzz::WorkFolderCall(), {.tagged = true});
  return 0;
}

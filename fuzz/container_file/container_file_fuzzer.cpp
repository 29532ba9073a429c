// A container file of a client's return data. The library reads and changes one for its host's
// family files, never through an export, so the target calls it as they do: it reads every
// section, then writes, grows, deletes and compacts, which must keep the file readable.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/returndata/container_file.h"
#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"

namespace quillforge::fuzz {
namespace {

void ReadAll(CZQFile& file) {
  const std::optional<ContainerDirectory> directory = file.ReadDirectory();
  if (!directory) return;
  for (const ContainerEntry& entry : directory->entries) {
    if (entry.is_live()) file.Read(entry.number);
  }
}

}  // namespace
}  // namespace quillforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  static const std::string path = fuzz::WorkFolder() + "container";
  fuzz::PutFile(path, fuzz::InputOf(data, size));
  CZQFile file;
  if (!file.Open(path, {.tax_year = sample::kSampleYear})) return 0;
  fuzz::ReadAll(file);
  file.GetSubtype();
  file.GetUpdateStamp();
  file.GetSpace();

  // What a write reports as done must read back.
  const std::array<uint8_t, 40> bytes = {1, 2, 3};
  if (file.Write(2, bytes) && file.Read(2) != Bytes(bytes.begin(), bytes.end())) std::abort();
  file.Append(3, bytes);
  const std::array<int, 2> numbers = {1, 4};
  file.DeleteList(numbers);
  file.Compact();
  fuzz::ReadAll(file);
  return 0;
}

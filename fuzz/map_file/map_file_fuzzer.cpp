// A map file, which the e-file mapping follows to turn a Quebec return's print queue into XML. No
// export reaches it, so the target calls the mapping as the barcode and document code do.

#include <cstdint>
#include <string>

#include "efile/mapping/map_file.h"
#include "efile/mapping/queue_to_xml.h"
#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"
#include "sample/print_queue.h"
#include "sample/quebec_maps.h"

namespace quillforge::fuzz {
namespace {

// Every kind of value that the sample maps take, and a table of two rows.
Bytes QuebecQueue() {
  using namespace sample::tp1;
  sample::QueueWriter queue;
  queue.StartForm(kForm).Text(kLastName, "C\x93t\x82 & <fils>").Text(kFirstName, "Ann");
  queue.Text(kBirthDate, "03/04/1960").Text(kPostalCode, "J8X2K4").Text(kSin, "046454286");
  queue.CheckMark(kHadSpouse).Cents(kEmploymentIncome, 7'845'000).Cents(kRentalIncome, -10000);
  queue.OpenTable(kGiftTable).Text(kCharity, "Centraide").Cents(kGift, 2550);
  queue.Text(kCharity, "\x02 nous").Cents(kGift, 1).CloseTable().EndForm();
  return queue.Finish();
}

}  // namespace
}  // namespace quillforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillforge;
  static const std::string path = (fuzz::UseWorkFolder(), fuzz::WorkFolder() + "map");
  static const Bytes queue = fuzz::QuebecQueue();
  fuzz::PutFile(path, fuzz::InputOf(data, size));
  for (const char* name : {"TP1", "CO17"}) PQ2Xml_RunFromMemory(queue, path, name);

  PQMapFile file;
  if (file.Open(path) == MapError::kNone) {
    for (const char* name : {"MapList", "BarCodeList", "MRQ_VERSION"}) file.LookupValue(name, 500);
  }
  return 0;
}

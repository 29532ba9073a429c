/*
 * Produces the two halves of the sample: the buffers that a host would pass in, and the data
 * folder that they are printed with. Both walk the same table of forms, calling fill to add a
 * form's values to the shared ReturnData, or define to add its design to the shared DataFiles. The
 * results are taken only after the loop, since each form adds to the same writers. A form missing
 * from the table would appear in neither half.
 */
#include "sample/return/sample_return.h"

#include <vector>

#include "foundation/character_map.h"
#include "platform/windows1252.h"
#include "sample/form_items.h"
#include "sample/form_map_writer.h"
#include "sample/quebec_maps.h"
#include "sample/return/sample_forms.h"

namespace quillforge::sample {
namespace {

// In the order of the printed return.
const SampleForm* const kForms[] = {
    &kClientLetter,    &kIdentificationForm, &kIncomeForm,          &kDonationsForm,
    &kSummaryForm,     &kBarcodeSummaryForm, &kBarcodeSegmentsForm, &kQuebecFiguresForm,
    &kFirstChunksForm, &kMoreChunksForm};

// All the lists get the same order, that of kForms.
constexpr int kSortLists = 3;

// A digit for each destination: the two agencies come first, and the client is the sixth.
std::string StatusesOf(std::string_view code) {
  // F02 gives 100001, K99 gives 020001 and a code with L gives 000001. The last digit is 1 in all
  // three cases, so the client is a destination of every form.
  if (code.starts_with('L')) return "000001";
  return code.starts_with('K') || code.starts_with('Q') ? "020001" : "100001";
}

}  // namespace

HostBuffers MakeSampleReturn(Language language) {
  // Counted in seconds from the start of 1970, in UTC. A fixed moment keeps the clock out of the
  // queue.
  constexpr uint32_t kNoonOn14March2025 = 1'741'953'600;
  // The queue's texts, the client's names among them, are in the stored character map.
  ReturnData data{.language = language,
                  .queue = QueueWriter({.last_name = ConvertANSI2OEM("Côté-Marsh"_cp1252),
                                        .first_name = ConvertANSI2OEM("Hélène"_cp1252),
                                        .language = language,
                                        .date = kNoonOn14March2025})};
  for (const SampleForm* form : kForms) form->fill(data);
  return {.queue = data.queue.Finish(), .fields = data.fields, .paragraphs = data.paragraphs};
}

void WriteSampleDataFolder(const std::filesystem::path& folder) {
  DataFiles files{.folder = folder};
  FormMapWriter form_map;
  std::vector<std::string> order;
  for (const SampleForm* form : kForms) {
    form->define(files);
    form_map.Add({.code = form->code, .statuses = StatusesOf(form->code)});
    order.emplace_back(form->code);
  }
  for (int list = 0; list < kSortLists; ++list) AddSortList(files.forms, list, order);

  // The sort lists go into the forms file too, so it can only be installed after they have been
  // added.
  files.forms.Install(folder, kSampleType, kSampleYear);
  files.enumerations.Install(folder, kSampleType, kSampleYear);
  files.accessibility.WriteTo(folder);
  form_map.Install(folder, kSampleType, kSampleYear);
  TP1MapFile(kSampleYear).Install(folder, kSampleType, FilingAuthority::kQuebec, kSampleYear);
}

}  // namespace quillforge::sample

// Print: the chosen pages of a return as one job on a printer.

#include <optional>
#include <set>
#include <span>

#include "engine/exports/host_arguments.h"
#include "engine/exports/job.h"
#include "foundation/selection/barcode_pages.h"
#include "output/print/print_job.h"
#include "quillforge/quillforge.h"

namespace quillforge {
namespace {

// The return is laid out only when the print job asks for it, which is after its printer opened.
class HostReturn final : public PrintableReturn {
 public:
  explicit HostReturn(const ReturnInputs& inputs) : inputs_(inputs) {}

  CTaxRet& tax_return() { return job_.value().tax_return(); }

  bool Load(int copy_kind, bool own_parent) override {
    job_.emplace(ReturnOptions{.return_data = true,
                               .sort_list = kConsumerOrder,
                               .copy_kind = own_parent ? 0 : copy_kind,
                               .selected_pages = own_parent});
    return tax_return().Load(inputs_);
  }

  std::span<PageEntry> pages() override { return tax_return().selectable_pages(); }
  CTaxFont& fonts() override { return tax_return().fonts(); }

  void SetOutputGeometry(const OutputGeometry& geometry) override {
    tax_return().SetOutputGeometry(geometry, /*force=*/true);
  }

  bool RenderPage(int page, DrawTarget& target, std::string_view printer_name,
                  bool quarter_page) override {
    return tax_return().RenderPage(page, target, printer_name, quarter_page);
  }

 private:
  ReturnInputs inputs_;
  std::optional<Job> job_;
};

bool PrintWorker(std::string_view printer_name, const ReturnInputs& inputs,
                 std::span<const int32_t> page_indexes) {
  HostReturn host_return(inputs);
  CPrtJob print_job;
  if (!print_job.BeginJob(printer_name, host_return)) return false;
  const std::set<size_t> chosen =
      BuildFormIndexFilter(host_return.tax_return().pages(), page_indexes, /*online=*/false);
  return print_job.PrintSelectedPages({chosen.begin(), chosen.end()}) && print_job.ClosePrinters();
}

}  // namespace
}  // namespace quillforge

using namespace quillforge;

int32_t Print(const char* printer_name, const void* queue, int32_t queue_length, const void* fields,
              int32_t fields_length, const char* paragraphs, const int32_t* page_indexes,
              int32_t page_index_count, int32_t year, int32_t type, int32_t language,
              const char* data_folder) {
  return Guarded(QUILLFORGE_PRINT_FAILED, [&] {
    if (!LoadOwnResources()) return QUILLFORGE_PRINT_FAILED;
    ApplySettings({year, type, language, data_folder, Edition::kConsumer});
    const ReturnInputs inputs{.queue = HostBytes(queue, queue_length),
                              .fields = HostBytes(fields, fields_length),
                              .paragraphs = OptionalText(paragraphs)};
    const bool printed =
        PrintWorker(RequiredText(printer_name), inputs, HostArray(page_indexes, page_index_count));
    return printed ? QUILLFORGE_OK : QUILLFORGE_PRINT_FAILED;
  });
}

// GetSVGPages and GetBlankForm: pages for the web viewer, and the forms index that describes them.

#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/exports/host_arguments.h"
#include "engine/exports/job.h"
#include "foundation/forms/form_code.h"
#include "foundation/selection/barcode_pages.h"
#include "foundation/selection/form_lists.h"
#include "foundation/settings.h"
#include "output/svg/svg_target.h"
#include "output/viewer/blank_queue.h"
#include "output/viewer/forms_index.h"
#include "output/viewer/overlays.h"
#include "pages/page_geometry.h"
#include "quillforge/quillforge.h"

namespace quillforge {
namespace {

constexpr int kBlankFormCopy = 3;

struct ViewerRequest {
  ReturnInputs inputs;
  std::span<const int32_t> page_indexes;
  PageLook look;
  Dialect dialect = Dialect::kSvg;
  bool embed_images = false;
  bool barcodes_as_other = false;
  bool online = false;
  bool index_only = false;
  bool printed_order = false;
};

struct ViewerOutput {
  std::string index;
  std::string pages;  // one document behind the other
};

using Overlay = void (*)(std::string& page, const IndexedPage& entry);

bool DrawPage(CTaxRet& tax_return, size_t position, SvgPageWriter& writer) {
  writer.StartPage(tax_return.pages()[position].desc.landscape);
  SvgTarget target(writer);
  const bool drawn = tax_return.RenderPage(position, target, "SVG");
  writer.EndPage();
  return drawn;
}

FormsIndex IndexOf(CTaxRet& tax_return, const IndexOptions& options) {
  const auto field_info = [&](std::string_view code) { return tax_return.FieldInfoOf(code); };
  return BuildFormsIndex(tax_return.pages(), field_info, options);
}

// `pages` were drawn from the table's `positions`, which ascend. The index may list more pages.
std::string JoinPages(std::vector<std::string> pages, std::span<const size_t> positions,
                      const FormsIndex& index, Overlay overlay) {
  std::string joined;
  size_t next = 0;
  for (const IndexedPage& entry : index) {
    if (next == positions.size() || positions[next] != entry.position) continue;
    std::string page = std::move(pages[next++]);
    if (overlay) overlay(page, entry);
    joined += page;
  }
  return joined;
}

std::vector<size_t> PagesToDraw(const PageTable& pages, const ViewerRequest& request) {
  if (request.index_only) return {};
  const std::set<size_t> chosen = BuildFormIndexFilter(pages, request.page_indexes, request.online);
  std::vector<size_t> positions;
  for (size_t position = 0; position < pages.size(); ++position) {
    const bool wanted = request.page_indexes.empty() || chosen.contains(position);
    if (wanted && IsShownInViewer(pages, position, request.online)) positions.push_back(position);
  }
  return positions;
}

std::optional<ViewerOutput> GetSVGPagesWorker(const ViewerRequest& request) {
  ReadPDFFormList();
  const SortList order = request.printed_order ? kPrintedOrder : kViewerOrder;
  Job job({.sort_list = SortListOr(order, request.online)});
  CTaxRet& tax_return = job.tax_return();
  if (!tax_return.Load(request.inputs)) return std::nullopt;
  tax_return.SetOutputGeometry(DocumentGeometry(request.look));

  SvgPageWriter writer(request.dialect, request.embed_images);
  writer.SetDeviceExtent(kDocumentDevice);
  const std::vector<size_t> positions = PagesToDraw(tax_return.pages(), request);
  for (const size_t position : positions) {
    if (!DrawPage(tax_return, position, writer)) return std::nullopt;
  }

  const FormsIndex index = IndexOf(tax_return, {.barcodes_as_other = request.barcodes_as_other,
                                                .online = request.online,
                                                .with_fields = !positions.empty()});
  const Overlay overlay = request.dialect == Dialect::kSvg ? AddSvgFieldOverlays : nullptr;
  return ViewerOutput{.index = BuildFormsIndexXml(index),
                      .pages = JoinPages(std::move(writer).GetPages(), positions, index, overlay)};
}

std::optional<ViewerOutput> GetBlankFormWorker(std::string_view form_code, bool for_destination,
                                               bool embed_images) {
  const Bytes queue = BuildBlankPrintQueue(form_code);
  Job job({.sort_list = kViewerOrder, .copy_kind = kBlankFormCopy});
  CTaxRet& tax_return = job.tax_return();
  if (!tax_return.Load({.queue = queue})) return std::nullopt;
  if (tax_return.pages().empty()) return ViewerOutput{};
  tax_return.SetOutputGeometry(
      DocumentGeometry({.tinted = true, .for_destination = for_destination}));

  SvgPageWriter writer(Dialect::kSvg, embed_images);
  writer.SetDeviceExtent(kDocumentDevice);
  std::vector<size_t> positions(tax_return.pages().size());
  std::iota(positions.begin(), positions.end(), size_t{0});
  for (const size_t position : positions) {
    // Each page of a blank form is shown on its own.
    writer.ClearFilterMap();
    if (!DrawPage(tax_return, position, writer)) return std::nullopt;
  }

  const FormsIndex index =
      IndexOf(tax_return, {.barcodes_as_other = true, .online = true, .every_page = true});
  return ViewerOutput{
      .index = BuildFormsIndexXml(index),
      .pages = JoinPages(std::move(writer).GetPages(), positions, index, AddBlankFormOverlays)};
}

// The host need not end the three characters with a zero byte.
std::string FormCodeOf(const char* text) {
  std::string code;
  while (text != nullptr && code.size() < kFormCodeLength && *text != '\0') code += *text++;
  return code;
}

void Deliver(const ViewerOutput& output, HostResult& index, HostResult& pages) {
  index.Prepare(AsBytes(output.index));
  pages.Prepare(AsBytes(output.pages));
  index.Deliver();
  pages.Deliver();
}

}  // namespace
}  // namespace quillforge

using namespace quillforge;

int32_t GetSVGPages(const void* queue, int32_t queue_length, const void* fields,
                    int32_t fields_length, const char* paragraphs, const int32_t* page_indexes,
                    int32_t page_index_count, int32_t xaml, int32_t use_image_path, int32_t tinted,
                    int32_t destination, int32_t /*reserved*/, int32_t embed_images, int32_t online,
                    int32_t index_only_sorted, int32_t index_only, int32_t year, int32_t type,
                    int32_t language, const char* data_folder, const char* image_path,
                    const char* header_text, void** index, int32_t* index_length, void** pages,
                    int32_t* pages_length) {
  return Guarded(QUILLFORGE_FAILED, [&] {
    HostResult index_result(index, index_length);
    HostResult pages_result(pages, pages_length);
    ApplySettings({year, type, language, data_folder, ConsumerOrOnline(Flag(online))});
    if (Flag(use_image_path)) SetImageBasePath(OptionalText(image_path));
    const std::optional<ViewerOutput> output =
        GetSVGPagesWorker({.inputs = {.queue = HostBytes(queue, queue_length),
                                      .fields = HostBytes(fields, fields_length),
                                      .paragraphs = OptionalText(paragraphs),
                                      .header_text = OptionalText(header_text)},
                           .page_indexes = HostArray(page_indexes, page_index_count),
                           .look = {.tinted = Flag(tinted), .for_destination = Flag(destination)},
                           .dialect = Flag(xaml) ? Dialect::kXaml : Dialect::kSvg,
                           .embed_images = Flag(embed_images),
                           .barcodes_as_other = Flag(use_image_path),
                           .online = Flag(online),
                           .index_only = Flag(index_only_sorted) || Flag(index_only),
                           .printed_order = Flag(index_only_sorted)});
    if (!output) return QUILLFORGE_FAILED;
    Deliver(*output, index_result, pages_result);
    return output->pages.empty() ? QUILLFORGE_NO_PAGES : QUILLFORGE_OK;
  });
}

int32_t GetBlankForm(const char* form_code, int32_t destination, int32_t embed_images, int32_t year,
                     int32_t type, int32_t language, const char* data_folder,
                     const char* image_path, void** index, int32_t* index_length, void** pages,
                     int32_t* pages_length) {
  return Guarded(QUILLFORGE_FAILED, [&] {
    HostResult index_result(index, index_length);
    HostResult pages_result(pages, pages_length);
    ApplySettings({year, type, language, data_folder, Edition::kOnline});
    SetImageBasePath(OptionalText(image_path));
    const std::optional<ViewerOutput> output =
        GetBlankFormWorker(FormCodeOf(form_code), Flag(destination), Flag(embed_images));
    if (!output) return QUILLFORGE_FAILED;
    Deliver(*output, index_result, pages_result);
    return QUILLFORGE_OK;
  });
}

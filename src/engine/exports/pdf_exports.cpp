// GetPDF and WritePDF_ZarmoKWN: a return as a PDF document, in memory or in a file.

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "engine/exports/host_arguments.h"
#include "engine/exports/job.h"
#include "engine/pdf/doc_info.h"
#include "engine/pdf/outline.h"
#include "engine/pdf/page_filter.h"
#include "foundation/selection/form_lists.h"
#include "foundation/settings.h"
#include "output/pdf/pdf_target.h"
#include "output/pdf/tax_pdf.h"
#include "platform/os/files.h"
#include "platform/os/random.h"
#include "quillforge/quillforge.h"

namespace quillforge {
namespace {

// The password is a view of the host's memory, so a request must not outlive the export call that
// built it.
struct PdfRequest {
  ReturnInputs inputs;
  PageFilter filter;
  PageLook look;
  int header_code_selector = 0;
  bool tagged = false;
  std::string_view password;
};

struct PdfFileRequest {
  ReturnInputs inputs;
  std::string_view path;
  std::string_view form_list;
  PageLook look;
};

// Nobody is ever given it. Its 32 characters are the most that the older encryption takes.
std::string RandomOwnerPassword() {
  // Two digits for each of the 16 bytes make 32 characters. The padding keeps the length fixed: a
  // byte of 10 becomes "0a", not "a".
  return fmt::format("{:02x}", fmt::join(SecureRandomBytes(16), ""));
}

// Begins the document at `path`, or in memory for an empty one, and draws the pages into it.
QuillforgeStatus DrawDocument(CTaxRet& tax_return, std::span<const size_t> positions,
                              const filterStruct& part, std::string_view path, CTaxPDF& pdf) {
  // Asked before the document begins, so a selection without pages does not start a file at
  // `path`.
  if (positions.empty()) return QUILLFORGE_EMPTY_PDF;
  if (!pdf.StartDocument(path)) return QUILLFORGE_DOCUMENT_FAILED;
  SetPdfDocInfo(pdf, tax_return.data().client, part);
  pdf.SetDeviceExtent(kDocumentDevice);

  PdfOutline outline(pdf, g_iTaxType, tax_return.GetClientName());
  // The positions are indexes into the return's whole page list, not page numbers of the document:
  // with positions 0 and 4, the fifth page of the return becomes the second of the PDF.
  for (const size_t position : positions) {
    const PageEntry& page = tax_return.pages()[position];
    // From here to EndPage the calls work on the page just opened. The form records are loaded
    // before the drawing, and FinishFormPage must come before the page is closed. A failure
    // returns at once with the document unfinished, so a caller may end the document only after
    // QUILLFORGE_OK.
    if (!pdf.StartPage(page.desc.landscape, page.title)) return QUILLFORGE_PAGE_FAILED;
    outline.AddOutlineEntry(tax_return.pages(), position);
    pdf.LoadFormRecords(page.form_code, page.language);
    PdfTarget target(pdf);
    if (!tax_return.RenderPage(position, target, "PDF")) return QUILLFORGE_PAGE_FAILED;
    pdf.FinishFormPage(page.form_code, page.page_in_form);
    if (!pdf.EndPage()) return QUILLFORGE_PAGE_FAILED;
  }
  return QUILLFORGE_OK;
}

ReturnOptions OptionsOf(const PageFilter& filter) {
  ReturnOptions options{.return_data = true, .sort_list = SortListOr(kPrintedOrder, filter.online)};
  const filterStruct& part = filter.part;
  // A corporate return with one of these three parts is laid out in French, whatever language the
  // host passed. The test reads the process-wide tax type, so it depends on ApplySettings too.
  if (g_iTaxType == TaxType::kT2 && (part.quebec || part.co17 || part.co17_annex)) {
    options.forced_language = Language::kFrench;
  }
  return options;
}

// Loads the return, draws the chosen pages in memory and hands over a copy of the document. The
// result is delivered as the last step, so each earlier return leaves the host with a length of 0.
QuillforgeStatus GetPDFWorker(const PdfRequest& request, HostResult& result) {
  ReadPDFFormList();
  Job job(OptionsOf(request.filter));
  CTaxRet& tax_return = job.tax_return();
  if (!tax_return.Load(request.inputs)) return QUILLFORGE_LOAD_FAILED;
  // The header code inputs and the geometry have to be in place before DrawDocument renders the
  // pages.
  tax_return.SetHeaderCodeInputs({.selector = request.header_code_selector,
                                  .program_code_flag = request.filter.barcodes_as_other});
  tax_return.SetOutputGeometry(DocumentGeometry(request.look));

  CTaxPDF pdf;
  pdf.SetLanguage(g_cLanguage);
  pdf.SetTagged(request.tagged);
  // Without a password from the host, no owner password is set either.
  if (!request.password.empty()) pdf.SetPasswords(RandomOwnerPassword(), request.password);
  // The empty path makes DrawDocument build the document in memory, where EndDocGetBuffer can
  // fetch it.
  const QuillforgeStatus status = DrawDocument(
      tax_return, FilterPages(tax_return.pages(), request.filter), request.filter.part, "", pdf);
  if (status != QUILLFORGE_OK) return status;

  const ByteView document = pdf.EndDocGetBuffer();
  if (document.empty()) return QUILLFORGE_DOCUMENT_FAILED;
  // Copies the bytes while `pdf`, a local of this function, still exists.
  result.Prepare(document);
  result.Deliver();
  return QUILLFORGE_OK;
}

QuillforgeStatus WritePdfFile(CTaxRet& tax_return, std::string_view path,
                              std::span<const size_t> positions) {
  // To the writer, an empty path would mean a document in memory.
  if (path.empty()) return QUILLFORGE_DOCUMENT_FAILED;
  CTaxPDF pdf;
  // A file has no filter of parts, so the document information is filled from a default one.
  const QuillforgeStatus status = DrawDocument(tax_return, positions, {}, path, pdf);
  if (status != QUILLFORGE_OK) return status;
  return pdf.EndDoc() ? QUILLFORGE_OK : QUILLFORGE_DOCUMENT_FAILED;
}

QuillforgeStatus WritePDFWorker(const PdfFileRequest& request) {
  // Uses the printed order as it is, without SortListOr, so a T1 return is not switched to the
  // consumer order here.
  Job job({.return_data = true, .sort_list = kPrintedOrder});
  CTaxRet& tax_return = job.tax_return();
  // Set before the load, so that the destination can decide in which language a form is laid out.
  tax_return.SetOutputGeometry(DocumentGeometry(request.look));
  if (!tax_return.Load(request.inputs)) return QUILLFORGE_LOAD_FAILED;
  return WritePdfFile(tax_return, request.path,
                      PagesOfFormList(tax_return.pages(), request.form_list));
}

std::vector<std::string> FormNames(std::span<const char* const> host_names) {
  std::vector<std::string> names;
  // One null name in the array throws, which fails the whole call rather than skipping that name.
  for (const char* name : host_names) names.emplace_back(RequiredText(name));
  return names;
}

}  // namespace
}  // namespace quillforge

using namespace quillforge;

// The result comes first, to clear the host's length. The resources are loaded before the settings
// change, and the settings must stand before the worker creates its Job. A bad argument throws on
// the way and ends as QUILLFORGE_PDF_NOT_STARTED.
int32_t GetPDF(const void* queue, int32_t queue_length, const void* fields, int32_t fields_length,
               const char* paragraphs, const int32_t* page_indexes, int32_t page_index_count,
               const char* const* form_names, int32_t form_name_count, int32_t federal,
               int32_t quebec, int32_t alberta, int32_t destination5, int32_t co17,
               int32_t co17_annex, int32_t efiled, int32_t filing_method1, int32_t filing_method2,
               int32_t without_barcodes, int32_t tinted, int32_t destination, int32_t /*reserved*/,
               int32_t online, int32_t tagged, int32_t year, int32_t type, int32_t language,
               int32_t header_code, const char* data_folder, const char* header_text,
               const char* password, void** pdf, int32_t* pdf_length) {
  return Guarded(QUILLFORGE_PDF_NOT_STARTED, [&] {
    HostResult result(pdf, pdf_length);
    if (!LoadOwnResources()) return QUILLFORGE_NO_RESOURCES;
    ApplySettings({year, type, language, data_folder, ConsumerOrOnline(Flag(online))});
    // Flag looks at the low byte alone: 1 and 257 count as set, 256 as not set.
    const filterStruct part{.federal = Flag(federal),
                            .quebec = Flag(quebec),
                            .alberta = Flag(alberta),
                            .client_copy = Flag(destination5),
                            .co17 = Flag(co17),
                            .co17_annex = Flag(co17_annex),
                            .efiled = Flag(efiled),
                            .federal_filing = Flag(filing_method1),
                            .quebec_filing = Flag(filing_method2)};
    // Two arguments act in more than one place. `online` picks the edition above and, through the
    // filter, the page order; `without_barcodes` goes into the filter and from there into the
    // header code inputs as program_code_flag.
    const PdfRequest request{
        .inputs = {.queue = HostBytes(queue, queue_length),
                   .fields = HostBytes(fields, fields_length),
                   .paragraphs = OptionalText(paragraphs),
                   .header_text = OptionalText(header_text)},
        .filter = {.part = part,
                   .page_indexes = HostArray(page_indexes, page_index_count),
                   .form_names = FormNames(HostArray(form_names, form_name_count)),
                   .barcodes_as_other = Flag(without_barcodes),
                   .online = Flag(online)},
        .look = {.tinted = Flag(tinted), .for_destination = Flag(destination)},
        .header_code_selector = header_code,
        .tagged = Flag(tagged),
        .password = OptionalText(password)};
    return GetPDFWorker(request, result);
  });
}

// Writes the pages of a form list to a file, under the professional edition. Its answer is the
// status alone, so there is no HostResult to prepare.
int32_t WritePDF_ZarmoKWN(const char* path, const char* form_list, int32_t overwrite,
                          const void* queue, int32_t queue_length, const void* fields,
                          int32_t fields_length, const char* paragraphs, int32_t tinted,
                          int32_t destination, int32_t /*reserved*/, int32_t year, int32_t type,
                          int32_t language, const char* header_text, const char* data_folder) {
  return Guarded(QUILLFORGE_PDF_NOT_STARTED, [&] {
    // An existing file that may not be overwritten counts as success, and the call ends before it
    // loads resources or changes settings. With `overwrite` set, the path is not looked at here,
    // and a null one throws only when the request is built below.
    if (!Flag(overwrite) && PathExists(RequiredText(path))) return QUILLFORGE_OK;
    if (!LoadOwnResources()) return QUILLFORGE_NO_RESOURCES;
    ApplySettings({year, type, language, data_folder, Edition::kProfessional});
    return WritePDFWorker({.inputs = {.queue = HostBytes(queue, queue_length),
                                      .fields = HostBytes(fields, fields_length),
                                      .paragraphs = OptionalText(paragraphs),
                                      .header_text = OptionalText(header_text)},
                           .path = RequiredText(path),
                           .form_list = OptionalText(form_list),
                           .look = {.tinted = Flag(tinted), .for_destination = Flag(destination)}});
  });
}

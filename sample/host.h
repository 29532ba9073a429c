// The exports with named arguments, for tests, fuzzers and benchmarks. Whoever includes this links
// the shared library.

#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "quillforge/quillforge.h"
#include "sample/return/sample_return.h"

namespace quillforge::sample {

// The arguments that most exports share.
struct HostCall {
  // The exports get raw pointers into these buffers, so the buffers must stay unchanged while a
  // call runs.
  HostBuffers buffers;
  std::string data_folder;
  int year = kSampleYear;
  TaxType type = kSampleType;
  Language language = Language::kEnglish;
  // Passed as a pointer and a count. When it is empty the count is 0, and the pointer may be null.
  std::vector<int32_t> page_indexes;
  std::string header_text;
  bool tinted = false;
  bool destination = false;
  bool online = false;

  // The exports take 32-bit lengths, so this and the two counts below narrow size(), which has to
  // stay under 2^31.
  int32_t queue_length() const { return static_cast<int32_t>(buffers.queue.size()); }
  int32_t fields_length() const { return static_cast<int32_t>(buffers.fields.size()); }
  int32_t page_index_count() const { return static_cast<int32_t>(page_indexes.size()); }
  // Any language other than kEnglish goes out as QUILLFORGE_FRENCH.
  int32_t language_number() const {
    return language == Language::kEnglish ? QUILLFORGE_ENGLISH : QUILLFORGE_FRENCH;
  }
};

// Receives one result of an export, and frees it.
struct HostBlock {
  // Copying is deleted because two copies would free the same block. That also leaves the type
  // without a move, so a block stays in the function that received it.
  HostBlock() = default;
  HostBlock(const HostBlock&) = delete;
  HostBlock& operator=(const HostBlock&) = delete;
  // The block has to come from malloc or its kin. Freeing null does nothing, so a call that sets
  // no block needs no special case.
  ~HostBlock() { std::free(block); }

  // Copies by length, so zero bytes inside a result survive. A null block gives an empty string
  // whatever the length is; with any other block the length must not be negative, since it would
  // convert to a huge size.
  std::string Copy() const {
    return block == nullptr ? "" : std::string(static_cast<const char*>(block), length);
  }

  void* block = nullptr;
  int32_t length = -1;
};

// The bytes are a copy of their own, which outlives the block that the export filled.
struct HostAnswer {
  int32_t status = -1;
  std::string bytes;
};

struct PdfChoices {
  bool tagged = false;
  std::string password;
  // Holds pointers only: the names must outlive the call. The count is passed along, so the list
  // needs no null at its end.
  std::vector<const char*> form_names;
  bool federal = false;
  bool quebec = false;
  bool alberta = false;
  bool destination5 = false;
  bool co17 = false;
  bool co17_annex = false;
  bool efiled = false;
  bool filing_method1 = false;
  bool filing_method2 = false;
  bool without_barcodes = false;
  int header_code = 0;
};

// Another function of GetPDF's exact type can be passed as get_pdf to receive the same arguments.
// The answer is built before pdf goes out of scope, so the bytes are copied first and the block
// freed after.
inline HostAnswer CallGetPDF(const HostCall& call, const PdfChoices& choices = {},
                             decltype(&GetPDF) get_pdf = GetPDF) {
  HostBlock pdf;
  // Most of these arguments are flags and numbers that convert to one another silently. The
  // compiler would accept two of them swapped, so the order must follow the export's declaration.
  const int32_t status = get_pdf(
      call.buffers.queue.data(), call.queue_length(), call.buffers.fields.data(),
      call.fields_length(), call.buffers.paragraphs.c_str(), call.page_indexes.data(),
      call.page_index_count(), choices.form_names.data(),
      static_cast<int32_t>(choices.form_names.size()), choices.federal, choices.quebec,
      choices.alberta, choices.destination5, choices.co17, choices.co17_annex, choices.efiled,
      choices.filing_method1, choices.filing_method2, choices.without_barcodes, call.tinted,
      call.destination, /*reserved=*/0, call.online, choices.tagged, call.year, NumberOf(call.type),
      call.language_number(), choices.header_code, call.data_folder.c_str(),
      call.header_text.c_str(), choices.password.c_str(), &pdf.block, &pdf.length);
  return {status, pdf.Copy()};
}

// The result goes to the path, so only a status comes back. The call's page_indexes and online are
// not passed on, and the header text comes before the data folder here, the reverse of CallGetPDF.
inline int32_t CallWritePDF(const HostCall& call, const std::string& path,
                            const std::string& form_list = "", bool overwrite = true) {
  return WritePDF_ZarmoKWN(path.c_str(), form_list.c_str(), overwrite, call.buffers.queue.data(),
                           call.queue_length(), call.buffers.fields.data(), call.fields_length(),
                           call.buffers.paragraphs.c_str(), call.tinted, call.destination,
                           /*reserved=*/0, call.year, NumberOf(call.type), call.language_number(),
                           call.header_text.c_str(), call.data_folder.c_str());
}

// The call's tinted, destination, online and header_text have no effect here.
inline int32_t CallPrint(const HostCall& call, const std::string& printer_name) {
  return Print(printer_name.c_str(), call.buffers.queue.data(), call.queue_length(),
               call.buffers.fields.data(), call.fields_length(), call.buffers.paragraphs.c_str(),
               call.page_indexes.data(), call.page_index_count(), call.year, NumberOf(call.type),
               call.language_number(), call.data_folder.c_str());
}

// Takes only the paragraphs, year, type, language and data folder from the call; the queue and the
// fields are not read.
inline HostAnswer CallExpandBuffer(const HostCall& call, const char* template_text) {
  HostBlock text;
  const int32_t status =
      ExpandBuffer(template_text, call.buffers.paragraphs.c_str(), call.year, NumberOf(call.type),
                   call.language_number(), call.data_folder.c_str(), &text.block, &text.length);
  return {status, text.Copy()};
}

struct ViewerChoices {
  bool xaml = false;
  bool embed_images = false;
  const char* image_path = nullptr;  // null keeps that of the last call
  bool index_only_sorted = false;
  bool index_only = false;
};

struct ViewerAnswer {
  int32_t status = -1;
  std::string index;
  std::string pages;
};

// Each block has its own HostBlock, so both are freed even if the export fills just one. The flag
// after xaml is worked out from image_path: true when a path is given, false when it is null.
inline ViewerAnswer CallGetSVGPages(const HostCall& call, const ViewerChoices& choices = {}) {
  HostBlock index;
  HostBlock pages;
  const int32_t status = GetSVGPages(
      call.buffers.queue.data(), call.queue_length(), call.buffers.fields.data(),
      call.fields_length(), call.buffers.paragraphs.c_str(), call.page_indexes.data(),
      call.page_index_count(), choices.xaml, choices.image_path != nullptr, call.tinted,
      call.destination, /*reserved=*/0, choices.embed_images, call.online,
      choices.index_only_sorted, choices.index_only, call.year, NumberOf(call.type),
      call.language_number(), call.data_folder.c_str(), choices.image_path,
      call.header_text.c_str(), &index.block, &index.length, &pages.block, &pages.length);
  return {status, index.Copy(), pages.Copy()};
}

// Needs no queue, as the form is named by its code. Of the choices, only embed_images and
// image_path count here.
inline ViewerAnswer CallGetBlankForm(const HostCall& call, const char* form_code,
                                     const ViewerChoices& choices = {}) {
  HostBlock index;
  HostBlock pages;
  const int32_t status =
      GetBlankForm(form_code, call.destination, choices.embed_images, call.year,
                   NumberOf(call.type), call.language_number(), call.data_folder.c_str(),
                   choices.image_path, &index.block, &index.length, &pages.block, &pages.length);
  return {status, index.Copy(), pages.Copy()};
}

}  // namespace quillforge::sample

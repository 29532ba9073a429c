// ExpandBuffer and ExpandTxBuffer: barcode-data templates with their markers expanded.

#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "engine/exports/expand_tx_buffer.h"
#include "engine/exports/host_arguments.h"
#include "engine/exports/job.h"
#include "quillforge/quillforge.h"

namespace quillforge {
namespace {

constexpr unsigned int kExpandedCapacity = 655350;

// A return without pages whose paragraph map holds the host's paragraph text.
std::optional<std::string> ExpandBufferWorker(std::string_view template_text,
                                              std::string_view paragraphs) {
  // Job copies the process-wide settings, so ApplySettings must have run before this worker.
  Job job({});
  CTaxRet& tax_return = job.tax_return();
  if (!tax_return.Load({.paragraphs = paragraphs})) return std::nullopt;

  std::string expanded(kExpandedCapacity, '\0');
  // Goes in as the capacity and comes back as the number of bytes written. If 1,200 bytes were
  // written, the resize below cuts the 655,350 zero bytes down to those 1,200.
  unsigned int size = kExpandedCapacity;
  const eTaxBCErr_t result =
      ExpandTxBuffer(&tax_return, LetterOf(g_cLanguage), g_iTaxYear, NumberOf(g_iTaxType),
                     /*keep_0001=*/true, template_text.data(),
                     static_cast<unsigned int>(template_text.size()), expanded.data(), &size);
  if (result != eTaxBCErr_t::TaxBC_OK) return std::nullopt;
  expanded.resize(size);
  return expanded;
}

}  // namespace

// Reports through its own status type and lets no exception out, so it needs no Guarded around it.
eTaxBCErr_t ExpandTxBuffer(CTaxRet* tax_return, char language, int tax_year, int tax_type,
                           bool keep_0001, const char* template_text, unsigned int template_length,
                           char* output, unsigned int* output_size) {
  if (output_size == nullptr) return eTaxBCErr_t::TaxBC_Other_Error;
  // The capacity is read before the size is cleared, since both use the same variable. From here
  // on, a failure leaves the caller with a size of 0.
  const unsigned int capacity = *output_size;
  *output_size = 0;
  // A null pointer is accepted where its length or capacity is 0.
  if ((template_text == nullptr && template_length > 0) || (output == nullptr && capacity > 0)) {
    return eTaxBCErr_t::TaxBC_Other_Error;
  }
  try {
    const Expansion expanded = ExpandTemplate(tax_return ? tax_return->template_source() : nullptr,
                                              {.language = language,
                                               .tax_year = tax_year,
                                               .tax_type = TaxType{tax_type},
                                               .keep_0001 = keep_0001},
                                              {template_text, template_length}, {output, capacity});
    *output_size = static_cast<unsigned int>(expanded.written);
    return eTaxBCErr_t::TaxBC_OK;
  } catch (const std::bad_alloc&) {
    return eTaxBCErr_t::TaxBC_Bad_Malloc;
  } catch (...) {
    return eTaxBCErr_t::TaxBC_Other_Error;
  }
}

}  // namespace quillforge

using namespace quillforge;

// The result is set up first, so the host reads a length of 0 whatever fails afterwards. The
// settings come next because the worker's Job depends on them; without an edition, they keep the
// earlier product code. An empty expansion still answers QUILLFORGE_OK, with the length 0 and the
// host's text pointer untouched.
int32_t ExpandBuffer(const char* template_text, const char* paragraphs, int32_t year, int32_t type,
                     int32_t language, const char* data_folder, void** text, int32_t* text_length) {
  return Guarded(QUILLFORGE_FAILED, [&] {
    HostResult result(text, text_length);
    ApplySettings({year, type, language, data_folder, /*edition=*/std::nullopt});
    const std::optional<std::string> expanded =
        ExpandBufferWorker(RequiredText(template_text), OptionalText(paragraphs));
    // A return that did not load and a failed expansion end in the same status.
    if (!expanded) return QUILLFORGE_FAILED;
    result.Prepare(AsBytes(*expanded));
    result.Deliver();
    return QUILLFORGE_OK;
  });
}

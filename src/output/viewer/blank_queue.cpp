/*
 * Builds a print queue from a client block, padded to its stored size, followed by the blank
 * form's item from the forms file without its leading key.
 */
#include "output/viewer/blank_queue.h"

#include <string>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "foundation/datafiles/forms_file.h"
#include "foundation/forms/form_code.h"
#include "foundation/queue/client_block.h"
#include "foundation/settings.h"

namespace quillforge {
namespace {

constexpr size_t kLanguageOffset = 89;  // in the client block
constexpr char kBlankFormLetter = 'B';

}  // namespace

Bytes BuildBlankPrintQueue(std::string_view form_code) {
  ByteWriter queue;
  // The name fills the bytes before kLanguageOffset, so that the language letter lands at offset
  // 89.
  queue.FixedText("BLANK", kLanguageOffset).Char(LetterOf(g_cLanguage));
  queue.PadTo(PrintRec::kStoredSize);
  if (form_code.size() < kFormCodeLength) return queue.Release();

  CFormsFile forms;
  forms.Open(g_iTaxType, GetLatestSystemFileYear(g_iTaxYear, g_iTaxType));
  // Anything after the first kFormCodeLength characters of the code is ignored.
  const std::string key = std::string(form_code.substr(0, kFormCodeLength)) + kBlankFormLetter;
  // The item starts with its own key.
  return queue.Append(Clip(forms.Read(key), key.size())).Release();
}

}  // namespace quillforge

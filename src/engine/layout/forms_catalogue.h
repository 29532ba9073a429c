// The return's data files as the current form sees them: the items of the forms file, and the texts
// of tokens and enumerations in the form's language and character map.
//
// Each file is opened when it is first needed, for the return's tax type and forms year.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/format/format_context.h"
#include "engine/format/queue_strings.h"
#include "engine/layout/form_state.h"
#include "engine/queue/print_log.h"
#include "engine/return_data.h"
#include "foundation/datafiles/enum_texts.h"
#include "foundation/datafiles/forms_file.h"
#include "platform/bytes.h"

namespace quillforge {

// What an item is wanted as, which decides what its absence means.
enum class ItemKind {
  kForm = 1,  // without it, or without its header, the current form is suppressed
  kFieldTable = 2,
  kToken = 3,
  kBlankScript = 5,
  kLetterRecord = 6,  // most forms have none
  kFormHeader = 7,
};

struct FormsItem {
  std::string key;  // under which it was found
  Bytes bytes;
};

class FormsCatalogue {
 public:
  FormsCatalogue(const ReturnData& tax_return, FormState& form, PrintLog& log)
      : tax_return_(tax_return), form_(form), log_(log) {}

  const CFormsFile& file();

  // An item that is missing in the key's language is taken in the other. A suppressed form gets
  // nothing but letter records.
  std::optional<FormsItem> ReadFormsRecord(std::string key, ItemKind kind);

  // For drawing a page: the key's language becomes the form's, and there is no second try.
  std::optional<FormsItem> GetFormRecord(std::string key);

  std::string GetTokenText(std::string_view token, size_t capacity = kMaxExpandedText);
  std::string GetEnumerationText(int set, int item);

  // Enumerations come in the form's language unless another is given.
  std::string ExpandPrintQueueString(std::string_view text,
                                     std::optional<Language> language = std::nullopt);

  // For FormatAmount and FormatPicture; good until the current form changes.
  FormatContext format_context() const;

 private:
  const cPrtEnum& enumerations();
  void ReportMissing(std::string_view key, ItemKind kind);

  const ReturnData& tax_return_;
  FormState& form_;
  PrintLog& log_;
  std::optional<CFormsFile> file_;
  std::optional<cPrtEnum> enumerations_;
};

}  // namespace quillforge

// Adds the items to a forms file that are not the definition of a form.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tax_types.h"
#include "sample/forms_file_writer.h"
#include "sample/print_queue.h"

namespace quillforge::sample {

// `token` has two characters. A language whose text is empty gets no item.
void AddToken(FormsFileWriter& file, std::string_view token, const Bilingual& text);

// Each entry is a form code, or "???" for all forms that are not listed. A second code behind it,
// as in "A01B00", sorts the form into the group of that one.
void AddSortList(FormsFileWriter& file, int number, const std::vector<std::string>& entries);

// The records that lay a form out without a return; `records` is a QueueWriter::WithoutClient().
// Without them, the form is just started and ended.
void AddBlankForm(FormsFileWriter& file, std::string_view code, const QueueWriter& records);
void AddBlankForm(FormsFileWriter& file, std::string_view code);

// The globals form "TZZ", whose fields are saved for the header fields of later forms, and the
// client letter "L03". Neither has a layout, but a queue can only start a form that the file has.
void AddGlobalsForm(FormsFileWriter& file);
void AddClientLetterForm(FormsFileWriter& file);

}  // namespace quillforge::sample

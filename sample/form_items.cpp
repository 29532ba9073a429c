#include "sample/form_items.h"

#include <fmt/core.h>

#include "engine/format/queue_strings.h"
#include "sample/grid_form.h"

namespace quillforge::sample {

void AddToken(FormsFileWriter& file, std::string_view token, const Bilingual& text) {
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    if (!text.In(language).empty()) file.AddBehindKey(TokenKey(token, language), text.In(language));
  }
}

void AddSortList(FormsFileWriter& file, int number, const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& entry : entries) {
    list += fmt::format("*{}{}\r\n", entry, entry.size() == 3 ? entry : "");
  }
  file.AddBehindKey(fmt::format("TZ{}O", number), list);
}

void AddBlankForm(FormsFileWriter& file, std::string_view code, const QueueWriter& records) {
  file.AddBehindKey(std::string(code) + 'B', records.Finish());
}

void AddBlankForm(FormsFileWriter& file, std::string_view code) {
  AddBlankForm(file, code, QueueWriter::WithoutClient().StartForm(code).EndForm());
}

void AddGlobalsForm(FormsFileWriter& file) { GridForm("TZZ", "Globals").AddTo(file); }

void AddClientLetterForm(FormsFileWriter& file) { GridForm("L03", "Client letter").AddTo(file); }

}  // namespace quillforge::sample

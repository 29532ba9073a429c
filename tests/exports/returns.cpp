/*
 * Fills a folder owned by each call object with data files, then sets the call's buffers and
 * folder path to match. In the plain return the forms, the blank forms, the sort lists and the
 * queue all come from the same list of codes, so they agree with one another.
 */
#include "tests/exports/returns.h"

#include "sample/form_items.h"
#include "sample/print_queue.h"
#include "sample/xml_form.h"

namespace quillforge::test {

SampleCall::SampleCall(Language in) {
  sample::WriteSampleDataFolder(folder.path());
  buffers = sample::MakeSampleReturn(in);
  data_folder = folder.path();
  language = in;
}

PlainCall::PlainCall(const std::vector<std::string>& codes, int tax_year, TaxType tax_type) {
  sample::FormsFileWriter forms;
  sample::QueueWriter queue({.type = tax_type});
  // Instances run from 1 across the whole return, so a code that occurs twice gets a different one
  // each time.
  for (int instance = 1; const std::string& code : codes) {
    for (const Language in : {Language::kFrench, Language::kEnglish}) {
      sample::XmlForm form(code, "Form " + code);
      form.desc.landscape = code.ends_with('L');
      form.head.Height(3000)
          .Text({.x = 1000, .y = 1000, .text = code + LetterOf(in)})
          .Field({.number = kValueField,
                  .x = 1000,
                  .y = 2000,
                  .type = FORMSSTRINGLCODE,
                  .length = 80});
      form.AddTo(forms, in);
    }
    sample::AddBlankForm(forms, code);
    queue.StartForm(code, instance++).EndForm();
  }
  for (int list = 0; list < 3; ++list) sample::AddSortList(forms, list, codes);
  forms.Install(folder.path(), tax_type, tax_year);
  buffers.queue = queue.Finish();
  data_folder = folder.path();
  year = tax_year;
  type = tax_type;
}

}  // namespace quillforge::test

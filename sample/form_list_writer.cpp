#include "sample/form_list_writer.h"

#include "foundation/selection/form_lists.h"
#include "platform/xml/xml_writer.h"
#include "sample/files.h"

namespace quillforge::sample {

std::string BuildFormLists(const std::vector<FormList>& lists) {
  XmlWriter xml;
  xml.Open("FormLists");
  for (const FormList& list : lists) {
    xml.Open("Forms")
        .Attribute("Jurisdiction", list.jurisdiction)
        .Attribute("FilingMethod", list.filing_method)
        .Text(list.codes)
        .Close();
  }
  return xml.Finish();
}

void InstallFormLists(const std::filesystem::path& library_folder, TaxType type,
                      const std::vector<FormList>& lists) {
  WriteFile(library_folder / PdfFormListName(type), BuildFormLists(lists));
}

}  // namespace quillforge::sample

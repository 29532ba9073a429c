/*
 * Loads the form codes of the current return type from an XML file into lists that last as long as
 * the process. The file is looked up under the system path, so that path and the return type have
 * to be set before ReadPDFFormList runs.
 */
#include "foundation/selection/form_lists.h"

#include <fmt/core.h>

#include <optional>

#include "foundation/settings.h"
#include "platform/ascii.h"
#include "platform/os/files.h"
#include "platform/xml/xml_reader.h"

namespace quillforge {
namespace {

// The list file belongs to the library, so it is a local file in every edition.
Bytes ReadListFile() {
  const std::optional<std::string> path =
      FindFileIgnoringCase(GetSystemPath() + PdfFormListName(g_iTaxType));
  return path ? ReadRegularFile(*path).value_or(Bytes()) : Bytes();
}

}  // namespace

PdfFormLists& PdfFormListsOf(TaxType type) {
  static std::map<TaxType, PdfFormLists> lists;
  return lists[type];
}

std::string PdfFormListName(TaxType type) {
  // The enum's number for partnerships is 4, but their file is PDFFormListT5013.xml.
  return fmt::format("PDFFormListT{}.xml", type == TaxType::kT5013 ? 5013 : NumberOf(type));
}

void ReadPDFFormList() {
  XmlReader xml(AsText(ReadListFile()));
  if (!xml.FindElement()) return;
  xml.StepInto();
  PdfFormLists& lists = PdfFormListsOf(g_iTaxType);
  while (xml.FindElement()) {
    const std::string jurisdiction = xml.Attribute("Jurisdiction");
    const std::string method = xml.Attribute("FilingMethod");
    if (jurisdiction == "all" || (method != "print" && method != "efile")) continue;
    auto& codes = (method == "print" ? lists.print : lists.efile)[jurisdiction];
    // Empties only the set about to be filled, so other jurisdictions keep theirs. When two
    // elements share jurisdiction and method, the last one wins.
    codes.clear();
    const std::string text = xml.Text();
    for (const std::string_view code : SplitAtWhiteSpace(text)) codes.emplace(code);
  }
}

}  // namespace quillforge

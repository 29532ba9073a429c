/*
 * Runs a queue through a new return and turns its pages into lists of text that tests can compare.
 * Load comes first, as the readers work on the return it creates. Values and Sections build on
 * Phrases, which cuts a phrase page into its records; Rows does the same for grid pages.
 */
#include "tests/layout/layout_fixture.h"

#include "platform/ascii.h"

namespace quillforge::test {

void LayoutTest::Load(const QueueWriter& queue, std::string_view paragraphs) {
  forms.Install(folder.path(), g_iTaxType, g_iTaxYear);
  // Kept in the fixture so that a test can cut or damage the loaded bytes afterwards.
  queue_bytes = queue.bytes();
  tax_return = std::make_unique<CTaxRet>();
  tax_return->SetTaxYear(g_iTaxYear);
  tax_return->SetTaxType(g_iTaxType);
  tax_return->Init(options);
  // A failure here ends Load but not the test that called it.
  ASSERT_TRUE(
      tax_return->Load({.queue = queue_bytes, .fields = fields_bytes, .paragraphs = paragraphs}));
}

Texts LayoutTest::Phrases(size_t page) {
  const std::string data = tax_return->ReadPhrasePage(page).value();
  // The length is given because a plain "\0" would make an empty separator. A zero ends each
  // record, so the last piece is empty and is dropped below.
  const auto phrases = Split(data, std::string_view("\0", 1));
  return {phrases.begin(), phrases.end() - 1};
}

Texts LayoutTest::Values(size_t page) {
  Texts values;
  for (const std::string& phrase : Phrases(page)) {
    if (phrase.starts_with("~DD")) values.push_back(phrase.substr(phrase.find("~DT") + 3));
  }
  return values;
}

Texts LayoutTest::Sections(size_t page) {
  Texts sections;
  for (const std::string& phrase : Phrases(page)) {
    if (phrase.starts_with("~DD")) {
      // Needs a section record ahead of the first value.
      sections.back() += " " + phrase.substr(phrase.find("~DT") + 3);
    } else if (phrase.starts_with("~O") && phrase.find("~P") == phrase.npos) {
      // "~O0,0~pH" becomes "~pH"; the page record is skipped for its capital ~P.
      sections.push_back(phrase.substr(phrase.rfind('~')));
    }
  }
  return sections;
}

Texts LayoutTest::Rows(size_t page) {
  const std::string cells = tax_return->ReadGridPage(page).value();
  Texts rows;
  for (size_t at = 0; at < cells.size(); at += kGridColumns) {
    rows.emplace_back(TrimRight(std::string_view(cells).substr(at, kGridColumns)));
  }
  return rows;
}

Texts LayoutTest::FormCodes() const {
  Texts codes;
  for (const PageEntry& page : pages()) codes.push_back(page.form_code);
  return codes;
}

Texts LayoutTest::Errors() const {
  Texts errors = trace.lines();
  std::erase(errors, "Could not read sort list");
  // Nor the Quebec map file, which a return needs only for its Quebec barcodes.
  std::erase(errors, "TaxBarcode:Init_TPF1U fail [2001]");
  // Nor the name of each forms file as it is opened.
  std::erase_if(errors, [&](const std::string& line) { return line.starts_with(folder.path()); });
  return errors;
}

}  // namespace quillforge::test

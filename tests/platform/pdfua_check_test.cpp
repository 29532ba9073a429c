// The check of PDF/UA that judges every tagged PDF of the tests: it accepts what the writer makes
// and refuses a copy that breaks a rule, so that it cannot pass everything unseen.

#include <gmock/gmock.h>

#include "tests/platform/pdf_fixture.h"

namespace quillforge::test {
namespace {

using testing::HasSubstr;

// A way to break a conforming file, paired with the complaint it must bring about.
struct Spoil {
  const char* kind;     // as pdfua_spoil.py names it
  const char* finding;  // a part of the check's line for it
};

// The findings must match the wording of the check, as they are looked for as part of its output.
// Each kind needs something to break in the file that WriteConformingFile makes, so the two have
// to be changed together.
constexpr Spoil kSpoils[] = {
    {"untagged-run", "content is neither tagged nor an artifact: page 1 (1 operators)"},
    {"parent-tree-gap", "the parent tree lacks an entry for marked content"},
    {"figure-without-alt", "a Figure has no alternative text"},
    {"no-pdfua-identifier", "the metadata lacks the identifier of PDF/UA-1"},
    {"font-not-embedded", "a font is not embedded"},
    {"cells-without-headers", "a TH has no Scope"},
    {"row-outside-table", "TH stands in Sect"},
    {"annotation-outside-tree", "an annotation's parent-tree entry is missing"},
    {"no-lang", "the catalog has no Lang"},
    {"title-not-shown", "the viewer is not told to display the title"},
    {"unmapped-type", "a structure type is not standard nor mapped to one: /Para"},
    {"no-unicode-map", "a font has no map to Unicode"},
    {"content-outside-tree", "marked content is not in the structure tree"},
    {"damaged-content", "the file's syntax is damaged"},
};

class PdfUaCheckTest : public PdfFixture, public testing::WithParamInterface<Spoil> {
 protected:
  // A paragraph, a figure, a table whose data cell names its header cell, and a link.
  void WriteConformingFile() {
    Begin(true);
    pdf_.fit_textline("Income", 20, 180, "tag={tagname=P}");
    // Sixteen bytes for four rows of four grey pixels, as the image options below state.
    pdf_.create_pvf("/pvf/grey", Bytes(4 * 4, 0x80), "copy=true");
    const int image = pdf_.load_image("raw", "/pvf/grey", "width=4 height=4 components=1 bpc=8");
    pdf_.fit_image(image, 200, 150, "scale {5 5} tag={tagname=Figure Alt={Logo}}");

    const int table = pdf_.begin_item("Table");
    for (const auto& [cell, text] : {std::pair{"TH", "Year"}, {"TD", "2024"}}) {
      const int row = pdf_.begin_item("TR");
      // The data cell refers to the header cell by its id, so the header row has to come first in
      // the list.
      pdf_.begin_item(cell, cell == std::string("TH") ? "id=1_0" : "headers=1_0");
      pdf_.fit_textline(text, 20, 150, "");
      // Ending the row also ends the cell that is still open in it, so the next TR begins a new
      // row of the table.
      pdf_.end_item(row);
    }
    pdf_.end_item(table);

    const int link = pdf_.begin_item("Link");
    pdf_.fit_textline("a.test", 20, 100, "");
    const int action = pdf_.create_action("URI", "url=http://a.test");
    // Created while the Link item is open, so that the annotation gets its place in the tree
    // there; the item is ended only afterwards.
    pdf_.create_annotation(20, 98, 60, 106, "Link",
                           "action={activate " + std::to_string(action) + "} contents={Site}");
    pdf_.end_item(link);
    pdf_.end_document();
  }
};

INSTANTIATE_TEST_SUITE_P(Kinds, PdfUaCheckTest, testing::ValuesIn(kSpoils), [](const auto& info) {
  // Test names may not contain hyphens, so no-lang becomes nolang.
  std::string name = info.param.kind;
  std::erase(name, '-');
  return name;
});

TEST_P(PdfUaCheckTest, RefusesWhatBreaksARule) {
  WriteConformingFile();
  const ToolResult conforming = CheckPdfUaRules(path_);
  // The file must pass before it is spoiled; otherwise a later refusal could have another cause
  // than the rule under test.
  ASSERT_EQ(conforming.status, 0) << conforming.output;
  EXPECT_EQ(conforming.output, "");

  const std::string spoiled = folder_.PathOf("spoiled.pdf");
  const ToolResult spoiling = SpoilPdfUa(GetParam().kind, path_, spoiled);
  // Shows that the copy was really made, so that a failed spoiling is not taken for a refusal.
  ASSERT_EQ(spoiling.status, 0) << spoiling.output;
  const ToolResult verdict = CheckPdfUaRules(spoiled);
  // Status 1 means that a rule is broken, as distinct from 2 for a file that cannot be read. The
  // text is compared too, since a refusal for another reason would prove nothing.
  EXPECT_EQ(verdict.status, 1);
  EXPECT_THAT(verdict.output, HasSubstr(GetParam().finding));
}

TEST(PdfUaCheck, SaysWhenItCannotReadAFile) {
  const TempFolder folder;
  // Begins like a PDF but has nothing to parse, and must be told apart from a file that merely
  // breaks a rule.
  EXPECT_EQ(CheckPdfUaRules(folder.Write("not.pdf", "%PDF-1.7 nothing")).status, 2);
  EXPECT_EQ(CheckPdfUaRules(folder.PathOf("missing.pdf")).status, 2);
}

}  // namespace
}  // namespace quillforge::test

/*
 * Checks that the writer turns loosely ordered tagging calls into a structure tree that conforms
 * to PDF/UA. Play runs a short script of steps against the open document, and Tree reads the
 * finished file back through pdfinfo in a notation that the cases can be compared with. The cases
 * in kCases cover one repair each, and a long pseudo-random run covers mixtures of them. Tree and
 * the checks read the file, so end_document has to come first.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/ascii.h"
#include "platform/windows1252.h"
#include "tests/platform/pdf_fixture.h"

namespace quillforge::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class PdfStructureTest : public PdfFixture {
 protected:
  void SetUp() override { Begin(true); }

  // Each word is a step: "Tag" begins an item, "'text" draws, "@n" activates the nth item begun,
  // "/n" ends it, and "|" turns the page.
  void Play(std::string_view script) {
    // Items are numbered from 1 in the order Play began them, across calls; those begun directly
    // through pdf_ are not counted. The numbers stay valid after an item has ended, so a script
    // may name it again.
    for (const std::string_view word : Split(script, " ")) {
      const std::string_view rest = word.substr(1);
      if (word.front() == '\'') {
        pdf_.fit_textline(rest, 10, 10);
      } else if (word.front() == '@') {
        pdf_.activate_item(items_.at(*LeadingInt(rest) - 1));
      } else if (word.front() == '/') {
        pdf_.end_item(items_.at(*LeadingInt(rest) - 1));
      } else if (word == "|") {
        pdf_.end_page_ext();
        BeginPage();
      } else {
        items_.push_back(pdf_.begin_item(word));
      }
    }
  }

  // What a reader finds below the Document element, as "Sect(P('text))".
  std::string Tree() {
    const std::string listing = Read({"pdfinfo", "-struct-text"});
    std::string tree;
    size_t depth = 1;
    for (const std::string_view line : Split(listing, "\n")) {
      const std::string_view entry = TrimLeft(line);
      // Each level is indented by two spaces, and Document itself is at level 0. Lines that start
      // with a slash are attributes, not elements.
      const size_t level = (line.size() - entry.size()) / 2;
      if (level == 0 || entry.starts_with('/')) continue;
      if (level > depth) tree += '(';
      // Worked through for P, 'a, 'b and P at levels 1, 2, 2 and 1: the rise opens a bracket, the
      // equal level adds a space, and the fall closes the bracket before the space, giving P('a
      // 'b) P.
      if (level < depth) tree.append(depth - level, ')');
      if (level <= depth && !tree.empty()) tree += ' ';
      depth = level;
      tree += entry.starts_with('"') ? std::string("'").append(Trim(entry, "\""))
                                     : std::string(entry.substr(0, entry.find_first_of(" :")));
    }
    // Closes what is still open after the last line. At depth 1 that is nothing, which also holds
    // for an empty tree.
    return tree.append(depth - 1, ')');
  }

  std::vector<int> items_;
};

struct Case {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* script;
  const char* tree;
};

// The tree follows the order in which items were begun, not the order of drawing: in the first
// case 'b is drawn before 'a, but the P that receives 'a was begun earlier and comes first. In the
// headings case an H3 straight after an H1 is written as H2.
constexpr Case kCases[] = {
    {"ReadingOrderIsFreeOfPaintingOrder", "Sect P @1 P 'b @2 'a | @3 /1 @3 'c /3 /3 P 'd",
     "Sect(P('a) P('b 'c) P('d))"},
    {"ArtifactsStayOut", "'x P 'a Artifact 'x Span 'x /3 /2 'b", "P('a 'b)"},
    {"SectionsHoldNoBareText", "Sect 'a 'b", "Sect(P('a 'b))"},
    {"HeadingsSkipNoLevel", "H2 'a /1 H3 'b /2 H3 'c /3 H1 'd /4 H3 'e",
     "H1('a) H2('b) H3('c) H1('d) H2('e)"},
    {"ListsGetTheirParts", "L LI Lbl 'a /3 'b LI Span 'c @1 'd",
     "L(LI(Lbl('a) LBody('b)) LI(LBody(Span('c))) LI(LBody('d)))"},
    {"StrayPartsGetTheirWhole", "P LBody 'a /1 TD 'b", "P(L(LI(LBody('a)))) Table(TR(TD('b)))"},
    {"ARowInAnOpenCellIsTheNextRow", "Table TBody TR TD 'a TD 'b TD 'c TR 'd",
     "Table(TBody(TR(TD('a) TD('b) TD('c)) TR(TD('d) TD)))"},
    {"AHeadGetsABody", "Table THead TR TH 'a", "Table(THead(TR(TH('a))) TBody)"},
    {"ASecondHeadIsABody", "Table THead TH 'a @1 THead TH 'b",
     "Table(THead(TR(TH('a))) TBody(TR(TH('b))))"},
};

class PdfNestingTest : public PdfStructureTest, public testing::WithParamInterface<Case> {};

INSTANTIATE_TEST_SUITE_P(Cases, PdfNestingTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST_P(PdfNestingTest, GivesAConformingTree) {
  Play(GetParam().script);
  pdf_.end_document();
  EXPECT_EQ(Tree(), GetParam().tree);
  ExpectPdfUa();
}

TEST_F(PdfStructureTest, KeepsAttributesAndDropsHeaderIdsThatLeadNowhere) {
  pdf_.begin_item("P", "Title={Paragraph} lang={fr-CA}");
  // The text of the alternative begins with a space and a closing brace, which must survive the
  // quoting of the option list.
  pdf_.fit_textline("X", 0, 0, " tag={tagname=Span alt=" + QuoteOptionValue(" }é\\{"_cp1252) + "}");
  pdf_.begin_item("L", "ListNumbering=Disc");
  Play("Table TR");
  pdf_.begin_item("TH", "id=1_0");
  // Repeats the id of the cell before, which the check at the end must not find as a clash.
  pdf_.begin_item("TH", "id=1_0");
  // Begun while a cell is still open, so it becomes the next row of the same table.
  Play("TR");
  pdf_.begin_item("TH", "scope=row headers=1_0");
  // No cell has this id, so the reference is to be dropped and must not be found in the file.
  pdf_.begin_item("TD", "headers=9_9");
  pdf_.end_document();

  // The Column scope was never asked for: a header cell without a scope gets it, while the one
  // given as row keeps its own.
  EXPECT_THAT(Read({"qpdf", "--json"}),
              AllOf(HasSubstr(R"("/Alt": "u: }é\\{")"), HasSubstr(R"("/Lang": "u:fr-CA")"),
                    HasSubstr(R"("/T": "u:Paragraph")"), HasSubstr(R"("/ListNumbering": "/Disc")"),
                    HasSubstr(R"("/Scope": "/Column")"), HasSubstr(R"("/Scope": "/Row")"),
                    HasSubstr(R"("/ID": "u:1_0")"), HasSubstr("/Headers"), Not(HasSubstr("9_9")),
                    HasSubstr(R"("/Title": "u:Returns")")));
  ExpectPdfUa();
}

TEST_F(PdfStructureTest, ConformsWhateverTheOrderOfCalls) {
  const std::vector<std::string_view> steps = Split(
      "Sect P H1 H2 H3 L LI Lbl LBody Table THead TBody TR TH TD Span Link Figure Artifact 'a 'b",
      " ");
  const std::string link =
      "action={activate " + std::to_string(pdf_.create_action("URI", "url=http://a.test")) + "}";
  // The fixed seed gives the same steps on each run, so a failure can be repeated.
  std::minstd_rand random(1);
  for (int n = 1; n <= 3000; ++n) {
    // Turns the page at each 500th step, with whatever items happen to be open.
    Play(n % 500 == 0 ? "|" : steps[random() % steps.size()]);
    if (n % 50 == 0) pdf_.create_annotation(0, 0, 10, 10, "Link", link);
    // The second half never ends an item, and would nest without limit.
    if (n > 1500 || items_.empty() || random() % 3 != 0) continue;
    // May pick an item that has already ended, since items_ keeps them all. Even steps activate it
    // and odd ones end it.
    const int item = items_[random() % items_.size()];
    n % 2 == 0 ? pdf_.activate_item(item) : pdf_.end_item(item);
  }
  pdf_.activate_item(items_.front());
  // Asks for 2000 links one inside the other, to show that deep nesting neither breaks the writer
  // nor the readers.
  for (int n = 0; n < 2000; ++n) Play("Link");
  pdf_.end_document();

  Read({"qpdf", "--check"});
  ExpectPdfUa();
}

}  // namespace
}  // namespace quillforge::test

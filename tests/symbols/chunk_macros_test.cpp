// The macros of the Quebec chunks and their captions. Other copies than the return's own have fixed
// counts: seven chunks on two pages for a T1 return of these years.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/symbols/barcode_page.h"

namespace quillforge::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct CaptionCase {
  int page_in_form;
  MacroParameters parameters;
  std::vector<std::string> log;
};

TEST(ChunkMacros, CaptionsCountChunksOrPages) {
  const CaptionCase cases[] = {
      {2, {.a = 1, .c = 2}, {"text 500,900 H9 'Page 3 of 2'"}},
      {1, {.a = 2, .c = 1}, {"text 500,900 H9 'Code 6 of 7'"}},
      {1, {.a = 4, .c = 1}, {}},
      {2, {.c = 0}, {"text 500,900 H9 'Code 3 of 7'"}},
  };
  for (const CaptionCase& one : cases) {
    BarcodePage test;
    test.owner.copy_kind_two_or_three = true;
    test.entry().page_in_form = one.page_in_form;
    test.Draw({.number = 1271, .x = 500, .y = 900, .font = "H9", .parameters = one.parameters});
    EXPECT_EQ(test.target.log, one.log) << one.parameters.a << " " << one.parameters.c;
  }
}

TEST(ChunkMacros, AFrenchClientOrACorporationReadsDe) {
  BarcodePage french;
  french.owner.copy_kind_two_or_three = true;
  french.tax_return.known_facts.client_language = Language::kFrench;
  french.Draw({.number = 1271, .x = 500, .y = 900, .font = "H9", .parameters = {.c = 2}});
  EXPECT_THAT(french.target.log, ElementsAre("text 500,900 H9 'Page 1 de 2'"));

  BarcodePage corporation(kPdfTraits, {.type = TaxType::kT2});
  corporation.owner.copy_kind_two_or_three = true;
  corporation.Draw({.number = 1271, .x = 500, .y = 900, .font = "H9"});
  EXPECT_THAT(corporation.target.log, ElementsAre("text 500,900 H9 'Code 1 de 7'"));
}

// Four chunks to a page: parameter A names the place, and a chunk beyond the count is not asked
// for.
TEST(ChunkMacros, APageAsksForItsChunksUpToTheCount) {
  for (const auto& [a, asked] : {std::pair{3, true}, std::pair{4, false}}) {
    TraceCapture traces;
    BarcodePage test;
    test.owner.copy_kind_two_or_three = true;
    test.entry().page_in_form = 1;
    test.Draw({.number = 1270, .x = 1000, .y = 4000, .parameters = {.a = a}});
    EXPECT_THAT(test.tax_return.graphics, IsEmpty());
    // These copies have counts but no chunks, so a chunk that is asked for is refused.
    EXPECT_EQ(!traces.lines().empty(), asked) << a;
  }
}

}  // namespace
}  // namespace quillforge::test

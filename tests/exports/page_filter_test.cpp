/*
 * Checks which pages of a return reach its PDF, by comparing their texts with an expected string.
 * A test builds a PlainCall, may install a map in the call's folder, and passes different choices
 * to PagesOf. The year and the kind of copy decide what is consulted: the letter of the form's
 * code before 2019, the form map from 2019, and settings of the map file for the CO17 copies.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "sample/form_map_writer.h"
#include "sample/map_file_writer.h"
#include "tests/exports/returns.h"
#include "tests/support/pdf_file.h"

namespace quillforge::test {
namespace {

// The texts of the pages that pass, as in "C01E Q10E".
std::string PagesOf(const sample::HostCall& call, const sample::PdfChoices& choices = {}) {
  // A failure becomes text as well, so "status 5" can stand in the same table as a list of pages.
  const sample::HostAnswer answer = sample::CallGetPDF(call, choices);
  if (answer.status != QUILLFORGE_OK) return fmt::format("status {}", answer.status);
  return fmt::format("{}", fmt::join(PdfFile(answer.bytes).PageTexts(), " "));
}

TEST(PageFilter, TheFormMapDecidesFrom2019) {
  PlainCall call({"C01", "C02", "Q10", "I01", "E01"});
  // Each position in statuses belongs to one destination: the first to federal, the second to
  // Quebec, the sixth to destination5 and the sixteenth to Alberta. C02 has none of its own and
  // follows its base form C01, also when C01 is asked for by name; asking for C02 by name finds
  // nothing.
  sample::FormMapWriter()
      .Add({.code = "C01", .statuses = "1"})
      .Add({.code = "C02", .base_code = "C01"})
      .Add({.code = "Q10", .statuses = "42"})
      .Add({.code = "I01", .statuses = "5000000000000001"})
      .Add({.code = "E01", .statuses = "000001"})
      .Install(call.folder.path(), call.type, call.year);

  const struct {
    sample::PdfChoices choices;
    const char* pages;
  } cases[] = {
      {{.federal = true}, "C01E C02E"},
      {{.quebec = true, .alberta = true}, "Q10E I01E"},
      {{.destination5 = true}, "E01E"},
      {{.federal = true, .quebec = true, .efiled = true}, "Q10E"},
      {{.form_names = {"C01", "E01"}}, "C01E C02E E01E"},
      {{.form_names = {"C02"}}, "status 5"},
      {{.filing_method1 = true}, "C01E C02E E01E"},
      {{.filing_method2 = true}, "Q10E E01E"},
  };
  for (const auto& [choices, pages] : cases) EXPECT_EQ(PagesOf(call, choices), pages);

  // Pages come in the order of the return and once each, whatever the order and repeats of the
  // indexes, and 99 is ignored. With a destination the selection has no effect.
  call.page_indexes = {4, 2, 2, 99};
  EXPECT_EQ(PagesOf(call), "Q10E E01E");
  EXPECT_EQ(PagesOf(call, {.federal = true}), "C01E C02E") << "a destination's copy is complete";
}

TEST(PageFilter, TheLetterDecidesBefore2019) {
  const PlainCall call({"C01", "F01", "G01", "Q10"}, 2018);
  EXPECT_EQ(PagesOf(call, {.federal = true}), "C01E");
  EXPECT_EQ(PagesOf(call, {.quebec = true}), "Q10E");
  EXPECT_EQ(PagesOf(call, {.destination5 = true}), "C01E F01E G01E Q10E");
}

TEST(PageFilter, StandInBarcodePagesAreNeitherPrintedNorCounted) {
  PlainCall call({"C01", "K99", "C02"}, 2019);
  EXPECT_EQ(PagesOf(call), "C01E C02E");
  // K99 is skipped in counting, so index 1 means C02. Online it counts, and the same index means
  // K99.
  call.page_indexes = {1};
  EXPECT_EQ(PagesOf(call), "C02E");
  call.online = true;
  EXPECT_EQ(PagesOf(call), "K99E");
}

TEST(PageFilter, ACorporationsQuebecCopyIsInFrench) {
  const PlainCall call({"B01", "U01"}, 2018, TaxType::kT2);
  EXPECT_EQ(PagesOf(call, {.federal = true}), "B01E");
  EXPECT_EQ(PagesOf(call, {.quebec = true}), "U01F");
}

TEST(PageFilter, TheCo17ListsComeFromTheMapFile) {
  const PlainCall call({"B01", "U01", "U02", "X01"}, 2023, TaxType::kT2);
  EXPECT_EQ(PagesOf(call, {.co17 = true}), "status 5");
  sample::MapFileWriter()
      .Setting("PDFCO17", "U02  U01")
      .Setting("PDFCO17ANNEX", "X01")
      .Install(call.folder.path(), call.type, FilingAuthority::kQuebec, call.year);
  EXPECT_EQ(PagesOf(call, {.co17_annex = true}), "X01F");
  // With both choices set the annex adds nothing, since X01 is absent.
  EXPECT_EQ(PagesOf(call, {.co17 = true, .co17_annex = true}), "U01F U02F");
}

}  // namespace
}  // namespace quillforge::test

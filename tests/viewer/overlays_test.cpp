/*
 * Checks the markup that overlays insert into a finished page, and the bytes of the queue that
 * prints a blank form. The overlay tests run through one helper, which sets the tax year, lets the
 * overlay edit a tiny page in place and then normalises the text for comparison. Their fields
 * share one rectangle, so bounds differ only through paper, orientation, origin or scale.
 */
#include "output/viewer/overlays.h"

#include <gmock/gmock.h>

#include "output/viewer/blank_queue.h"
#include "platform/ascii.h"
#include "sample/form_items.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

// A table or row of 0 leaves that part out of the markup. With the offset added, the rectangle
// runs from 4000 to 8000 across and from 5250 to 5500 down, in thousandths of an inch.
IndexedField Field(int number, int table = 0, int occurrence = 0, int row = 0) {
  return {.record = {.number = number,
                     .place = {.table_id = table, .table_count = occurrence, .loop_row = row},
                     .rect = {0, 0, 4000, 250},
                     .offset = {4000, 5250}}};
}

// The overlaid page without line breaks, and with ' for ".
std::string Overlaid(auto overlay, const IndexedPage& entry, int year = 2023) {
  const test::ScopedSettings settings({.year = year});
  std::string page = "<svg a=\"1\">\r\n<text/>\r\n</svg>\r\n";
  overlay(page, entry);
  return ReplaceAll(ReplaceAll(page, "\r\n", ""), "\"", "'");
}

TEST(Overlays, GroupTheFieldsOfAReturnByTable) {
  // Edges are scaled and truncated before they are subtracted: on 8-inch paper the left edge is
  // 49453 * 4000 / 8000 = 24726 and the right edge 49453, which leaves a width of 24727.
  const std::string bounds = " fill-opacity='0' x='24726' y='32000' width='24727' height='1523'/>";
  // The field outside a table comes first, then table 10 ahead of table 2, so groups follow
  // neither numeric nor input order.
  EXPECT_EQ(
      Overlaid(AddSvgFieldOverlays, {.fields = {Field(1, 2, 1, 3), Field(2), Field(3, 10, 2)}}),
      "<svg a='1'><text/><g name='fields' class='svg-field-wrapper'>"
      "<rect zq-taxfield='' name='2'" +
          bounds + "<g zq-taxgroup='' name='10' instance='2'><rect zq-taxfield='' name='3'" +
          bounds +
          "</g><g zq-taxgroup='' name='2' instance='1'><rect zq-taxfield='' name='1' instance='3'" +
          bounds + "</g></g></svg>");
  // Without fields even the outer group is left out.
  EXPECT_EQ(Overlaid(AddSvgFieldOverlays, {}), "<svg a='1'><text/></svg>");
}

TEST(Overlays, NameTheFormAndTheFieldsOfABlankForm) {
  const std::string rect = "<rect x='24726' y='32000' width='24727' height='1523' fill-opacity='0'";
  // The byte \x96 must come out as a reference whose own ampersand is not escaped.
  const IndexedPage entry = {.form_code = "F10",
                             .instance = 1,
                             .title = "R&D\x96",
                             .fields = {Field(5, 3, 1, 2), Field(104)}};
  EXPECT_EQ(Overlaid(AddBlankFormOverlays, entry),
            "<svg a='1' zq-form='F10' zq-form-instance='1' "
            "zq-form-displayname='R&amp;amp;D&#8211;'><text/>" +
                rect + " zq-field-id='#K*3;#K*5:I2;'/>" + rect + " zq-field-id='#K*104;'/></svg>");
}

TEST(Overlays, GoWhereThePageIsDrawn) {
  const struct {
    int year;
    FormDesc desc;
    const char* bounds;
  } cases[] = {
      {2024, {}, "x='23272' y='30545' width='23272' height='1455'"},
      {2023, {.landscape = true}, "x='24380' y='32453' width='24381' height='1545'"},
      {2023, {.origin = {2000, 0}, .scale = {500, 0}}, "x='24726' y='32000' width='12363'"},
  };
  // In the last case x is 2000 + 4000 * 500 / 1000 = 4000, hence the usual 24726, while the width
  // halves. A vertical scale of 0 leaves heights unscaled.
  for (const auto& [year, desc, bounds] : cases) {
    EXPECT_THAT(Overlaid(AddSvgFieldOverlays, {.desc = desc, .fields = {Field(1)}}, year),
                testing::HasSubstr(bounds));
  }
}

// The client block is 100 bytes; the form's records follow it without the key of their item.
TEST(BlankPrintQueue, PutsTheFormsRecordsBehindALanguageOfTheCall) {
  const test::TempFolder folder;
  const Bytes records = {0xE4, 0, 'S', '7', '0'};
  sample::FormsFileWriter forms;
  forms.AddBehindKey("S70B", records);
  forms.Install(folder.path(), TaxType::kT1, 2023);

  const struct {
    const char* code;
    Language language;
    char letter;
    size_t size;
  } cases[] = {{"S70", Language::kFrench, 'F', 105},
               {"S70", Language::kEnglish, 'E', 105},
               {"S71", Language::kFrench, 'F', 100}};
  for (const auto& [code, language, letter, size] : cases) {
    const test::ScopedSettings settings({.language = language, .data_folder = folder.path()});
    const Bytes queue = BuildBlankPrintQueue(code);
    ASSERT_EQ(queue.size(), size) << code;
    // The explicit length keeps the zero byte, which a plain literal would lose.
    EXPECT_EQ(std::string(queue.begin(), queue.begin() + 6), std::string("BLANK\0", 6));
    EXPECT_EQ(queue[89], letter);
    EXPECT_EQ(Bytes(queue.begin() + 100, queue.end()), size > 100 ? records : Bytes());
  }
}

}  // namespace
}  // namespace quillforge

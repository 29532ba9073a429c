/*
 * Tests two stores of field values: cSaveFld, which returns the newest value put under a code, and
 * FieldTag, which keeps records as one string of caret tags and searches it. A FieldTag search
 * moves a position through the list, so repeated calls give the matches in the order they were
 * appended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/field_tag.h"
#include "foundation/saved_fields.h"

namespace quillforge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum SectionType;

TEST(cSaveFld, GivesTheNewestValueOfACode) {
  cSaveFld store;
  store.Put(19950, 1, AsBytes("AB"));
  store.Put(19950, 2, AsBytes("XYZ"));
  store.Put(7, 3, AsBytes("other"));
  // The second argument caps the length, so 2 cuts "XYZ" to "XY" while 40 returns it whole.
  EXPECT_EQ(store.Get(19950, 2)->text(), "XY");
  EXPECT_EQ(store.Get(19950, 40)->value, (Bytes{'X', 'Y', 'Z'}));
  EXPECT_EQ(store.Get(19950)->type, 2);
  EXPECT_FALSE(store.Get(8));
}

// Find advances position past each hit; without that the loop would return the first record
// forever.
std::vector<std::string> FindAll(const FieldTag& tags, const FieldTag::Query& query) {
  std::vector<std::string> texts;
  size_t position = 0;
  while (const auto record = tags.Find(position, query)) texts.push_back(record->text);
  return texts;
}

TEST(FieldTag, WritesOnlyTheTagsThatSaySomething) {
  const FieldTag::Record full = {12, 227, "150.00", kTableLine, 3, 1, 2, true, -4};
  FieldTag tags;
  EXPECT_FALSE(tags.Append({.field_id = 0, .text = "x"}));
  EXPECT_FALSE(tags.Append({.field_id = 5}));
  EXPECT_TRUE(tags.Append({.field_id = 5, .text = "x"}));
  EXPECT_TRUE(tags.Append(full));
  // The first record has only its number and text, since fields left at their defaults write no
  // tag. In the second, ^f stands alone because a true flag needs no value.
  EXPECT_EQ(tags.list(), "^a5^cx^z^a12^b227^c150.00^j6^d3^k1^e2^f^g-4^z");

  size_t position = 0;
  EXPECT_EQ(tags.Find(position, {.field_id = 12, .table = 3, .loose = true}), full);
  // Nothing is left to read, so the search has moved the position past the closing ^z of the
  // record it found.
  EXPECT_FALSE(tags.NextTag(position));
}

TEST(FieldTag, FindsStrictlyOrLoosely) {
  FieldTag tags;
  // This number begins with the digits 12, so a search that compared only the start of the tag
  // would wrongly return it for field 12.
  tags.Append(
      {.field_id = 120, .text = "longer id", .section = kTableLine, .table = 3, .loop_row = 2});
  tags.Append({.field_id = 12, .text = "row 1", .section = kTableLine, .table = 3, .loop_row = 1});
  tags.Append({.field_id = 12, .text = "row 2", .section = kTableLine, .table = 3, .loop_row = 2});
  tags.Append(
      {.field_id = 12, .text = "other table", .section = kTableLine, .table = 4, .loop_row = 2});
  tags.Append({.field_id = 12, .text = "foot", .section = kTableFoot, .table = 3});
  tags.Append({.field_id = 12, .text = "carried", .section = kContinuedTableHead, .table = 3});

  EXPECT_THAT(FindAll(tags, {12, kTableLine, 3, 2}), ElementsAre("row 2"));
  // The record was appended without a row and the query asks for row 2, yet it matches in this
  // section.
  EXPECT_THAT(FindAll(tags, {12, kContinuedTableHead, 3, 2}), ElementsAre("carried"));
  // A loose search ignores the row and accepts other sections, but the field number and table must
  // still agree. The continued head itself is left out.
  EXPECT_THAT(FindAll(tags, {12, kContinuedTableHead, 3, 2, true}),
              ElementsAre("row 1", "row 2", "foot"));
}

TEST(FieldTag, ACaretNeitherCutsAValueNorForgesARecord) {
  // The last text imitates the end of one record and the whole of another for field 99. It must
  // come back as plain text and create no second record.
  for (const std::string text : {"^", "2^10", "x^^i^", "x^z^a99^cforged^z"}) {
    FieldTag tags;
    tags.Append({.field_id = 1, .text = text});
    EXPECT_THAT(FindAll(tags, {.field_id = 1}), ElementsAre(text));
    EXPECT_THAT(FindAll(tags, {.field_id = 99}), IsEmpty());
  }
}

}  // namespace
}  // namespace quillforge

/*
 * Builds a registry of form pages and pins down how it stores fields, matches rectangles to them,
 * orders them and follows a current and a hovered one. The fixture registers three pages of one
 * instance and fills the outer two through Draw, which adds a field and then hands over its
 * rectangle. Each test drives that one registry, so its calls build on each other: the current
 * field, the pushed fields, the hover and the walk carry over from one line to the next.
 */
#include <gmock/gmock.h>

#include "pages/registry/form_field_mgr.h"

namespace quillforge::test {
namespace {

using enum SectionType;

// A key holds the form code, the page counted from 0 and the instance. The middle page gets no
// fields, so that moves and counts have to pass over it.
constexpr std::string_view kFirst = "T11 0 1";
constexpr std::string_view kEmpty = "T11 1 1";
constexpr std::string_view kLast = "T11 2 1";

constexpr FieldPlace Row(int row, int table_count = 1) { return {kTableLine, 7, table_count, row}; }

// The rectangle that Draw gives a field whose anchor lies here on the page.
constexpr Rect Around(int x, int y) { return {x - 10, y - 20, x + 90, y + 10}; }

class FieldRegistry : public ::testing::Test {
 protected:
  // The first page has 1 and 2 side by side, above two rows of 3. The last page has a third row.
  FieldRegistry() {
    for (const std::string_view key : {kFirst, kEmpty, kLast}) registry.AddFormPage(key);
    // 2 goes in before 1, so a test that meets 1 first shows that the order of adding does not
    // count.
    Draw(kFirst, {.number = 2, .x = 500, .y = 100}, {kPageHead});
    Draw(kFirst, {.number = 1, .x = 100, .y = 100}, {kPageHead});
    // The offset adds to the cell's own y of 50, which puts the anchors of the three rows at y
    // 250, 350 and 450.
    Draw(kFirst, kCell, Row(1), {0, 200});
    Draw(kFirst, kCell, Row(2), {0, 300});
    Draw(kLast, kCell, Row(3), {0, 400});
  }

  void Draw(std::string_view key, const FieldRec& field, FieldPlace place, Point offset = {}) {
    registry.AddField(key, field, place, offset);
    // The rectangle goes in without the offset, which the registry adds itself: row 1 passes
    // Around(100, 50) and ends up with Around(100, 250).
    registry.SetFieldRect(key, field.number, offset, Around(field.x, field.y));
  }

  // The current field's page, number and row.
  std::tuple<std::string, int, int> Current() const {
    const FieldCursor& field = registry.current_field();
    return {field.page_key, field.number, field.place.loop_row};
  }

  static constexpr FieldRec kCell = {.number = 3, .x = 100, .y = 50};
  CFormFieldMgr registry;
};

TEST(PageKeys, AreTakenApartAtRunsOfBlanks) {
  EXPECT_EQ(GetFormIDFromKey("  T11  4 2"), "T11");
  EXPECT_EQ(GetFormPageFromKey("  T11  4 2"), 4);
  EXPECT_EQ(GetFormInstanceKey("  T11  4 2"), "T11 2");
  // A key without an instance reads as 0, while an empty key gives -1.
  EXPECT_EQ(GetInstanceFromKey("T11 4"), 0);
  EXPECT_EQ(GetInstanceFromKey(""), -1);
}

TEST_F(FieldRegistry, NumbersAFieldThroughThePagesOfItsInstance) {
  EXPECT_EQ(registry.FindField(kLast, 3, Row(3))->sequence, 3);
  // The next row looks beyond the page that is asked about: row 3 stands on the last page, so the
  // answer is 4.
  EXPECT_EQ(registry.GetNextLoopRow(kFirst, 3, Row(0)), 4);

  // The same number already stands at this spot in the same table, so a new row number alone does
  // not make a new record. Another table_count does, and its count starts again at 1.
  EXPECT_FALSE(registry.AddField(kLast, kCell, Row(9), {0, 400}));
  EXPECT_TRUE(registry.AddField(kLast, kCell, Row(1, 2), {0, 400}));
  EXPECT_EQ(registry.FindField(kLast, 3, Row(1, 2))->sequence, 1);

  registry.AddFormPage("T11 0 2");
  Draw("T11 0 2", kCell, Row(1));
  Draw(kLast, kCell, Row(4), {0, 500});
  EXPECT_EQ(registry.FindField("T11 0 2", 3, Row(1))->sequence, 1);
  EXPECT_EQ(registry.FindField(kLast, 3, Row(4))->sequence, 4);

  // The count stops at a page that is missing.
  ASSERT_TRUE(registry.RemovePage(kEmpty));
  // Only rows 3 and 4 on this page come before it now, so it is the third and not the fifth.
  Draw(kLast, kCell, Row(5), {0, 600});
  EXPECT_EQ(registry.FindField(kLast, 3, Row(5))->sequence, 3);
}

TEST_F(FieldRegistry, GivesARectangleToTheRecordInsideIt) {
  constexpr Rect kFarAway = {900, 900, 950, 950};
  // A number with a single record takes the rectangle even if its anchor lies outside. One without
  // height, as for 2, is ignored, and so is one that holds neither of the two anchors of 3.
  registry.SetFieldRect(kFirst, 1, {}, kFarAway);
  registry.SetFieldRect(kFirst, 2, {}, {0, 5, 10, 5});
  registry.SetFieldRect(kFirst, 3, {}, kFarAway);
  // With the offset this is 0,300 to 100,350. The anchor of row 2 at (100, 350) is on its corner
  // and still counts as inside.
  registry.SetFieldRect(kFirst, 3, {0, 300}, {0, 0, 100, 50});

  std::vector<Rect> rects;
  for (const auto& [number, field] : *registry.GetPageFields(kFirst)) {
    rects.push_back(field.page_rect());
  }
  EXPECT_THAT(rects, ::testing::ElementsAre(kFarAway, Around(500, 100), Around(100, 250),
                                            Rect{0, 300, 100, 350}));
}

TEST_F(FieldRegistry, FindsFieldsOutsideRowsByTheirTable) {
  // A table head is not a row, so row 5 is stored as 0 and the row in a lookup does not matter
  // either.
  Draw(kLast, {.number = 8, .y = 10}, {kTableHead, 7, 1, 5});
  Draw(kLast, {.number = 8, .y = 90}, {kTableFoot, 7, 1});
  EXPECT_EQ(registry.FindFormField(kLast, 8, 7, 1)->anchor.y, 90);
  EXPECT_EQ(registry.FindField(kLast, 8, {kTableHead, 7, 1, 9})->place.loop_row, 0);
  EXPECT_EQ(registry.FindFormField(kFirst, 2, 0, 0)->anchor.x, 500);
  EXPECT_EQ(registry.FindFormField(kFirst, 3, 7, 1), nullptr);
}

TEST_F(FieldRegistry, MovesInReadingOrderAndOverPagesWithoutFields) {
  EXPECT_EQ(registry.SelectFirstField(kFirst), Around(100, 100));
  EXPECT_EQ(registry.SelectPreviousField(kFirst), Around(100, 100));
  EXPECT_EQ(registry.SelectNextField(kFirst), Around(500, 100));
  EXPECT_EQ(registry.SelectLastField(kFirst), Around(100, 350));

  // The selection has moved on to page 2. The result is empty because that is not the page asked
  // about, so only the current field tells whether a move took place.
  EXPECT_EQ(registry.SelectNextField(kFirst), std::nullopt);
  EXPECT_EQ(registry.GetCurrentFieldRect(), (FieldLocation{2, Around(100, 450)}));
  EXPECT_EQ(registry.SelectNextField(kLast), std::nullopt);
  EXPECT_EQ(Current(), std::tuple(kLast, 3, 3));

  EXPECT_EQ(registry.SelectPreviousField(kLast), std::nullopt);
  EXPECT_EQ(Current(), std::tuple(kFirst, 3, 2));
  EXPECT_EQ(registry.SelectPreviousField(kFirst), Around(100, 250));
}

TEST_F(FieldRegistry, FieldWithoutARectangleLeadsToThePagesEnds) {
  registry.AddField(kFirst, {.number = 9, .y = 150}, {kPageHead}, {});
  const FormFieldInfo_t undrawn = {std::string(kFirst), 9, {kPageHead}, 1};
  // Each pop uses up one entry, and both moves below have to start from the field without a
  // rectangle.
  registry.PushField(undrawn);
  registry.PushField(undrawn);

  ASSERT_TRUE(registry.PopField());
  registry.SelectNextField(kFirst);
  EXPECT_EQ(Current(), std::tuple(kFirst, 1, 0));
  ASSERT_TRUE(registry.PopField());
  registry.SelectPreviousField(kFirst);
  EXPECT_EQ(Current(), std::tuple(kFirst, 3, 2));
  EXPECT_FALSE(registry.PopField());
}

TEST_F(FieldRegistry, SelectsWithinARangeWithRoomToSpare) {
  // Row 1 begins at 230, just 30 below the top of the range, and is passed over for row 2 at 330.
  ASSERT_TRUE(registry.SelectFirstFieldInRange({.top = 200, .last_page = 2, .bottom = 10}));
  EXPECT_EQ(Current(), std::tuple(kFirst, 3, 2));
  ASSERT_TRUE(registry.SelectFirstFieldInRange({.top = 300, .last_page = 2, .bottom = 401}));
  EXPECT_EQ(Current(), std::tuple(kLast, 3, 3));
  // Row 3 ends at 460, which is too close to 490, so the search goes back over the empty page to
  // row 2.
  ASSERT_TRUE(registry.SelectLastFieldInRange({.last_page = 2, .bottom = 490}));
  EXPECT_EQ(Current(), std::tuple(kFirst, 3, 2));
  EXPECT_FALSE(registry.SelectLastFieldInRange({.first_page = 1, .last_page = 2, .bottom = 490}));
  // Page 3 does not exist, and the whole range fails instead of ending at page 2.
  EXPECT_FALSE(registry.SelectLastFieldInRange({.last_page = 3, .bottom = 9999}));
}

TEST_F(FieldRegistry, HitsAndHoversLeaveOutTheRightAndBottomBorders) {
  EXPECT_EQ(registry.HitTest(kFirst, {90, 330}).field->place, Row(2));
  EXPECT_EQ(registry.HitTest(kFirst, {190, 330}).field, std::nullopt);
  EXPECT_EQ(registry.GetCurrentFieldRect(), std::nullopt);

  const auto hover = [&](Point point, int id) {
    const HoverResult result = registry.TrackHover(kFirst, point, id);
    return std::tuple(result.over_field, result.entered, result.released);
  };
  constexpr std::optional<Point> kStayed;
  constexpr std::optional<Hover> kNone;
  EXPECT_EQ(hover({100, 250}, 11), std::tuple(true, Point{0, 200}, kNone));
  EXPECT_EQ(hover({101, 250}, 12), std::tuple(true, kStayed, kNone));
  // The id that comes back is 11, from when row 1 was entered, not the 12 of the later move inside
  // it.
  EXPECT_EQ(hover({100, 350}, 13), std::tuple(true, Point{0, 300}, Hover{Around(100, 250), 11}));
  EXPECT_EQ(registry.GetHoverFieldRect(), (FieldLocation{0, Around(100, 350)}));
  EXPECT_EQ(hover({100, 360}, 14), std::tuple(false, kStayed, Hover{Around(100, 350), 13}));
  EXPECT_EQ(hover({100, 360}, 15), std::tuple(false, kStayed, kNone));
}

TEST_F(FieldRegistry, WalkEndsWhenItsPageIsRemoved) {
  Draw(kFirst, {.number = 6, .x = 500, .y = 100}, {kPageHead});
  EXPECT_EQ(registry.EnumFieldsInOrder(kFirst, false)->field.number, 1);
  EXPECT_EQ(registry.EnumFieldsInOrder(kFirst, true)->field.number, 6);  // in the place of 2

  registry.AddFormPage("T11 0 2");
  registry.RemoveFormInstance(kLast);
  EXPECT_FALSE(registry.EnumFieldsInOrder(kFirst, true));
  EXPECT_EQ(registry.GetPageCount(), 1);
  // Adding to a page that is gone returns true, yet it stores nothing and does not bring the page
  // back.
  EXPECT_TRUE(registry.AddField(kFirst, kCell, Row(1), {}));
  EXPECT_EQ(registry.GetPageFields(kFirst), nullptr);
}

}  // namespace
}  // namespace quillforge::test

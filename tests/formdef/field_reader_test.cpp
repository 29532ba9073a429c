/*
 * Checks the reading of a form's field item, from the bits of one record up to the walk over
 * sections and tables. XmlForm builds the item, CFormFieldsRdr opens it and hands out a
 * CFieldSectRdr for a section, and that finds or lists FieldRec values. Most tests share kAmount,
 * whose members nearly all differ from their defaults, so that a lost or shifted member shows in a
 * plain comparison.
 */
#include "pages/formdef/field_reader.h"

#include <gmock/gmock.h>

#include "sample/xml_form.h"

namespace quillforge {
namespace {

using sample::XmlForm;
using testing::ElementsAre;
using testing::IsEmpty;

const FieldRec kAmount = {.number = 70000,
                          .x = 6500,
                          .y = 150,
                          .type = FORMSDOLLARCODE,
                          .length = 12,
                          .width = 1000,
                          .style = 2,
                          .negative_style = 5,
                          .limit_entry = 4,
                          .whole_dollars = true,
                          .justification = Justification::kDecimal,
                          .colour = 31,
                          .header_field = true,
                          .font = {6, true, true, true, 95},
                          .access_index = 40};

XmlForm FormWithTwoTables() {
  XmlForm form("F10", "Donations");
  form.limits = {{1, 2}, {3, 4}};
  // kAmount stands both here and in the line of table 20, while 17 is only in the foot of table
  // 10, so a search that strays into another section gives itself away.
  form.head.Height(900).Field(kAmount).Field({.number = 2}).Field({.header_field = true});
  form.foot.Height(300);
  form.AddTable(10).foot.Height(100).Field({.number = 17});
  form.AddTable(20).line.Height(200).Field({.number = 3}).Field(kAmount);
  return form;
}

TEST(FieldRec, ReadsEachFieldFromItsBits) {
  ByteWriter stored;
  // The record takes 24 bytes, and 70000 needs the 32 bits of its number. The high byte of 0x04FF
  // is the limit entry 4. 0x17FE is 95 * 64 + 7 * 8 + 6: the size in tenths, then three style
  // flags, then the face.
  stored.I32(70000).U16(6500).U16(150).U8(224).U8(12).U16(1000).U16(2).U16(5);
  stored.U16(0x04FF).U16(0x1FC1).U16(0x17FE).U16(40);
  EXPECT_EQ(ReadFieldRec(stored.bytes()), kAmount);
}

TEST(FieldRec, ItsFontFallsBackOnTheForm) {
  // The field's own font wins over C9: face 6 gives T, and 95 tenths give 9.5. Only a field
  // without a font takes that of the form.
  EXPECT_EQ(DataFieldFontCode(kAmount, {.field_font = "C9"}), "TBUI9.5");
  EXPECT_EQ(DataFieldFontCode({}, {.field_font = "C9"}), "C9");
  EXPECT_EQ(DataFieldFontCode({}, {.fields_in_capitals = true}), "H10P");
}

TEST(FieldReader, FindsTheFirstFieldOfANumberInAnyOrder) {
  XmlForm form("F10", "Donations");
  // The numbers are unsorted, repeated and partly negative, so a search that relies on order would
  // miss some. The x tells which of two equal numbers was found.
  form.head.Height(900)
      .Field({.number = 9, .x = 1})
      .Field({.number = 3, .x = 2})
      .Field({.number = 9, .x = 3})
      .Field({.number = -4, .x = 4})
      .Field({.number = 3, .x = 5});
  const CFormFieldsRdr reader(form.FieldInfoItem());
  const CFieldSectRdr head = *reader.OpenFieldSect(SectionType::kPageHead, 0);
  for (const auto& [number, x] : {std::pair(9, 1), std::pair(3, 2), std::pair(-4, 4)}) {
    EXPECT_EQ(head.FindField(number).value_or(FieldRec()).x, x) << number;
  }
  EXPECT_EQ(head.FindField(5), std::nullopt);
  EXPECT_EQ(reader.OpenFieldSect(SectionType::kPageFoot, 0)->FindField(9), std::nullopt);
}

TEST(FieldReader, FindsAndWalksTheFieldsOfASection) {
  const CFormFieldsRdr reader(FormWithTwoTables().FieldInfoItem());
  EXPECT_EQ(reader.GetFormDesc().english_title, "Donations");

  const CFieldSectRdr line = *reader.OpenFieldSect(SectionType::kTableLine, 20);
  EXPECT_EQ(line.GetSectWord(), 200);
  EXPECT_EQ(line.FindField(70000), kAmount);
  EXPECT_EQ(line.FindField(17), std::nullopt);
  // Table id 0 stands for the first table, here 10.
  EXPECT_EQ(reader.OpenFieldSect(SectionType::kTableFoot, 0)->table_id(), 10);

  const CFieldSectRdr foot = *reader.OpenFieldSect(SectionType::kPageFoot, 0);
  EXPECT_EQ(foot.GetSectWord(), 300);
  EXPECT_THAT(foot.Fields(), IsEmpty());
  EXPECT_EQ(reader.OpenFieldSect(SectionType::kContinuedPageFoot, 0)->GetSectWord(), 0);

  const CFieldSectRdr head = *reader.OpenFieldSect(SectionType::kPageHead, 0);
  size_t position = 0;
  EXPECT_EQ(head.FirstHeaderField(position), kAmount);
  // The third field has the header flag too but leaves its number at the default, and the walk
  // does not hand it out.
  EXPECT_EQ(head.NextHeaderField(position), std::nullopt);

  // The position still holds the end of the header walk, so FirstInstanceId has to set it anew. An
  // id of 0 ends the walk.
  EXPECT_EQ(reader.FirstInstanceId(position), 10);
  EXPECT_EQ(reader.NextInstanceId(position), 20);
  EXPECT_EQ(reader.NextInstanceId(position), 0);
}

TEST(FieldReader, FollowsTheSizesThatTheItemGives) {
  const auto fields = [](const sample::FieldInfoShape& shape) {
    const CFormFieldsRdr reader(FormWithTwoTables().FieldInfoItem(shape));
    return reader.OpenFieldSect(SectionType::kTableLine, 20)->Fields();
  };
  FieldRec shortened = kAmount;
  shortened.font = {};
  shortened.access_index = 0;
  const FieldRec first = {.number = 3};
  // Records longer than the known 24 bytes are stepped over by their stated size. At 20 bytes the
  // font and the access index are missing and keep their defaults, and a size of 0 gives no
  // fields.
  EXPECT_THAT(fields({.instance_stride = 56, .record_size = 28}), ElementsAre(first, kAmount));
  EXPECT_THAT(fields({.record_size = 20}), ElementsAre(first, shortened));
  EXPECT_THAT(fields({.record_size = 0}), IsEmpty());
}

TEST(FieldReader, LooksUpValueLimits) {
  const CFormFieldsRdr reader(FormWithTwoTables().FieldInfoItem());
  // Entries 0 to 2 are fixed ranges and the form's own list starts at 3, so entry 4 is {3, 4}.
  // Entry 5 lies behind the list and gets the range of entry 0.
  const ValueLimit by_entry[] = {{0, 2e11}, {-2e11, 2e11}, {-2e11, 0}, {1, 2}, {3, 4}, {0, 2e11}};
  for (int entry = 0; const ValueLimit& limit : by_entry) {
    EXPECT_EQ(reader.GetLimits({.limit_entry = entry++}), limit) << entry;
  }
}

TEST(FieldReader, ACutItemLosesFieldsButChangesNone) {
  const Bytes whole = FormWithTwoTables().FieldInfoItem();
  // The cut falls on every byte in turn, the empty item included. A record cut in the middle must
  // vanish, since one filled up with zeros would differ from kAmount; likewise the limit is either
  // the stored 4 or the fallback.
  for (size_t length = 0; length < whole.size(); ++length) {
    const CFormFieldsRdr reader(Bytes(whole.begin(), whole.begin() + length));
    for (int position = 1; const auto section = reader.NextFieldSect(position);) {
      EXPECT_EQ(section->FindField(kAmount.number).value_or(kAmount), kAmount) << length;
    }
    EXPECT_THAT(reader.GetLimits(kAmount).maximum, testing::AnyOf(4, 2e11)) << length;
  }
}

}  // namespace
}  // namespace quillforge

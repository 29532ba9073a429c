/*
 * Checks the reading of a form's layout item: its descriptor, its sections and the runs of drawing
 * elements inside them. Some tests build whole items with XmlForm and go through CFormRdr, others
 * write a bare section byte by byte. Elements gathers what Draw hands to its callback, in order,
 * and Mark boils a section down to one number. Wrong sizes, foreign runs and damaged bytes are
 * part of the input, because the reader has to follow the sizes that the data states.
 */
#include "pages/formdef/layout_reader.h"

#include <gmock/gmock.h>

#include "sample/xml_form.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using sample::Font;
using sample::XmlForm;
using testing::ElementsAre;

std::vector<FormElem> Elements(const CFormSectRdr& section) {
  std::vector<FormElem> elements;
  // Draw calls back with the element's own type, so the callback is generic and the variant brings
  // the types together.
  section.Draw([&](const auto& element) { elements.emplace_back(element); });
  return elements;
}

std::vector<FormElem> Elements(const ByteWriter& section) {
  return Elements(CFormSectRdr(section.bytes(), {0, static_cast<uint32_t>(section.size())}));
}

ByteWriter& StartRun(ByteWriter& section, uint32_t type, uint32_t size, uint32_t count) {
  // A run begins with four 32-bit words, 16 bytes in all, and its elements, size times count
  // bytes, follow directly.
  return section.U32(0).U32(type).U32(size).U32(count);
}

// Each section holds one line whose x tells the section.
XmlForm FormWithTwoTables() {
  // The sections of table 20 get the marks 25 to 29. The page foot and the continued page head
  // stay empty and give 0.
  XmlForm form("F10", "Donations");
  form.head.HLine({.x = 1});
  form.continued_foot.HLine({.x = 4});
  for (const int id : {10, 20}) {
    sample::XmlTable& table = form.AddTable(id, id / 10);
    table.head.HLine({.x = id + 5});
    table.line.HLine({.x = id + 6});
    table.foot.HLine({.x = id + 7});
    table.continued_head.HLine({.x = id + 8});
    table.continued_foot.HLine({.x = id + 9});
  }
  return form;
}

int Mark(const std::optional<CFormSectRdr>& section) {
  // -1 means that there is no such section and 0 that it is there but empty, so no line may have
  // an x of 0 or -1.
  if (!section) return -1;
  const std::vector<FormElem> elements = Elements(*section);
  return elements.empty() ? 0 : std::get<HLineElem>(elements[0]).x;
}

TEST(FormDesc, ReadsEachFieldFromItsPlace) {
  ByteWriter stored;
  // PadTo sets the offsets that matter: amount_style lies at 12, page_kind at 24, protocol at 52
  // and the English title at 72. The byte 0xFE has to come out as -2, so id_line_kind is signed.
  stored.PadTo(12).I32(6).I32(7).PadTo(24).I32(8).Text("QC").U8(1).U8(0xFE).U8(3).U8(1).U8(2);
  stored.PadTo(37).U8(1).Text("T9").PadTo(44).Text("HB10").PadTo(52).U32(1);
  // The French title fills all 36 bytes without a closing zero, so the reader must stop at the
  // width of the field: 5 letters and 31 dots.
  stored.I32(-5).I32(6).I32(900).I32(950).FixedText("Title", 36).FixedText("Titre", 36, '.');
  stored.I32(2).U8(1).PadTo(152).I32(2).PadTo(200);

  const FormDesc expected = {.length = 200,
                             .amount_style = 6,
                             .negative_style = 7,
                             .page_kind = 8,
                             .province = "QC",
                             .prior_year = true,
                             .id_line_kind = -2,
                             .page_flag = 3,
                             .keeps_table_value = true,
                             .table_columns = 2,
                             .header_fields = true,
                             .text_font = "T9",
                             .field_font = "HB10",
                             .protocol = Protocol::kXml,
                             .origin = {-5, 6},
                             .scale = {900, 950},
                             .english_title = "Title",
                             .french_title = "Titre" + std::string(31, '.'),
                             .form_kind = 2,
                             .landscape = true,
                             .language = Language::kFrench};
  EXPECT_EQ(ReadFormDesc(stored.bytes()), expected);
  // 75 bytes hold just three letters of the title that starts at 72; a short descriptor gives what
  // it has.
  EXPECT_EQ(ReadFormDesc(ByteView(stored.bytes()).first(75)).english_title, "Tit");

  FormDesc rewritten = ReadFormDesc(sample::FormDescBytes(expected));
  // The length comes from the number of bytes read, not from a stored field, so it is left out of
  // the round trip.
  rewritten.length = expected.length;
  EXPECT_EQ(rewritten, expected);
}

TEST(LayoutReader, HandsOutEveryElementInTheOrderOfTheFile) {
  const test::ScopedSettings settings({.year = 2024});
  // The values sit at the edges of their types: 65000 needs an unsigned x, -70000 needs more than
  // 16 bits, and -1 and 65535 share their low 16 bits, which shows up a parameter read with the
  // wrong sign.
  const BoxElem box = {65000, 2, 3, 4, -5, 6, 7};
  const TextElem text = {.x = 1,
                         .y = 2,
                         .text = "Total",
                         .font = Font('Z', 9.5, "BU"),
                         .justification = Justification::kRight,
                         .leader = 6,
                         .leader_end_x = 7000,
                         .colour = 101,
                         .macro = 220,
                         .macro_value = -70000,
                         .macro_parameter1 = -1,
                         .macro_parameter2 = -2,
                         .macro_parameter3 = 65535,
                         .tag_id = 9};
  const GraphicElem graphic = {1, 2, 3, 4, "/FD"};
  const VLineElem down = {1, 2, 3, 4, 5};
  const HLineElem across = {5, 4, 3, -2, 1};
  XmlForm form("F10", "Donations");
  // The second box holds nothing but defaults and must still be handed out.
  form.head.Box(box).Box({}).Text(text).VLine(down).Graphic(graphic).HLine(across);

  const CFormRdr reader(form.LayoutItem());
  EXPECT_EQ(reader.GetFormDesc(), form.desc);
  EXPECT_THAT(Elements(*reader.OpenSection(SectionType::kPageHead, 0)),
              ElementsAre(box, BoxElem(), text, down, graphic, across));
  EXPECT_EQ(text.FontCode(), "ZBU 9.5");
}

TEST(LayoutReader, DecodesTheFontOfAShortText) {
  const struct {
    int year;
    uint16_t flags;
    uint16_t size;
    std::string_view font_code;
  } cases[] = {
      {2023, 0x0900, 100, "HB  10.0"}, {2023, 0x3600, 0xFC00 | 85, "T UI8.5"},
      {2023, 0xC100, 100, "H   10.0"}, {2024, 0xC100, 100, ""},
      {2024, 0x4100, 100, "L   10.0"}, {2024, 0x0900, 0, ""},
  };
  for (const auto& [year, flags, size, font_code] : cases) {
    const test::ScopedSettings settings({.year = year});
    ByteWriter section;
    // An element of 16 bytes ends before the macro value. The second one is filled with 0x01, so a
    // read beyond the first would give a value other than 0.
    StartRun(section, 7, 16, 2).Zeros(6).U16(3).Zeros(2).U16(flags).U16(size).U16(0);
    section.FixedText("", 16, '\x01');
    const TextElem text = std::get<TextElem>(Elements(section).at(0));
    EXPECT_EQ(text.FontCode(), font_code) << year << " " << flags;
    EXPECT_EQ(text.text, "") << "the section has no pool";
    EXPECT_EQ(text.macro_value, 0) << "that is the next element";
  }
}

TEST(LayoutReader, SkipsForeignRunsAndStopsAtOneThatDoesNotFit) {
  ByteWriter section;
  StartRun(section, 2, 4, 1).Zeros(4);
  StartRun(section, 1, 12, 0);
  // Elements of size 0 take up no room, whatever the count says, so the count alone must not drive
  // the loop.
  StartRun(section, 1, 0, UINT32_MAX);
  // These two bytes are stepped over like any foreign run, and the graphic behind them gets no
  // name from them.
  StartRun(section, 0, 1, 2).Text("ab");
  StartRun(section, 9, 16, 1).Zeros(8).U8(2).Zeros(7);
  // 0x10000 times 0x10000 is 0 in 32 bits, which would seem to fit, so the check of the size has
  // to be made in a wider type.
  StartRun(section, 5, 0x10000, 0x10000).Zeros(64);
  EXPECT_THAT(Elements(section), ElementsAre(GraphicElem())) << "only a first run is the pool";
}

TEST(LayoutReader, FindsSectionsByTypeAndTable) {
  const CFormRdr reader(FormWithTwoTables().LayoutItem());
  const struct {
    int type;
    // Page sections, types 1 to 4, ignore the table id. For table sections, 5 to 9, an id of 0 or
    // one that is not found, such as 99, leads to the first table, whereas FindInstance gives null
    // for 99.
    int table_id;
    int mark;
  } cases[] = {{1, 20, 1}, {2, 0, 0},   {4, 0, 4},  {6, 20, 26}, {8, 20, 28},
               {7, 0, 17}, {6, 99, 16}, {0, 0, -1}, {10, 0, -1}};
  for (const auto& [type, table_id, mark] : cases) {
    EXPECT_EQ(Mark(reader.OpenSection(SectionType{type}, table_id)), mark) << type;
  }
  EXPECT_EQ(reader.FindInstance(20)->table_columns, 2);
  EXPECT_EQ(reader.FindInstance(99), nullptr);
  EXPECT_FALSE(CFormRdr(XmlForm("F11", "").LayoutItem()).OpenSection(SectionType::kTableLine, 0));

  std::vector<int> marks;
  int position = 0;
  for (auto next = reader.FirstSection(position); next; next = reader.NextSection(position)) {
    marks.push_back(Mark(next));
  }
  EXPECT_THAT(marks, ElementsAre(1, 0, 0, 4, 15, 16, 17, 18, 19, 25, 26, 27, 28, 29));
}

TEST(LayoutReader, FindsItsPiecesBehindAShortHeaderAndALongDescriptor) {
  ByteWriter item;
  // The word at 8 says that the descriptor starts at 40, and those at 28 and 32 give the sizes 200
  // and 36. The page sections are therefore listed from 40 + 200 = 240, and the first entry points
  // to 276, with 24 bytes for a run header and one line of 8.
  item.PadTo(8).U32(40).PadTo(28).U32(200).U32(36).PadTo(40);
  item.Append(sample::FormDescBytes(sample::PlainFormDesc("Title"))).PadTo(240);
  item.U32(276).U32(24).PadTo(276);
  StartRun(item, 5, 8, 1).U16(7).Zeros(6);

  const CFormRdr reader(item.Release());
  EXPECT_EQ(reader.GetFormDesc().english_title, "Title");
  EXPECT_EQ(Mark(reader.OpenSection(SectionType::kPageHead, 0)), 7);
}

TEST(LayoutReader, ADamagedItemGivesNoTextFromOutsideItsPool) {
  XmlForm form = FormWithTwoTables();
  form.foot.Text({.text = "abc"}).Graphic({.name = "/FD"});
  const Bytes whole = form.LayoutItem();
  for (size_t i = 0; i < whole.size(); ++i) {
    Bytes spoiled = whole;
    spoiled[i] = 0xFF;
    // Each position is tried twice, with its byte set to 0xFF and with the item cut there. Both
    // stored strings have three characters, so a longer text must have taken in other bytes.
    for (const Bytes& item : {spoiled, Bytes(whole.begin(), whole.begin() + i)}) {
      const CFormRdr reader(item);
      for (int position = 1; const auto section = reader.NextSection(position);) {
        for (const FormElem& element : Elements(*section)) {
          if (const auto* text = std::get_if<TextElem>(&element)) {
            EXPECT_THAT(std::string(text->text), testing::SizeIs(testing::Le(3))) << i;
          }
        }
      }
    }
  }
}

TEST(LayoutReader, DumpsASection) {
  XmlForm form("F10", "Donations");
  form.head.Box({1, 2, 3, 4, -5, 6, 7}).VLine({1, 2, 3, 4, 5}).Graphic({1, 2, 3, 4, "/FD"});
  form.head.Text({.x = 1, .y = 2, .text = "100%s", .font = Font('H', 0), .macro = 26});
  const CFormRdr reader(form.LayoutItem());

  const test::TraceCapture trace;
  // The argument is added to each y, so 2 is printed as 12. The %s in the text must come out as it
  // is, which shows that the text is not used as a format.
  reader.OpenSection(SectionType::kPageHead, 0)->Dump(10);
  EXPECT_THAT(trace.lines(),
              ElementsAre("Draw Box, x=1, y=12, w=3, h=4, t=-5, c=6,fc=7\n",
                          "Draw VLine, x=1, y=12, l=3, t=4, c=5\n",
                          "Draw Graphic x=1 y=12 w=3, h=4, file=\"/FD\"\n",
                          "Draw Text x=1 y=12 f=H   0.0 ,ldr=0 just=0 col=0 macro=26, "
                          "param1=0 \"100%s\"\n"));
}

}  // namespace
}  // namespace quillforge

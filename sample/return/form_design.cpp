/*
 * Builds a form twice, once for each language, and keeps its drawing and its accessibility records
 * in step. DefineForm makes a fresh FormDesign for a language, lets the caller's function draw on
 * it, and then AddTo hands over the form and the records together. The drawing methods convert
 * their texts from UTF-8 to Windows-1252 and take a record index for what they add, so the order
 * of the calls becomes the reading order. A method that joins a paragraph relies on the one opened
 * just before it, which makes the order of steps inside the methods matter as well.
 */
#include "sample/return/form_design.h"

#include "foundation/character_map.h"
#include "pages/page_style.h"
#include "platform/ascii.h"
#include "platform/windows1252.h"
#include "sample/form_items.h"

namespace quillforge::sample {
namespace {

constexpr int kWidth = kRightEdge - kLeftEdge;
// 0.17 inch from one line to the next; lists add 20 to it, so that their items stand a little
// apart.
constexpr int kLinePitch = 170;
constexpr int kThinPen = static_cast<int>(Pen::kThin);
constexpr int kLeadingMinus = 1;
constexpr int kValuePrintsItsOwnMark = 13;  // a box's separator mode
constexpr int kBoxedDatePicture = 34;

const ItemFont kBody = Font('H', 9);
const ItemFont kSmall = Font('H', 7.5);
const ItemFont kValue = Font('H', 10);

}  // namespace

// The form gets its title in both languages whichever one is drawn; language_ decides the texts on
// the page and the language under which AddTo files them.
FormDesign::FormDesign(std::string_view code, const Bilingual& title, Language language)
    : form_(code, Utf8ToWindows1252(title.english), Utf8ToWindows1252(title.french)),
      language_(language) {
  form_.desc.negative_style = kLeadingMinus;
}

// Expects UTF-8. A text that is already in Windows-1252 must not come through here, or it would be
// converted twice.
std::string FormDesign::Translate(const Bilingual& text) const {
  return Utf8ToWindows1252(text.In(language_));
}

// slot_ starts at -1, so the first paragraph gets slot 0.
int FormDesign::NewParagraph(AccessFieldInfo record) {
  ++slot_;
  return AddRecord(std::move(record));
}

// Leaves slot_ as it is, so a paragraph must have been opened before; otherwise the record would
// get slot -1.
int FormDesign::SameParagraph(AccessFieldInfo record) { return AddRecord(std::move(record)); }

// Sets the slot and the reading order itself, over whatever the caller put there. The order counts
// from 1 and serves as the index: a label and its value, added first, get slot 0 with indexes 1
// and 2, and the next paragraph gets slot 1 with index 3. It is held in 16 bits, which limits a
// form to 65,535 records.
int FormDesign::AddRecord(AccessFieldInfo record) {
  record.slot = slot_;
  record.reading_order = static_cast<uint16_t>(records_.size() + 1);
  records_.push_back(record);
  return record.reading_order;
}

// The calls are chained, and the language evaluates the arguments of one call before those of the
// next, so the records run header, number, heading. The caller sets the section's height; the last
// rule is at 1300, and the text of a form starts below it.
void FormDesign::Masthead(XmlSection& section, std::string_view number, const Bilingual& heading) {
  section.Text({.x = kLeftEdge, .y = 700, .macro = kAgencyHeaderMacro, .tag_id = NewParagraph()})
      .Text({.x = kRightEdge,
             .y = 700,
             .text = std::string(number) + " {year}",
             .font = Font('H', 16, "B"),
             .justification = Justification::kRight,
             .tag_id = NewParagraph()})
      .Text({.x = kLeftEdge,
             .y = 1180,
             .text = Translate(heading),
             .font = Font('H', 16, "B"),
             .tag_id = NewParagraph({.heading_level = 1})})
      .HLine({.x = kLeftEdge,
              .y = 1300,
              .length = kWidth,
              .pen = static_cast<int>(Pen::kMedium),
              .colour = kBlack});
}

// Sets the height of the foot itself, unlike Masthead. The forms call it last, which puts its
// records at the end of the reading order. The notice begins with its own dash, so "T1" becomes
// "T1 - An invented form, for demonstration only".
void FormDesign::Footer(std::string_view number) {
  const std::string notice = Translate(
      {" - An invented form, for demonstration only", " - Formulaire fictif, à titre d’exemple"});
  form_.foot.Height(650)
      .HLine({.x = kLeftEdge, .y = 100, .length = kWidth, .pen = kThinPen, .colour = kGrey})
      .Text({.x = kLeftEdge,
             .y = 260,
             .text = std::string(number) + notice,
             .font = kSmall,
             .tag_id = NewParagraph()})
      .Text({.x = kRightEdge,
             .y = 260,
             .text = "Page {pagexofy}",
             .font = kSmall,
             .justification = Justification::kRight,
             .tag_id = NewParagraph({.page_number = true})});
}

void FormDesign::StepHeading(int y, const Bilingual& text) {
  form_.head
      .Box({.x = kLeftEdge, .y = y + 75, .width = kWidth, .height = 260, .fill_colour = kPaleGrey})
      .Text({.x = kLeftEdge + 70,
             .y = y,
             .text = Translate(text),
             .font = Font('H', 11, "B"),
             .tag_id = NewParagraph({.heading_level = 2})});
}

// All the lines share one record, so a sentence broken over two lines is still read as one
// paragraph.
void FormDesign::Paragraph(XmlSection& section, int y, std::span<const Bilingual> lines) {
  const int record = NewParagraph();
  for (const Bilingual& line : lines) {
    section.Text(
        {.x = kLeftEdge, .y = y, .text = Translate(line), .font = kBody, .tag_id = record});
    y += kLinePitch;
  }
}

// A bullet opens a paragraph and its text joins it, so the two are read as one item. Items are 190
// apart: three of them from 7100 answer 7670. An empty list answers y unchanged.
int FormDesign::BulletList(int y, std::span<const Bilingual> items) {
  for (const Bilingual& item : items) {
    // Comparing addresses finds the first item without a counter; that item alone starts the list.
    const int label = NewParagraph({.list_start = &item == items.data(), .list_label = true});
    form_.head
        .Text({.x = kLeftEdge + 100, .y = y, .text = "•"_cp1252, .font = kBody, .tag_id = label})
        .Text({.x = kLeftEdge + 250,
               .y = y,
               .text = Translate(item),
               .font = kBody,
               .tag_id = SameParagraph({.list_value = true})});
    y += kLinePitch + 20;
  }
  return y;
}

// The lead is passed as a span of one line, and the address joins its paragraph one line lower. No
// record may come between the two calls, or the address would join that one instead.
void FormDesign::Link(int y, const Bilingual& lead, std::string_view address) {
  Paragraph(form_.head, y, {&lead, 1});
  form_.head.Text({.x = kLeftEdge,
                   .y = y + kLinePitch,
                   .text = address,
                   .font = Font('H', 9, "U"),
                   .colour = kNavy,
                   .tag_id = SameParagraph({.link = true})});
}

// Opens the paragraph that the value joins, so the callers ask for SameParagraph after it.
void FormDesign::Label(Point at, const Bilingual& label) {
  form_.head.Text(
      {.x = at.x, .y = at.y, .text = Translate(label), .font = kSmall, .tag_id = NewParagraph()});
}

// The caller gives the number, the style, and the position and width of the box; the type, length,
// font and record are overwritten here. The value is set in by 40 on both sides: a box at 600 and
// 2500 wide gives a field at 640 and 2420 wide, and the drawing adds the padding back.
void FormDesign::TextBox(const Bilingual& label, FieldRec field) {
  constexpr int kPadding = 40;
  constexpr int kHeight = 210;
  // Must come before the padding is added, so that the label lines up with the edge of the box.
  Label({field.x, field.y - 230}, label);
  field.x += kPadding;
  field.width -= 2 * kPadding;
  field.type = FORMSSTRINGLCODE;
  field.length = 60;
  field.font = kValue;
  field.access_index = SameParagraph();
  form_.head
      .Box({.x = field.x - kPadding,
            .y = field.y + 20,
            .width = field.width + 2 * kPadding,
            .height = kHeight,
            .pen = kThinPen,
            .edge_colour = kGrey})
      .Text({.x = field.x,
             .y = field.y,
             .leader_end_x = field.width,
             .colour = kTransparent,
             .macro = kTextBoxMacro,
             .macro_value = field.number,
             .macro_parameter1 = kHeight});
  // Raised after the box and its macro have been drawn, so that the value alone moves up.
  field.y -= 35;
  form_.head.Field(field);
}

// The box and the value share one record here. The label stands 290 above the given position,
// against 230 in TextBox, so a date box beside a text box is placed 60 lower to bring their labels
// level.
void FormDesign::DateBox(const Bilingual& label, int field, Point at) {
  Label({at.x, at.y - 290}, label);
  const int record = SameParagraph();
  form_.head
      .Text({.x = at.x + 40,
             .y = at.y,
             .macro = kDateBoxMacro,
             .macro_value = field,
             .macro_parameter1 = 270,
             .tag_id = record})
      .Field({.number = field,
              .x = at.x + 40,
              .y = at.y - 15,
              .type = FORMSDATECODE,
              .length = 99,
              .style = kBoxedDatePicture,
              .justification = Justification::kLeft,
              .font = Font('H', 9),
              .access_index = record});
}

// The label serves twice: as the text beside the box and, with the field's number, in the record
// of the mark itself.
void FormDesign::CheckBox(const Bilingual& label, int field, Point at) {
  const std::string text = Translate(label);
  form_.head
      .Text({.x = at.x + 40,
             .y = at.y,
             .text = text,
             .font = kBody,
             .macro = kCheckBoxMacro,
             .macro_value = field,
             .tag_id = NewParagraph()})
      .Field({.number = field,
              .x = at.x + 83,
              .y = at.y - 15,
              .type = FORMSTICKCODE,
              .justification = Justification::kCentre,
              .font = Font('H', 10, "B"),
              .access_index = SameParagraph({.id = static_cast<int16_t>(field), .text = text})});
}

// Adds three records to one paragraph: the label, the line number and the amount, read in that
// order. The dots stop at 7700 - 1450 = 6250, short of the amount. A total differs by its bold
// type and its macro.
void FormDesign::AmountLine(int y, const Bilingual& label, std::string_view line, int field,
                            bool is_total) {
  form_.head
      .Text({.x = kLeftEdge,
             .y = y,
             .text = Translate(label),
             .font = Font('H', 9, is_total ? "B" : ""),
             .leader = static_cast<int>(Leader::kDots),
             .leader_end_x = kAmountX - 1450,
             .tag_id = NewParagraph()})
      .Text({.x = kAmountX,
             .y = y,
             .text = line,
             .font = Font('H', 9, is_total ? "B" : ""),
             .leader_end_x = 950,
             .macro = is_total ? kTotalAmountMacro : kLineAmountMacro,
             .macro_value = field,
             .macro_parameter3 = kValuePrintsItsOwnMark,
             .tag_id = SameParagraph({.line_number = true})});
  FieldRec amount = AmountField(field, {kAmountX, y - 15}, is_total);
  amount.access_index = SameParagraph();
  form_.head.Field(amount);
}

// Files the form and its records under the same code and language. It passes them as they stand,
// so it comes after the drawing.
void FormDesign::AddTo(DataFiles& files) const {
  form_.AddTo(files.forms, language_);
  files.accessibility.AddForm(form_.code, language_, records_);
}

// The draw function runs twice, each time on an empty design, so the records of both languages
// count from 1. It should keep no state between the runs. The blank form is added once, after
// both.
void DefineForm(DataFiles& files, std::string_view code, const Bilingual& title,
                const std::function<void(FormDesign&)>& draw) {
  for (const Language language : {Language::kFrench, Language::kEnglish}) {
    FormDesign design(code, title, language);
    draw(design);
    design.AddTo(files);
  }
  AddBlankForm(files.forms, code);
}

// Sets no record; the caller has to fill in access_index before it adds the field.
FieldRec AmountField(int number, Point at, bool bold) {
  return {.number = number,
          .x = at.x,
          .y = at.y,
          .type = FORMSCENTSCODE,
          .style = kDefaultSeparatorStyle,
          .font = Font('H', 9, bold ? "B" : "")};
}

// The apostrophe is replaced first, while the text is still UTF-8 and the search text matches its
// bytes. After the conversion to Windows-1252 it would be a different byte, and the replacement
// would find nothing.
std::string StoredText(std::string_view utf8) {
  return ConvertANSI2OEM(Utf8ToWindows1252(ReplaceAll(utf8, "’", "'")));
}

}  // namespace quillforge::sample

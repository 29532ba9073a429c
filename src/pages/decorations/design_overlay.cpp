// The design overlay: a labelled frame around each section and field of a page.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/forms/field_type.h"
#include "pages/decorations/frame.h"
#include "pages/prt_page.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

// Grid forms place their entries by rows and columns of character cells, other forms by form
// units. The choice also decides which date pictures and field types are known.
enum class Units { kCells, kForm };

constexpr int kUnusedPicture = 83;
// The names of the "DateWords" pictures say nothing about how long the written date gets, so they
// all count as this many characters.
constexpr int kWordsPictureLength = 20;

// By picture number. Those from 34 on are not used by grid forms.
// clang-format off
constexpr std::array<std::string_view, 42> kDatePictures = {
    "D?", "DD-MM-YY", "DD-MM-YYYY", "YY-MM-DD", "YYYY-MM-DD",
    "MM-DD", "DD-MM", "DDMMYY", "DDMMYYYY", "YYMMDD",
    "YYYYMMDD", "MMDD", "DDMM", "DD_MM_YY", "DD_MM_YYYY",
    "YY_MM_DD", "YYYY MM DD", "MM_DD", "DD_MM", "DateWords",
    "YYYY", "YY__MM__DD", "DateWordsC", "DateWordsR", "MM_YY",
    "MM_YY", "YY_MM", "YY-MM", "YY", "YYY-MM-DD",
    "Y_MM_DD", "YYY_MM_DD", "YYYY MM", "YYYY-MM", "YYYY MM DD CT23",
    "DD/MM/YY", "DD/MM/YYYY", "DD/MM", "MM/DD", "MM/YYYY",
    "YYYY  MM  DD", "MM-DD-YYYY"};
// clang-format on
constexpr int kGridDatePictures = 34;

// A number outside the known range falls back to the first name, "D?". Picture 36 is "DD/MM/YYYY"
// in form units but "D?" in cells, where the table ends at 33. The numbers 42 and 50 to 53 hold
// for both.
std::string_view PictureName(int picture, Units units) {
  const int known = units == Units::kCells ? kGridDatePictures : std::ssize(kDatePictures);
  if (picture >= 0 && picture < known) return kDatePictures[picture];
  if (picture == 42) return "MM YYYY";
  if (picture == 50) return "CorpBusNum";
  if (picture == 51 || picture == 53) return "PhoneNum";
  if (picture == 52) return "PostCode";
  return picture == kUnusedPicture && units == Units::kCells ? "eightythree" : kDatePictures[0];
}

// The name doubles as a sample of the printed date: picture 2, "DD-MM-YYYY", is 10 characters
// long. Changing a name therefore also changes the width of the frame.
int PictureLength(int picture, Units units) {
  const std::string_view name = PictureName(picture, units);
  return name.starts_with("DateWords") ? kWordsPictureLength : static_cast<int>(name.size());
}

// A field type that only forms with a layout item have.
constexpr int kEnumerationType = 11;

// Empty for a type that gets no frame.
std::string_view TypeMark(const HeaderFieldEntry& field, Units units) {
  switch (field.kind) {
    case FORMSCENTSNOSEPSCODE:
    case FORMSCENTSCODE:
    case FORMSCENTSKEYCODE:
      return "¢"_cp1252;
    case FORMSDOLLARCODE:
    case FORMSDOLLARNOSEPSCODE:
      return "$";
    case FORMSSTRINGLCODE:
      return "S";
    case FORMSTICKCODE:
      return "T";
    case FORMSSTRINGCCODE:
      return "Sc";
    case FORMSINTEGERCODE:
      return "i";
    case FORMSSTRINGRCODE:
      return "Sr";
    case FORMSDATECODE:
      // For a date this member holds the picture number. Only for other entries is it a height.
      return PictureName(field.height_or_picture, units);
    case kEnumerationType:
      return units == Units::kForm ? "E" : "";
    default:
      return "";
  }
}

// `kind` holds either a section type or a field type, so this test must come before the entry is
// read as a field.
bool IsSection(const HeaderFieldEntry& entry) {
  return IsPageSection(SectionType{entry.kind}) || IsTableSection(SectionType{entry.kind});
}

// Empty for an entry that is not shown. Sections and field types are for test mode only.
std::string LabelOf(const HeaderFieldEntry& entry, const CPrtPage& page, Units units) {
  const bool test_mode = page.tax_return().facts().test_mode;
  if (IsSection(entry)) {
    if (!test_mode) return "";
    const SectionType type{entry.kind};
    return IsTableSection(type) ? fmt::format("{} {}", NameOf(type), entry.number)
                                : std::string(NameOf(type));
  }
  const std::string_view mark = TypeMark(entry, units);
  // The type decides whether a field is shown, even outside test mode, where the mark itself does
  // not appear in the label.
  if (mark.empty()) return "";
  // Dollar field 12 of form P03 reads "12 $" in test mode and "P03:12" otherwise.
  return test_mode ? fmt::format("{} {}", entry.number, mark)
                   : fmt::format("{:.3}:{}", page.GetFormCode(), entry.number);
}

std::string_view LabelFont(const CPrtPage& page) { return page.options().printing ? "H5" : "H6.5"; }

// Where a frame starts, and how wide it is.
struct Span {
  // 64 bits wide, so that sums and products with values from the form data do not overflow before
  // they are saturated.
  int64_t start;
  int64_t width;
};

// An amount's column is that of its decimal mark, or the one behind its last dollar.
Span ColumnsOf(const HeaderFieldEntry& entry) {
  // With column 40 and width 8, a dollar field starts at 30 and is 10 wide, which ends just before
  // column 40. An amount with a decimal mark starts at 34 and is also 10 wide, so it takes in the
  // mark and the three columns after it.
  const int64_t column = entry.column;
  const int64_t width = entry.width;
  if (entry.kind == FORMSDOLLARCODE || entry.kind == FORMSDOLLARNOSEPSCODE) {
    return {column - width - 2, width + 2};
  }
  if (entry.kind == FORMSDATECODE) {
    return {column, PictureLength(entry.height_or_picture, Units::kCells)};
  }
  return IsAmountType(FieldType{entry.kind}) ? Span{column - width + 2, width + 2}
                                             : Span{column, width};
}

constexpr int kCharacterSize = 83;  // in form units

// Here an amount ends at its x and has a fixed width of 4 characters, or 332 units, whatever the
// entry says. A centred text of width 200 at 500 starts at 400, and a date takes 83 units for each
// character of its picture.
Span FormSpanOf(const HeaderFieldEntry& field) {
  constexpr int kAmountWidth = 4 * kCharacterSize;
  const int64_t x = field.column;
  switch (field.kind) {
    case FORMSTICKCODE:
      return {x, kCharacterSize};
    case FORMSSTRINGCCODE:
      return {x - field.width / 2, field.width};
    case FORMSDATECODE:
      return {x, int64_t{PictureLength(field.height_or_picture, Units::kForm)} * kCharacterSize};
    default:
      return IsAmountType(FieldType{field.kind}) ? Span{x - kAmountWidth, kAmountWidth}
                                                 : Span{x, field.width};
  }
}

// The text hangs from `top_left`. On a screen it hides what lies under it.
void DrawLabel(CPrtPage& page, std::string_view text, Point top_left, std::string_view font,
               ColorRef colour) {
  constexpr int kAscentPercent = 80;
  DrawTarget& target = page.target();
  target.SelectFont({font});
  // The font has to be selected before this, because the text is measured in the current one.
  const Size extent = target.MeasureText(text);
  const int64_t top = top_left.y;
  if (!page.options().printing) {
    target.FillRect({top_left.x, top_left.y, Saturate(int64_t{top_left.x} + extent.width),
                     Saturate(top + extent.height)},
                    kRgbWhite);
  }
  // The target wants a baseline and not a top edge: a text 20 high that hangs from 100 is drawn at
  // 116.
  const int baseline = Saturate(top + int64_t{extent.height} * kAscentPercent / 100);
  target.DrawText({.at = {top_left.x, baseline}, .text = text, .colour = colour});
}

constexpr ColorRef kPageSectionInk = Rgb(0, 0, 255);
constexpr ColorRef kTableSectionInk = Rgb(0, 255, 0);
constexpr ColorRef kFieldInk = Rgb(255, 0, 0);
constexpr ColorRef kLabelInk = Rgb(0, 0, 128);

void DrawOnGrid(CPrtPage& page, const HeaderFieldEntry& entry) {
  const std::string label = LabelOf(entry, page, Units::kCells);
  // A section's height counts rows. A field always takes one row, since for a date the same member
  // is a picture number.
  const int64_t rows = IsSection(entry) ? entry.height_or_picture : 1;
  if (label.empty() || rows <= 0) return;

  const PageGeometry& geometry = page.geometry();
  const Size cell = geometry.grid_cell;
  const int line = geometry.normal_line;
  const Span columns = ColumnsOf(entry);
  // On a screen the grid lies one row lower than in print, so row 5 is framed at 6 there.
  const int64_t row = int64_t{entry.row} + (page.options().printing ? 0 : 1);
  // Keeps at least one line width from the margin, because the frame's sides stand outside its
  // rectangle. A dollar field at column 5 with width 8 would start at -5; it is moved right, not
  // shortened.
  const int left =
      Saturate(geometry.margin.x + std::max<int64_t>(columns.start * cell.width, line));
  const int top = std::max(0, Saturate(row * cell.height));

  // The page section must be asked for first, since IsSection holds for both kinds.
  const ColorRef ink = IsPageSection(SectionType{entry.kind}) ? kPageSectionInk
                       : IsSection(entry)                     ? kTableSectionInk
                                                              : kFieldInk;
  // The bottom is the last line of the entry's own rows: with cells 20 high, row 6 runs from 120
  // to 139, so the frame below starts on a line of its own.
  DrawFrame(page.target(),
            {left, top, Saturate(left + columns.width * cell.width),
             Saturate(top + rows * cell.height - 1)},
            {line, ink});
  DrawLabel(page, label, {left, top - 2 * line}, LabelFont(page), kLabelInk);
}

// Draws through the page's own box and text calls, so all values stay in form units and the page
// maps them to the target.
void DrawInFormUnits(CPrtPage& page, const HeaderFieldEntry& entry) {
  constexpr int kSectionInset = 5;
  constexpr int kLowestFrame = 20;
  const bool is_section = IsSection(entry);
  // Draws a section 5 units inside its bounds, which keeps its outline off those of fields at its
  // edge. A section at 100 with height 60 is framed from 105 to 155.
  const int inset = is_section ? kSectionInset : 0;
  const int64_t top = int64_t{entry.row} + inset;
  const int64_t height = entry.kind == FORMSDATECODE
                             ? kCharacterSize
                             : int64_t{entry.height_or_picture} - 2 * int64_t{inset};
  const std::string label = LabelOf(entry, page, Units::kForm);
  // Must come after the inset has been taken off: a section needs a height of 30 to reach the
  // limit of 20. Dates always pass, with the height of one character.
  if (label.empty() || height < kLowestFrame) return;

  const Span span = FormSpanOf(entry);
  const ColourIndex ink = IsPageSection(SectionType{entry.kind}) ? kBlue
                          : is_section                           ? kGreen
                                                                 : kRed;
  page.DrawBox({.left = Saturate(span.start),
                .bottom = Saturate(top + height),
                .width = Saturate(span.width),
                .height = Saturate(height)},
               Pen::kThin, ink, kTransparent);
  // A section's label keeps to the right, clear of those of its fields.
  page.DrawText({.x = Saturate(is_section ? span.start + span.width - 100 : span.start),
                 .y = Saturate(top + (is_section ? 23 : 25)),
                 .text = label,
                 .font = LabelFont(page),
                 .justify = is_section ? Justification::kRight : Justification::kLeft,
                 .colour = kBlueOnWhite});
}

}  // namespace

// Serves grid forms, whose entries are placed in cells, and draws on a device only. Other targets
// are left without the overlay.
void CPrtPage::DrawFieldLayout() {
  if (content_.header_fields.empty() || target_.traits().kind != TargetKind::kDevice) return;
  // Without an identification line, nothing else on the sheet says which form it shows.
  if (options_.printing && entry_.desc.id_line_kind == 0) {
    const std::string title =
        fmt::format("{:.3}{}   {}", GetFormCode(), LetterOf(GetLanguage()), entry_.title);
    // The negative top lifts the title two line widths above the origin.
    DrawLabel(*this, title, {geometry_.margin.x, -2 * geometry_.normal_line}, "HB11.5",
              kPageSectionInk);
  }
  // Entries are drawn in the order of the list. On a screen each label fills its background, so a
  // later one can hide parts of earlier frames.
  for (const HeaderFieldEntry& entry : content_.header_fields) DrawOnGrid(*this, entry);
}

void CPrtPage::DrawFieldLayoutForm() {
  for (const HeaderFieldEntry& entry : content_.header_fields) DrawInFormUnits(*this, entry);
}

}  // namespace quillforge

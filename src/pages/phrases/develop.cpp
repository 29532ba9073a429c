// Carries out the records of a phrase page (see foundation/forms/phrase.h).

#include <algorithm>

#include "foundation/diagnostics.h"
#include "pages/phrases/phrase_reader.h"
#include "pages/prt_page.h"
#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr size_t kFormKeyLength = 4;

// A page that lies sideways on a printer is shrunk to keep clear of the paper's edges.
constexpr int kRotatedScale = 986;
constexpr int kRotatedQuarterPageScale = 950;

int NumberIn(std::string_view text) { return LeadingInt(text).value_or(0); }

// The values of a record. Commas in a row count as one.
class PhraseValues {
 public:
  explicit PhraseValues(std::string_view text) : rest_(text) {}

  // Skips commas, then takes all up to the next one: ",,12,,7" gives "12", then "7", then an empty
  // text at every further call. A value can therefore be missing only at the end of a record, not
  // between two others.
  std::string_view NextText() {
    rest_ = TrimLeft(rest_, ",");
    const std::string_view value = rest_.substr(0, rest_.find(','));
    rest_.remove_prefix(value.size());
    return value;
  }

  // `missing` stands in only when the values have run out; a text that is no number gives 0.
  int NextNumber(int missing = 0) {
    const std::string_view value = NextText();
    return value.empty() ? missing : NumberIn(value);
  }

  // Braces guarantee that x is read before y, which arguments in parentheses would not.
  Point NextPoint() { return {NextNumber(), NextNumber()}; }

 private:
  std::string_view rest_;
};

// A full scale comes out as `per_mille` itself, such as 986; the lower limit keeps a tiny scale
// from becoming 0.
int Shrink(int scale, int per_mille) {
  return std::max(1, Saturate(int64_t{scale} * per_mille / kFullScale));
}

// "{b}" turns a style on and "{/b}" turns it off; likewise 'u' and 'i'.
struct StyleTag {
  size_t position = 0;
  size_t length = 0;
  char letter = 0;  // in capitals
  bool closes = false;

  void ApplyTo(std::string& font) const {
    if (closes) {
      // Closing removes every such letter in either case, so a style opened twice ends at the
      // first closing tag.
      std::erase_if(font, [this](char c) { return ToUpper(c) == letter; });
    } else {
      font += letter;
    }
  }
};

// Finds the first real tag and passes over other braces, which remain part of the text. In
// "{x}a{/b}" the brace at 0 fails on its letter, and the one at 4 gives length 4, letter 'B' and
// closes.
std::optional<StyleTag> FindStyleTag(std::string_view text) {
  for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    const bool closes = text.substr(at + 1).starts_with('/');
    const size_t length = closes ? 4 : 3;
    const std::string_view tag = text.substr(at, length);
    // substr is cut short at the end of the text, so the length is checked before the last
    // character is read.
    if (tag.size() < length || tag.back() != '}') continue;
    const char letter = ToUpper(tag[length - 2]);
    if (IsOneOf(letter, "BUI")) return StyleTag{at, length, letter, closes};
  }
  return std::nullopt;
}

}  // namespace

void CPrtPage::Develop_XML() {
  DrawDecorations();
  target_.tagger().BeginPhrases();
  PhraseReader phrases(content_.data);
  bool good = true;
  while (good) {
    const std::string_view record = phrases.ReadPhrase();
    // An empty record is the normal end. RunPhrase relies on this check, as it reads the first
    // character without one of its own.
    if (record.empty()) break;
    good = RunPhrase(record);
  }
  // Drawn after all records, and also when one of them has failed.
  DrawWatermark();
  if (!good) {
    DebugTrace("CPrtPage::Develop_XML cannot form[%.4s] buf[%50s]", form_key_,
               UpToZero(content_.data));
  }
}

// False ends the page, and comes only from a form or section that could not be opened. Unknown
// letters and phrases without content are passed over as true.
bool CPrtPage::RunPhrase(std::string_view record) {
  const std::string_view text = record.substr(1);
  switch (record.front()) {
    case 'D':
      if (!text.empty()) RunDataPhrase(text.front(), text.substr(1));
      return true;
    case 'O':
      // The offset is replaced, not added to; a bare "O" sets it back to 0,0.
      geometry_.offset = PhraseValues(text).NextPoint();
      return true;
    case 'S':
      RunScalePhrase(text);
      return true;
    case 'P':
      return RunFormPhrase(text);
    case 'T':
      return text.empty() || RunTablePhrase(text.front(), text.substr(1));
    case 'p':
      return text.empty() || RunPageSectionPhrase(text.front());
    default:
      return true;
  }
}

void CPrtPage::RunScalePhrase(std::string_view text) {
  PhraseValues values(text);
  geometry_.origin = values.NextPoint();
  Point scale = values.NextPoint();
  // A scale that is missing, zero or negative counts as full size. This comes before the
  // shrinking, which needs a real scale.
  if (scale.x < 1) scale.x = kFullScale;
  if (scale.y < 1) scale.y = kFullScale;
  if (geometry_.rotated) {
    scale = {Shrink(scale.x, kRotatedScale),
             Shrink(scale.y, options_.quarter_page ? kRotatedQuarterPageScale : kRotatedScale)};
  }
  geometry_.scale = scale;
}

// Letters are made of data fields alone.
bool CPrtPage::HasLayout() const {
  return GetPageKind() != FormDesc::kLetterPage && GetFormCode() != "L13" && GetFormCode() != "L14";
}

bool CPrtPage::RunFormPhrase(std::string_view text) {
  // Row and page number are reset even when the key is too short, in which case the form loaded
  // before stays in use.
  position_.loop_row = 0;
  position_.page_number = 0;
  if (text.size() < kFormKeyLength) return true;

  // The number follows the key directly: "K10E2" is key "K10E" and page 2.
  form_key_ = text.substr(0, kFormKeyLength);
  position_.page_number = NumberIn(text.substr(kFormKeyLength));
  if (barcode_page_) {
    // Without its barcode the page goes on as a form, which has no layout to draw.
    if (RunBarcodePhrase() != 0) barcode_page_ = false;
    return true;
  }
  return !HasLayout() || LoadForm(form_key_);
}

bool CPrtPage::RunPageSectionPhrase(char kind) {
  // The tagger is told even on a barcode page, which then draws no section.
  if (kind == 'F' || kind == 'f') target_.tagger().EndTable();
  if (barcode_page_) return true;
  switch (kind) {
    case 'F':
      return DrawFormSection(SectionType::kPageFoot);
    case 'f':
      return DrawFormSection(SectionType::kContinuedPageFoot);
    case 'h':
      return DrawFormSection(SectionType::kContinuedPageHead);
    default:
      return !HasLayout() || DrawFormSection(SectionType::kPageHead);
  }
}

bool CPrtPage::RunTablePhrase(char kind, std::string_view number) {
  PageTagger& tagger = target_.tagger();
  // Without a number the value of an earlier phrase stays in force.
  const auto take_number = [&](int& value) { value = number.empty() ? value : NumberIn(number); };
  const auto draw = [&](SectionType type, int loop_row = 0) {
    return DrawFormSection(type, position_.table_id, position_.table_count, loop_row);
  };
  switch (kind) {
    case 'I':
      take_number(position_.table_id);
      tagger.SelectTable();
      return true;
    case 'n':
      take_number(position_.table_count);
      return true;
    case 'H': {
      const bool drawn = draw(SectionType::kTableHead);
      tagger.EndTableHead();
      position_.loop_row = 0;
      return drawn;
    }
    case 'h':
      return draw(SectionType::kContinuedTableHead);
    case 'F':
    case 'f':
      tagger.EndTable();
      return draw(kind == 'F' ? SectionType::kTableFoot : SectionType::kContinuedTableFoot);
    default:
      take_number(position_.loop_row);
      tagger.BeginTableRow();
      return draw(SectionType::kTableLine, position_.loop_row);
  }
}

void CPrtPage::RunDataPhrase(char kind, std::string_view text) {
  if (kind == 'D') SetDataField(text);
  if (kind == 'J') data_field_.justify = Justification{NumberIn(text)};
  // Relative to the current x: 500 with "20" becomes 520.
  if (kind == 'X') data_field_.x = Saturate(int64_t{data_field_.x} + NumberIn(text));
  if (kind == 'T' && !text.empty()) {
    target_.tagger().BeginDataPhrase();
    DrawPhraseText(text);
    target_.tagger().EndDataPhrase();
    // The accessibility record belongs to this text alone; later texts drawn with the same
    // settings must not claim it again.
    data_field_.reading_order = 0;
  }
}

// The order is x, y, justification, width, colour, greatest length, field index and font.
void CPrtPage::SetDataField(std::string_view text) {
  PhraseValues values(text);
  data_field_.x = values.NextNumber();
  data_field_.y = values.NextNumber();
  data_field_.justify = Justification{values.NextNumber(static_cast<int>(Justification::kLeft))};
  data_field_.width = values.NextNumber();
  data_field_.colour = ColourIndex{values.NextNumber()};
  // Ink and fill overrides pass over kDefaultColour, so data text takes kBlack, which they can
  // reach.
  if (data_field_.colour == kDefaultColour) data_field_.colour = kBlack;
  data_field_.max_chars = values.NextNumber();
  const int index = values.NextNumber();
  data_field_.reading_order =
      static_cast<uint16_t>(index == 0 ? 0 : target_.tagger().MapFieldIndex(form_key_, index));
  data_font_ = values.NextText();
}

void CPrtPage::DrawPhraseText(std::string_view text) {
  std::string capitals;
  // `text` now views `capitals`, which must therefore live as long as the function. Tags survive
  // this, since their letters match in either case.
  if (FontCodeHasCaps(data_font_)) text = capitals = Windows1252ToUpper(text);

  const auto draw = [&](std::string_view segment) {
    TextItem item = data_field_;
    item.text = segment;
    item.font = data_font_;
    DrawText(item);
  };
  bool styled = false;
  // "a{b}b{/b}c" is drawn as three items: "a", then "b" with 'B' added to the font, then "c"
  // without it.
  while (const std::optional<StyleTag> tag = FindStyleTag(text)) {
    if (tag->position > 0) {
      draw(text.substr(0, tag->position));
      // The next piece starts where this one ended. The value stays after the function returns, so
      // the next data phrase continues the line unless it sets x.
      data_field_.x = kContinueX;
    }
    tag->ApplyTo(data_font_);
    text.remove_prefix(tag->position + tag->length);
    styled = true;
  }
  if (!text.empty()) draw(text);

  // The further pieces of a plain text, such as those of a date, take the page's default font.
  if (!styled) data_font_.clear();
}

}  // namespace quillforge

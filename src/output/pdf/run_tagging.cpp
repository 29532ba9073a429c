// PdfTagger: the structure item and the tag of each run and picture.

#include <utility>

#include "output/pdf/pdf_tagger.h"
#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

constexpr Bilingual kGovUseOnlyText = {"Government Use Only ",
                                       "Utilisation gouvernementale uniquement "};
constexpr Bilingual kLineNumberText = {" Line Number ", " Numéro de Ligne "_cp1252};
constexpr Bilingual kSelectedText = {" Selected", " Sélectionné"_cp1252};

constexpr std::string_view kTick = "X";  // what a chosen check box holds
constexpr std::string_view kBulletMacro = "{blob}";
constexpr double kOffPage = -1000;

constexpr char kArtifactTag[] = " tag={tagname=Artifact}";
constexpr char kListBodyTag[] = " tag={tagname=LBody}";

// The blank keeps a reader from running the text into that of the span before it.
RunTag Span(std::string_view alt_text, std::string_view more = {}) {
  std::string spoken = " ";
  spoken.append(alt_text).append(more);
  return {.option = " tag={tagname=Span alt=" + QuoteOptionValue(spoken) + "}"};
}

// "Page 3", or "Page  3 " as the wide style of page counts has it.
bool ReadsAsPageNumber(std::string_view run) {
  constexpr std::string_view kWord = "Page ";
  for (size_t at = run.find(kWord); at != run.npos; at = run.find(kWord, at + 1)) {
    const std::string_view rest = run.substr(at + kWord.size());
    if (!rest.empty() && IsDigit(rest.front())) return true;
    const size_t end = rest.find_first_not_of("0123456789", 1);
    if (rest.starts_with(' ') && end != rest.npos && end > 1 && rest[end] == ' ') return true;
  }
  return false;
}

// A picture that is described by the name of its file is read without the ending.
std::string_view ImageAltText(std::string_view text) {
  if (text.find(".bmp") != text.npos || text.find(".png") != text.npos) {
    text = text.substr(0, text.find('.'));
  }
  return text.empty() ? "Image" : text;
}

}  // namespace

RunTag PdfTagger::TagRun(std::string_view run) {
  if (decorative_depth_ > 0) return {.option = kArtifactTag};

  // The fixed text of a loop row, such as a currency sign, would be read again in every row.
  const bool fixed_row_text = page_->in_loop_row && page_->phrase == Phrase::kNone;
  RunTag tag = fixed_row_text ? RunTag{.option = kArtifactTag} : ClassifyRun(run);
  if (!fixed_row_text && document_.get_option("underline") != 0) tag.option.clear();

  const bool first_run = !std::exchange(page_->item_has_run, true);
  tag.as_bullet =
      page_->item_selected_record && first_run && page_->field.record.text == kBulletMacro;
  return tag;
}

RunTag PdfTagger::ClassifyRun(std::string_view run) {
  const AccessFieldInfo& record = page_->field.record;
  if ((record.page_number && ReadsAsPageNumber(run)) ||
      (record.page_footer && run == record.text)) {
    page_->slots.EnterLast();
    return Span(run);
  }
  if (const int cell = CellOfRun(); cell != 0) {
    document_.activate_item(cell);
    if (page_->field.cell_revisited && run == kTick) return Span(kSelectedText.In(language_));
    if (page_->in_loop_row && record.government_use) {
      return Span(kGovUseOnlyText.In(language_), run);
    }
    return Span(run);
  }
  if (page_->slots.count() <= 1) {
    page_->slots.EnterLast();
    return {};
  }
  if (!page_->field.after_table) return ClassifySlotRun(run);
  EnterParagraphAfterTable();
  return Span(run);
}

void PdfTagger::EnterParagraphAfterTable() {
  Field& field = page_->field;
  if (field.paragraph == 0) field.paragraph = page_->slots.ParagraphAfterTable(field.record.slot);
  document_.activate_item(field.paragraph);
}

// 0 when the run is in no table.
int PdfTagger::CellOfRun() {
  const Field& field = page_->field;
  if (field.cell_revisited || page_->in_loop_row) return field.cell;
  const int cell = tables_.CellAt(field.record.column);
  if (!field.record.table_end) return cell;
  // The field that ends a table keeps its cell after the row has been left.
  if (field.record.row >= 0 && field.cell != 0) tables_.CloseSplitRow();
  return field.cell != 0 ? field.cell : cell;
}

RunTag PdfTagger::ClassifySlotRun(std::string_view run) {
  const AccessFieldInfo& record = page_->field.record;
  const bool in_list = page_->slots.Enter(record).is_list_item;

  if (record.government_use) return Span(kGovUseOnlyText.In(language_), run);
  if (in_list && record.list_label) return {.option = " tag={tagname=Lbl}"};
  if (in_list && record.list_value) {
    // A list body has no alternative text, so the choice is spelled out where nobody sees it.
    if (run == kTick) document_.fit_textline(SelectedText(), kOffPage, kOffPage, kListBodyTag);
    return {.option = kListBodyTag};
  }
  if (run == kTick && (record.id > 0 || record.list_value)) return Span(SelectedText(), " ");
  if (record.link && (page_->item_selected_record || link_.is_open())) {
    link_.AddRun(run);
    return {.is_link = true};
  }
  if (record.line_number) return Span(kLineNumberText.In(language_), run);
  return Span(record.silent ? "" : run);
}

// The record of a check box holds the question and this box's answer, with a '~' between them.
std::string PdfTagger::SelectedText() const {
  std::string text;
  for (const char c : page_->field.record.text) {
    text += c == '~' ? std::string_view(" option ") : std::string_view(&c, 1);
  }
  return text.append(kSelectedText.In(language_));
}

void PdfTagger::EndLinkRun(const std::optional<LinkTextRect>& rect) {
  if (rect) link_.AddRect(*rect);
  if (link_.is_complete()) link_.Finish();
}

std::string PdfTagger::TagLooseText(bool outlined) {
  document_.activate_item(page_->section);
  return decorative_depth_ > 0 && !outlined ? kArtifactTag : "tag={tagname=P}";
}

std::optional<std::string> PdfTagger::TagImage(std::string_view alt_text) {
  if (page_->item_selected_record && page_->field.record.list_label) return std::nullopt;
  if (decorative_depth_ > 0) {
    document_.activate_item(page_->section);
    return kArtifactTag;
  }
  // The text of a page without records is one paragraph, and an arrow or a bullet is read there
  // where it stands among the text.
  if (page_->slots.count() == 1) {
    page_->slots.EnterLast();
  } else {
    document_.activate_item(page_->section);
  }
  return " tag={tagname=Figure Alt=" + QuoteOptionValue(ImageAltText(alt_text)) + "}";
}

// The last field of a table may be a picture, such as a tick, and have no run to close the row.
void PdfTagger::EndImage() {
  if (page_->field.record.table_end && !page_->in_loop_row && tables_.row_has_cells()) {
    tables_.EndTable();
  }
}

}  // namespace quillforge

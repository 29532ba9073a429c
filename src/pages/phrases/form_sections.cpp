// Draws the sections of a form's layout, and keeps the field registry informed of their fields.

#include "foundation/forms/form_code.h"
#include "pages/prt_page.h"
#include "pages/registry/form_field_mgr.h"

namespace quillforge {
namespace {

// The visitor that CFormSectRdr::Draw is given: one overload for each kind of layout element,
// turning the plain numbers of the record into pens, colours and leaders for the page.
struct ElementPainter {
  CPrtPage& page;

  void operator()(const BoxElem& box) const {
    page.DrawBox({.left = box.x, .bottom = box.y, .width = box.width, .height = box.height},
                 Pen{box.pen}, ColourIndex{box.edge_colour}, ColourIndex{box.fill_colour});
  }

  void operator()(const VLineElem& line) const {
    page.DrawVLine({line.x, line.y, line.length}, Pen{line.pen}, ColourIndex{line.colour});
  }

  void operator()(const HLineElem& line) const {
    page.DrawHLine({line.x, line.y, line.length}, Pen{line.pen}, ColourIndex{line.colour});
  }

  void operator()(const TextElem& text) const {
    const std::string font = text.FontCode();
    page.DrawTextElem({.x = text.x,
                       .y = text.y,
                       .text = text.text,
                       .font = font,
                       .justify = text.justification,
                       .colour = ColourIndex{text.colour},
                       .leader = Leader{text.leader},
                       .right_x = text.leader_end_x,
                       .macro = text.macro,
                       .parameters = {.field_number = text.macro_value,
                                      .a = text.macro_parameter1,
                                      .b = text.macro_parameter2,
                                      .c = static_cast<uint16_t>(text.macro_parameter3)},
                       .reading_order = static_cast<uint16_t>(text.tag_id),
                       .file_source = ImageSource::kFileOrMemory});
  }

  void operator()(const GraphicElem& graphic) const {
    page.DrawImage({.x = graphic.x,
                    .y = graphic.y,
                    .name = graphic.name,
                    .width = graphic.width,
                    .height = graphic.height});
  }
};

bool IsLanguageLetter(char letter) {
  return letter == LetterOf(Language::kEnglish) || letter == LetterOf(Language::kFrench);
}

}  // namespace

bool CPrtPage::LoadForm(std::string_view key) {
  if (key.empty()) return false;
  // Has to run before form_key_ is assigned, because RunFormPhrase passes form_key_ itself as the
  // key and the view may not outlast the assignment.
  LoadFormFieldInfo(key);

  // A form that exists in one language only is drawn in it, whatever the return's language.
  form_key_ = std::string(key);
  const std::optional<Language> only = entry_.desc.language;
  // Only a letter that names a language is replaced, and only when the key is long enough to have
  // one.
  if (only && form_key_.size() > kFormCodeLength && IsLanguageLetter(form_key_[kFormCodeLength])) {
    form_key_[kFormCodeLength] = LetterOf(*only);
  }
  // The old layout is replaced even when none is found, so that sections of the previous form
  // cannot be drawn under the new key.
  layout_ = return_.form_cache().Layout(form_key_, return_);
  return layout_ != nullptr;
}

// A form without field information registers no fields, rather than those of the form before it.
void CPrtPage::LoadFormFieldInfo(std::string_view key) {
  // The key is the form code with its own letter in place of the language, so both languages share
  // one set of field information.
  const std::string item_key = std::string(key.substr(0, kFormCodeLength)) + kFieldInfoLetter;
  field_info_ = return_.form_cache().FieldInfo(item_key, return_);
}

bool CPrtPage::DrawFormSection(SectionType type, int table_id, int table_count, int loop_row) {
  // Comes before the layout is looked at: the fields are registered even if the section cannot be
  // drawn, and they are known by the time drawing reports their rectangles.
  RegisterSectionFields(type, table_id, table_count, loop_row);
  const std::optional<CFormSectRdr> section =
      layout_ ? layout_->OpenSection(type, table_id) : std::nullopt;
  // By way of RunPhrase, this false ends the development of the page.
  if (!section) return false;

  // A data field without text has left its record, which is not that of the section's macros.
  data_field_.reading_order = 0;
  section->Draw(ElementPainter{*this});

  const bool is_head = type == SectionType::kPageHead || type == SectionType::kContinuedPageHead;
  // Drawn after the section, and so on top of it, on first and continued page heads alike.
  if (is_head && entry_.desc.form_kind == FormDesc::kPreliminaryForm) {
    DrawMacro({.number = kPreliminaryBannerMacro});
  }
  return true;
}

void CPrtPage::RegisterSectionFields(SectionType type, int table_id, int table_count,
                                     int loop_row) {
  if (!field_info_) return;
  CFormFieldMgr& registry = CFormFieldMgr::CreateInstance();
  // The first section with field information enters all pages of the return, in their order,
  // before any field is added. Later sections find the registry filled and skip this.
  if (registry.GetPageCount() == 0) {
    for (const PageEntry& page : return_.pages()) registry.AddFormPage(PageKeyOf(page));
  }

  // A layout section need not have fields; without them nothing is registered and drawing goes on.
  const std::optional<CFieldSectRdr> section = field_info_->OpenFieldSect(type, table_id);
  if (!section) return;
  const FieldPlace place = {
      .section = type, .table_id = table_id, .table_count = table_count, .loop_row = loop_row};
  // Keeps the reader's place between calls, so it must be declared outside the loop.
  size_t position = 0;
  while (const std::optional<FieldRec> field = section->NextField(position)) {
    // The offset is stored along with the field, as one form may be drawn at several places on a
    // page; SetFieldRect passes the same page key and offset.
    registry.AddField(page_key_, *field, place, geometry_.offset);
  }
}

void CPrtPage::SetFieldRect(int field_number, const Rect& rect) {
  // GetInstance may give null, unlike the CreateInstance used for registering. Then there is no
  // registry to inform, and the rectangle is dropped.
  if (CFormFieldMgr* registry = CFormFieldMgr::GetInstance()) {
    registry->SetFieldRect(page_key_, field_number, geometry_.offset, rect);
  }
}

}  // namespace quillforge

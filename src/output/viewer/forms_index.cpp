/*
 * Lists the pages of a return for the viewer and writes that list as XML. BuildFormsIndex walks
 * the page table, Describe fills in what concerns the whole page, and FieldsOf joins the
 * registry's field records with the values in the page's tags. BuildFormsIndexXml then works from
 * the finished index alone. Tax year and type come from the process-wide settings, which must be
 * in place before an index is built.
 */
#include "output/viewer/forms_index.h"

#include <map>
#include <utility>

#include "foundation/selection/barcode_pages.h"
#include "foundation/selection/page_titles.h"
#include "foundation/settings.h"
#include "output/viewer/field_information.h"
#include "pages/registry/form_field_mgr.h"
#include "platform/xml/xml_writer.h"

namespace quillforge {
namespace {

// The values of a page, by field number and by place as the registry names it.
using PlacedValues = std::map<std::pair<int, FieldPlace>, std::string>;

// Keys have to equal the registry's number and place in every part, or FieldsOf will not find the
// value.
PlacedValues ValuesOf(const PageEntry& page) {
  PlacedValues values;
  for (FieldTag::Record& tag : page.field_tags.Records()) {
    // Tags count a table's rows from 0, and the registry from 1.
    const int row =
        tag.section == SectionType::kTableLine ? Saturate(tag.loop_row + int64_t{1}) : 0;
    const FieldPlace place = {.section = tag.section,
                              .table_id = tag.table,
                              .table_count = tag.table_instance,
                              .loop_row = row};
    // The first of several tags for the same field and place wins.
    values.try_emplace({tag.field_id, place}, std::move(tag.text));
  }
  return values;
}

// The registry decides which fields are listed: a tag without a record is dropped, while a record
// without a tag is kept without text. Pages unknown to the registry get no fields.
std::vector<IndexedField> FieldsOf(const PageEntry& page, const FieldInfoSource& field_info,
                                   CDlgDrill& drill) {
  const std::string key = PageKeyOf(page);
  const CFormFieldMgr* registry = CFormFieldMgr::GetInstance();
  const PageFieldList* records = registry ? registry->GetPageFields(key) : nullptr;
  if (!records || records->empty()) return {};

  const CFormFieldsRdr* form = field_info(page.form_code);
  const PlacedValues values = ValuesOf(page);
  std::vector<IndexedField> fields;
  fields.reserve(records->size());
  for (const auto& [number, record] : *records) {
    // Has to precede GetHelpLink, which answers for the field set last.
    drill.SetField(form, key, record);
    fields.push_back({.record = record, .help_link = drill.GetHelpLink()});
    const auto value = values.find({number, record.place});
    // Leaves the text unset rather than empty when no tag matches, and WriteField relies on that
    // difference.
    if (value != values.end()) fields.back().text = value->second;
  }
  return fields;
}

IndexedPage Describe(const PageTable& pages, size_t position, CPrtMap& form_map,
                     const IndexOptions& options) {
  const PageEntry& page = pages[position];
  // Decides two things below: how the print and e-file types are found, and whether the page lists
  // destinations at all. The view type depends on the form code alone.
  const bool by_destination = g_iTaxYear >= kFirstYearWithDestinations;
  const auto type_for = [&](Delivery delivery) {
    return by_destination ? GetFormTypeByDestination(form_map, page, options.barcodes_as_other,
                                                     options.online, delivery)
                          : GetPdfFormType(page, options.barcodes_as_other, delivery);
  };
  return {.position = position,
          .form_code = page.form_code,
          .page_in_form = page.page_in_form,
          .instance = page.instance,
          .desc = page.desc,
          .title = GetPageTitle(pages, position),
          .type_for_print = type_for(Delivery::kPrint),
          .type_for_efile = type_for(Delivery::kEfile),
          .type_for_view = GetFormTypeByLetter(page.form_code),
          .destinations =
              by_destination ? GetFormDestinations(form_map, page.form_code) : std::vector<int>()};
}

void WriteField(XmlWriter& xml, const IndexedField& field) {
  const PageFieldRec& record = field.record;
  const Rect rect = record.page_rect();
  xml.Open("F")
      .Attribute("fn", record.number)
      .Attribute("ft", record.type)
      .Attribute("tn", record.place.table_id)
      .Attribute("ti", record.place.table_count)
      .Attribute("ln", record.place.loop_row)
      .Attribute("st", NumberOf(record.place.section))
      .Attribute("si", record.sequence)
      .Attribute("t", rect.top)
      .Attribute("b", rect.bottom)
      .Attribute("l", rect.left)
      .Attribute("r", rect.right);
  // Child elements can only follow the last attribute.
  if (!field.help_link.empty()) xml.Element("L", field.help_link);
  // Tests for presence, not content: a value that is an empty string still gets its element, and a
  // field without a value gets none.
  if (field.text) xml.Element("D", *field.text);
  xml.Close();
}

void WritePage(XmlWriter& xml, const IndexedPage& page) {
  // The type's value is itself a character code, so it is written as a letter and not as a number.
  const auto letter = [](FormType type) { return std::string(1, static_cast<char>(type)); };
  // Here "ft" carries the page kind, whereas in a field's element it carries the field type.
  xml.Open("Form")
      .Attribute("pid", page.form_code)
      .Attribute("pn", page.page_in_form)
      .Attribute("pi", page.instance)
      .Attribute("o", page.desc.landscape ? "L" : "P")
      .Attribute("tp", letter(page.type_for_print))
      .Attribute("te", letter(page.type_for_efile))
      .Attribute("tv", letter(page.type_for_view))
      .Attribute("ft", page.desc.page_kind);
  // The groups for destinations and fields are left out when empty, but the title element is
  // written even for an empty title.
  if (!page.destinations.empty()) {
    xml.Open("PD");
    for (const int destination : page.destinations) xml.Element("D", std::to_string(destination));
    xml.Close();
  }
  xml.Element("N", page.title);
  if (!page.fields.empty()) {
    xml.Open("FS");
    for (const IndexedField& field : page.fields) WriteField(xml, field);
    xml.Close();
  }
  xml.Close();
}

}  // namespace

bool IsShownInViewer(const PageTable& pages, size_t position, bool online) {
  return !HasStandInBarcodePages(online) || !IsHiddenBarcodePage(pages, pages[position].form_code);
}

FormsIndex BuildFormsIndex(const PageTable& pages, const FieldInfoSource& field_info,
                           const IndexOptions& options) {
  // Shared by all pages, so the catalogue is opened once and each form's help is reused. The
  // language affects form titles only, which the index does not take from here.
  CDlgDrill drill(g_iTaxYear, g_iTaxType, Language::kEnglish);
  CPrtMap form_map;
  FormsIndex index;
  for (size_t position = 0; position < pages.size(); ++position) {
    if (!options.every_page && !IsShownInViewer(pages, position, options.online)) continue;
    // The position is that in the full table, not in the index: if page 1 of 0 to 2 is hidden, the
    // entries carry 0 and 2.
    index.push_back(Describe(pages, position, form_map, options));
    // Fills the entry just added, so it must follow the push directly.
    if (options.with_fields) index.back().fields = FieldsOf(pages[position], field_info, drill);
  }
  return index;
}

// An empty index still produces the root element.
std::string BuildFormsIndexXml(const FormsIndex& index) {
  XmlWriter xml;
  xml.Open("Forms");
  for (const IndexedPage& page : index) WritePage(xml, page);
  return xml.Finish();
}

}  // namespace quillforge

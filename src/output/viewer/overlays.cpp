/*
 * Builds a small SVG document of transparent rectangles from an index entry and merges it into the
 * root of a finished page. Both entry points share the geometry, which repeats the page's own
 * orientation, scale and origin, and AddBounds, which maps a field's rectangle with it. The
 * overlays of a return are grouped by table first, while those of a blank form stay in a flat list
 * in the order of the index.
 */
#include "output/viewer/overlays.h"

#include <fmt/format.h>

#include <map>
#include <utility>
#include <vector>

#include "foundation/page_size.h"
#include "pages/page_geometry.h"
#include "platform/xml/xml_writer.h"

namespace quillforge {
namespace {

// A rectangle must go where the page's drawing went, so it is turned, scaled and moved like that.
PageGeometry GeometryOf(const FormDesc& form) {
  // The page and the device must be swapped together, or the mapping between them would stretch a
  // landscape form.
  const auto oriented = [&](Size upright) {
    return form.landscape ? Size{upright.height, upright.width} : upright;
  };
  // A scale of zero or less counts as not set and gives full size.
  const auto scale = [](int per_mille) { return per_mille > 0 ? per_mille : kFullScale; };
  return {.page = oriented(GetPageSize()),
          .device = oriented(kDocumentDevice),
          .scale = {scale(form.scale.x), scale(form.scale.y)},
          .origin = form.origin};
}

void AddBounds(XmlWriter& xml, const PageGeometry& geometry, const PageFieldRec& field) {
  const Rect on_form = field.page_rect();
  // The edges are mapped first and the size is taken from the results. Two fields that share an
  // edge on the form thus still share it in the drawing, whatever the rounding.
  const Rect bounds = {geometry.MapXNoOffset(on_form.left), geometry.MapYNoOffset(on_form.top),
                       geometry.MapXNoOffset(on_form.right), geometry.MapYNoOffset(on_form.bottom)};
  xml.Attribute("x", bounds.left)
      .Attribute("y", bounds.top)
      .Attribute("width", bounds.width())
      .Attribute("height", bounds.height());
}

// By the table's id and occurrence, compared as texts: table 10 comes before table 2.
using TableGroups = std::map<std::pair<std::string, std::string>, std::vector<const PageFieldRec*>>;

// The groups point into `entry`, which must stay alive and unchanged while they are used. Within a
// group the fields keep the order of the index.
TableGroups GroupByTable(const IndexedPage& entry) {
  TableGroups groups;
  for (const IndexedField& field : entry.fields) {
    const FieldPlace& place = field.record.place;
    groups[{fmt::to_string(place.table_id), fmt::to_string(place.table_count)}].push_back(
        &field.record);
  }
  return groups;
}

// Such as "#K*3;#K*5:I2;" for field 5 in row 2 of table 3.
std::string BlankFieldId(const PageFieldRec& field) {
  // A zero leaves its part out: field 5 outside any table is "#K*5;".
  const FieldPlace& place = field.place;
  const std::string table = place.table_id != 0 ? fmt::format("#K*{};", place.table_id) : "";
  const std::string row = place.loop_row != 0 ? fmt::format(":I{}", place.loop_row) : "";
  return fmt::format("{}#K*{}{};", table, field.number, row);
}

}  // namespace

void AddSvgFieldOverlays(std::string& page, const IndexedPage& entry) {
  if (entry.fields.empty()) return;
  const PageGeometry geometry = GeometryOf(entry.desc);
  XmlWriter xml;
  xml.Open("svg").Open("g").Attribute("name", "fields").Attribute("class", "svg-field-wrapper");
  for (const auto& [table, fields] : GroupByTable(entry)) {
    const auto& [id, occurrence] = table;
    // The ids are texts here, hence the quotes. Fields with table id 0 belong to no table and
    // stand directly in the outer group.
    const bool in_table = id != "0";
    if (in_table) {
      xml.Open("g").Attribute("zq-taxgroup", "");
      xml.Attribute("name", id).Attribute("instance", occurrence);
    }
    for (const PageFieldRec* field : fields) {
      xml.Open("rect").Attribute("zq-taxfield", "").Attribute("name", field->number);
      if (field->place.loop_row != 0) xml.Attribute("instance", field->place.loop_row);
      xml.Attribute("fill-opacity", 0);
      AddBounds(xml, geometry, *field);
      xml.Close();
    }
    if (in_table) xml.Close();
  }
  page = ExtendXmlRoot(page, xml.Finish());
}

// Unlike the overlays of a return, this has no early way out: a form without fields still gets its
// name on the root.
void AddBlankFormOverlays(std::string& page, const IndexedPage& entry) {
  const PageGeometry geometry = GeometryOf(entry.desc);
  XmlWriter xml;
  // Viewers expect the name as markup, just as the index spells it.
  xml.Open("svg")
      .Attribute("zq-form", entry.form_code)
      .Attribute("zq-form-instance", entry.instance)
      .Attribute("zq-form-displayname", EscapeXmlText(entry.title));
  for (const IndexedField& field : entry.fields) {
    xml.Open("rect");
    AddBounds(xml, geometry, field.record);
    xml.Attribute("fill-opacity", 0).Attribute("zq-field-id", BlankFieldId(field.record)).Close();
  }
  page = ExtendXmlRoot(page, ReferToWindows1252Characters(xml.Finish()));
}

}  // namespace quillforge

/*
 * Flattens trees of map nodes into the binary sections of a map file. The chained calls only
 * collect settings and pages under their names; Build then walks each map, its pages and their
 * nodes. All of them append to one shared set of sections, whose records point at each other by
 * offset or index, so each start is noted before anything is added. Install builds the file afresh
 * and writes it to disk.
 */
#include "sample/map_file_writer.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "sample/files.h"
#include "sample/sys_file_writer.h"

namespace quillforge::sample {
namespace {

// These three must equal the bytes that the code below writes per record. An item, for instance,
// is four 32-bit numbers, two 16-bit ones, four zeros and two more 32-bit numbers: 16 + 4 + 4 + 8
// = 32.
constexpr uint32_t kEntrySize = 48;
constexpr uint32_t kDescriptorSize = 28;
constexpr uint32_t kItemSize = 32;

struct Sections {
  ByteWriter directory;
  ByteWriter descriptors;
  ByteWriter items;
  ByteWriter page_codes;
  ByteWriter texts;
};

// Returns the text's offset.
uint32_t AddText(ByteWriter& section, std::string_view text) {
  // Read before the append, while the end of the section is still where the text will start.
  const uint32_t offset = section.size();
  section.ZeroEndedText(text);
  return offset;
}

// Writes a node before its children, in depth-first order. The level is the only trace of the
// nesting that the items keep.
void WriteItems(const MapNode& node, int level, Sections& out) {
  const bool fixed = node.kind == MapItemKind::kFixedText;
  // A fixed text has no number of its own, so its id slot holds the offset of its text.
  const int32_t id = fixed ? AddText(out.texts, node.fixed_text) : node.id;
  out.items.I32(static_cast<int32_t>(node.kind)).I32(id).I32(level).U32(node.format);
  out.items.I16(node.min_occurrences).I16(node.max_occurrences).Zeros(4);
  out.items.U32(AddText(out.texts, node.tag)).I32(node.option);
  for (const MapNode& child : node.children) WriteItems(child, level + 1, out);
}

void WritePage(const MapPage& page, Sections& out) {
  // Items are counted in records and texts in bytes: if 96 bytes of items exist already, this
  // page's first item is number 3.
  const uint32_t first_item = out.items.size() / kItemSize;
  const uint32_t first_text = out.texts.size();
  // Every page starts with an empty root at level 0 and a page set at level 1, so the nodes of
  // page.items start at level 2.
  WriteItems({.kind = MapItemKind::kNone}, 0, out);
  WriteItems({.kind = MapItemKind::kPageSet, .tag = page.tag, .children = page.items}, 1, out);

  out.descriptors.U32(kDescriptorSize);
  out.descriptors.U32(first_item).U32(out.items.size() / kItemSize - first_item);
  out.descriptors.U32(AddText(out.page_codes, page.page_codes));
  out.descriptors.U32(first_text).U32(out.texts.size() - first_text);
  out.descriptors.U8(page.flatten_tables).Zeros(3);
}

}  // namespace

// Changes a copy, children included, and leaves the node it is called on as it was.
MapNode MapNode::WithOption(int32_t number) const {
  MapNode node = *this;
  node.option = number;
  return node;
}

MapNode MapNode::Occurring(int16_t min, int16_t max) const {
  MapNode node = *this;
  node.min_occurrences = min;
  node.max_occurrences = max;
  return node;
}

namespace map {

MapNode Field(int number, std::string_view tag, uint32_t format) {
  return {.kind = MapItemKind::kField, .id = number, .tag = std::string(tag), .format = format};
}

MapNode FixedText(std::string_view text, std::string_view tag) {
  return {
      .kind = MapItemKind::kFixedText, .tag = std::string(tag), .fixed_text = std::string(text)};
}

// This and the functions below fill MapNode by position, so they rely on its order of kind, id,
// tag and children.
MapNode ClientValue(int keyword, std::string_view tag) {
  return {MapItemKind::kClientValue, keyword, std::string(tag)};
}

MapNode SystemValue(int number, std::string_view tag) {
  return {MapItemKind::kSystemValue, number, std::string(tag)};
}

MapNode Group(std::string_view tag, std::vector<MapNode> children) {
  return {MapItemKind::kFieldSet, 0, std::string(tag), std::move(children)};
}

MapNode Page(std::string_view code, std::string_view tag, std::vector<MapNode> children) {
  // A page's id is its code's four bytes read back as one integer. A code of three characters,
  // such as "Q01", is padded to four first.
  const int32_t id = ByteReader(ByteWriter().FixedText(code, 4).bytes()).I32();
  return {MapItemKind::kPage, id, std::string(tag), std::move(children)};
}

MapNode Table(int number, std::string_view tag, std::vector<MapNode> children) {
  return {MapItemKind::kTable, number, std::string(tag), std::move(children)};
}

MapNode Row(std::string_view tag, std::vector<MapNode> columns) {
  return {MapItemKind::kRow, 0, std::string(tag), std::move(columns)};
}

}  // namespace map

MapFileWriter& MapFileWriter::Setting(const std::string& name, std::string_view value) {
  settings_[name] = value;
  return *this;
}

MapFileWriter& MapFileWriter::SetOutermostTag(const std::string& map_name, std::string_view tag) {
  // A new name creates the map here. Build writes maps in order of name, but the pages of each in
  // the order they were added.
  maps_[map_name].outermost_tag = tag;
  return *this;
}

MapFileWriter& MapFileWriter::AddPage(const std::string& map_name, MapPage page) {
  maps_[map_name].pages.push_back(std::move(page));
  return *this;
}

Bytes MapFileWriter::Build() const {
  std::string settings;
  for (const auto& [name, value] : settings_)
    settings += fmt::format("\"{}\" \"{}\"\n", name, value);

  Sections out;
  out.directory.U32(maps_.size());
  for (const auto& [name, one_map] : maps_) {
    // The directory gives a map's descriptors as a byte offset and a number of pages, but its page
    // codes as an offset and a length in bytes.
    const uint32_t first_descriptor = out.descriptors.size();
    const uint32_t first_code = out.page_codes.size();
    for (const MapPage& page : one_map.pages) WritePage(page, out);

    out.directory.U32(kEntrySize).Zeros(8).FixedText(name, 8).Zeros(4);
    out.directory.U32(first_descriptor).U32(one_map.pages.size());
    out.directory.U32(first_code).U32(out.page_codes.size() - first_code);
    // The tag's text is added after the pages' texts, so it falls outside the text range of each
    // page. Its size leaves out the ending zero.
    out.directory.U32(AddText(out.texts, one_map.outermost_tag)).U32(one_map.outermost_tag.size());
  }
  return BuildSysFile("T2QX", 7,
                      {{2, ByteWriter().U32(settings.size()).Text(settings).Release()},
                       {4, out.directory.Release()},
                       {5, out.descriptors.Release()},
                       {6, out.items.Release()},
                       {7, out.page_codes.Release()},
                       {8, out.texts.Release()}});
}

void MapFileWriter::Install(const std::filesystem::path& folder, TaxType type,
                            FilingAuthority jurisdiction, int year) const {
  WriteFile(folder / MapFilePath("", type, jurisdiction, year), Build());
}

}  // namespace quillforge::sample

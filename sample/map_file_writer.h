// Writes a map file, which tells how print queues become XML. Calls chain:
//
//   MapFileWriter()
//       .Setting("BarCodeList", "{TP1}</Declaration>")
//       .AddPage("TP1", {.page_codes = "Q01",
//                        .items = {map::Page("Q01", "Income", {map::Field(101, "Wages")})}})
//       .Install(folder, TaxType::kT1, FilingAuthority::kQuebec, 2023);

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "efile/documents/efile_xml.h"
#include "efile/mapping/map_item.h"
#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge::sample {

// An item and those below it; the writer works out the levels.
struct MapNode {
  MapItemKind kind = MapItemKind::kFieldSet;
  int32_t id = 0;
  std::string tag;
  std::vector<MapNode> children;
  std::string fixed_text;
  uint32_t format = 0;
  int32_t option = 0;
  int16_t min_occurrences = 0;
  int16_t max_occurrences = 0;

  MapNode WithOption(int32_t number) const;
  MapNode Occurring(int16_t min, int16_t max = 0) const;
};

namespace map {

// Some of the value formats.
inline constexpr uint32_t kText = 0;
inline constexpr uint32_t kBoolean = 1;
inline constexpr uint32_t kWholeNumber = 10;
inline constexpr uint32_t kPostalCode = 16;
inline constexpr uint32_t kDate = 38;

MapNode Field(int number, std::string_view tag, uint32_t format = kText);
MapNode FixedText(std::string_view text, std::string_view tag);
MapNode ClientValue(int keyword, std::string_view tag);
MapNode SystemValue(int number, std::string_view tag);
MapNode Group(std::string_view tag, std::vector<MapNode> children);
MapNode Page(std::string_view code, std::string_view tag, std::vector<MapNode> children);
MapNode Table(int number, std::string_view tag, std::vector<MapNode> children);
MapNode Row(std::string_view tag, std::vector<MapNode> columns);

}  // namespace map

struct MapPage {
  std::string page_codes;  // separated by blanks
  std::string tag;
  std::vector<MapNode> items;
  bool flatten_tables = false;
};

class MapFileWriter {
 public:
  // Replaces an earlier value of that name.
  MapFileWriter& Setting(const std::string& name, std::string_view value);

  // Both start the map if it is new. A name has at most eight characters.
  MapFileWriter& SetOutermostTag(const std::string& map_name, std::string_view tag);
  MapFileWriter& AddPage(const std::string& map_name, MapPage page);

  Bytes Build() const;

  // Writes the file into a data folder, under the name by which the library looks for it.
  void Install(const std::filesystem::path& folder, TaxType type, FilingAuthority jurisdiction,
               int year) const;

 private:
  struct Map {
    std::string outermost_tag;
    std::vector<MapPage> pages;
  };

  std::map<std::string, std::string> settings_;
  std::map<std::string, Map> maps_;
};

}  // namespace quillforge::sample

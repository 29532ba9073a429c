// The reader of a map file, which tells how a year's print queues become XML.
//
// The file holds settings and named maps. A map is the text of an outermost tag and a list of
// pages; a page is a list of items and the codes of the forms that they apply to. Whatever the file
// announces but does not hold is reported as damage, never read as an empty map. Threads may not
// share a reader.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "efile/mapping/map_error.h"
#include "efile/mapping/map_item.h"
#include "foundation/datafiles/sys_file.h"
#include "platform/bytes.h"

namespace quillforge {

struct PQMapPage {
  std::string page_codes;  // separated by blanks or commas
  bool flatten_tables = false;
  std::vector<MapItem> items;
  std::unique_ptr<const Bytes> text_block;  // what the items' texts point into
};

class PQMapFile {
 public:
  MapError Open(std::string_view path);

  // See PQ2Xml_LookupMapValue.
  MapValue LookupValue(std::string_view name, size_t max_length);

  // Must have succeeded before a map can be selected.
  bool ReadDirectory();

  // Only the first eight characters of the name count, in any letter case.
  MapError SelectMap(std::string_view name);

  // The selected map.
  std::string_view GetMapText() const { return UpToZero(AsText(selected_.map_text)); }
  size_t GetPageCount() const { return selected_.pages.size(); }
  std::optional<PQMapPage> GetPage(size_t index);
  std::string_view GetCodeText(uint32_t offset) const;

  // The first page that lists the code, in any letter case.
  std::optional<size_t> FindPageByCode(std::string_view code) const;
  std::optional<PQMapPage> GetPageByCode(std::string_view code);

 private:
  // A run of bytes within a section.
  struct Extent {
    int64_t offset = 0;
    int64_t length = 0;
  };

  struct DirectoryEntry {
    std::string name;
    Extent descriptors;
    Extent page_codes;
    Extent map_text;
  };

  struct PageDescriptor {
    Extent items;
    uint32_t page_codes = 0;
    Extent text_block;
    bool flatten_tables = false;
  };

  struct Map {
    std::vector<PageDescriptor> pages;
    int64_t page_codes_offset = 0;
    Bytes page_codes;
    Bytes map_text;
  };

  static DirectoryEntry DecodeEntry(Bytes bytes);
  static PageDescriptor DecodeDescriptor(ByteView bytes);
  std::optional<Bytes> ReadExtent(int section, Extent extent);

  SysFileIn file_;
  std::vector<DirectoryEntry> directory_;
  Map selected_;
};

}  // namespace quillforge

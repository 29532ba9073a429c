// One document's use of a map file: any number of settings and maps, and the first failure among
// them, which no later success hides.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "efile/mapping/map_error.h"
#include "efile/mapping/queue_to_xml.h"
#include "platform/bytes.h"

namespace quillforge {

// The queue, which only maps need, must outlive the object.
class DocumentMaps {
 public:
  explicit DocumentMaps(std::string map_path, ByteView print_queue = {})
      : map_path_(std::move(map_path)), print_queue_(print_queue) {}

  std::optional<std::string> FindSetting(std::string_view name, size_t max_length);

  // Empty when the setting is absent or too long.
  std::string Setting(std::string_view name, size_t max_length) {
    return FindSetting(name, max_length).value_or("");
  }

  // Empty when the file has no such map.
  std::string RunMap(std::string_view name);

  // kNone or a failure.
  MapError error() const { return error_; }

 private:
  void Note(MapError error);

  std::string map_path_;
  ByteView print_queue_;
  std::optional<PQ2Xml> mapping_;
  MapError error_ = MapError::kNone;
};

}  // namespace quillforge

/*
 * Reads settings and maps through separate openings of the map file, and passes the errors of both
 * to Note.
 */
#include "efile/documents/document_maps.h"

#include "efile/mapping/map_settings.h"

namespace quillforge {

std::optional<std::string> DocumentMaps::FindSetting(std::string_view name, size_t max_length) {
  MapValue setting = PQ2Xml_LookupMapValue(map_path_, name, max_length);
  Note(setting.error);
  return std::move(setting.value);
}

std::string DocumentMaps::RunMap(std::string_view name) {
  // After a failure no further map runs, though settings are still looked up.
  if (name.empty() || IsFailure(error_)) return "";
  if (!mapping_) {
    // Opened at the first map, then kept for later ones.
    mapping_.emplace().OpenMapCurYear(map_path_);
    mapping_->OpenMemory(print_queue_);
  }
  XmlText xml = mapping_->WriteXml(name);
  Note(xml.error);
  return std::move(xml.text);
}

void DocumentMaps::Note(MapError error) {
  if (IsFailure(error) && !IsFailure(error_)) error_ = error;
}

}  // namespace quillforge

// Turns a return's print queue into XML by following the maps of a map file.
//
// The return's type is the process-wide one. An object serves any number of maps, so that the file
// is opened and the queue decoded once; threads may not share it.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "efile/mapping/map_error.h"
#include "efile/mapping/map_file.h"
#include "efile/mapping/mapping_source.h"
#include "foundation/returndata/family.h"
#include "foundation/returndata/member_data.h"
#include "foundation/settings.h"
#include "platform/bytes.h"

namespace quillforge {

class PQ2Xml {
 public:
  // Comes first: the year also chooses the token and enumeration texts.
  MapError OpenMap(std::string_view map_path, int tax_year);
  MapError OpenMapCurYear(std::string_view map_path) { return OpenMap(map_path, g_iTaxYear); }
  void CloseMap() { map_.reset(); }

  void OpenMemory(ByteView print_queue);

  // The library opens no family file, so this ends with kEmptyFamily.
  MapError OpenClientFile(int member_number, int plan = 0);

  // The member must stay until CloseClient.
  void OpenMember(CFamMemAllData& member, int plan);
  void CloseClient();

  // The map's outermost tag around the XML of its pages. Without an open map file the error is the
  // one with which OpenMap failed.
  XmlText WriteXml(std::string_view map_name);

 private:
  int tax_year_ = 0;
  MapError open_error_ = MapError::kFileMissing;
  std::optional<PQMapFile> map_;
  std::optional<CFamFile> family_;
  std::optional<CFamMemAllData> memory_member_;
  std::optional<MappingSource> source_;
};

// One map over one queue, for the process-wide tax year.
XmlText PQ2Xml_RunFromMemory(ByteView print_queue, std::string_view map_path,
                             std::string_view map_name);

struct FamilyMember {
  int number = 1;
  int plan = 0;
  int tax_year = 0;
};

XmlText PQ2Xml_RunFromFile(const FamilyMember& member, std::string_view map_path,
                           std::string_view map_name);

// For the process-wide tax year.
XmlText PQ2Xml_RunFromFileCurYear(int member_number, int plan, std::string_view map_path,
                                  std::string_view map_name);
XmlText PQ2Xml_RunFromFileDefault(int member_number, std::string_view map_path,
                                  std::string_view map_name);

// The name under which a return is attached to a request, of at most `max_length` characters. With
// room for 60 or more, a corporation's summary page may give it; else it is the client block's.
std::string PQ2Xml_AttachmentName(ByteView print_queue, size_t max_length);

}  // namespace quillforge

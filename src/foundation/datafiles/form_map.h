// The reader of a year's form map and destination attributes: which form is a variant of which, and
// how each is printed for each of the sixteen destinations.
//
// It takes the tax type and year from the settings when it is made, and opens its two files at the
// first query that finds them. Threads may not share it.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/datafiles/keyed_file.h"
#include "foundation/file.h"
#include "foundation/settings.h"
#include "foundation/tax_types.h"

namespace quillforge {

// The two files of that year in the data folder.
std::string FormMapPath(TaxType type, int year);
std::string DestinationAttributesPath(TaxType type, int year);

int ComparePrtMapKey(std::string_view key, const IndexEntry& entry);

struct MapRecord {
  std::string code;       // its first character is the form's type letter
  std::string base_code;  // empty unless the form is a variant of another
  uint32_t status_offset = 0;
  bool listed = false;  // whether an enumeration shows the form by default
};

// One status, 0 to 5, for each destination.
using DestinationStatuses = std::array<uint8_t, 16>;

class CPrtMap {
 public:
  struct BaseForm {
    std::string code;  // the form's own when it has no base form; empty without a map
    bool has_record = false;
  };

  // The forms that an enumeration leaves out unless they are asked for.
  struct Including {
    bool special = false;
    bool unlisted = false;
    bool derived = false;
    bool type_v = false;
    bool types_t_and_m = false;
  };

  // Whether the map is open, now or from before.
  bool Open();

  BaseForm GetBaseForm(std::string_view form_code);

  // The base form decides, or its type letter when the map does not know it. Without a map every
  // status is 1. A destination outside 0 to 15 counts as 0.
  int GetDestinationStatus(int destination, std::string_view form_code);

  // The codes of the base form and its variants, each followed by a comma: as many as a buffer of
  // `size` bytes holds beside its terminator. Nothing without a map or a code.
  std::optional<std::string> GetDerivedForms(std::string_view base_code, size_t size = SIZE_MAX);

  uint32_t GetHeaderValue();

  // The forms in the order of their codes. The object has one position for all callers.
  std::optional<MapRecord> GetFirstForm(const Including& including);
  std::optional<MapRecord> GetNextForm(const Including& including);

  std::optional<MapRecord> ReadRecord(std::string_view form_code);
  std::optional<DestinationStatuses> ReadDestinationStatus(uint32_t status_offset);

  static DestinationStatuses GetDefaultDestinationStatus(char type_letter);
  static bool IsSpecialType(const MapRecord& record);

 private:
  struct FormAndBase {
    std::string form;
    std::string base;
  };

  void BuildBaseFormTable();

  TaxType type_ = g_iTaxType;
  int year_ = g_iTaxYear;
  std::optional<KeyedFile> map_;
  File attributes_;
  int status_area_ = 0;
  std::vector<FormAndBase> base_forms_;
  size_t next_form_ = 0;
};

}  // namespace quillforge

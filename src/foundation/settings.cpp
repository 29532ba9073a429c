/*
 * Stores the process-wide folders and looks for installed forms files. The resource and image
 * setters put a missing separator on the path, so a file name can be appended directly.
 */
#include "foundation/settings.h"

#include <algorithm>

#include "foundation/datafiles/forms_file.h"
#include "foundation/file_switch.h"
#include "platform/os/files.h"
#include "platform/os/shared_library.h"

namespace quillforge {

void SetSystemPath() { g_szSystemPath = OwnLibraryFolder(); }

void SetResourcePath(std::string_view path) {
  std::string folder = path.empty() ? OwnLibraryFolder() : std::string(path);
  // Either separator counts as present, so a path ending in a backslash does not get a second one.
  if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += kPathSeparator;
  g_szResourcePath = folder;
}

void SetImageBasePath(std::string_view path) {
  g_strImageBasePath = path.empty() ? "." : path;
  if (!g_strImageBasePath.ends_with('/')) g_strImageBasePath += '/';
}

int GetLatestSystemFileYear(int year, TaxType type) {
  constexpr int kOldestYear = 2015;
  if (year < kOldestYear) return year;
  // A name holds two digits of the year, so a century of candidates has tried every name.
  const int oldest = std::max(kOldestYear, year - 99);
  // With files for 2022 and 2020, a request for 2024 gives 2022. A result equal to `year` does not
  // prove that its file exists.
  for (int candidate = year; candidate >= oldest; --candidate) {
    if (FileExists(FormsFilePath(type, candidate))) return candidate;
  }
  return year;
}

std::string FixTrailingBackslash(std::string_view path, bool add) {
  const bool has_backslash = path.ends_with('\\');
  const std::string_view bare = path.substr(0, path.size() - has_backslash);
  const bool is_drive = bare.size() == 2 && bare[1] == ':';
  if (path.empty() || is_drive) return std::string(path);
  return std::string(bare) + (add ? "\\" : "");
}

}  // namespace quillforge

/*
 * Checks the shared folders, year and page size that other code reads. Folder setters normalise
 * what they store, and an empty folder falls back to a default. The year lookup searches the data
 * folder for installed files.
 */
#include "foundation/settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "foundation/page_size.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

TEST(Settings, FoldersEndInOneSeparatorAndAreHeldWhole) {
  const test::ScopedSettings settings;
  const std::string long_folder(1000, 'x');
  const std::pair<std::string, std::string> kCases[] = {
      {"/srv/data", "/srv/data/"}, {"data/", "data/"}, {long_folder, long_folder + "/"}};
  for (const auto& [given, stored] : kCases) {
    SetResourcePath(given);
    SetImageBasePath(given);
    EXPECT_EQ(GetResourcePath(), stored);
    EXPECT_EQ(GetImageBasePath(), stored);
  }
}

TEST(Settings, EmptyFoldersHaveDefaults) {
  const test::ScopedSettings settings;
  // The link leads to the running program, and remove_filename keeps the final slash, so the
  // result has the same form as a stored folder.
  const auto own_folder = std::filesystem::canonical("/proc/self/exe").remove_filename().string();
  SetSystemPath();
  SetResourcePath("");
  SetImageBasePath("");
  EXPECT_EQ(GetSystemPath(), own_folder);
  EXPECT_EQ(GetResourcePath(), own_folder);
  EXPECT_EQ(GetImageBasePath(), "./");
}

TEST(Settings, FindsTheNewestInstalledYear) {
  const test::TempFolder folder;
  const test::ScopedSettings settings({.data_folder = folder.path()});
  // The last two digits are the year and the digit after ZQ is the return type. Small letters
  // count, but a name with an extension does not.
  for (const char* name : {"ZQ1WFO13", "ZQ1WFO15", "zq1wfo23", "ZQ1WFO24.E", "ZQ2WFO14"}) {
    folder.Write(name, "");
  }
  EXPECT_EQ(GetLatestSystemFileYear(2025, TaxType::kT1), 2023);
  EXPECT_EQ(GetLatestSystemFileYear(2023, TaxType::kT1), 2023);
  // 2023 is later than the year asked for, so the search goes down to 2015.
  EXPECT_EQ(GetLatestSystemFileYear(2022, TaxType::kT1), 2015);
  // When no file is accepted, the year asked for comes back unchanged. The files for 13 and for T2
  // in 14 are not accepted.
  EXPECT_EQ(GetLatestSystemFileYear(2014, TaxType::kT1), 2014);
  EXPECT_EQ(GetLatestSystemFileYear(2025, TaxType::kT2), 2025);
  EXPECT_EQ(GetLatestSystemFileYear(INT_MAX, TaxType::kT3), INT_MAX);
}

TEST(Settings, FixTrailingBackslashSparesDrives) {
  // A bare drive gains no backslash, and a drive's root keeps the one it has.
  const struct {
    std::string_view path, added, removed;
  } kCases[] = {{"", "", ""},
                {"C:", "C:", "C:"},
                {"C:\\", "C:\\", "C:\\"},
                {"C:\\a", "C:\\a\\", "C:\\a"},
                {"C:\\a\\", "C:\\a\\", "C:\\a"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(FixTrailingBackslash(c.path, true), c.added);
    EXPECT_EQ(FixTrailingBackslash(c.path, false), c.removed);
  }
}

TEST(Settings, OnlyRecentT1FormsFillTheSheet) {
  const auto page_size = [](int year, TaxType type) {
    // The settings last until the lambda returns, so each size is worked out under its own year
    // and type.
    const test::ScopedSettings settings({.year = year, .type = type});
    return GetPageSize();
  };
  EXPECT_EQ(page_size(2024, TaxType::kT1), (Size{8500, 11000}));
  EXPECT_EQ(page_size(2023, TaxType::kT1), (Size{8000, 10500}));
  EXPECT_EQ(page_size(2024, TaxType::kT2), (Size{8000, 10500}));
}

}  // namespace
}  // namespace quillforge

// The fixture of the data-file tests: an empty data folder for T1 returns of 2023.

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge::test {

class DataFolderTest : public testing::Test {
 protected:
  static std::string Zeros(size_t count) { return std::string(count, '\0'); }

  // Calls `check` with the file cut to each length below that of `whole`, and full of garbage.
  void ForEachDamage(std::string_view name, std::string_view whole, auto check) {
    for (size_t length = 0; length < whole.size(); ++length) {
      SCOPED_TRACE(length);
      folder_.Write(name, whole.substr(0, length));
      check();
    }
    folder_.Write(name, std::string(5000, '\xF7'));
    check();
  }

  const TempFolder folder_;
  const ScopedSettings settings_{{.data_folder = folder_.path()}};
  const TraceCapture trace_;
};

}  // namespace quillforge::test

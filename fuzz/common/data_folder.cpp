#include "fuzz/common/data_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <system_error>

#include "foundation/settings.h"
#include "sample/files.h"
#include "sample/return/sample_return.h"

namespace quillforge::fuzz {
namespace {

namespace fs = std::filesystem;

// A new folder under the system's temporary one, removed at exit.
class OwnFolder {
 public:
  OwnFolder() {
    std::string pattern = (fs::temp_directory_path() / "quillforge-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern + '/';
  }
  ~OwnFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

const std::string& SampleDataFolder() {
  static const OwnFolder folder;
  static const bool written = (sample::WriteSampleDataFolder(folder.path()), true);
  (void)written;
  return folder.path();
}

const std::string& WorkFolder() {
  static const OwnFolder folder;
  static const bool copied =
      (fs::copy(SampleDataFolder(), folder.path(), fs::copy_options::recursive), true);
  (void)copied;
  return folder.path();
}

void PutFile(const std::string& path, ByteView content) {
  if (content.empty()) {
    fs::remove(path);
    return;
  }
  sample::WriteFile(path, content);
}

const sample::HostCall& WorkFolderCall() {
  static const sample::HostCall call = [] {
    sample::HostCall call{.buffers = sample::MakeSampleReturn(Language::kEnglish)};
    call.data_folder = WorkFolder();
    return call;
  }();
  return call;
}

void UseWorkFolder() {
  g_iTaxYear = sample::kSampleYear;
  g_iTaxType = sample::kSampleType;
  g_szResourcePath = WorkFolder();
}

}  // namespace quillforge::fuzz

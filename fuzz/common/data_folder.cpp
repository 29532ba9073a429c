#include "fuzz/common/data_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <system_error>

#include "foundation/settings.h"
#include "fuzz/common/small_world.h"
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

// A world's data folder, written when it is first asked for.
class WorldFolder {
 public:
  explicit WorldFolder(World world) {
    if (world == World::kSmall) {
      WriteSmallDataFolder(folder_.path());
    } else {
      sample::WriteSampleDataFolder(folder_.path());
    }
  }

  const std::string& path() const { return folder_.path(); }

 private:
  OwnFolder folder_;
};

// A copy of a world's data folder.
class WorkCopy {
 public:
  explicit WorkCopy(World world) {
    fs::copy(DataFolder(world), folder_.path(), fs::copy_options::recursive);
  }

  const std::string& path() const { return folder_.path(); }

 private:
  OwnFolder folder_;
};

// The world's return, printed with the work folder.
struct WorkCall {
  explicit WorkCall(World world)
      : call{.buffers = world == World::kSmall
                            ? WholeSmallReturn(Language::kEnglish, /*with_barcodes=*/false)
                            : sample::MakeSampleReturn(Language::kEnglish)} {
    call.data_folder = WorkFolder(world);
  }

  sample::HostCall call;
};

// One T for each world, made when it is first asked for.
template <typename T>
const T& Once(World world) {
  if (world == World::kSmall) {
    static const T small(World::kSmall);
    return small;
  }
  static const T sample(World::kSample);
  return sample;
}

}  // namespace

const std::string& DataFolder(World world) { return Once<WorldFolder>(world).path(); }

const std::string& WorkFolder(World world) { return Once<WorkCopy>(world).path(); }

const sample::HostCall& WorkFolderCall(World world) { return Once<WorkCall>(world).call; }

void PutFile(const std::string& path, ByteView content) {
  if (content.empty()) {
    fs::remove(path);
    return;
  }
  sample::WriteFile(path, content);
}

void UseWorkFolder(World world) {
  g_iTaxYear = sample::kSampleYear;
  g_iTaxType = sample::kSampleType;
  g_szResourcePath = WorkFolder(world);
}

}  // namespace quillforge::fuzz

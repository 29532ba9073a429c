// The main of a fuzzer built without libFuzzer: it runs the target once on each file that its
// arguments name, or that the folders they name hold, as libFuzzer replays a corpus. A path that
// does not exist, or a run that finds no input at all, fails: a replay of nothing proves nothing.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

void Replay(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::printf("%s\n", path.c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path argument = argv[i];
    if (!fs::exists(argument)) {
      std::fprintf(stderr, "No such input: %s\n", argument.c_str());
      return 1;
    }
    if (!fs::is_directory(argument)) {
      Replay(argument);
      ++count;
      continue;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argument)) {
      if (!entry.is_regular_file()) continue;
      Replay(entry.path());
      ++count;
    }
  }
  std::printf("Replayed %d inputs\n", count);
  if (count == 0) {
    std::fprintf(stderr, "No input to replay\n");
    return 1;
  }
}

// Writes the first corpus of every fuzzer from the sample's writers: fuzz_seeds FOLDER makes
// FOLDER/<target>/ for each target. The inputs are made anew rather than kept, as they are large.

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/letters/client_letter.h"
#include "foundation/datafiles/drill_catalogue.h"
#include "foundation/datafiles/enum_texts.h"
#include "foundation/datafiles/form_map.h"
#include "foundation/datafiles/forms_file.h"
#include "foundation/file.h"
#include "foundation/images/dib.h"
#include "foundation/settings.h"
#include "fuzz/common/data_folder.h"
#include "fuzz/common/fuzz_input.h"
#include "fuzz/common/small_world.h"
#include "output/pdf/accessibility_archive.h"
#include "platform/zip/zip_archive.h"
#include "sample/container_writer.h"
#include "sample/drill_catalogue_writer.h"
#include "sample/files.h"
#include "sample/quebec_maps.h"
#include "sample/return/sample_forms.h"
#include "sample/return/sample_return.h"

namespace quillforge::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr TaxType kType = sample::kSampleType;
constexpr int kYear = sample::kSampleYear;

// A file that cannot be read gives empty bytes, so its seed is written empty and the run goes on.
Bytes ReadFile(const std::string& path) { return File(path).ReadAll().value_or(Bytes()); }

// The members of a zip archive, joined as the accessibility fuzzer takes them.
Bytes MemberTexts(const std::string& path) {
  ZipReader archive(path);
  std::vector<std::string> texts;
  for (size_t index = 0; index < archive.entry_count(); ++index)
    texts.push_back(archive.Read(index));
  // The views point into the strings, so they are taken only once texts has stopped growing: a
  // push_back that moved the strings could leave earlier views dangling.
  std::vector<ByteView> parts;
  for (const std::string& text : texts) parts.push_back(AsBytes(text));
  return JoinParts(parts);
}

// Each of the small world's returns, every page of it or one, with choices that differ.
void WriteQueues(const fs::path& out) {
  // The two bytes that the print queue target reads first: its sum of Choice flags, then 0 for all
  // pages or n for the page of index n - 1.
  struct Choices {
    uint8_t choices;
    uint8_t page;
  };
  for (const Language language : {Language::kEnglish, Language::kFrench}) {
    const bool french = language == Language::kFrench;
    for (const SmallReturn& small : SmallReturns(language)) {
      const sample::HostBuffers& buffers = small.buffers;
      // The print queue target splits its input into three parts by position, so the order must
      // stay queue, fields, paragraphs.
      const Bytes parts = JoinParts({buffers.queue, buffers.fields, AsBytes(buffers.paragraphs)});
      // Untagged and tagged in English, and in French as XAML pages and as a tinted copy of one
      // page for the destination, online.
      const Choices kinds[2] = {french ? Choices{10, 0} : Choices{0, 0},
                                french ? Choices{55, 1} : Choices{1, 0}};
      // The numbers are sums of the print queue target's Choice flags: 10 is kFrench 2 + kXaml 8,
      // and 55 is kTagged 1 + kFrench 2 + kTinted 4 + kOnline 16 + kDestination 32. A change to
      // that enum changes what these seeds select.
      for (const Choices& kind : kinds) {
        Bytes input = {kind.choices, kind.page};
        input.insert(input.end(), parts.begin(), parts.end());
        // The choices number keeps the two kinds of one return apart, such as "-fr-10" and
        // "-fr-55".
        sample::WriteFile(
            out / fmt::format("{}-{}-{}", small.name, french ? "fr" : "en", kind.choices), input);
      }
    }
  }
}

// The files of the sample's data folder, which the settings name.
void WriteDataFiles(const fs::path& out) {
  sample::WriteFile(out / "forms_file/sample", ReadFile(FormsFilePath(kType, kYear)));
  const std::string archive = GetResourcePath() + AccessibilityArchiveName(kType, kYear);
  sample::WriteFile(out / "access_records/sample", ReadFile(archive));
  sample::WriteFile(out / "access_records/members", MemberTexts(archive));
  sample::WriteFile(
      out / "letter_script/sample",
      ReadFile(GetResourcePath() + LetterScriptName(kType, kYear, Language::kEnglish)));
}

// The small world's files that the target of the data files replaces, and a catalogue of its
// forms.
void WriteSmallDataFiles(const fs::path& out) {
  // The path functions below take no folder and follow this global, so it is switched for the
  // reads and put back at the end; the sample's folder is kept as a copy meanwhile.
  const std::string sample_folder = g_szResourcePath;
  g_szResourcePath = DataFolder(World::kSmall);
  // The catalogue is built in memory, unlike the other four parts, which are read from the small
  // world's folder.
  const Bytes catalogue = sample::DrillCatalogueWriter()
                              .AddCodeTable({{"z01", "F10"}, {"Z02", "s10"}})
                              .AddDrillSet("F10", {{1, 2, "S10", 1, 4}, {101, 0, "G20", 12, 0}})
                              .Build();
  const Bytes parts = JoinParts({ReadFile(EnumTextsPath(kType, kYear, Language::kEnglish)),
                                 ReadFile(EnumTextsPath(kType, kYear, Language::kFrench)),
                                 ReadFile(FormMapPath(kType, kYear)),
                                 ReadFile(DestinationAttributesPath(kType, kYear)), catalogue});
  sample::WriteFile(out / "data_files/small", parts);
  g_szResourcePath = sample_folder;
}

void WriteBitmaps(const fs::path& out) {
  int number = 0;
  for (const size_t colours : {2, 16, 256}) {
    CPalette palette = {std::vector<ColorRef>(colours)};
    // Each entry gets a colour of its own, counting up from 0x102030; with 256 entries the last is
    // 0x10212F.
    std::iota(palette.entries.begin(), palette.entries.end(), 0x102030);
    // One byte for each pixel of the 9 by 5 picture. At 8 bits a row of 9 bytes is padded to 12 in
    // the bitmap format, so these seeds have row padding.
    Bytes indexes(9 * 5);
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<uint8_t>(i % colours);
    CDib dib = CDib::FromIndexes({9, 5}, palette, indexes);
    sample::WriteFile(out / fmt::format("indexed-{}", ++number), dib.FileBytes());
    // The plain file is written first because the compression changes dib itself. A bitmap that
    // refuses it gets no run-length file; one that takes it shares the number of its plain twin.
    if (dib.ChangeCompression(true)) {
      sample::WriteFile(out / fmt::format("run-length-{}", number), dib.FileBytes());
    }
  }
  for (const int bits : {16, 24, 32}) {
    CDib dib({3, 2}, bits);
    if (dib.BuildSection())
      sample::WriteFile(out / fmt::format("colour-{}", bits), dib.FileBytes());
  }
}

void WriteTemplates(const fs::path& out) {
  const std::string paragraphs = sample::MakeSampleReturn(Language::kEnglish).paragraphs;
  const std::string federal = sample::SampleFederalBuffer().template_data;
  // The first marker has a set above 10000, so it takes the lines of paragraph 12000, instance 1,
  // behind record code 0001. The second asks for up to 30 characters of set 6, item 2, and the
  // third for up to 20 of token AB; each of these two loses its closing angle bracket with the
  // marker and leaves the square ones.
  const std::string markers = "H\n0001<~E12000,1,50\n[<~E6,2,30>][<~DAB/20>]";
  sample::WriteFile(out / "federal", JoinParts({AsBytes(federal), AsBytes(paragraphs)}));
  sample::WriteFile(out / "markers", JoinParts({AsBytes(markers), AsBytes(paragraphs)}));
}

void WriteMapsAndContainers(const fs::path& out) {
  // The map target takes its input as one whole file, without parts, and runs it under both names,
  // TP1 and CO17.
  sample::WriteFile(out / "map_file/tp1", sample::TP1MapFile(kYear).Build());
  sample::WriteFile(out / "map_file/co17", sample::CO17MapFile().Build());
  sample::WriteFile(
      out / "container_file/sample",
      sample::BuildContainerFile(
          kYear, {{1, Bytes(10, 1)}, {2, Bytes(40, 2)}, {3, {3}}, {7, Bytes(300, 7)}}));
  sample::WriteFile(out / "container_file/full", sample::BuildContainerFile(kYear, {{1, {1}}}, 0));
}

}  // namespace
}  // namespace quillforge::fuzz

int main(int argc, char** argv) {
  using namespace quillforge;
  if (argc != 2) {
    std::fprintf(stderr, "Usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // The closing slash matters: file names are appended directly to the folder's text.
  const std::filesystem::path data_folder = out / "sample data folder/";
  // The folder must be filled and named in the settings before the writers below read from it.
  sample::WriteSampleDataFolder(data_folder);
  g_szResourcePath = data_folder.string();
  fuzz::WriteQueues(out / "print_queue");
  fuzz::WriteDataFiles(out);
  fuzz::WriteSmallDataFiles(out);
  fuzz::WriteBitmaps(out / "bitmap");
  fuzz::WriteTemplates(out / "template");
  fuzz::WriteMapsAndContainers(out);
  // Removed last, since the writers read from it; only the seeds stay in the output folder.
  std::filesystem::remove_all(data_folder);
}

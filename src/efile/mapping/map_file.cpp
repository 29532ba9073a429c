/*
 * Reads a map file section by section. A setting needs only Open and LookupValue; a map needs
 * Open, ReadDirectory and SelectMap, in that order, before its pages can be had. SelectMap loads
 * one map's page descriptors, page codes and text into selected_, on which the page functions
 * work, and GetPage reads a page's items and texts when asked. The reads go through ReadExtent,
 * which selects the section afresh each time, so they do not rely on where the last one stopped.
 */
#include "efile/mapping/map_file.h"

#include <algorithm>
#include <utility>

#include "efile/mapping/map_settings.h"
#include "foundation/byte_reader.h"
#include "foundation/file_switch.h"
#include "platform/ascii.h"

namespace quillforge {
namespace {

constexpr std::string_view kMagic = "T2QX";
constexpr int kLowestVersion = 1;
constexpr int kHighestVersion = 7;

constexpr int kSettingsSection = 2;
constexpr int kDirectorySection = 4;
constexpr int kDescriptorSection = 5;
constexpr int kItemSection = 6;
constexpr int kPageCodeSection = 7;
constexpr int kTextSection = 8;

constexpr int64_t kWordSize = 4;
// Twelve bytes that are passed over, the name's eight, a skipped word and six words of extents: 12
// + 8 + 4 + 24.
constexpr int64_t kEntrySize = 48;
// The length word, five words, and the flag byte with three unread bytes behind it: 4 + 20 + 4.
constexpr int64_t kDescriptorSize = 28;
// DecodeItem must consume exactly this much, skipped word included, or the items after it are read
// out of step.
constexpr int64_t kItemSize = 32;

constexpr int kMaxSettingsLength = 10000;
constexpr int kMaxMaps = 1000;
constexpr size_t kMapNameLength = 8;
constexpr size_t kPageCodeLength = 3;

// The text at a section offset, given the block of that section that starts at `block_offset`.
std::string_view TextAt(ByteView block, int64_t block_offset, int64_t offset) {
  // With a block of 40 bytes at 500, offset 510 gives the text from byte 10 on, while 499 and 540
  // give an empty one. The result points into the block, which must outlive it.
  if (offset < block_offset || offset - block_offset >= std::ssize(block)) return {};
  return UpToZero(AsText(block.subspan(offset - block_offset)));
}

MapItem DecodeItem(ByteReader& reader, ByteView text_block, int64_t block_offset) {
  MapItem item;
  item.kind = static_cast<MapItemKind>(reader.I32());
  item.id = reader.I32();
  item.level = reader.I32();
  item.format = reader.U32();
  item.min_occurrences = reader.I16();
  item.max_occurrences = reader.I16();
  reader.Skip(kWordSize);
  item.tag = TextAt(text_block, block_offset, reader.I32());
  item.option = reader.I32();
  if (item.kind == MapItemKind::kFixedText) {
    // For fixed text the id is not a number of its own but the offset of the text.
    item.fixed_text = TextAt(text_block, block_offset, item.id);
  }
  return item;
}

// The settings are pairs of quoted texts, a name and its value, with anything between them.
std::optional<std::string_view> FindSetting(std::string_view settings, std::string_view name) {
  const std::vector<std::string_view> pieces = Split(settings, "\"");
  // Splitting "A"="x" at the quotes gives an empty piece, A, =, x and an empty piece: names stand
  // at 1, 5, 9 and values two further on. The bound asks for a piece behind the value, so a value
  // without its closing quote is passed over. The first match wins.
  for (size_t i = 1; i + 3 < pieces.size(); i += 4) {
    if (EqualsIgnoringCase(pieces[i], name)) return pieces[i + 2];
  }
  return std::nullopt;
}

}  // namespace

MapValue PQ2Xml_LookupMapValue(const std::string& map_path, std::string_view name,
                               size_t max_length) {
  PQMapFile file;
  if (const MapError error = file.Open(map_path); error != MapError::kNone) return {.error = error};
  return file.LookupValue(name, max_length);
}

MapError PQMapFile::Open(std::string_view path) {
  if (!FileExists(path)) return MapError::kFileMissing;
  // A file with another magic or a version outside 1 to 7 counts as damaged too.
  if (!file_.Open(path, kMagic, kLowestVersion, kHighestVersion)) return MapError::kFileDamaged;
  return MapError::kNone;
}

std::optional<Bytes> PQMapFile::ReadExtent(int section, Extent extent) {
  // An empty extent succeeds without touching the file, whatever its offset and even if the
  // section is absent.
  if (extent.length == 0) return Bytes();
  // Must come before the cast below, which would turn a negative length into a huge one.
  if (extent.offset < 0 || extent.length < 0) return std::nullopt;
  if (!file_.SelectSection(section) || !file_.SeekInSection(extent.offset)) return std::nullopt;
  return file_.Read(static_cast<size_t>(extent.length));
}

MapValue PQMapFile::LookupValue(std::string_view name, size_t max_length) {
  // A file without this section merely lacks the setting; it is not damaged.
  if (!file_.SelectSection(kSettingsSection)) return {};
  const std::optional<Bytes> word = ReadExtent(kSettingsSection, {0, kWordSize});
  if (!word) return {.error = MapError::kFileDamaged};
  const int length = ByteReader(*word).I32();
  // A length above the limit also counts as an absent setting, whereas a negative one is refused
  // by ReadExtent and reported as damage.
  if (length > kMaxSettingsLength) return {};
  const std::optional<Bytes> settings = ReadExtent(kSettingsSection, {kWordSize, length});
  if (!settings) return {.error = MapError::kFileDamaged};

  const std::optional<std::string_view> value = FindSetting(UpToZero(AsText(*settings)), name);
  // A value that is too long is reported as absent, not cut short.
  if (!value || value->size() > max_length) return {};
  return {.value = std::string(*value)};
}

PQMapFile::DirectoryEntry PQMapFile::DecodeEntry(Bytes bytes) {
  // Pads a shorter entry with zeros, so the extents it lacks have length 0 and read as empty.
  bytes.resize(kEntrySize);
  ByteReader reader = ByteReader(bytes).At(12);
  DirectoryEntry entry = {.name = std::string(reader.FixedText(kMapNameLength))};
  reader.Skip(kWordSize);
  // Braces evaluate from left to right, so the offset is read first. The second word counts
  // descriptors: 3 gives 84 bytes.
  entry.descriptors = {reader.U32(), reader.I32() * kDescriptorSize};
  entry.page_codes = {reader.U32(), reader.U32()};
  entry.map_text = {reader.U32(), reader.U32()};
  return entry;
}

bool PQMapFile::ReadDirectory() {
  directory_.clear();
  const std::optional<Bytes> count_word = ReadExtent(kDirectorySection, {0, kWordSize});
  if (!count_word) return false;
  const int count = ByteReader(*count_word).I32();
  if (count == 0) return true;

  // Every entry begins with its length, and the first one's holds for all.
  const std::optional<Bytes> stride_word = ReadExtent(kDirectorySection, {kWordSize, kWordSize});
  // A failed read becomes 0, which the next test refuses along with strides too short for the
  // length word.
  const int64_t stride = stride_word ? ByteReader(*stride_word).I32() : 0;
  if (count < 0 || count > kMaxMaps || stride < kWordSize) return false;
  std::vector<DirectoryEntry> entries;
  for (int i = 0; i < count; ++i) {
    // Entry i starts at 4 + i * stride, so with a stride of 48 entry 2 is at 100. Of longer
    // entries only the first 48 bytes are read.
    std::optional<Bytes> bytes =
        ReadExtent(kDirectorySection, {kWordSize + i * stride, std::min(stride, kEntrySize)});
    if (!bytes) return false;
    entries.push_back(DecodeEntry(std::move(*bytes)));
  }
  // Stored only once all entries were read, so a failure leaves the directory empty, not half
  // filled.
  directory_ = std::move(entries);
  return true;
}

PQMapFile::PageDescriptor PQMapFile::DecodeDescriptor(ByteView bytes) {
  // Only as many bytes count as the descriptor's first word says.
  Bytes meaningful(kDescriptorSize);
  // The rest stays zero: a first word of 24 leaves out the flag at byte 24, and flatten_tables is
  // then false.
  std::copy_n(bytes.begin(), std::min<size_t>(ByteReader(bytes).U32(), bytes.size()),
              meaningful.begin());
  ByteReader reader = ByteReader(meaningful).At(kWordSize);
  // The file gives the first item and their number, here turned into bytes: 10 and 3 become offset
  // 320 and length 96.
  return {.items = {reader.I32() * kItemSize, reader.I32() * kItemSize},
          .page_codes = reader.U32(),
          .text_block = {reader.U32(), reader.U32()},
          .flatten_tables = reader.U8() != 0};
}

MapError PQMapFile::SelectMap(std::string_view name) {
  // Dropped first, so after any error no map is selected and no page of the former one remains.
  selected_ = {};
  const auto entry = std::ranges::find_if(directory_, [&](const DirectoryEntry& candidate) {
    // Only the first eight characters of the wanted name count, as the directory holds no more.
    return EqualsIgnoringCase(candidate.name, name.substr(0, kMapNameLength));
  });
  if (entry == directory_.end()) return MapError::kNoSuchMap;

  const std::optional<Bytes> descriptors = ReadExtent(kDescriptorSection, entry->descriptors);
  std::optional<Bytes> page_codes = ReadExtent(kPageCodeSection, entry->page_codes);
  std::optional<Bytes> map_text = ReadExtent(kTextSection, entry->map_text);
  if (!descriptors || !page_codes || !map_text) return MapError::kFileDamaged;

  selected_ = {.page_codes_offset = entry->page_codes.offset,
               .page_codes = std::move(*page_codes),
               .map_text = std::move(*map_text)};
  for (ByteReader reader(*descriptors); !reader.at_end();) {
    selected_.pages.push_back(DecodeDescriptor(reader.Take(kDescriptorSize)));
  }
  return MapError::kNone;
}

std::string_view PQMapFile::GetCodeText(uint32_t offset) const {
  // The offset counts from the start of the section, not of the loaded block, so the block's own
  // offset goes along.
  return TextAt(selected_.page_codes, selected_.page_codes_offset, offset);
}

std::optional<PQMapPage> PQMapFile::GetPage(size_t index) {
  if (index >= GetPageCount()) return std::nullopt;
  const PageDescriptor& descriptor = selected_.pages[index];
  const std::optional<Bytes> items = ReadExtent(kItemSection, descriptor.items);
  std::optional<Bytes> text_block = ReadExtent(kTextSection, descriptor.text_block);
  if (!items || !text_block) return std::nullopt;

  PQMapPage page = {.page_codes = std::string(GetCodeText(descriptor.page_codes)),
                    .flatten_tables = descriptor.flatten_tables,
                    .text_block = std::make_unique<const Bytes>(std::move(*text_block))};
  // The texts are looked up in the page's own block, which sits behind a pointer so that its bytes
  // stay in place when the page is moved.
  for (ByteReader reader(*items); !reader.at_end();) {
    page.items.push_back(DecodeItem(reader, *page.text_block, descriptor.text_block.offset));
  }
  return page;
}

std::optional<size_t> PQMapFile::FindPageByCode(std::string_view code) const {
  for (size_t index = 0; index < GetPageCount(); ++index) {
    for (const std::string_view token :
         Split(GetCodeText(selected_.pages[index].page_codes), " ")) {
      // Only a token's first three characters count: "ABC2" answers to "ABC", and a longer code
      // matches nothing. Empty tokens are skipped, or an empty code would match them. The first
      // page with the code wins.
      if (!token.empty() && EqualsIgnoringCase(token.substr(0, kPageCodeLength), code))
        return index;
    }
  }
  return std::nullopt;
}

std::optional<PQMapPage> PQMapFile::GetPageByCode(std::string_view code) {
  const std::optional<size_t> index = FindPageByCode(code);
  // Nothing comes back both for an unknown code and for a page that cannot be read.
  return index ? GetPage(*index) : std::nullopt;
}

}  // namespace quillforge

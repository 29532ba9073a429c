/*
 * Checks the reader of map files, the lookup of settings and the building of the item tree.
 * TwoMaps spells out the sections by number, and MapFile::Write packs them into a file that
 * PQMapFile opens, reads the directory of, selects a map in and takes pages from, in that order.
 * The damage test changes one word at a time in the same bytes. The tree tests need no file:
 * TreeOf makes a page in memory and Outline turns the tree into a short string.
 */
#include "efile/mapping/map_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "efile/mapping/map_settings.h"
#include "efile/mapping/map_tree.h"
#include "foundation/byte_writer.h"
#include "sample/sys_file_writer.h"
#include "tests/support/files.h"

namespace quillforge {
namespace {

using testing::FieldsAre;
using Sections = std::map<int, Bytes>;

// Two maps, spelt out byte by byte. No block of the second starts at the front of its section.
Sections TwoMaps(uint32_t stride = 48) {
  // The number of maps comes first, and entries follow from byte 4. Each entry begins with its own
  // size, and PadTo fills the first one up, so the second starts at 52 for a stride of 48. That
  // second entry has 48 bytes even when the stride says 60.
  ByteWriter directory;
  directory.U32(2).U32(stride).Zeros(8).Text("EMPTY").PadTo(4 + stride);
  // After the name, 3 is the start of the page descriptor in section 5 and 1 the number of pages.
  // The closing 1 and 4 cut "Root" out of "-Root".
  directory.U32(stride)
      .Zeros(8)
      .Text("LONGNAME")
      .Zeros(4)
      .U32(3)
      .U32(1)
      .U32(2)
      .U32(8)
      .U32(1)
      .U32(4);
  ByteWriter descriptors;
  // 28 is the descriptor's own size; 1 and 2 are the first item and the number of items.
  descriptors.Zeros(3).U32(28).U32(1).U32(2).U32(2).U32(5).U32(9).U8(1).Zeros(3);
  ByteWriter items;
  // An item takes 32 bytes, so the zeros in front fill the place of item 0 and the first real one
  // has index 1.
  items.Zeros(32).I32(104).I32(9).I32(2).U32(38).I16(1).I16(3).Zeros(4).I32(5).I32(22);
  items.I32(1).I32(9).Zeros(16).I32(1).I32(0);
  return {{4, directory.Release()},
          {5, descriptors.Release()},
          {6, items.Release()},
          {7, ByteWriter().Zeros(2).ZeroEndedText("A01 B02").Release()},
          {8, ByteWriter().Text("-Root").ZeroEndedText("Tag").ZeroEndedText("Text").Release()}};
}

class MapFile : public testing::Test {
 protected:
  std::string Write(const Sections& sections, int version = 1) {
    // The file name is fixed, so each call replaces the file of the one before.
    return folder_.Write("map", sample::BuildSysFile("T2QX", version, sections));
  }

  test::TempFolder folder_;
};

TEST_F(MapFile, ReadsAMapWhateverTheDirectorysStride) {
  for (const uint32_t stride : {48, 60}) {
    PQMapFile file;
    ASSERT_EQ(file.Open(Write(TwoMaps(stride))), MapError::kNone);
    ASSERT_TRUE(file.ReadDirectory());
    // Part of a name does not match, but case and anything after the eighth character make no
    // difference.
    EXPECT_EQ(file.SelectMap("LONG"), MapError::kNoSuchMap);
    ASSERT_EQ(file.SelectMap("longname and more"), MapError::kNone);
    EXPECT_EQ(file.GetMapText(), "Root");
    EXPECT_FALSE(file.GetPage(1) || file.GetPageByCode("C03"));

    const PQMapPage page = file.GetPageByCode("b02").value();
    EXPECT_EQ(page.page_codes, "A01 B02");
    EXPECT_TRUE(page.flatten_tables);
    EXPECT_THAT(
        page.items,
        testing::ElementsAre(FieldsAre(MapItemKind::kFixedText, 9, 2, 38, 1, 3, 22, "Tag", "Text"),
                             FieldsAre(MapItemKind::kField, 9, 0, 0, 0, 0, 0, "", "")));
  }
}

TEST_F(MapFile, ReportsCountsAndOffsetsThatTheFileDoesNotBearOut) {
  struct Damage {
    int section;
    size_t offset;
    int32_t word;
  };
  constexpr size_t kEntry = 4 + 48;
  // 1 << 27 items of 32 bytes make 2^32, a size that wraps to 0 in 32 bits and would then pass a
  // plain bounds check.
  constexpr Damage kDamages[] = {
      {4, 0, 1001},         {4, 0, -1},           {4, 4, 0},
      {4, 4, INT32_MAX},    {4, kEntry + 24, -1}, {4, kEntry + 28, INT32_MAX},
      {4, kEntry + 28, -1}, {4, kEntry + 36, -1}, {4, kEntry + 44, 500},
      {5, 3 + 4, -1},       {5, 3 + 8, 1 << 27},  {5, 3 + 20, -1},
  };
  for (const auto& [section, offset, word] : kDamages) {
    Sections sections = TwoMaps();
    std::ranges::copy(ByteWriter().I32(word).bytes(), sections[section].begin() + offset);
    PQMapFile file;
    ASSERT_EQ(file.Open(Write(sections)), MapError::kNone);
    // Damage may surface in the directory, on selecting the map or only when the page is read; any
    // of the three will do.
    EXPECT_TRUE(!file.ReadDirectory() || file.SelectMap("LONGNAME") == MapError::kFileDamaged ||
                (file.GetPageCount() == 1 && !file.GetPage(0)))
        << "section " << section << ", offset " << offset << ": " << word;
  }
}

TEST_F(MapFile, LooksUpSettings) {
  const auto settings = [](std::string_view text, size_t length) {
    return Sections{{2, ByteWriter().U32(length).Text(text).Release()}};
  };
  constexpr std::string_view kText = R"(; "x"="a" "a" = "1234", "A" "2" "cut" "off)";
  const std::string path = Write(settings(kText, kText.size()));
  // Strings are taken in pairs, so the "a" that is the value of "x" is not mistaken for a name.
  // Case is ignored and the first match wins over "A" "2".
  EXPECT_THAT(PQ2Xml_LookupMapValue(path, "A", 4), FieldsAre("1234", MapError::kNone));
  // A value longer than the limit is withheld, not shortened.
  EXPECT_THAT(PQ2Xml_LookupMapValue(path, "A", 3), FieldsAre(std::nullopt, MapError::kNone));
  EXPECT_THAT(PQ2Xml_LookupMapValue(path, "cut", 9), FieldsAre(std::nullopt, MapError::kNone));

  const auto look_up = [](const std::string& path) { return PQ2Xml_LookupMapValue(path, "a", 9); };
  // Both lengths exceed the section, but 10001 counts as having no settings while 500 counts as
  // damage.
  EXPECT_THAT(look_up(Write(settings(kText, 10001))), FieldsAre(std::nullopt, MapError::kNone));
  EXPECT_EQ(look_up(Write(settings(kText, 500))).error, MapError::kFileDamaged);
  EXPECT_EQ(look_up(Write({}, 8)).error, MapError::kFileDamaged);
  EXPECT_EQ(look_up(folder_.PathOf("absent")).error, MapError::kFileMissing);
}

std::string Outline(const PQ_Map_Base& node) {
  std::string text;
  for (const PQ_Map_Base& child : node.children) {
    // Ids are joined without a separator, so an outline is unambiguous only for ids below 10.
    text += child.children.empty() ? fmt::to_string(child.item.id)
                                   : fmt::format("{}({})", child.item.id, Outline(child));
  }
  return text;
}

// Each pair is a kind and a level. The items are numbered from 1, below a page set of level 1.
std::optional<PQ_Map_PageSet> TreeOf(const std::vector<std::pair<int, int>>& items) {
  // The empty item in front means that the page set is not the first item.
  PQMapPage page = {.items = {{}, {.kind = MapItemKind::kPageSet, .level = 1}}};
  for (int id = 1; const auto& [kind, level] : items) {
    page.items.push_back({.kind = MapItemKind{kind}, .id = id++, .level = level});
  }
  return BuildMapTree(page);
}

TEST(MapTree, NestsItemsByTheirLevels) {
  // Item 2 jumps to level 9 yet sits directly under item 1, and item 3 at level 3 becomes its
  // sibling.
  EXPECT_EQ(Outline(TreeOf({{1, 2}, {1, 9}, {1, 3}, {1, 4}, {1, 2}})->root), "1(23(4))5");
  // Kinds 106 and 102 get no node of their own; the items below them move up.
  EXPECT_EQ(Outline(TreeOf({{106, 2}, {1, 3}, {102, 2}, {1, 3}})->root), "24");
  // The first item at level 1 is still taken in, but the next one ends the tree.
  EXPECT_EQ(Outline(TreeOf({{1, 1}, {1, 2}, {1, 1}, {1, 2}})->root), "1(2)");
  EXPECT_FALSE(BuildMapTree({})->has_page_set_item);

  std::vector<std::pair<int, int>> endless;
  // Nearly 100,000 levels have to be refused, since recursive code such as Outline could run out
  // of stack on them.
  for (int level = 2; level < 100'000; ++level) endless.emplace_back(101, level);
  EXPECT_FALSE(TreeOf(endless));
}

}  // namespace
}  // namespace quillforge

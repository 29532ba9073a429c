/*
 * Checks that ByteReader gets back what ByteWriter stores, low byte first, and how it fails at the
 * end of its data.
 */
#include "foundation/byte_reader.h"

#include <gtest/gtest.h>

#include "foundation/byte_writer.h"

namespace quillforge {
namespace {

TEST(ByteReader, ReadsTheLittleEndianFieldsThatTheWriterMakes) {
  const Bytes bytes = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 0, 0, 'b', 'c', 0};
  EXPECT_EQ(ByteWriter().U16(0x1234).I32(-2).FixedText("a", 3).ZeroEndedText("bc").bytes(), bytes);

  ByteReader reader(bytes);
  EXPECT_EQ(reader.U16(), 0x1234);
  EXPECT_EQ(reader.I32(), -2);
  EXPECT_EQ(reader.FixedText(3), "a");
  EXPECT_EQ(reader.ZeroEndedText(), "bc");
  EXPECT_TRUE(reader.ok() && reader.at_end());
}

TEST(ByteReader, AReadPastTheEndGivesZeroAndIsRemembered) {
  const Bytes bytes = {1, 2, 3};
  ByteReader reader(bytes);
  EXPECT_EQ(reader.U32(), 0U);
  // The failure outlasts a seek and a good read, so a caller may read a whole record and ask ok()
  // once. The failed U32 gives 0, not the three bytes that were there.
  reader.Seek(0);
  EXPECT_EQ(reader.U8(), 1);
  EXPECT_FALSE(reader.ok());
  EXPECT_FALSE(ByteReader(bytes).At(SIZE_MAX).ok());
}

}  // namespace
}  // namespace quillforge

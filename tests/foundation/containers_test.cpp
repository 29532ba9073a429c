/*
 * Checks three containers on their own: CObjArray, a list of pointers, GrowBuffer, a text buffer
 * with a terminator, and cMemFile, a file kept in memory. The tests fix the growth in capacity,
 * the handling of positions outside the content, and the state after a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "foundation/grow_buffer.h"
#include "foundation/mem_file.h"
#include "foundation/obj_array.h"
#include "tests/support/scoped.h"

namespace quillforge {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

std::string Walk(const CObjArray<char>& array) {
  std::string letters;
  // The odd start value shows that GetFirst sets the position itself. At the end it equals the
  // count, also for an empty array.
  size_t position = 99;
  for (char* item = array.GetFirst(position); item; item = array.GetNext(position)) {
    letters += *item;
  }
  EXPECT_EQ(position, array.GetCount());
  return letters;
}

TEST(CObjArray, KeepsItsOrderThroughInsertionsAndRemovals) {
  char a = 'a', b = 'b', x = 'x', y = 'y';
  CObjArray<char> array(3);
  for (char* item : {&a, &b, &a, &b}) array.Add(item);
  EXPECT_FALSE(array.InsertAfter(&x, &y));
  EXPECT_FALSE(array.InsertBefore(&x, &y));
  EXPECT_FALSE(array.Remove(&y));
  EXPECT_FALSE(array.Contains(&x));

  // InsertAfter acts on every match and InsertBefore on the last: abab becomes axbaxb, then
  // axbaxyb. A null neighbour appends, and Remove takes out only the first match.
  EXPECT_TRUE(array.InsertAfter(&x, &a));
  EXPECT_TRUE(array.InsertBefore(&y, &b));
  EXPECT_TRUE(array.InsertBefore(&a, nullptr));
  EXPECT_EQ(Walk(array), "axbaxyba");
  EXPECT_TRUE(array.Remove(&x));
  EXPECT_EQ(Walk(array), "abaxyba");
  EXPECT_TRUE(array.Contains(&x));
  array.RemoveAll();
  EXPECT_EQ(Walk(array), "");
}

TEST(GrowBuffer, GrowsByNeedOrStepAndStaysTerminated) {
  GrowBuffer buffer(100, 100);
  buffer.AppendString(std::string(150, 'x'));
  // Growth takes the larger of the need and the old capacity plus 100: 150 from nothing, then 250
  // for 152 characters. The terminator is not counted.
  EXPECT_EQ(buffer.capacity(), 150);
  EXPECT_EQ(buffer.GetData().data()[150], '\0');
  buffer.AppendString("yz");
  EXPECT_EQ(buffer.capacity(), 250);

  EXPECT_FALSE(buffer.Replace(153, 0, AsBytes("a")));
  EXPECT_FALSE(buffer.Replace(151, 2, AsBytes("a")));
  // Replace refuses a range that passes the end at 152. Here 1 to 150 go, which leaves the first x
  // and the z around "ab".
  EXPECT_TRUE(buffer.Replace(1, 150, AsBytes("ab")));
  EXPECT_STREQ(buffer.GetData().data(), "xabz");

  buffer.Free();
  buffer.AppendString("short");
  EXPECT_EQ(buffer.GetData(), "short");
  EXPECT_EQ(buffer.capacity(), 100);
}

TEST(cMemFile, GrowsByWholeSteps) {
  cMemFile unopened;
  EXPECT_EQ(unopened.Write("0123456789"), 10);
  EXPECT_EQ(unopened.capacity(), 8192);

  // 5000 bytes take five steps of 1024, while a step of 0 gives exactly the need.
  for (const auto& [step, capacity] : {std::pair(1024, 5120), std::pair(0, 5000)}) {
    cMemFile file(step);
    EXPECT_EQ(file.Write(Bytes(5000), cMemFile::kEnd), 5000);
    EXPECT_EQ(file.capacity(), capacity);
  }
}

TEST(cMemFile, ReadsAndSeeksStayWithinTheEnd) {
  cMemFile file(4);
  file.Write("stale text");
  file.Reset();
  file.Write("ab");
  // Writing at 4 leaves a gap after "ab", which must be zeros and not the "al" of the old text.
  file.Write("cd", 4);
  EXPECT_EQ(AsText(file.contents()), "ab\0\0cd"sv);

  Bytes buffer(4, 9);
  EXPECT_EQ(file.Read(buffer, 3), 3);
  EXPECT_THAT(buffer, ElementsAre(0, 'c', 'd', 9));
  EXPECT_EQ(file.Read(buffer), 0);
  EXPECT_EQ(file.Seek(100000), 6);

  file.Seek(1);
  EXPECT_EQ(file.Read(buffer, 50), 0);
  EXPECT_EQ(file.Read(buffer, -3), -1);
  EXPECT_EQ(file.Write("x", -3), -1);
  EXPECT_EQ(file.Seek(-3), -1);
  EXPECT_EQ(file.Tell(), 1);
}

TEST(cMemFile, TheFirstMarkStaysForGood) {
  cMemFile file;
  file.Write("ab");
  // Without a mark, GotoMark stays where it is. Once set, the mark outlasts SetMark(0) and even
  // Close.
  EXPECT_EQ(file.GotoMark(), 2);
  EXPECT_EQ(file.SetMark(), 2);
  EXPECT_EQ(file.SetMark(0), 2);
  file.Close();
  file.Write("abcde");
  EXPECT_EQ(file.GotoMark(), 2);
  file.Write("X");
  EXPECT_EQ(AsText(file.contents()), "abXde");
}

TEST(cMemFile, StaysFailedAfterAFailedGrowth) {
  const test::TraceCapture trace;
  cMemFile file;
  file.Write("first page");
  EXPECT_EQ(file.Write("too far", INT_MAX), -1);
  // A file never opened opens itself on its first write, but one that has failed refuses until
  // Open is called.
  EXPECT_EQ(file.Write("next page"), -1);
  Bytes buffer(4);
  EXPECT_EQ(file.Read(buffer, 0), -1);
  EXPECT_THAT(trace.lines(),
              ElementsAre("Could not realloc in cMemFile", "Read from cmemFile not yet open"));
  file.Open(16);
  EXPECT_EQ(file.Write("anew"), 4);
}

}  // namespace
}  // namespace quillforge

#include <gtest/gtest.h>

#include "quillforge/quillforge.h"

namespace quillforge {
namespace {

TEST(Library, AnswersTheStatusCheck) { EXPECT_EQ(StatusCheckNative(), 1); }

}  // namespace
}  // namespace quillforge

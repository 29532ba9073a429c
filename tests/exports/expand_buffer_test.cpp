// ExpandBuffer and ExpandTxBuffer, as a host reaches them in the shared library.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/exports/expand_tx_buffer.h"
#include "foundation/character_map.h"
#include "platform/windows1252.h"
#include "quillforge/quillforge.h"
#include "sample/enum_texts_writer.h"
#include "sample/form_items.h"
#include "tests/support/files.h"

namespace quillforge::test {
namespace {

struct Answer {
  int32_t status = -1;
  std::string text;
  bool block = false;
};

class ExpandBufferCall : public testing::Test {
 protected:
  // Both files are installed for T1 and 2023, the type and year that Call asks for. The French
  // enum text is handed over in the OEM character map and the token's in Windows-1252, yet the
  // expansion gives both in Windows-1252.
  ExpandBufferCall() {
    sample::FormsFileWriter forms;
    sample::AddToken(forms, "AB", {.english = "Balance owing", .french = "Solde dû"_cp1252});
    forms.Install(folder_.path(), TaxType::kT1, 2023);
    sample::EnumTextsWriter()
        .AddSet(6, {{.value = 2,
                     .english = "Province of Quebec",
                     .french = ConvertANSI2OEM("Province de Québec"_cp1252)}})
        .Install(folder_.path(), TaxType::kT1, 2023);
  }

  Answer Call(const char* template_text, const char* paragraphs = nullptr,
              int32_t language = QUILLFORGE_ENGLISH) {
    // The address of folder_ marks an untouched pointer: the library cannot return it as a new
    // block, so a change tells that a block was made.
    void* block = &folder_;
    int32_t length = -1;
    Answer answer;
    answer.status = ExpandBuffer(template_text, paragraphs, 2023, QUILLFORGE_T1, language,
                                 folder_.path().c_str(), &block, &length);
    answer.block = block != &folder_;
    if (answer.block) {
      answer.text.assign(static_cast<const char*>(block), length);
      // The length leaves out the closing NUL, and the block is the caller's to free.
      EXPECT_EQ(static_cast<const char*>(block)[length], '\0');
      std::free(block);
    } else {
      EXPECT_EQ(length, 0);
    }
    return answer;
  }

  TempFolder folder_;
};

TEST_F(ExpandBufferCall, ExpandsAgainstTheHostsParagraphsAndTheYearsTexts) {
  // The third number is the paragraph's length: first, a newline and second make 5 + 1 + 6 = 12
  // characters.
  const char* const paragraphs = "~12000,1,12|first\nsecond~9,1,3|any";
  const char* const text = "H\n0001<~E12000,1,50\n[<~E6,2,30>][<~DAB/20>]";
  const Answer english = Call(text, paragraphs);
  EXPECT_EQ(english.status, QUILLFORGE_OK);
  // Each paragraph line repeats the 0001 before the tag and ends with 0x1D and its own number. The
  // literals are split after \x1D because the escape would otherwise take in the digit that
  // follows.
  EXPECT_EQ(english.text,
            "H\n0001first\x1D"
            "1\n0001second\x1D"
            "2\n[Province of Quebec][Balance owing]");
  const Answer french = Call(text, paragraphs, QUILLFORGE_FRENCH);
  EXPECT_EQ(french.text,
            "H\n0001first\x1D"
            "1\n0001second\x1D"
            "2\n" +
                std::string("[Province de Québec][Solde dû]"_cp1252));
}

TEST_F(ExpandBufferCall, AnEmptyExpansionMakesNoBlock) {
  // No paragraphs are given, so the whole 0001 line falls away: the call succeeds with a length of
  // 0 and leaves the pointer alone.
  const Answer empty = Call("0001<~E12000,1,50\n");
  EXPECT_EQ(empty.status, QUILLFORGE_OK);
  EXPECT_FALSE(empty.block);
  EXPECT_EQ(Call(nullptr).status, QUILLFORGE_FAILED);
  int32_t length = 5;
  EXPECT_EQ(ExpandBuffer("x", nullptr, 2023, 1, 1, nullptr, nullptr, &length), QUILLFORGE_FAILED);
  EXPECT_EQ(length, 0);
}

TEST(ExpandTxBuffer, StaysInsideItsTemplateAndItsOutput) {
  char output[16] = {};
  unsigned int size = 10;
  // The size goes in as the room and comes back as the characters written: 10 lets 7 of the 12
  // through, still with an OK status.
  EXPECT_EQ(ExpandTxBuffer(nullptr, 'E', 2023, 1, true, "0123456789ABCDEF", 12, output, &size),
            eTaxBCErr_t::TaxBC_OK);
  EXPECT_EQ(size, 7u);
  EXPECT_EQ(std::string(output, 8), std::string("0123456\0", 8));

  size = sizeof(output);
  // The length of 4 ends the template before the tag, so only 0123 comes out.
  EXPECT_EQ(ExpandTxBuffer(nullptr, 'E', 2023, 1, true, "0123<~E6,2,30>", 4, output, &size),
            eTaxBCErr_t::TaxBC_OK);
  EXPECT_EQ(size, 4u);

  EXPECT_EQ(ExpandTxBuffer(nullptr, 'E', 2023, 1, true, "x", 1, output, nullptr),
            eTaxBCErr_t::TaxBC_Other_Error);
  size = 10;
  EXPECT_EQ(ExpandTxBuffer(nullptr, 'E', 2023, 1, true, nullptr, 1, output, &size),
            eTaxBCErr_t::TaxBC_Other_Error);
  EXPECT_EQ(size, 0u);
}

}  // namespace
}  // namespace quillforge::test

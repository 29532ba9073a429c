// Loads a return whose first form is a client letter, and reads its pages back.

#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/letters/client_letter.h"
#include "engine/tax_ret.h"
#include "platform/ascii.h"
#include "sample/form_items.h"
#include "sample/grid_form.h"
#include "sample/print_queue.h"
#include "tests/support/files.h"
#include "tests/support/scoped.h"

namespace quillforge::test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Texts = std::vector<std::string>;

// A test sets the language and the values, calls Print with a script, and reads the result through
// Placed, Text or PageCount. Print may be called repeatedly, as each call replaces the script and
// the return.
class LetterTest : public ::testing::Test {
 protected:
  struct Phrase {
    Point at;
    std::string font;
    std::string text;
  };

  // Both forms are installed once; only the script changes between the loads of a test.
  LetterTest() {
    sample::FormsFileWriter forms;
    sample::AddClientLetterForm(forms);
    sample::GridForm("F01", "Next form").AddTo(forms);
    forms.Install(folder.path(), TaxType::kT1, g_iTaxYear);
  }

  // The default year is evaluated at each call, so it follows the current setting. The language is
  // part of the script's name and has to be chosen before this call.
  void Install(std::string_view script, int year = g_iTaxYear) {
    folder.Write(LetterScriptName(TaxType::kT1, year, language), script);
  }

  // The letter has `values`, and is followed by the form F01.
  void Load(int tax_year = g_iTaxYear) {
    queue = sample::QueueWriter({.language = language})
                .StartForm("L03")
                .Raw(values.bytes())
                .EndForm()
                .StartForm("F01")
                .EndForm()
                .Finish();
    // A new return for each load keeps pages of an earlier script out of the results.
    tax_return.emplace();
    tax_return->SetTaxYear(tax_year);
    tax_return->SetTaxType(TaxType::kT1);
    tax_return->Init({});
    ASSERT_TRUE(tax_return->Load({.queue = queue}));
    // Whatever the script does, the form after the letter must still come out last. PageCount
    // relies on this page being there.
    ASSERT_EQ(tax_return->pages().back().form_code, "F01");
  }

  void Print(std::string_view script) {
    Install(script);
    Load();
  }

  // Leaves out the page of F01.
  size_t PageCount() const { return tax_return->pages().size() - 1; }

  // Reads the records of a page up to "~Z" and keeps those that place text. The texts are copied,
  // because the pieces point into a local string.
  std::vector<Phrase> Phrases(size_t page = 0) {
    const std::string records = tax_return->ReadPhrasePage(page).value();
    std::vector<Phrase> phrases;
    // The length is given because a literal "\0" alone would be taken as an empty string.
    for (const std::string_view record : Split(records, std::string_view("\0", 1))) {
      if (record == "~Z") break;
      if (!record.starts_with("~DD")) continue;
      const auto halves = Split(record.substr(3), "~DT");
      const auto numbers = Split(halves[0], ",");
      // The first two numbers are the position and the last item is the font, whose blanks are
      // removed to give names such as "H11.0".
      phrases.push_back({.at = {*LeadingInt(numbers[0]), *LeadingInt(numbers[1])},
                         .font = ReplaceAll(numbers.back(), " ", ""),
                         .text = std::string(halves[1])});
    }
    return phrases;
  }

  // Each phrase as "1000,500 H11.0 Dear ".
  Texts Placed(size_t page = 0) {
    Texts placed;
    for (const Phrase& phrase : Phrases(page)) {
      placed.push_back(
          fmt::format("{},{} {} {}", phrase.at.x, phrase.at.y, phrase.font, phrase.text));
    }
    return placed;
  }

  // The first page, with a '|' for each step to the next line.
  std::string Text() {
    std::string text;
    int y = 500;
    for (const Phrase& phrase : Phrases()) {
      // Lines are 183 or 184 apart (500, 683, 867), and the division makes one step of either.
      // Phrases must run down the page: a step back of a line or more would become a huge count.
      text.append(static_cast<size_t>((phrase.at.y - y) / 183), '|').append(phrase.text);
      y = phrase.at.y;
    }
    return text;
  }

  // Declared before the settings, which take its path, and so also destroyed after them.
  TempFolder folder;
  ScopedSettings settings{{.data_folder = folder.path()}};
  Language language = Language::kEnglish;
  sample::QueueWriter values = sample::QueueWriter::WithoutClient();
  Bytes queue;
  std::optional<CTaxRet> tax_return;
};

// A count of zero or less gives an empty string.
inline std::string Repeat(std::string_view text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

}  // namespace quillforge::test

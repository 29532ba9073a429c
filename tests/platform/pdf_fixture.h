// A PdfDocument that is written to a temporary file, and the outside readers' view of it.

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pdf/document.h"
#include "tests/support/files.h"
#include "tests/support/tools.h"

namespace quillforge::test {

class PdfFixture : public testing::Test {
 protected:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 200;

  // Leaves a page open, with a font set.
  void Begin(bool tagged, const std::string& more_options = "") {
    const std::string kind = tagged ? "pdfua {PDF/UA-1} tag={tagname=Document Title={Returns}} "
                                    : "compatibility {1.4} ";
    ASSERT_EQ(pdf_.begin_document(
                  path_, "openmode bookmarks lang {EN-CA} linearize=true " + kind + more_options),
              1);
    pdf_.set_option("compress 9");
    font_ = pdf_.load_font(tagged ? "Arial" : "Helvetica", "winansi", tagged ? "embedding" : "");
    BeginPage();
  }

  void BeginPage() {
    pdf_.begin_page_ext(kWidth, kHeight);
    pdf_.setfont(font_, 10);
  }

  // The output of a reader that must succeed; the file's path goes before `trailing`.
  std::string Read(std::vector<std::string> words, const std::vector<std::string>& trailing = {}) {
    words.push_back(path_);
    words.insert(words.end(), trailing.begin(), trailing.end());
    const ToolResult result = RunTool(words);
    EXPECT_EQ(result.status, 0) << words.front() << ": " << result.output;
    return result.output;
  }

  std::string Text() { return Read({"pdftotext", "-enc", "UTF-8"}, {"-"}); }

  void ExpectPdfUa(const std::string& password = {}) {
    const ToolResult verdict = CheckPdfUa(path_, password);
    EXPECT_EQ(verdict.status, 0) << verdict.output;
  }

  TempFolder folder_;
  std::string path_ = folder_.PathOf("out.pdf");
  PdfDocument pdf_;
  int font_ = -1;
};

}  // namespace quillforge::test

#include "tests/support/pdf_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/ascii.h"
#include "tests/support/tools.h"

namespace quillforge::test {

PdfFile::PdfFile(std::string_view bytes, std::string password)
    : path_(folder_.Write("document.pdf", bytes)), password_(std::move(password)) {}

std::string PdfFile::Read(std::vector<std::string> words, const std::string& output) const {
  if (!password_.empty()) words.insert(words.end(), {"-upw", password_});
  words.push_back(path_);
  if (!output.empty()) words.push_back(output);
  const ToolResult result = RunTool(words);
  EXPECT_EQ(result.status, 0) << words.front() << ": " << result.output;
  return result.output;
}

std::string PdfFile::Info() const { return Read({"pdfinfo", "-enc", "UTF-8", "-l", "9999"}); }

std::vector<std::string> PdfFile::PageTexts() const {
  const std::string text = Read({"pdftotext", "-layout", "-enc", "UTF-8"}, "-");
  std::vector<std::string> pages;
  for (const std::string_view page : Split(text, "\f")) {
    pages.push_back(fmt::format("{}", fmt::join(SplitAtWhiteSpace(page), " ")));
  }
  pages.pop_back();  // every page ends in a form feed
  return pages;
}

std::vector<std::string> PdfFile::Outline() const {
  const std::string xml = Read({"pdftohtml", "-xml", "-stdout", "-i", "-enc", "UTF-8"});
  std::vector<std::string> entries;
  for (std::string_view line : Split(xml, "\n")) {
    if (line == "<outline>") entries.emplace_back("(");
    if (line == "</outline>") entries.emplace_back(")");
    if (!line.starts_with("<item")) continue;
    line.remove_prefix(line.find('>') + 1);
    entries.emplace_back(line.substr(0, line.find('<')));
  }
  if (entries.empty()) return entries;
  return {entries.begin() + 1, entries.end() - 1};
}

std::string PdfFile::Structure() const {
  return Read({"pdfinfo", "-struct-text", "-enc", "UTF-8"});
}

std::string PdfFile::Picture(int page, int dots_per_inch) const {
  Read({"pdftoppm", "-gray", "-singlefile", "-f", std::to_string(page), "-r",
        std::to_string(dots_per_inch)},
       folder_.PathOf("page"));
  return ReadFile(folder_.PathOf("page.pgm"));
}

void PdfFile::ExpectPdfUa() const {
  const ToolResult syntax = RunTool({"qpdf", "--check", path_});
  EXPECT_EQ(syntax.status, 0) << syntax.output;
  if (const auto verdict = CheckPdfUa(path_)) {
    EXPECT_EQ(verdict->status, 0) << verdict->output;
  }
}

}  // namespace quillforge::test

/*
 * Writes the PDF to a temporary folder and lets command-line tools report on it; Read runs most of
 * them and fails the test on a bad exit status. The other methods turn their output into plain
 * strings and lists. DeflatedStreams instead searches the file's own bytes.
 */
#include "tests/support/pdf_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <utility>

#include "platform/ascii.h"
#include "tests/support/tools.h"

namespace quillforge::test {
namespace {

// Guesses the room and doubles it while zlib finds it too small: 100 bytes start with 464, then
// get 928.
std::string Inflate(std::string_view deflated) {
  std::string data(4 * deflated.size() + 64, '\0');
  for (;; data.resize(2 * data.size())) {
    // `uncompress` overwrites the size with the bytes written, so it is set anew for each try.
    uLongf size = data.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(data.data()), &size,
                                  reinterpret_cast<const Bytef*>(deflated.data()), deflated.size());
    if (result != Z_BUF_ERROR) {
      EXPECT_EQ(result, Z_OK);
      data.resize(size);
      return data;
    }
  }
}

}  // namespace

size_t ZlibBestLength(std::string_view data) {
  // The bound is the most that zlib can need, so `compress2` cannot run out of room.
  uLongf size = compressBound(data.size());
  std::string room(size, '\0');
  compress2(reinterpret_cast<Bytef*>(room.data()), &size,
            reinterpret_cast<const Bytef*>(data.data()), data.size(), Z_BEST_COMPRESSION);
  return size;
}

PdfFile::PdfFile(std::string_view bytes, std::string password)
    : path_(folder_.Write("document.pdf", bytes)), password_(std::move(password)) {}

// Builds the command line in the order the tools expect: options, password, input file, then
// output.
std::string PdfFile::Read(std::vector<std::string> words, const std::string& output) const {
  if (!password_.empty()) words.insert(words.end(), {"-upw", password_});
  words.push_back(path_);
  if (!output.empty()) words.push_back(output);
  const ToolResult result = RunTool(words);
  EXPECT_EQ(result.status, 0) << words.front() << ": " << result.output;
  return result.output;
}

std::string PdfFile::Info() const { return Read({"pdfinfo", "-enc", "UTF-8", "-l", "9999"}); }

std::string PdfFile::Metadata() const { return Read({"pdfinfo", "-meta"}); }

std::vector<std::string> PdfFile::PageTexts() const {
  const std::string text = Read({"pdftotext", "-layout", "-enc", "UTF-8"}, "-");
  std::vector<std::string> pages;
  for (const std::string_view page : Split(text, "\f")) {
    // Joins words with single blanks across line ends too, so the layout affects only their order.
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
    // The title runs from the end of the opening tag to the next "<".
    entries.emplace_back(line.substr(0, line.find('<')));
  }
  if (entries.empty()) return entries;
  // Drops the pair around the whole outline: "( A ( B ) C )" becomes "A ( B ) C".
  return {entries.begin() + 1, entries.end() - 1};
}

std::string PdfFile::Structure() const {
  return Read({"pdfinfo", "-struct-text", "-enc", "UTF-8"});
}

std::string PdfFile::Picture(int page, int dots_per_inch) const {
  // With `-singlefile` the name gets no page number, so the result is "page.pgm" and each call
  // overwrites the last.
  Read({"pdftoppm", "-gray", "-singlefile", "-f", std::to_string(page), "-r",
        std::to_string(dots_per_inch)},
       folder_.PathOf("page"));
  return ReadFile(folder_.PathOf("page.pgm"));
}

// The writer gives each stream a direct length, at the end of a dictionary of one line.
std::vector<PdfFile::DeflatedStream> PdfFile::DeflatedStreams() const {
  const std::string file = ReadFile(path_);
  constexpr std::string_view kStart = " >>\nstream\n";
  constexpr std::string_view kLength = "/Length ";
  std::vector<DeflatedStream> streams;
  for (size_t end = file.find(kStart); end != file.npos; end = file.find(kStart, end + 1)) {
    const std::string_view dictionary =
        std::string_view(file).substr(0, end).substr(file.rfind("<<", end));
    // The blank belongs to the search: without it "/Subtype" would match and ordinary streams
    // would be skipped.
    const bool hints = dictionary.find("/S ") != dictionary.npos;
    if (hints || dictionary.find("/FlateDecode") == dictionary.npos) continue;
    // The last "/Length " counts, and its blank keeps "/Length1" from matching.
    const size_t length =
        LeadingInt(dictionary.substr(dictionary.rfind(kLength) + kLength.size())).value();
    streams.push_back(
        {length, Inflate(std::string_view(file).substr(end + kStart.size(), length))});
  }
  return streams;
}

void PdfFile::ExpectPdfUa() const {
  // The password is passed even when empty. Both checks run whatever the first one finds, so one
  // failure does not hide the other.
  const ToolResult syntax = RunTool({"qpdf", "--check", "--password=" + password_, path_});
  EXPECT_EQ(syntax.status, 0) << syntax.output;
  const ToolResult verdict = CheckPdfUa(path_, password_);
  EXPECT_EQ(verdict.status, 0) << verdict.output;
}

}  // namespace quillforge::test

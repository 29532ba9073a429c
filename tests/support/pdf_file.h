// A finished PDF as outside readers see it. A reader that fails also fails the test.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/files.h"

namespace quillforge::test {

// What zlib at its best level makes of `data`.
size_t ZlibBestLength(std::string_view data);

class PdfFile {
 public:
  struct DeflatedStream {
    size_t length = 0;  // in the file
    std::string data;   // inflated
  };

  explicit PdfFile(std::string_view bytes, std::string password = "");

  const std::string& path() const { return path_; }

  // What pdfinfo says, with the size of every page.
  std::string Info() const;

  // The XMP metadata of the document, as pdfinfo gives it.
  std::string Metadata() const;

  // The text of each page in UTF-8, in the order of the page's lines, with single blanks.
  std::vector<std::string> PageTexts() const;

  // The titles of the outline; the children of an entry follow it between "(" and ")".
  std::vector<std::string> Outline() const;

  // The structure tree with its texts, in reading order.
  std::string Structure() const;

  // A page, counted from 1, as a grey picture in PGM format.
  std::string Picture(int page, int dots_per_inch) const;

  // The streams of an unencrypted file that are deflated, but the linearization hints.
  std::vector<DeflatedStream> DeflatedStreams() const;

  // Checks the file's syntax and its conformance to PDF/UA.
  void ExpectPdfUa() const;

 private:
  std::string Read(std::vector<std::string> words, const std::string& output = "") const;

  TempFolder folder_;
  std::string path_;
  std::string password_;
};

}  // namespace quillforge::test

// What a stand-in for the tax authority's barcode libraries was asked to do, for tests to read
// back. The stand-in is built under each of the libraries' file names; each file keeps a record of
// its own, which lives as long as the file stays loaded.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillforge::test {

struct PreparedContent {
  std::string text;
  bool french = false;      // of a TP-1 library
  bool flag = false;        // of a TP-1 library: the globals form's field 19916 said "true"
  std::string client_name;  // of a CO-17 library
  bool released = false;
};

struct PrintedPage {
  int page = 0;
  intptr_t content = 0;
  int x = 0;
  int y = 0;
};

struct AuthorityRecord {
  std::vector<PreparedContent> contents;  // a content's handle is its place, from 1
  std::vector<PrintedPage> printed;
  // What a test makes the library answer.
  bool refuse_content = false;
  int print_result = 0;
};

// A page holds this many bytes of a content's text.
inline constexpr size_t kBytesOnAFakePage = 2000;

// The pages that the stand-in says a content takes.
inline int FakePagesOf(const PreparedContent& content) {
  return static_cast<int>(content.text.size() / kBytesOnAFakePage) + 1;
}

// The mark that a page leaves, in device units from the point that it was printed at: a black
// bar that is as many times kFakeMarkUnit wide as the page's number.
inline constexpr int kFakeMarkUnit = 40;
inline constexpr int kFakeMarkHeight = 60;

// The entry point through which tests reach a file's record.
using FakeAuthorityRecordEntry = AuthorityRecord*();
inline constexpr const char* kFakeAuthorityRecordName = "FakeAuthorityRecord";

}  // namespace quillforge::test

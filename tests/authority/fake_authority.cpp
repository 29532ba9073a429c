// A stand-in for one of the tax authority's barcode libraries: it keeps each text that it is given
// as a content, says that a content takes one page for every kBytesOnAFakePage bytes, and marks
// each page that it prints with a bar (see authority_record.h).

#include <cairo.h>

#include "tests/authority/authority_record.h"

namespace {

using quillforge::test::AuthorityRecord;
using quillforge::test::FakePagesOf;
using quillforge::test::PreparedContent;

// The exported functions all work on this one record. Nothing here clears it, so what a test sets
// or prints stays until the test resets it.
AuthorityRecord g_record;

// Handles start at 1, so the 0 of a refused content finds nothing. The pointer holds until the
// next content is kept, which may move the vector's elements. Released contents are still found.
PreparedContent* Find(intptr_t content) {
  if (content < 1 || static_cast<size_t>(content) > g_record.contents.size()) return nullptr;
  return &g_record.contents[content - 1];
}

// A refusal stores nothing, so the next accepted content gets the next unbroken number.
intptr_t Keep(PreparedContent content) {
  if (g_record.refuse_content) return 0;
  g_record.contents.push_back(std::move(content));
  return static_cast<intptr_t>(g_record.contents.size());
}

// A missing device or unknown handle answers 1, a page out of range 3, and neither is recorded. A
// text of 2000 bytes has 2000 / 2000 + 1 = 2 pages, so page 3 is refused.
int32_t Print(int32_t page, void* device, intptr_t content, int32_t x, int32_t y) {
  const PreparedContent* prepared = Find(content);
  if (!device || !prepared) return 1;
  if (page < 1 || page > FakePagesOf(*prepared)) return 3;
  g_record.printed.push_back({.page = page, .content = content, .x = x, .y = y});
  // Checked after recording, so a test sees the attempt although no bar is drawn.
  if (g_record.print_result != 0) return g_record.print_result;
  cairo_t* cairo = static_cast<cairo_t*>(device);
  // Saving and restoring gives the caller's colour back.
  cairo_save(cairo);
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_rectangle(cairo, x, y, page * quillforge::test::kFakeMarkUnit,
                  quillforge::test::kFakeMarkHeight);
  cairo_fill(cairo);
  cairo_restore(cairo);
  return 0;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) AuthorityRecord* FakeAuthorityRecord() { return &g_record; }

#ifdef FAKE_CO17
__attribute__((visibility("default"))) intptr_t PreparerContenu(const char* request, int32_t length,
                                                                const char* client_name) {
  // The request is copied by its length and may hold null bytes, while the client's name is read
  // up to its terminator.
  return Keep({.text = std::string(request, length), .client_name = client_name});
}
#else
__attribute__((visibility("default"))) intptr_t PreparerContenu(const char* xml, int32_t length,
                                                                int32_t french, int32_t flag) {
  return Keep({.text = std::string(xml, length), .french = french != 0, .flag = flag != 0});
}
#endif

__attribute__((visibility("default"))) int32_t ObtenirNombrePage(intptr_t content) {
  const PreparedContent* prepared = Find(content);
  return prepared ? FakePagesOf(*prepared) : 0;
}

#ifdef FAKE_CO17
__attribute__((visibility("default"))) int32_t ImprimerCOR17U(int32_t page, void* device,
                                                              intptr_t content, int32_t x,
                                                              int32_t y) {
  return Print(page, device, content, x, y);
}
#else
__attribute__((visibility("default"))) int32_t ImprimerTPF1U(int32_t page, void* device,
                                                             intptr_t content, int32_t x,
                                                             int32_t y) {
  return Print(page, device, content, x, y);
}
#endif

// The text stays readable after release, and later handles keep their places. An unknown handle is
// ignored.
__attribute__((visibility("default"))) void LibererContenu(intptr_t content) {
  if (PreparedContent* prepared = Find(content)) prepared->released = true;
}

}  // extern "C"

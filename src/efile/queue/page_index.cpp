/*
 * Lists the page starts of a queue once and then finds pages by code. The constructor folds the
 * code of each page, and Find folds the code asked for in the same way, so variants of a form meet
 * at one common code. Both must go through Folded, or they would no longer match.
 */
#include "efile/queue/page_index.h"

#include "platform/ascii.h"

namespace quillforge {
namespace {

// The codes made of `letter`, one of `middles` and one of `ends` become `folded`, in which a '?'
// keeps the last character.
struct Folding {
  char letter;
  std::string_view middles;
  std::string_view ends;
  std::string_view folded;
};

// "FB2" fits the second row and becomes "F32", its '2' kept by the '?'; "S83" becomes "S02", and
// "SI4" becomes "SC5".
constexpr Folding kT1Foldings[] = {
    {'F', "012456789", "123456", "F3?"},
    {'F', "B", "1234", "F3?"},
    {'F', "C", "12345", "F3?"},
    {'S', "I", "12", "S0?"},
    {'S', "8", "2", "S01"},
    {'S', "8", "3", "S02"},
    {'S', "4", "9", "SC5"},
    {'S', "I", "3456", "SC5"},
};

}  // namespace

PQPageIndex::PQPageIndex(ElementSpan elements, TaxType type) : type_(type) {
  for (; !elements.empty(); elements = elements.subspan(1)) {
    if (!elements.front().starts_page()) continue;
    entries_.push_back({Folded(elements.front().page_code()), elements});
  }
}

std::string PQPageIndex::Folded(std::string_view code) const {
  if (type_ != TaxType::kT1 || code.size() != 3) return std::string(code);
  for (const Folding& row : kT1Foldings) {
    if (code[0] == row.letter && IsOneOf(code[1], row.middles) && IsOneOf(code[2], row.ends)) {
      return {row.folded[0], row.folded[1], row.folded[2] == '?' ? code[2] : row.folded[2]};
    }
  }
  return std::string(code);
}

std::vector<ElementSpan> PQPageIndex::Find(std::string_view code) const {
  const std::string folded = Folded(code);
  std::vector<ElementSpan> pages;
  for (const Entry& entry : entries_) {
    // The '*' is looked for in the code as given. Pages come back in queue order, which callers
    // that take the first one rely on.
    if (code.starts_with('*') || EqualsIgnoringCase(entry.code, folded)) {
      pages.push_back(entry.elements);
    }
  }
  return pages;
}

}  // namespace quillforge

// What the writer and the reader of phrase pages agree on.
//
// A phrase page is a run of zero-ended phrases, each made of records that begin with '~':
//
//   ~S0,0,1000,1000   origin and scale         ~pH ~ph ~pF ~pf   page head and foot, and continued
//   ~O0,250           origin of what follows   ~TI3~Tn1          table number, tables opened
//   ~PT11E1           form, language, page     ~TH ~Th ~TF ~Tf   table head and foot, and continued
//   ~DD...            a field's place, font    ~TL2              table line
//   ~DT ~DJ ~DX       text, alignment, step    ~Z                end of the page
//
// No record begins with '=', so "~=" is free to stand for a '~' of the text itself.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillforge {

inline constexpr char kPhraseSeparator = '~';
inline constexpr std::string_view kEscapedTilde = "~=";

// The longest record, without its separator; an escaped tilde counts as one character.
inline constexpr size_t kMaxPhraseRecord = 1999;

// A value as it stands in a "~DT" record, where none of it can begin another record.
inline std::string EscapePhraseText(std::string_view value) {
  std::string escaped;
  escaped.reserve(value.size());
  for (const char c : value) {
    if (c == kPhraseSeparator) {
      escaped += kEscapedTilde;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace quillforge

// Takes a phrase page apart into its records (see foundation/forms/phrase.h).

#pragma once

#include <string>
#include <string_view>

namespace quillforge {

class PhraseReader {
 public:
  // `page` begins with a separator, and must outlive the reader.
  explicit PhraseReader(std::string_view page);

  // The next record without its separator, valid until the next call; empty at the end of the
  // page. A record is cut at a zero byte and at its longest length, and its rest is skipped.
  std::string_view ReadPhrase();

 private:
  std::string_view TakeUpToSeparator();

  std::string_view rest_;
  std::string unescaped_;
};

}  // namespace quillforge

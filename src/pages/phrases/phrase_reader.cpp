/*
 * Walks the page once, front to back: between calls `rest_` is empty or starts at the next
 * separator, which `ReadPhrase` drops before it takes the text behind it.
 */
#include "pages/phrases/phrase_reader.h"

#include <algorithm>

#include "foundation/diagnostics.h"
#include "foundation/forms/phrase.h"
#include "platform/bytes.h"

namespace quillforge {

PhraseReader::PhraseReader(std::string_view page) : rest_(page) {}

std::string_view PhraseReader::TakeUpToSeparator() {
  const std::string_view piece = rest_.substr(0, rest_.find(kPhraseSeparator));
  rest_.remove_prefix(piece.size());
  return piece;
}

std::string_view PhraseReader::ReadPhrase() {
  rest_.remove_prefix(std::min<size_t>(1, rest_.size()));
  std::string_view record = TakeUpToSeparator();
  if (rest_.starts_with(kEscapedTilde)) {
    // Only a record with an escape is copied; the others remain views into the page.
    unescaped_ = record;
    while (rest_.starts_with(kEscapedTilde)) {
      rest_.remove_prefix(kEscapedTilde.size());
      unescaped_ += kPhraseSeparator;
      unescaped_ += TakeUpToSeparator();
    }
    record = unescaped_;
  }
  // Both cuts come after `rest_` has passed the whole record, so they do not shift where the next
  // call starts.
  record = UpToZero(record);
  if (record.size() > kMaxPhraseRecord) DebugTrace("CPrtPage::ReadPhrase record too long");
  return record.substr(0, kMaxPhraseRecord);
}

}  // namespace quillforge

// The reader of a year's forms file: layouts, field definitions, token texts, sort lists, letter
// records and blank print queues, each an item under a key of four characters.
//
// It reports nothing. While it is not open it holds no items. Threads may not share it.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/datafiles/keyed_file.h"
#include "foundation/tax_types.h"
#include "platform/bytes.h"

namespace quillforge {

// The forms file of that year in the data folder, without a language ending.
std::string FormsFilePath(TaxType type, int year);

int CompareFormsKey(std::string_view key, const IndexEntry& entry);

class CFormsFile {
 public:
  // Opens the year's file, or `path` when one is given; the letter 'E' or 'F' adds that ending to
  // either. Writes the name to standard output. Returns the file's version, or 0 on failure.
  int Open(TaxType type, int year, char language_letter = ' ', std::string_view path = {});

  bool is_open() const { return file_.has_value(); }
  uint32_t GetVersion() const;

  // The item, cut to `limit` bytes; empty when it is absent or cannot be read.
  Bytes Read(std::string_view key, size_t limit = SIZE_MAX) const;

  // 0 when the item is absent.
  size_t GetLength(std::string_view key) const;

  // The title, of at most 36 characters, of the form whose key is its code and 'E' or 'F'.
  std::string GetFormTitle(std::string_view key) const;

  // The entries in the order of their keys, then null. The position advances even then.
  const IndexEntry* GetFirstEntry(size_t& position) const;
  const IndexEntry* GetNextEntry(size_t& position) const;

  // The number of items that are no token texts and whose key does not end in `letter`.
  int CountForms(char letter) const;

 private:
  std::optional<KeyedFile> file_;
};

}  // namespace quillforge

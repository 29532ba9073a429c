// Writes a forms file from items that are already built. Calls chain.

#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "foundation/tax_types.h"
#include "platform/bytes.h"
#include "sample/keyed_file_writer.h"

namespace quillforge::sample {

class FormsFileWriter {
 public:
  explicit FormsFileWriter(uint32_t version = 2000) : version_(version) {}

  // The item is stored as given, and replaces an earlier one of that key.
  FormsFileWriter& Add(std::string_view key, ByteView item);
  FormsFileWriter& Add(std::string_view key, std::string_view item);

  // An item that begins with its own key: a token text, a sort list or a blank print queue.
  FormsFileWriter& AddBehindKey(std::string_view key, ByteView content);
  FormsFileWriter& AddBehindKey(std::string_view key, std::string_view content);

  Bytes Build() const;

  // Writes the file into a data folder, under the name by which the library looks for it.
  void Install(const std::filesystem::path& folder, TaxType type, int year) const;

 private:
  uint32_t version_;
  KeyedItems items_;
};

}  // namespace quillforge::sample

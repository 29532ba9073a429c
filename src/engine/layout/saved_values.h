// The values that outlast the field records which brought them. The type of a saved field is the
// code of its record.

#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/letters/rtf_generator.h"
#include "foundation/character_map.h"
#include "foundation/saved_fields.h"

namespace quillforge {

struct SavedValues {
  cSaveFld globals;              // of the globals form, for the whole return
  cSaveFld letter;               // of the client letter being laid out
  std::string letter_watermark;  // the last that any letter held
  cgenrtf letter_rich_text;      // of the first client letter

  void ForgetLetter() {
    if (std::string text = WatermarkIn(letter); !text.empty()) letter_watermark = std::move(text);
    letter = {};
  }

  // In Windows characters, which a letter has and the globals have not.
  std::string Watermark() const {
    return letter_watermark.empty() ? ConvertOEM2ANSI(WatermarkIn(globals)) : letter_watermark;
  }

 private:
  static std::string WatermarkIn(const cSaveFld& store) {
    constexpr int kWatermarkField = 19950;
    constexpr size_t kMaxLength = 40;
    const auto saved = store.Get(kWatermarkField, kMaxLength);
    return saved ? saved->text() : "";
  }
};

}  // namespace quillforge

// CTaxFont turns font codes into the fonts of a device, and keeps the last 200 that it made. Each
// return owns one, and so does each run of a client letter. Not for several threads.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/fonts/font_finder.h"
#include "platform/graphics/font.h"

namespace quillforge {

class CTaxFont {
 public:
  static constexpr size_t kCapacity = 200;

  // The width of one grid column and the height of a page, in device units. No font is made
  // before this call.
  void SetScale(int column_width, int device_height);

  // The font to select into a device; whoever holds it keeps it alive, even when the cache drops
  // it. `escapement` is in tenths of a degree. The first cached font stands in for one that cannot
  // be made, so the result is null only while the cache is empty.
  std::shared_ptr<const CFont> SetFont(std::string_view code, double size_factor, int escapement);

  std::shared_ptr<const CFont> GetFontHandle(std::string_view code) {
    return SetFont(code, 1.0, 0);
  }

  void Clear();

 private:
  struct Key {
    char face = 0;
    int height = 0;
    int width = 0;
    int escapement = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Key&, const Key&) = default;
  };

  struct Entry {
    Key key;
    std::shared_ptr<const CFont> font;
  };

  Key KeyOf(std::string_view code, double size_factor, int escapement) const;
  std::shared_ptr<const CFont> CreateFont(const Key& key);
  void Keep(Entry entry);

  double units_per_point_ = 0;
  int column_width_ = 10;
  std::vector<Entry> entries_;
  size_t oldest_ = 0;
  std::optional<FontFinder> finder_;  // made with the first font: most jobs never need one
};

}  // namespace quillforge

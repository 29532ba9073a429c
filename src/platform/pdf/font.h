// A font of one document: a face that is read when first needed, and the characters shown in it.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fonts/font_face.h"

namespace quillforge::pdf {

// Whether every PDF reader has this face, so that it need not be embedded.
bool IsCoreFont(std::string_view name);

class Font {
 public:
  // The file of a font that is not embedded supplies only its widths.
  Font(std::string_view name, FontFile file, bool embedded)
      : name_(name), file_(std::move(file)), embedded_(embedded) {}

  const std::string& name() const { return name_; }
  bool embedded() const { return embedded_; }
  const CharacterSet& used() const { return used_; }

  // Whether the face can be read. What follows may be called only once this has said so.
  bool Load();
  const FontFace& face() const { return *face_; }

  // The bytes that show a text in WinAnsiEncoding. Control characters become blanks.
  std::string Encode(std::string_view text) const;
  // In points; `spacing` comes between the characters.
  double Width(std::string_view encoded, double size, double spacing) const;
  void MarkUsed(std::string_view encoded);

 private:
  std::string name_;
  FontFile file_;
  bool embedded_;
  std::optional<FontFace> face_;
  // What each byte becomes, or kDropped where the face cannot draw it; set by Load.
  static constexpr int kByteValues = 256;
  static constexpr int kDropped = -1;
  std::array<int, kByteValues> encoding_{};
  CharacterSet used_;
};

}  // namespace quillforge::pdf

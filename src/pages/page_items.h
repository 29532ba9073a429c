// The things that can be placed on a page, as the composer's drawing operations take them.
//
// Positions and lengths are form units: thousandths of an inch, y downwards, before the page's
// origin and scale. Texts are lent for the length of a call.

#pragma once

#include <cstdint>
#include <string_view>

#include "pages/page_style.h"
#include "platform/colour.h"

namespace quillforge {

// A box stands on its bottom left corner, as text stands on its baseline.
struct Box {
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
};

// A level line runs to the right of its point, an upright one upwards.
struct Rule {
  int x = 0;
  int y = 0;
  int length = 0;
  bool dotted = false;
  bool extended = false;  // by half the pen at both ends, so that corners close
};

struct Segment {
  Point from;
  Point to;
  bool dotted = false;
  bool always_stroked = false;  // part of a curve: never drawn as a thin rectangle
};

enum class ImageSource {
  kGraphicTable,
  kFileOrMemory,    // any path, or the name of a MemoryImage: for names that we or a layout chose
  kDataFolderFile,  // a path that must lead into the data folder: for names in a field or a grid
};

// What a page macro is told beside the attributes of its text item.
struct MacroParameters {
  int field_number = 0;  // 0 when the element is no field
  int a = 0;
  int b = 0;
  uint16_t c = 0;
};

// As the x of a text item: go on where the page's last text ended.
inline constexpr int kContinueX = 60000;

struct TextItem {
  int x = 0;
  int y = 0;  // of the baseline
  std::string_view text;
  std::string_view font;  // empty for the page's default font
  Justification justify = Justification::kLeft;
  ColourIndex colour = kBlack;
  Leader leader = Leader::kNone;
  int right_x = 0;    // where the leader ends; to a macro, its size
  int width = 0;      // of the field: the text is cut to it and the background fills it; 0 for none
  int max_chars = 0;  // 0 for no limit
  int macro = 0;      // not 0: this page macro draws in place of the text
  MacroParameters parameters;
  uint16_t reading_order = 0;  // the item's accessibility record; 0 for none
  ImageSource file_source = ImageSource::kDataFolderFile;  // of a picture file that the text names
};

struct TurnedItem {
  Point at;
  std::string_view text;
  std::string_view font;
  double degrees = 0;  // counter-clockwise
  Justification justify = Justification::kLeft;
  ColorRef colour = kRgbBlack;
};

struct MacroCall {
  int number = 0;
  int x = 0;
  int y = 0;
  std::string_view text;
  std::string_view font;
  Justification justify = Justification::kLeft;
  ColourIndex colour = kDefaultColour;
  Leader leader = Leader::kNone;
  int size = 0;  // 0 or less for the macro's own
  MacroParameters parameters;
  ImageSource file_source = ImageSource::kDataFolderFile;
};

// The banner across the top of a form that is not final yet.
inline constexpr int kPreliminaryBannerMacro = 26;

// The point of a picture that is placed. Macros pass their justification for it.
enum class ImageAnchor : int { kTopLeft = 0, kBottomLeft = 1, kCentre = 2, kBottomRight = 3 };

struct ImageItem {
  int x = 0;
  int y = 0;
  std::string_view name;
  int width = 0;  // 0 keeps the proportions; a negative size asks for a fit
  int height = 0;
  ImageAnchor anchor = ImageAnchor::kBottomLeft;
  ImageSource source = ImageSource::kGraphicTable;
};

// A two-dimensional symbol, which stands on its bottom left corner.
struct SymbolItem {
  int x = 0;
  int y = 0;
  int width = 0;   // 0 or less for the placer's own; a square symbol is as high as it is wide
  int height = 0;  // of a PDF417 symbol
  std::string_view data;
  int modules = 0;      // across; 0 leaves the size to the kit
  bool turned = false;  // a quarter turn to the right, which only Data Matrix symbols take
};

}  // namespace quillforge

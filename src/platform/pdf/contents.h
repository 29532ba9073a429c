// All that a document holds, as plain data: PdfDocument fills it and pdf/file turns it into bytes.
// Text is Windows-1252; pages, fonts, images and gstates are referred to by position.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pdf/canvas.h"
#include "platform/pdf/font.h"
#include "platform/pdf/graphics_state.h"
#include "platform/pdf/image_store.h"
#include "platform/pdf/structure_tree.h"

namespace quillforge::pdf {

struct DocumentSettings {
  std::string owner_password;
  std::string user_password;
  std::string language;
  bool linearize = false;
  bool show_outline = false;
  bool fit_window = false;
  bool show_title = false;
};

struct Link {
  Position bottom_left;
  Position top_right;
  std::string url;
  std::string description;
  double border_width = 0;
};

struct Page {
  double width = 0;
  double height = 0;
  std::string deflated_stream;
  Resources resources;
  int content_ids = 0;  // How many marked-content ids the stream has.
  std::vector<Link> links;
};

struct Bookmark {
  std::string text;
  int page = 0;
  int parent = 0;  // A bookmark's id is its position plus one; 0 is the top level.
  bool open = false;
  bool bold = false;
  Rgb colour;
};

struct Contents {
  DocumentSettings settings;
  std::map<std::string, std::string> information;
  std::vector<Page> pages;
  std::vector<Font> fonts;
  ImageStore images;
  std::vector<double> fill_opacities = {1.0};  // By gstate handle; the first is kOpaque.
  std::vector<Bookmark> bookmarks;
  std::optional<StructureTree> structure;  // Only a tagged document has one.
};

}  // namespace quillforge::pdf

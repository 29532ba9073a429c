// FontFinder turns the name of a face into a TrueType file: first a file of that name in one of
// the search folders, then an installed font, then a stand-in.
//
// Liberation stands in for Arial, Helvetica, Verdana, MS Sans Serif, Courier (New) and Times (New
// Roman), and OCR-A for "OCR A Extended" and "GnuMICR". Names ignore case, blanks and hyphens.
//
// The installed fonts are listed once per process, on the first lookup that needs them; no lookup
// opens a font file. Threads may share a finder.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillforge {

struct FontFile {
  std::string path;
  int index = 0;  // The face within a collection file.

  auto operator<=>(const FontFile&) const = default;
};

struct FaceStyle {
  bool bold = false;
  bool italic = false;
};

// The nearest face to a request, and what the renderer must do to make up the difference.
struct FontMatch {
  FontFile file;
  bool embolden = false;
  bool slant = false;
  double width_scale = 1.0;  // Below 1 when a regular face stands in for a narrow one.
};

class FontFinder {
 public:
  FontFinder() = default;
  // Earlier folders win. One that cannot be read holds no fonts.
  explicit FontFinder(const std::vector<std::string>& search_folders);

  // Exactly this face or its stand-in, by full or PostScript name: "Arial Bold Italic",
  // "RobotoCondensed-Light", "Times-Roman".
  std::optional<FontFile> Find(std::string_view face) const;

  // The nearest face of a family ("Arial Narrow", "Roboto Light"). An unknown family gives the
  // fixed-pitch face; the result is empty only when that is missing too.
  std::optional<FontMatch> Match(std::string_view family, FaceStyle style) const;

 private:
  std::optional<FontFile> FindByKey(const std::string& key) const;

  std::map<std::string, FontFile> folder_fonts_;
};

}  // namespace quillforge

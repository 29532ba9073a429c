/*
 * Finds font files by reducing every name to one key of lower-case letters and digits, with the
 * style at its end. The constructor indexes the search folders by file name; the installed fonts
 * are indexed by the names fontconfig reports. Find and Match both build a list of candidate
 * families and ask FindByKey for each, which looks in the folders before the installed fonts. Find
 * insists on the style, while Match relaxes it and reports what the renderer has to imitate.
 */
#include "platform/fonts/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/ascii.h"

namespace quillforge {
namespace {

using FontIndex = std::map<std::string, FontFile>;

// Both names are in simplified spelling, as they are compared with and built into keys. The views
// own nothing, so the text behind them must outlive the entry.
struct StandIn {
  std::string_view family;
  std::string_view substitute;
  double width_scale = 1.0;
};

constexpr double kNarrowWidth = 0.82;
constexpr std::string_view kDefaultFamily = "couriernew";

// In order of preference where a family has several.
constexpr StandIn kStandIns[] = {
    {"arial", "liberationsans"},
    {"arialnarrow", "liberationsansnarrow"},
    {"arialnarrow", "liberationsans", kNarrowWidth},
    {"helvetica", "liberationsans"},
    {"verdana", "liberationsans"},
    {"mssansserif", "liberationsans"},
    {"courier", "liberationmono"},
    {"couriernew", "liberationmono"},
    {"times", "liberationserif"},
    {"timesroman", "liberationserif"},
    {"timesnewroman", "liberationserif"},
    {"ocraextended", "ocra"},
    {"gnumicr", "ocra"},
};

// The letters and digits of a name, in lower case.
std::string Simplified(std::string_view name) {
  std::string plain;
  for (const char c : name) {
    if (IsLetter(c) || IsDigit(c)) plain += ToLower(c);
  }
  return plain;
}

bool RemoveSuffix(std::string& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.resize(text.size() - suffix.size());
  return true;
}

struct FaceName {
  std::string family;
  FaceStyle style;
};

FaceName ParseFaceName(std::string_view name) {
  FaceName face{Simplified(name), {}};
  // Suffixes come off from the end inwards: "Arial Bold Italic" is first "arialbolditalic", then
  // "arialbold", then "arial". Testing for bold before italic would miss it here.
  face.style.italic = RemoveSuffix(face.family, "italic") || RemoveSuffix(face.family, "oblique");
  face.style.bold = RemoveSuffix(face.family, "bold");
  RemoveSuffix(face.family, "regular");
  return face;
}

// The one spelling under which a face is indexed.
std::string Key(std::string_view family, FaceStyle style) {
  return std::string(family) + (style.bold ? "bold" : "") + (style.italic ? "italic" : "");
}

std::string Key(std::string_view name) {
  // Parsing and rebuilding brings variants together: "Arial-BoldOblique" and "Arial Bold Italic"
  // both give "arialbolditalic", and "Arial Regular" gives "arial".
  const FaceName face = ParseFaceName(name);
  return Key(face.family, face.style);
}

// The families to try for a request, itself first.
std::vector<StandIn> Candidates(std::string_view family) {
  std::vector<StandIn> candidates = {{family, family}};
  for (const StandIn& stand_in : kStandIns) {
    if (stand_in.family == family) candidates.push_back(stand_in);
  }
  return candidates;
}

const char* StringProperty(FcPattern* font, const char* property, int position) {
  // Stays null when the font has no such value at that position, which is also what ends the loop
  // over names in AddInstalledFont.
  FcChar8* value = nullptr;
  FcPatternGetString(font, property, position, &value);
  return reinterpret_cast<const char*>(value);
}

// Which of two installed files of one name serves it: the newer version, then the first path, so
// that the choice never hangs on the order in which fontconfig lists them.
struct InstalledFile {
  FontFile file;
  int version = 0;

  bool IsBetterThan(const InstalledFile& other) const {
    if (version != other.version) return version > other.version;
    return file.path < other.file.path;
  }
};

using InstalledFiles = std::map<std::string, InstalledFile>;

void AddInstalledFont(FcPattern* font, InstalledFiles& files) {
  const char* const path = StringProperty(font, FC_FILE, 0);
  const char* const format = StringProperty(font, FC_FONTFORMAT, 0);
  if (path == nullptr || format == nullptr || std::string_view(format) != "TrueType") return;

  InstalledFile installed{.file = {path}};
  // A missing number leaves the 0 that is already there.
  FcPatternGetInteger(font, FC_INDEX, 0, &installed.file.index);
  FcPatternGetInteger(font, FC_FONTVERSION, 0, &installed.version);
  // The upper half of the index names an instance of a variable font, which has no outlines of
  // its own to embed.
  if (installed.file.index > 0xFFFF) return;

  for (const char* property : {FC_POSTSCRIPT_NAME, FC_FULLNAME}) {
    for (int n = 0; const char* name = StringProperty(font, property, n); ++n) {
      // A font is entered under each of its names. The first file to claim a key gets it, and a
      // later one replaces it only if it is better.
      const auto [known, added] = files.try_emplace(Key(name), installed);
      if (!added && installed.IsBetterThan(known->second)) known->second = installed;
    }
  }
}

// A configuration of our own leaves the host's use of fontconfig undisturbed.
FontIndex ListInstalledFonts() {
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                     FcConfigDestroy);
  // Paths are held as strings of their own, since fontconfig's font set goes away with the
  // configuration.
  InstalledFiles files;
  if (const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr) {
    for (int n = 0; n < fonts->nfont; ++n) AddInstalledFont(fonts->fonts[n], files);
  }
  FontIndex index;
  for (auto& [key, installed] : files) index.emplace(key, std::move(installed.file));
  return index;
}

}  // namespace

FontFinder::FontFinder(const std::vector<std::string>& search_folders) {
  namespace fs = std::filesystem;
  for (const std::string& folder : search_folders) {
    // A folder that cannot be opened, or fails midway, ends its own loop and leaves the others to
    // be read.
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      const fs::path& path = entry->path();
      // Simplifying drops the dot and the case, so ".TTF" counts too.
      if (Simplified(path.extension().native()) == "ttf") {
        // An existing key is left alone, which is how earlier folders win.
        folder_fonts_.try_emplace(Key(path.stem().native()), FontFile{path.native()});
      }
    }
  }
}

std::optional<FontFile> FontFinder::Find(std::string_view face) const {
  const FaceName name = ParseFaceName(face);
  for (const StandIn& candidate : Candidates(name.family)) {
    // A face that must be squeezed is not the one asked for, and this result has no way to say so.
    if (candidate.width_scale != 1.0) continue;
    if (auto file = FindByKey(Key(candidate.substitute, name.style))) return file;
  }
  return std::nullopt;
}

std::optional<FontMatch> FontFinder::Match(std::string_view family, FaceStyle style) const {
  const std::string name = Simplified(family);
  // For bold italic the order is bold italic, italic, bold, plain. If only the italic is found,
  // embolden is set and slant is not. For simpler requests some entries repeat, which changes
  // nothing.
  const FaceStyle nearest[] = {style, {.italic = style.italic}, {.bold = style.bold}, {}};
  for (const StandIn& candidate : Candidates(name)) {
    for (const FaceStyle found : nearest) {
      if (auto file = FindByKey(Key(candidate.substitute, found))) {
        return FontMatch{.file = *std::move(file),
                         .embolden = style.bold && !found.bold,
                         .slant = style.italic && !found.italic,
                         .width_scale = candidate.width_scale};
      }
    }
  }
  // Starts again with the default family, and the comparison stops a second round when that fails
  // as well.
  return name == kDefaultFamily ? std::nullopt : Match(kDefaultFamily, style);
}

std::optional<FontFile> FontFinder::FindByKey(const std::string& key) const {
  if (const auto local = folder_fonts_.find(key); local != folder_fonts_.end()) {
    return local->second;
  }
  // Initialised once even when several threads arrive together, and only read afterwards.
  static const FontIndex installed = ListInstalledFonts();
  const auto found = installed.find(key);
  return found == installed.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace quillforge

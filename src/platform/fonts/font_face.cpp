#include "platform/fonts/font_face.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <bit>
#include <cmath>
#include <map>

#include "platform/ascii.h"
#include "platform/windows1252.h"

namespace quillforge {
namespace {

// Ties an object to the function that gives back its reference. The deleter is not called for
// null, so results of the functions that may fail can be wrapped before they are tested.
template <typename T>
auto Own(T* object, void (*destroy)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

hb_tag_t Tag(const char* name) { return hb_tag_from_string(name, -1); }

// A table that the face lacks comes back as an empty blob, not as null, so callers test the size
// of its contents.
auto Table(hb_face_t* face, const char* name) {
  return Own(hb_face_reference_table(face, Tag(name)), hb_blob_destroy);
}

// The view points into the blob, which must outlive it.
ByteView Contents(hb_blob_t* blob) {
  unsigned size = 0;
  const char* const data = hb_blob_get_data(blob, &size);
  return AsBytes({data, size});
}

constexpr std::pair<char32_t, char> kLookAlikes[] = {
    {U'‘', '\''}, {U'’', '\''}, {U'‚', ','}, {U'“', '"'}, {U'”', '"'}, {U'„', '"'}, {U'«', '"'},
    {U'»', '"'},  {U'–', '-'},  {U'—', '-'}, {U'•', '*'}, {U'×', 'x'}, {U'÷', '/'},
};

// The list comes first, for characters that have no plain letter inside them. Otherwise U+00C9
// splits into E and an acute accent, and E is returned; a character that does not split comes back
// unchanged.
char32_t NearRelative(char32_t code) {
  for (const auto& [rare, common] : kLookAlikes) {
    if (rare == code) return static_cast<char32_t>(common);
  }
  hb_codepoint_t letter = 0;
  hb_codepoint_t accent = 0;
  return hb_unicode_decompose(hb_unicode_funcs_get_default(), code, &letter, &accent) ? letter
                                                                                      : code;
}

uint32_t GlyphFor(hb_font_t* font, char32_t code) {
  hb_codepoint_t glyph = 0;
  if (hb_font_get_nominal_glyph(font, code, &glyph) && glyph != 0) return glyph;
  // Glyph 0 is the font's sign for a missing character, so it never counts as found. A missing
  // blank is not tried as a question mark, which would otherwise fill the gaps between words.
  for (const char32_t stand_in : {NearRelative(code), code == U' ' ? code : U'?', U' '}) {
    if (hb_font_get_nominal_glyph(font, stand_in, &glyph) && glyph != 0) return glyph;
  }
  return 0;
}

int Thousandths(hb_face_t* face, int units) {
  // In a face of 2048 units to the em, 1229 units give 600.
  return static_cast<int>(std::lround(units * 1000.0 / hb_face_get_upem(face)));
}

FaceMetrics ReadMetrics(hb_face_t* face, hb_font_t* font) {
  const auto measure = [&](hb_ot_metrics_tag_t what) {
    hb_position_t units = 0;
    hb_ot_metrics_get_position_with_fallback(font, what, &units);
    return Thousandths(face, units);
  };
  FaceMetrics metrics{
      .ascent = measure(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER),
      .descent = measure(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER),
      .cap_height = measure(HB_OT_METRICS_TAG_CAP_HEIGHT),
      .weight = static_cast<int>(hb_style_get_value(font, HB_STYLE_TAG_WEIGHT)),
      .italic_angle = hb_style_get_value(font, HB_STYLE_TAG_SLANT_ANGLE),
  };

  // The four bounds lie here in the "head" table as signed 16-bit numbers, high byte first.
  constexpr size_t kBoundsOffset = 36;
  const auto table = Table(face, "head");
  const ByteView head = Contents(table.get());
  // A table that is too short leaves the remaining bounds at 0.
  for (size_t n = 0, at = kBoundsOffset; n < 4 && at + 2 <= head.size(); ++n, at += 2) {
    // The cast restores the sign: the bytes FF 38 are -200, not 65336.
    metrics.bounds[n] = Thousandths(face, static_cast<int16_t>(head[at] << 8 | head[at + 1]));
  }
  return metrics;
}

std::string ReadPostScriptName(hb_face_t* face) {
  std::string name(64, '\0');
  // Goes in as the room in the buffer and comes back as the length of the text written.
  auto size = static_cast<unsigned>(name.size());
  hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name.data());
  name.resize(size);
  std::erase_if(name, [](char c) { return !IsLetter(c) && !IsDigit(c) && c != '-'; });
  return name.empty() ? "Unnamed" : name;
}

// A "cmap" table with one Windows Unicode subtable of format 4, a segment to each character.
Bytes CharacterMap(std::map<uint32_t, uint32_t> glyph_by_code) {
  glyph_by_code[0xFFFF] = 0;  // The format demands this last segment.
  const size_t segments = glyph_by_code.size();
  // The format wants figures for a binary search. Five segments give a range of 8, a selector of 2
  // and a shift of 10 - 8 = 2.
  const size_t search_range = 2 * std::bit_floor(segments);

  Bytes table;
  // Writes the low 16 bits of each number, high byte first. The differences further down depend on
  // this cut.
  const auto put = [&table](std::initializer_list<size_t> words) {
    for (const size_t word : words) {
      table.push_back(static_cast<uint8_t>(word >> 8));
      table.push_back(static_cast<uint8_t>(word));
    }
  };
  put({/*version*/ 0, /*subtables*/ 1, /*platform*/ 3, /*encoding*/ 1, /*offset*/ 0, 12});
  // The length is 14 bytes of header, 2 reserved ones and four arrays of 2 bytes per segment: 56
  // for five segments.
  put({/*format*/ 4, /*length*/ 16 + 8 * segments, /*language*/ 0, 2 * segments, search_range,
       static_cast<size_t>(std::bit_width(segments)) - 1, 2 * segments - search_range});
  // Each segment holds one character, so its last and first codes are equal. The map yields them
  // in ascending order, which the format requires.
  for (const auto& [last_code, glyph] : glyph_by_code) put({last_code});
  put({/*reserved*/ 0});
  for (const auto& [first_code, glyph] : glyph_by_code) put({first_code});
  // A reader adds this to the code modulo 65536. Code 65 with glyph 3 stores 65474, and 65 + 65474
  // wraps round to 3. The closing segment stores 1, which takes 0xFFFF to glyph 0.
  for (const auto& [code, glyph] : glyph_by_code) put({glyph - code});
  table.resize(table.size() + 2 * segments);  // No segment uses a glyph array.
  return table;
}

// The tables of `outlines` that a renderer needs, with a character map of our own.
Bytes Assemble(hb_face_t* outlines, const Bytes& character_map) {
  const auto builder = Own(hb_face_builder_create(), hb_face_destroy);
  for (const char* name :
       {"OS/2", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "post"}) {
    const auto table = Table(outlines, name);
    if (!Contents(table.get()).empty()) {
      hb_face_builder_add_table(builder.get(), Tag(name), table.get());
    }
  }
  const auto cmap =
      Own(hb_blob_create(AsText(character_map).data(), static_cast<unsigned>(character_map.size()),
                         HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr),
          hb_blob_destroy);
  hb_face_builder_add_table(builder.get(), Tag("cmap"), cmap.get());

  const auto file = Own(hb_face_reference_blob(builder.get()), hb_blob_destroy);
  const ByteView bytes = Contents(file.get());
  // Copied out because the view ends with the blob.
  return {bytes.begin(), bytes.end()};
}

}  // namespace

std::optional<FontFace> FontFace::Load(const FontFile& file) {
  // A file that cannot be read gives an empty blob, hence a face without "glyf", and is turned
  // away below.
  const auto blob = Own(hb_blob_create_from_file(file.path.c_str()), hb_blob_destroy);
  FontFace loaded;
  loaded.face_.reset(hb_face_create(blob.get(), static_cast<unsigned>(file.index)),
                     hb_face_destroy);
  hb_face_t* const face = loaded.face_.get();
  if (Contents(Table(face, "glyf").get()).empty()) return std::nullopt;

  // A new font has the scale of the face's own units, which is what Thousandths expects.
  const auto font = Own(hb_font_create(face), hb_font_destroy);
  loaded.postscript_name_ = ReadPostScriptName(face);
  loaded.metrics_ = ReadMetrics(face, font.get());
  // Control characters below the blank keep glyph 0 and so cannot be drawn.
  for (size_t byte = ' '; byte < loaded.glyphs_.size(); ++byte) {
    const uint32_t glyph = GlyphFor(font.get(), Windows1252ToUnicode(static_cast<char>(byte)));
    if (glyph == 0) continue;
    loaded.glyphs_[byte] = glyph;
    loaded.advances_[byte] = Thousandths(face, hb_font_get_glyph_h_advance(font.get(), glyph));
  }
  return loaded;
}

std::optional<Bytes> FontFace::Subset(const CharacterSet& characters) const {
  const auto input = Own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  if (!input) return std::nullopt;
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
  // Text is never shaped, and working through these tables would take most of the time.
  hb_set_t* const dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
  // The old "cmap" is dropped because Assemble adds a new one.
  for (const char* name : {"GDEF", "GPOS", "GSUB", "cmap"}) hb_set_add(dropped, Tag(name));

  std::map<uint32_t, uint32_t> glyph_by_code;
  for (size_t byte = 0; byte < characters.size(); ++byte) {
    if (!characters[byte] || glyphs_[byte] == 0) continue;
    glyph_by_code[Windows1252ToUnicode(static_cast<char>(byte))] = glyphs_[byte];
    hb_set_add(hb_subset_input_glyph_set(input.get()), glyphs_[byte]);
  }

  const auto plan =
      Own(hb_subset_plan_create_or_fail(face_.get(), input.get()), hb_subset_plan_destroy);
  if (!plan) return std::nullopt;
  const auto outlines = Own(hb_subset_plan_execute_or_fail(plan.get()), hb_face_destroy);
  if (!outlines) return std::nullopt;

  const hb_map_t* const renumbered = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
  // The subset numbers its glyphs afresh, so the map must be rewritten before it becomes a table.
  // The mapping belongs to the plan, which has to live until then.
  for (auto& [code, glyph] : glyph_by_code) glyph = hb_map_get(renumbered, glyph);
  return Assemble(outlines.get(), CharacterMap(std::move(glyph_by_code)));
}

}  // namespace quillforge

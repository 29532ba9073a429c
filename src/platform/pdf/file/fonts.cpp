/*
 * Builds the PDF objects for one font: a short dictionary for a core font that is not embedded,
 * and for an embedded one also widths, a descriptor, a subset of the font file and a map to
 * Unicode. MakeFont drives the rest and bases each part on the font's set of used characters, so
 * they agree on what the font contains. That set must be complete by then, since characters marked
 * later would be missing from the file. A font that cannot be subset ends the work with a
 * PdfError.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/pdf/error.h"
#include "platform/pdf/file/parts.h"
#include "platform/windows1252.h"

namespace quillforge::pdf {
namespace {

// The result is in ascending order, so MakeFont can take its front and back as the first and last
// character.
std::vector<uint8_t> Members(const CharacterSet& characters) {
  std::vector<uint8_t> members;
  for (size_t byte = 0; byte < characters.size(); ++byte) {
    if (characters[byte]) members.push_back(static_cast<uint8_t>(byte));
  }
  return members;
}

// Six capitals before the name mark a subset, and tell different subsets of one face apart.
std::string SubsetName(const Font& font) {
  // MakeFont and MakeDescriptor each call this, and the names they write must match. They do,
  // because the hash depends only on the used characters.
  std::string name = "/";
  size_t hash = std::hash<CharacterSet>()(font.used());
  // Writes the hash in base 26, lowest digit first: 27 would give BBAAAA.
  for (int n = 0; n < 6; ++n, hash /= 26) name += static_cast<char>('A' + hash % 26);
  return name + "+" + font.face().postscript_name();
}

// Lets readers copy and search text, by giving the Unicode value for each used byte.
std::string ToUnicodeMap(const std::vector<uint8_t>& characters) {
  constexpr size_t kLongestBlock = 100;
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  // A CMap allows at most 100 entries in one block, so 150 characters make a block of 100 and one
  // of 50.
  for (ByteView rest = characters; !rest.empty();) {
    const ByteView block = rest.first(std::min(rest.size(), kLongestBlock));
    map += fmt::format("{} beginbfchar\n", block.size());
    for (const uint8_t byte : block) {
      const uint32_t code = Windows1252ToUnicode(static_cast<char>(byte));
      // Byte 80, the euro sign, becomes <80> <20AC>.
      map += fmt::format("<{:02X}> <{:04X}>\n", byte, code);
    }
    map += "endbfchar\n";
    rest = rest.subspan(block.size());
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

Object MakeDescriptor(Objects& objects, const Font& font, Deflater& deflater) {
  const std::optional<Bytes> subset = font.face().Subset(font.used());
  if (!subset) {
    throw PdfError(PdfErrorCode::kBadFont, "end_document",
                   fmt::format("font '{}' cannot be embedded", font.name()));
  }
  // Flag bits that are joined below: an upright face gets 32, a slanted one 32 | 64 = 96.
  constexpr int kNonsymbolic = 32;
  constexpr int kItalic = 64;
  // TrueType records no stem width; readers are content with an estimate from the weight.
  constexpr int kWeightPerStemUnit = 5;
  const FaceMetrics& metrics = font.face().metrics();
  std::vector<Object> bounds;
  for (const int edge : metrics.bounds) bounds.push_back(Object::newInteger(edge));

  // A weight of 400 gives a StemV of 80. /Length1 is the size of the subset before it is deflated,
  // so it must not be taken from the stream data.
  return objects.Indirect(
      {{"/Type", objects.Name("/FontDescriptor")},
       {"/FontName", objects.Name(SubsetName(font))},
       {"/Flags", Object::newInteger(kNonsymbolic | (metrics.italic_angle != 0 ? kItalic : 0))},
       {"/FontBBox", Objects::Array(bounds)},
       {"/ItalicAngle", Objects::Number(metrics.italic_angle)},
       {"/Ascent", Object::newInteger(metrics.ascent)},
       {"/Descent", Object::newInteger(metrics.descent)},
       {"/CapHeight", Object::newInteger(metrics.cap_height)},
       {"/StemV", Object::newInteger(metrics.weight / kWeightPerStemUnit)},
       {"/FontFile2",
        objects.DeflatedStream(deflater.Deflate(AsText(*subset)),
                               {{"/Length1", Object::newInteger(std::ssize(*subset))}})}});
}

}  // namespace

Object MakeFont(Objects& objects, const Font& font, Deflater& deflater) {
  // The handle refers to a shared object, so the keys added below reach the file too.
  Object made = objects.Indirect(
      {{"/Type", objects.Name("/Font")},
       {"/Subtype", objects.Name(font.embedded() ? "/TrueType" : "/Type1")},
       {"/BaseFont", objects.Name(font.embedded() ? SubsetName(font) : "/" + font.name())},
       {"/Encoding", objects.Name("/WinAnsiEncoding")}});
  if (!font.embedded()) return made;

  // A font reaches a page only together with a character, so there is at least one.
  const std::vector<uint8_t> characters = Members(font.used());
  // /Widths needs an entry for each code from the first to the last, used or not. With only A (65)
  // and D (68) in use there are four entries, and those for B and C stay 0.
  std::vector<Object> widths(characters.back() - characters.front() + 1, objects.Integer(0));
  for (const uint8_t byte : characters) {
    widths[byte - characters.front()] = Object::newInteger(font.face().Advance(byte));
  }
  made.replaceKey("/FirstChar", Object::newInteger(characters.front()));
  made.replaceKey("/LastChar", Object::newInteger(characters.back()));
  made.replaceKey("/Widths", Objects::Array(widths));
  made.replaceKey("/FontDescriptor", MakeDescriptor(objects, font, deflater));
  made.replaceKey("/ToUnicode", objects.DeflatedStream(deflater.Deflate(ToUnicodeMap(characters))));
  return made;
}

}  // namespace quillforge::pdf

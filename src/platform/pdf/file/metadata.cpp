/*
 * Writes the document information in its two forms, a dictionary and an XMP packet. Both functions
 * read the same map, so the two forms agree on a value. MakeInformation copies each entry, whereas
 * MakeMetadata goes by kXmpProperties and leaves out a key that has no row there.
 */
#include <fmt/core.h>

#include "platform/pdf/file/parts.h"
#include "platform/windows1252.h"

namespace quillforge::pdf {
namespace {

// How XMP spells an entry of the document information.
struct XmpProperty {
  const char* key;
  std::string_view name;
  // Markup around the value for properties that XMP defines as lists or language alternatives.
  // Rows that leave both out hold plain text.
  std::string_view before;
  std::string_view after;
};

constexpr std::string_view kOpenAlternatives = R"(<rdf:Alt><rdf:li xml:lang="x-default">)";
constexpr std::string_view kCloseAlternatives = "</rdf:li></rdf:Alt>";

constexpr XmpProperty kXmpProperties[] = {
    {"Title", "dc:title", kOpenAlternatives, kCloseAlternatives},
    {"Subject", "dc:description", kOpenAlternatives, kCloseAlternatives},
    {"Author", "dc:creator", "<rdf:Seq><rdf:li>", "</rdf:li></rdf:Seq>"},
    {"Creator", "xmp:CreatorTool"},
    {"Producer", "pdf:Producer"},
};

// The byte order mark stands in an ordinary literal, because a raw one would keep the escape as
// typed.
constexpr std::string_view kXmpStart =
    "<?xpacket begin=\"\uFEFF\""
    R"( id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/">
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about=""
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:pdf="http://ns.adobe.com/pdf/1.3/"
 xmlns:xmp="http://ns.adobe.com/xap/1.0/"
 xmlns:pdfuaid="http://www.aiim.org/pdfua/ns/id/">
<pdfuaid:part>1</pdfuaid:part>
)";

constexpr std::string_view kXmpEnd = R"(</rdf:Description>
</rdf:RDF>
</x:xmpmeta>
<?xpacket end="r"?>)";

// Works on UTF-8 bytes, and & becomes &#38;. Quotes stay as they are, so the result fits between
// tags but not inside an attribute.
std::string ToXmlText(std::string_view text) {
  std::string escaped;
  for (const char c : Windows1252ToUtf8(text)) {
    if (c == '&' || c == '<' || c == '>') {
      escaped += fmt::format("&#{};", int{c});
    } else {
      // XML forbids most control characters, so they turn into spaces. Without the cast, bytes
      // above 127 would be negative where char is signed, and accented letters would be blanked.
      escaped += static_cast<uint8_t>(c) < ' ' ? ' ' : c;
    }
  }
  return escaped;
}

}  // namespace

Object MakeInformation(Objects& objects, const Contents& contents) {
  Object information = objects.Indirect();
  for (const auto& [key, value] : contents.information) {
    information.replaceKey("/" + key, Objects::Text(value));
  }
  return information;
}

Object MakeMetadata(Objects& objects, const Contents& contents) {
  std::string xmp(kXmpStart);
  for (const XmpProperty& property : kXmpProperties) {
    const auto entry = contents.information.find(property.key);
    // An entry that is not set leaves out its element rather than writing an empty one.
    if (entry == contents.information.end()) continue;
    xmp += fmt::format("<{0}>{1}{2}{3}</{0}>\n", property.name, property.before,
                       ToXmlText(entry->second), property.after);
  }
  xmp += kXmpEnd;
  return objects.Stream(xmp,
                        {{"/Type", objects.Name("/Metadata")}, {"/Subtype", objects.Name("/XML")}});
}

}  // namespace quillforge::pdf

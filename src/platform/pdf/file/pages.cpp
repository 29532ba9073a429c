/*
 * Builds the pages with their resources, content streams and links, and hangs them under the root
 * of the page tree. Fonts, images and opacities each go through a ResourceKind, which makes an
 * object at its first use and gives the same one to later pages. A resource's name on a page is a
 * prefix and its handle, so the content streams must use the same names. The returned pages and
 * links keep the order of the contents, so indices into one fit the other.
 */
#include <fmt/core.h>

#include <functional>

#include "platform/ascii.h"
#include "platform/pdf/file/parts.h"
#include "platform/windows1252.h"

namespace quillforge::pdf {
namespace {

// One kind of resource. Each is made when a page first uses it, so unused ones stay out of the
// file.
class ResourceKind {
 public:
  // The key and the prefix are not copied, so the characters behind them must outlive this object.
  ResourceKind(const char* key, std::string_view prefix, std::function<Object(int)> make)
      : key_(key), prefix_(prefix), make_(std::move(make)) {}

  void AddTo(Object& resources, const std::set<int>& handles) {
    // A page that uses none of this kind gets no entry for it.
    if (handles.empty()) return;
    Object named = Objects::Dictionary();
    for (const int handle : handles) {
      // The cache lasts across pages: if two pages use font 2, make_ runs once and both refer to
      // the same object.
      if (!made_.contains(handle)) made_[handle] = make_(handle);
      named.replaceKey(fmt::format("{}{}", prefix_, handle), made_[handle]);
    }
    resources.replaceKey(key_, named);
  }

 private:
  const char* key_;
  std::string_view prefix_;
  std::function<Object(int)> make_;
  std::map<int, Object> made_;
};

Object MakeImage(Objects& objects, const ImageStore& store, int handle) {
  const Image& image = store.images()[handle];
  // Any count other than 1 or 3 is taken as CMYK, so the store must hold only images with 1, 3 or
  // 4 components.
  const char* const space = image.components == 1   ? "/DeviceGray"
                            : image.components == 3 ? "/DeviceRGB"
                                                    : "/DeviceCMYK";
  return objects.DeflatedStream(store.data(image.data).deflated,
                                {{"/Type", objects.Name("/XObject")},
                                 {"/Subtype", objects.Name("/Image")},
                                 {"/Width", Object::newInteger(image.width)},
                                 {"/Height", Object::newInteger(image.height)},
                                 {"/ColorSpace", objects.Name(space)},
                                 {"/BitsPerComponent", objects.Integer(image.bits)}});
}

Object MakeRectangle(Position bottom_left, Position top_right) {
  return Objects::Array({Objects::Number(bottom_left.x), Objects::Number(bottom_left.y),
                         Objects::Number(top_right.x), Objects::Number(top_right.y)});
}

// A URI holds only visible ASCII characters.
std::string ToUri(std::string_view url) {
  std::string uri;
  // Works on UTF-8 bytes, so an é becomes %C3%A9 and a space inside becomes %20. A percent sign
  // passes unchanged, which keeps a URL that is already escaped from being escaped twice.
  for (const char c : Windows1252ToUtf8(Trim(url, kWhiteSpace))) {
    uri +=
        c > ' ' && c <= '~' ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return uri;
}

// The flag 4 lets the annotation be printed. The two zeros in /Border are the corner radii, and
// the link's own width follows them.
Object MakeLink(Objects& objects, const Link& link) {
  constexpr int kPrintable = 4;
  const Object zero = objects.Integer(0);
  return objects.Indirect(
      {{"/Type", objects.Name("/Annot")},
       {"/Subtype", objects.Name("/Link")},
       {"/Rect", MakeRectangle(link.bottom_left, link.top_right)},
       {"/F", objects.Integer(kPrintable)},
       {"/Border", Objects::Array({zero, zero, Objects::Number(link.border_width)})},
       {"/Contents", Objects::Text(link.description)},
       {"/A", Objects::Dictionary(
                  {{"/S", objects.Name("/URI")}, {"/URI", Object::newString(ToUri(link.url))}})}});
}

}  // namespace

// The tree must be an indirect object, since the pages point back to it. Its handle is passed by
// value but shares the object, so the caller sees the keys set here.
std::vector<PageObjects> MakePages(Objects& objects, const Contents& contents, Deflater& deflater,
                                   Object tree) {
  ResourceKind fonts("/Font", Resources::kFontPrefix,
                     [&](int font) { return MakeFont(objects, contents.fonts[font], deflater); });
  ResourceKind images("/XObject", Resources::kImagePrefix,
                      [&](int image) { return MakeImage(objects, contents.images, image); });
  ResourceKind gstates("/ExtGState", Resources::kGstatePrefix, [&](int gstate) {
    return Objects::Dictionary(
        {{"/ca", Objects::Number(contents.fill_opacities[gstate], Precision::kFactor)}});
  });

  std::vector<PageObjects> made;
  std::vector<Object> kids;
  for (const Page& page : contents.pages) {
    Object resources = Objects::Dictionary();
    fonts.AddTo(resources, page.resources.fonts);
    images.AddTo(resources, page.resources.images);
    gstates.AddTo(resources, page.resources.gstates);

    // This reference holds only until the next emplace_back, which may move the elements, so it
    // must not be kept beyond this round.
    PageObjects& next = made.emplace_back();
    next.page = objects.Indirect({{"/Type", objects.Name("/Page")},
                                  {"/Parent", tree},
                                  {"/MediaBox", MakeRectangle({}, {page.width, page.height})},
                                  {"/Resources", resources},
                                  {"/Contents", objects.DeflatedStream(page.deflated_stream)}});
    for (const Link& link : page.links) next.links.push_back(MakeLink(objects, link));
    // The annotations are indirect, so the page and the returned links refer to the same objects,
    // and keys added to them later still reach the page.
    if (!next.links.empty()) next.page.replaceKey("/Annots", Objects::Array(next.links));
    kids.push_back(next.page);
  }
  tree.replaceKey("/Kids", Objects::Array(kids));
  // The pages hang directly under the root, so the number of kids is also the number of pages.
  tree.replaceKey("/Count", Object::newInteger(std::ssize(kids)));
  return made;
}

}  // namespace quillforge::pdf

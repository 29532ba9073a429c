/*
 * Builds the structure tree of a tagged PDF from the elements in the contents. StructureWriter
 * walks down from the root element and notes on the way which element owns which marked content,
 * link and id. These notes then become the parent tree and the id tree, so the walk has to be
 * finished before either is written. The pages are changed too: they and their links receive the
 * keys under which the parent tree lists their owners.
 */
#include "platform/pdf/file/parts.h"

namespace quillforge::pdf {
namespace {

class StructureWriter {
 public:
  StructureWriter(Objects& objects, const Contents& contents, std::vector<PageObjects>& pages)
      : objects_(objects), elements_(contents.structure->elements()), pages_(pages) {
    // MakeKid stores owners by index, so the slots must exist before the walk.
    for (const Page& page : contents.pages) content_owners_.emplace_back(page.content_ids);
  }

  Object Write() {
    Object root = objects_.Indirect({{"/Type", objects_.Name("/StructTreeRoot")}});
    root.replaceKey("/K", MakeElement(elements_[StructureTree::kRoot], root));
    // Reads the owners that MakeElement has just gathered. With 3 pages and 2 links it uses the
    // keys 0 to 4, and NextParentKey then gives 5.
    root.replaceKey("/ParentTree", MakeParentTree());
    root.replaceKey("/ParentTreeNextKey", Object::newInteger(NextParentKey()));
    if (!by_id_.empty()) root.replaceKey("/IDTree", MakeIdTree());
    return root;
  }

 private:
  static constexpr int kNoPage = -1;

  Object MakeElement(const Element& element, const Object& parent) {
    // Made before its kids, which need it as their parent and owner. It is indirect, so they can
    // refer back to it without a dictionary nested in itself.
    Object made = objects_.Indirect(
        {{"/S", objects_.Name(std::string("/").append(TagName(element.tag)))}, {"/P", parent}});
    if (!element.title.empty()) made.replaceKey("/T", Title(element.title));
    if (!element.alternative_text.empty()) {
      made.replaceKey("/Alt", Objects::Text(element.alternative_text));
    }
    if (element.attributes) AddAttributes(*element.attributes, made);

    int own_page = kNoPage;
    std::vector<Object> kids;
    kids.reserve(element.kids.size());
    for (const Kid& kid : element.kids) kids.push_back(MakeKid(kid, made, own_page));
    if (own_page != kNoPage) made.replaceKey("/Pg", pages_[own_page].page);
    if (!kids.empty()) made.replaceKey("/K", kids.size() == 1 ? kids[0] : Objects::Array(kids));
    return made;
  }

  // An element belongs to the page of its first content, and there a bare id is reference enough.
  Object MakeKid(const Kid& kid, const Object& owner, int& own_page) {
    if (kid.kind == Kid::Kind::kElement) return MakeElement(elements_[kid.number], owner);

    PageObjects& page = pages_[kid.page];
    if (kid.kind == Kid::Kind::kAnnotation) {
      // The key is taken before the owner is added: with 3 pages the first link gets 3, and adding
      // its owner makes the next key 4.
      page.links[kid.number].replaceKey("/StructParent", Object::newInteger(NextParentKey()));
      link_owners_.push_back(owner);
      return Objects::Dictionary({{"/Type", objects_.Name("/OBJR")},
                                  {"/Pg", page.page},
                                  {"/Obj", page.links[kid.number]}});
    }

    content_owners_[kid.page][kid.number] = owner;
    // Marked content sets the page; links and child elements do not. If content 5 on page 2 comes
    // first and content 0 on page 3 next, the kids are a bare 5 and an /MCR dictionary that names
    // its page.
    if (own_page == kNoPage) own_page = kid.page;
    if (own_page == kid.page) return objects_.Integer(kid.number);
    return Objects::Dictionary({{"/Type", objects_.Name("/MCR")},
                                {"/Pg", page.page},
                                {"/MCID", objects_.Integer(kid.number)}});
  }

  void AddAttributes(const Attributes& attributes, Object& element) {
    if (!attributes.language.empty()) {
      element.replaceKey("/Lang", Objects::Text(attributes.language));
    }
    if (!attributes.id.empty()) {
      element.replaceKey("/ID", Object::newString(attributes.id));
      // For a repeated id, emplace keeps the first element.
      by_id_.emplace(attributes.id, element);
    }
    // List numbering comes first: an element that has it gets no cell attributes.
    if (!attributes.list_numbering.empty()) {
      element.replaceKey("/A", Objects::Dictionary(
                                   {{"/O", objects_.Name("/List")},
                                    {"/ListNumbering", objects_.Name(attributes.list_numbering)}}));
    } else if (!attributes.scope.empty() || !attributes.headers.empty() ||
               attributes.column_span > 1) {
      element.replaceKey("/A", MakeCellAttributes(attributes));
    }
  }

  Object MakeCellAttributes(const Attributes& cell) {
    Object made = Objects::Dictionary({{"/O", objects_.Name("/Table")}});
    if (!cell.scope.empty()) made.replaceKey("/Scope", objects_.Name(cell.scope));
    if (cell.column_span > 1) made.replaceKey("/ColSpan", Object::newInteger(cell.column_span));
    if (!cell.headers.empty()) {
      Object headers = Object::newArray();
      for (const std::string& id : cell.headers) headers.appendItem(Object::newString(id));
      made.replaceKey("/Headers", headers);
    }
    return made;
  }

  // Nearly every paragraph has the same title.
  const Object& Title(std::string_view title) {
    // The keys are views of the titles inside elements_, which must outlive this map.
    const auto [entry, is_new] = titles_.try_emplace(title);
    if (is_new) entry->second = Objects::Text(title);
    return entry->second;
  }

  // The keys of the parent tree number the pages first and the links after them.
  int64_t NextParentKey() const { return std::ssize(pages_) + std::ssize(link_owners_); }

  Object MakeParentTree() {
    std::vector<Object> pairs;
    const auto add = [&pairs](const Object& value) {
      // Two entries make a pair, so with 4 entries present the next key is 2.
      const Object key = Object::newInteger(std::ssize(pairs) / 2);
      pairs.insert(pairs.end(), {key, value});
      return key;
    };
    for (size_t n = 0; n < pages_.size(); ++n) {
      // The position in this array is the content id, which is how a reader gets from marked
      // content to its element.
      const Object owners = objects_.file().makeIndirectObject(Objects::Array(content_owners_[n]));
      pages_[n].page.replaceKey("/StructParents", add(owners));
      pages_[n].page.replaceKey("/Tabs", objects_.Name("/S"));
    }
    for (const Object& owner : link_owners_) add(owner);
    return objects_.Indirect({{"/Nums", Objects::Array(pairs)}});
  }

  Object MakeIdTree() {
    std::vector<Object> pairs;
    // A name tree must be sorted by its keys, and std::map yields them in byte order.
    for (const auto& [id, element] : by_id_) {
      pairs.insert(pairs.end(), {Object::newString(id), element});
    }
    return objects_.Indirect({{"/Names", Objects::Array(pairs)}});
  }

  Objects& objects_;
  const std::deque<Element>& elements_;
  std::vector<PageObjects>& pages_;
  std::vector<std::vector<Object>> content_owners_;  // By page and content id.
  std::vector<Object> link_owners_;
  std::map<std::string, Object> by_id_;
  std::map<std::string_view, Object> titles_;
};

}  // namespace

Object MakeStructure(Objects& objects, const Contents& contents, std::vector<PageObjects>& pages) {
  return StructureWriter(objects, contents, pages).Write();
}

}  // namespace quillforge::pdf

// The logical structure of a tagged document, built apart from the pages' content streams so that
// reading order is free of painting order.
//
// Callers begin items; the tree holds elements. An item is an element unless it is an artifact,
// and the tree adds elements of its own wherever PDF/UA would not let a child stand directly in
// its parent. So the nesting is right at all times, and Complete() sees to the remaining rules.

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillforge::pdf {

enum class Tag : uint8_t {
  kDocument,
  kSect,
  kP,
  kH1,
  kH2,
  kH3,
  kL,
  kLI,
  kLbl,
  kLBody,
  kTable,
  kTHead,
  kTBody,
  kTR,
  kTH,
  kTD,
  kSpan,
  kLink,
  kFigure,
  kArtifact,
};

std::string_view TagName(Tag tag);
std::optional<Tag> FindTag(std::string_view name);

// What few elements have. An empty text means that there is none.
struct Attributes {
  std::string language;
  std::string id;
  std::vector<std::string> headers;  // The ids of a cell's header cells.
  std::string_view scope;            // This and the next are PDF names, such as "/Row".
  std::string_view list_numbering;
  int column_span = 1;
};

struct Kid {
  enum class Kind : uint8_t { kElement, kContent, kAnnotation };

  Kind kind = Kind::kElement;
  int number = 0;  // Of the element; or of the content or annotation on its page.
  int page = 0;
};

struct Element {
  Attributes& EditAttributes();

  Tag tag = Tag::kDocument;
  bool supplied = false;  // By the tree rather than the caller.
  int depth = 0;
  int parent = 0;
  std::string title;
  std::string alternative_text;
  std::unique_ptr<Attributes> attributes;
  std::vector<Kid> kids;
};

class StructureTree {
 public:
  // The Document element, and the item that is current outside all others.
  static constexpr int kRoot = 0;

  explicit StructureTree(Element document);

  int Begin(Element element);
  bool IsItem(int id) const { return id > kRoot && static_cast<size_t>(id) < items_.size(); }
  void End(int id) { current_ = items_[id].parent; }
  void Activate(int id) { current_ = id; }

  // Give the current item a piece of a page. Content yields the tag to mark it with, or nothing
  // when it is an artifact.
  std::optional<Tag> AddContent(int page, int content_id);
  void AddAnnotation(int page, int annotation);

  // Mends headings, figures and tables, whose rules can be judged only on the whole tree.
  void Complete();

  // A parent always comes before its children.
  const std::deque<Element>& elements() const { return elements_; }

 private:
  struct Item {
    int parent = kRoot;
    int element = kRoot;  // For an artifact, the element around it.
    bool artifact = false;
  };

  int HomeFor(Tag tag, int parent);
  int Supply(Tag tag, int parent);
  int Append(Element element, int parent);

  // In structure_rules.cpp.
  class Completion;

  std::deque<Element> elements_;
  std::vector<Item> items_ = {Item()};
  int current_ = kRoot;
};

}  // namespace quillforge::pdf

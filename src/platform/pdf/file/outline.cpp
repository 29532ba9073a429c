/*
 * Turns the flat list of bookmarks into the linked tree of a PDF outline. Ids count from 1 in list
 * order and 0 is the root, so a bookmark's parent is directly an index into by_id. One pass makes
 * the entries and links them, and a second one runs backwards to count what shows. The page
 * objects must exist first, because the destinations refer to them.
 */
#include "platform/pdf/file/parts.h"

namespace quillforge::pdf {
namespace {

Object MakeEntry(Objects& objects, const Bookmark& bookmark, const Object& page, double top) {
  // A null zoom leaves the reader's as it is.
  const Object destination = Objects::Array(
      {page, objects.Name("/XYZ"), objects.Integer(0), Objects::Number(top), Object::newNull()});
  Object entry =
      objects.Indirect({{"/Title", Objects::Text(bookmark.text)}, {"/Dest", destination}});

  constexpr int kBold = 2;
  if (bookmark.bold) entry.replaceKey("/F", objects.Integer(kBold));
  if (const Rgb& colour = bookmark.colour; colour != Rgb()) {
    entry.replaceKey("/C", Objects::Array({Objects::Number(colour.red, Precision::kFactor),
                                           Objects::Number(colour.green, Precision::kFactor),
                                           Objects::Number(colour.blue, Precision::kFactor)}));
  }
  return entry;
}

// Siblings form a doubly linked list in the order of the calls. The old /Last has to be read
// before it is replaced, or the chain would lose its link.
void AppendChild(Object& parent, Object& child) {
  child.replaceKey("/Parent", parent);
  if (parent.hasKey("/Last")) {
    Object previous = parent.getKey("/Last");
    previous.replaceKey("/Next", child);
    child.replaceKey("/Prev", previous);
  } else {
    parent.replaceKey("/First", child);
  }
  parent.replaceKey("/Last", child);
}

}  // namespace

Object MakeOutline(Objects& objects, const Contents& contents,
                   const std::vector<PageObjects>& pages) {
  std::vector<Object> by_id = {objects.Indirect({{"/Type", objects.Name("/Outlines")}})};
  for (const Bookmark& bookmark : contents.bookmarks) {
    by_id.push_back(MakeEntry(objects, bookmark, pages[bookmark.page].page,
                              contents.pages[bookmark.page].height));
    // The parent is already in by_id, since create_bookmark accepts only parents made earlier.
    AppendChild(by_id[bookmark.parent], by_id.back());
  }

  // An entry counts those that show below it when it is open, and a closed one negates the count.
  // Children have higher ids than their parents.
  std::vector<int> shown(by_id.size());
  // Going backwards completes an entry's count before its parent uses it. Take an open 1 that
  // holds a closed 2 that holds 3: entry 3 gets no count, 2 gets -1, 1 gets 1 and the root 2.
  for (size_t id = contents.bookmarks.size(); id > 0; --id) {
    const Bookmark& bookmark = contents.bookmarks[id - 1];
    shown[bookmark.parent] += 1 + (bookmark.open ? shown[id] : 0);
    if (shown[id] == 0) continue;
    by_id[id].replaceKey("/Count", Object::newInteger(bookmark.open ? shown[id] : -shown[id]));
  }
  by_id.front().replaceKey("/Count", Object::newInteger(shown.front()));
  return by_id.front();
}

}  // namespace quillforge::pdf

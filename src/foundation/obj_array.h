// An ordered array of pointers to elements that somebody else owns.
//
// A walk keeps its position in a variable of the caller's, so several may run at once. Removing an
// element shifts the rest down under them.

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quillforge {

template <typename Element>
class CObjArray {
 public:
  explicit CObjArray(size_t grow_step) : grow_step_(grow_step) {}

  size_t GetCount() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  Element* GetFirst(size_t& position) const {
    position = 0;
    return GetNext(position);
  }

  // Null at the end, where the position stays.
  Element* GetNext(size_t& position) const {
    return position < items_.size() ? items_[position++] : nullptr;
  }

  bool Contains(const Element* element) const {
    return std::find(begin(), end(), element) != end();
  }

  void Add(Element* element) { Insert(items_.size(), element); }

  // Inserts behind every occurrence of `reference`; false when there is none. Without a reference
  // the element is added.
  bool InsertAfter(Element* element, const Element* reference) {
    const size_t count = items_.size();
    if (reference == nullptr) {
      Add(element);
    } else {
      for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == reference) Insert(++i, element);
      }
    }
    return items_.size() > count;
  }

  // The same in front of the last occurrence.
  bool InsertBefore(Element* element, const Element* reference) {
    if (reference == nullptr) return InsertAfter(element, nullptr);
    const auto last = std::find(items_.rbegin(), items_.rend(), reference);
    if (last == items_.rend()) return false;
    Insert(items_.rend() - last - 1, element);
    return true;
  }

  // Removes the first occurrence; false when there is none.
  bool Remove(const Element* element) {
    const auto first = std::find(begin(), end(), element);
    if (first == end()) return false;
    items_.erase(first);
    return true;
  }

  void RemoveAll() { items_ = std::vector<Element*>(); }

  // A long array grows by more than its step, or filling it would take quadratic time.
  void Grow() { items_.reserve(items_.capacity() + std::max(grow_step_, items_.size() / 2)); }

 private:
  void Insert(size_t index, Element* element) {
    if (items_.size() == items_.capacity()) Grow();
    items_.insert(items_.begin() + index, element);
  }

  std::vector<Element*> items_;
  size_t grow_step_;
};

}  // namespace quillforge

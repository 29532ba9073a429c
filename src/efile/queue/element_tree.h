// The pages of a print queue as a tree, against which a map is matched: a page set holds pages, a
// page fields and tables, a table fields and, once regrouped, rows.
//
// A node owns its children. Each builder takes its own elements from the front of `rest`, which
// must begin with the element that opens it.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "efile/queue/elements.h"

namespace quillforge {

// Map items name the kinds by these numbers.
enum class QueueNodeKind : int32_t {
  kAny = 0,
  kField = 1,  // or paragraph
  kTickBox = 6,
  kTable = 14,
  kRow = 100,
  kPageSet = 102,
  kPage = 228,
};

// The place of the first token that equals `code` in a list of tokens separated by blanks and
// commas, or -1.
int TokenIndex(std::string_view list, std::string_view code);
int TokenCount(std::string_view list);

// The place of `id` among `ids`, or -1. A list of 10,000 ids or more names none.
int IndexOfId(int32_t id, std::span<const int32_t> ids);

class PrintQ_Base {
 public:
  PrintQ_Base(const PrintQ_Base&) = delete;
  PrintQ_Base& operator=(const PrintQ_Base&) = delete;
  virtual ~PrintQ_Base() = default;

  QueueNodeKind GetKind() const { return kind_; }

  // The field number, the table number, or a page's code as a little-endian number; else 0.
  int32_t GetCode() const { return code_; }
  RecordCode GetOpcode() const { return opcode_; }
  const std::string& GetText() const { return text_; }
  size_t GetCount() const { return children_.size(); }

  // The row into which RegroupRows has put this field, or null.
  const PrintQ_Base* row() const { return row_; }

  // The children of a kind and a code, in order. A tick box counts as a field; code 0 matches any.
  std::vector<PrintQ_Base*> FindAll(QueueNodeKind kind, int32_t code = 0);
  const PrintQ_Base* FindFirst(QueueNodeKind kind, int32_t code) const;

  // The sum of the fields with this code, to two decimals. Nothing when there is none.
  std::optional<std::string> SumFields(int32_t code) const;

  // Moves the fields that `columns` names into rows. A row ends when a field's column is not to the
  // right of the one before. The rows take the place of the first such field.
  void RegroupRows(std::span<const int32_t> columns);

 protected:
  explicit PrintQ_Base(QueueNodeKind kind) : kind_(kind) {}
  PrintQ_Base(QueueNodeKind kind, const PQElem& source)
      : kind_(kind), code_(source.keyword), opcode_(source.opcode) {}

  // Makes a child of the next element if it is a value, and else passes over it.
  void TakeValue(ElementSpan& rest);

  QueueNodeKind kind_;
  int32_t code_ = 0;
  RecordCode opcode_ = RecordCode::kPadding;
  std::string text_;
  std::vector<std::unique_ptr<PrintQ_Base>> children_;

 private:
  bool Matches(QueueNodeKind kind, int32_t code) const;

  const PrintQ_Base* row_ = nullptr;
};

// A field or a tick box.
class PrintQ_Field : public PrintQ_Base {
 public:
  explicit PrintQ_Field(const PQElem& element);
};

// The lines of one paragraph, each ended by CR LF.
class PrintQ_Para : public PrintQ_Base {
 public:
  explicit PrintQ_Para(ElementSpan& rest);
};

class PrintQ_Row : public PrintQ_Base {
 public:
  PrintQ_Row() : PrintQ_Base(QueueNodeKind::kRow) {}
};

// As on paper, the next table or the end of the page closes a table that was left open.
class PrintQ_Table : public PrintQ_Base {
 public:
  explicit PrintQ_Table(ElementSpan& rest);
};

// With `flatten_tables` the fields of the page's tables become its own.
class PrintQ_Page : public PrintQ_Base {
 public:
  PrintQ_Page(ElementSpan& rest, bool flatten_tables);
};

// Every page whose code is in the list, exactly as written there.
class PrintQ_PageSet : public PrintQ_Base {
 public:
  PrintQ_PageSet(ElementSpan elements, std::string_view page_codes, bool flatten_tables);
};

}  // namespace quillforge

// Reads the layout item of an XML form (its code and a language letter in the forms file): the
// boxes, lines, texts and graphics of each of its sections.
//
// CFormRdr owns the item. Section readers and their elements point into it, and stay valid while
// it lives. A damaged item reads as one that lacks the damaged pieces.

#pragma once

#include <optional>
#include <variant>

#include "foundation/forms/definition_item.h"
#include "pages/formdef/element_runs.h"
#include "pages/formdef/form_elements.h"
#include "platform/bytes.h"

namespace quillforge {

class CFormSectRdr {
 public:
  CFormSectRdr(ByteView item, SectionRef ref);

  // Hands every element to `page` in the order of the file. `page` is callable with each of
  // BoxElem, VLineElem, HLineElem, TextElem and GraphicElem.
  template <typename Page>
  void Draw(Page&& page) const {
    CElemRunRdr runs = Runs();
    while (auto run = runs.NextRun()) {
      while (const auto element = run->Next()) std::visit(page, *element);
    }
  }

  CElemRunRdr Runs() const { return CElemRunRdr(section_); }

  // Debugging aids, which print to the standard output.
  void Dump(int y_offset) const;
  void PrintRef() const;

 private:
  SectionRef ref_;
  ByteView section_;
};

class CFormRdr {
 public:
  explicit CFormRdr(Bytes item);

  const FormDesc& GetFormDesc() const { return parsed_.desc; }

  // Null when no table has this id.
  const TableInstanceRec* FindInstance(int table_id) const {
    return parsed_.sections.FindInstance(table_id);
  }

  // Finds the section as SectionDirectory::Find does. One that the form lacks opens, and is empty.
  std::optional<CFormSectRdr> OpenSection(SectionType type, int table_id) const {
    return Open(parsed_.sections.Find(type, table_id));
  }

  // Walk all sections, the page's first. The caller keeps `position` between the calls.
  std::optional<CFormSectRdr> FirstSection(int& position) const {
    return NextSection(position = 1);
  }
  std::optional<CFormSectRdr> NextSection(int& position) const {
    return Open(parsed_.sections.Next(position));
  }

 private:
  std::optional<CFormSectRdr> Open(const std::optional<SectionPlace>& place) const;

  Bytes item_;
  DefinitionItem parsed_;
};

}  // namespace quillforge

// Takes a value from the queue to the grid or the section in which its field lies. The sections in
// front of that one are written on the way, and a long text may run over several table lines.

#pragma once

#include <string_view>

#include "engine/layout/field_lookup.h"
#include "engine/layout/field_value.h"
#include "engine/layout/layout.h"
#include "engine/layout/table_flow.h"

namespace quillforge {

class FieldWriter {
 public:
  FieldWriter(Layout& layout, TableFlow& tables)
      : layout_(layout), form_(layout.form), tables_(tables) {}

  // Both take a field that was found on the current form.
  void WriteGridField(const GridFieldRec& field, const FieldValue& value);
  void WriteXMLField(const XmlField& field, const FieldValue& value);

 private:
  // What decides the way to a section, in either protocol.
  struct Destination {
    int field = 0;
    SectionType section = SectionType::kFullPage;
    int table_link = 0;
    LinePlace place;
  };

  Section* Reach(const Destination& destination, const FieldValue& value);
  void WriteRunningText(const GridFieldRec& field, const FieldValue& value);
  void WriteStatementText(const GridFieldRec& field, const FieldValue& value);
  void WriteRunningTextXML(FieldRec field, std::string_view text);

  SectionStore& sections() { return *layout_.blank.sections; }

  Layout& layout_;
  FormState& form_;
  TableFlow& tables_;
};

}  // namespace quillforge

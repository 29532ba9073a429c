// Carries out the field records of the queue: finds each field on the current form, shapes the
// value as the field's type asks, and hands it to the FieldWriter. On a client letter and on the
// globals form the value is saved instead.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/field_lookup.h"
#include "engine/layout/field_value.h"
#include "engine/layout/field_writer.h"
#include "engine/layout/layout.h"
#include "engine/layout/table_flow.h"
#include "foundation/queue/queue_reader.h"

namespace quillforge {

class FieldPlacer {
 public:
  FieldPlacer(Layout& layout, TableFlow& tables)
      : layout_(layout), form_(layout.form), writer_(layout, tables) {}

  void PutField(const QueueRecord& record);

  // Holds until the end of the next field record or form start.
  void SetFieldSuppressed(bool suppressed) { form_.suppress_next_field = suppressed; }

 private:
  // A field of an XML form is described in both ways, so that one set of rules shapes all values.
  struct Field {
    GridFieldRec grid;
    std::optional<XmlField> xml;
  };

  // Where the lines come from, which decides how each is shaped and where they may stand.
  enum class LineSource { kText, kParagraph };

  std::optional<Field> Find(int number);
  void Save(const QueueRecord& record);
  void Place(Field field, const QueueRecord& record);
  FieldValue AmountValue(Field& field, const Amount& amount);
  void PlaceValue(Field field, FieldValue value);
  void Shape(GridFieldRec& field, FieldValue& value) const;
  void PlaceLines(Field field, std::vector<std::string> lines, LineSource source);
  void ShapeTextLine(Field& field, FieldValue& value) const;
  void PrintParagraph(const Field& field, const ParagraphRef& paragraph);
  void ShapeParagraphLine(Field& field, FieldValue& value) const;
  void Write(const Field& field, const FieldValue& value);

  Layout& layout_;
  FormState& form_;
  FieldWriter writer_;
};

}  // namespace quillforge

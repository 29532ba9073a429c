// Turns a print queue into pages. The interpreter decides only the order of events: each record is
// carried out by the piece of engine/layout that knows it.

#pragma once

#include <cstddef>

#include "engine/layout/field_placer.h"
#include "engine/layout/layout.h"
#include "engine/layout/table_flow.h"
#include "foundation/queue/queue_reader.h"
#include "platform/bytes.h"

namespace quillforge {

class QueueInterpreter {
 public:
  // The records of `queue` begin at `start`.
  QueueInterpreter(Layout& layout, ByteView queue, size_t start);

  // Runs to the end of the queue or until the page table is full, and leaves no form open.
  void InterpretPrintQueue();

 private:
  void CarryOut(const QueueRecord& record);
  void StartForm(const FormStart& start);
  void EndForm();

  Layout& layout_;
  ByteView queue_;
  QueueReader reader_;
  TableFlow tables_{layout_};
  FieldPlacer fields_{layout_, tables_};
  bool form_open_ = false;
};

}  // namespace quillforge

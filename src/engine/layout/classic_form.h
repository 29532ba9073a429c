// Reads the two records of a classic form. Its header holds the descriptor and the field table. Its
// form record, one for each language, holds the title and either the blank grid or the sections of
// its tables, or else names another form whose records are used.

#pragma once

#include "engine/layout/layout.h"
#include "platform/bytes.h"

namespace quillforge {

// Makes the descriptor and the fields of `header` those of the current form.
void TakeClassicHeader(Layout& layout, ByteView header);

// Reads the rest. A form is `withdrawn` when the queue has suppressed its start.
bool LoadBlankForm_Classic(Layout& layout, bool withdrawn);

// Expands the sections of one of the current form's tables.
void LoadGridTable(Layout& layout, const TableInstanceRec& table);

}  // namespace quillforge

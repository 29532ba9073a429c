// What a field record says, before it is known how its field wants it shown.

#pragma once

#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "foundation/queue/queue_reader.h"
#include "platform/bytes.h"

namespace quillforge {

// At least one line, in the form's language and character map; only a text record can give more.
// Numbers come as bare digits, and a paragraph reference as an empty line.
std::vector<std::string> RecordLines(Layout& layout, const QueueRecord& record);

// For a place that has room for one line only.
std::string JoinLines(const std::vector<std::string>& lines);

// The value as the saved fields keep it: numbers in the width of their record, the rest as text.
Bytes SavedBytes(Layout& layout, const QueueRecord& record);

}  // namespace quillforge

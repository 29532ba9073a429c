// A letter file is a text file of the user's, which is printed with the return: line by line in a
// fixed-pitch font, with its name and the page number at the foot of each page.

#pragma once

#include "engine/layout/layout.h"
#include "foundation/queue/queue_reader.h"

namespace quillforge {

// Opens the file that the next record names, and makes the end of its path the form's title. The
// record is taken from the queue only when the file opens.
bool OpenUserLetterFile(Layout& layout, QueueReader& queue);

// Lays the open file out and closes it. An empty file gives no page, nor does the form feed that
// ends a file.
void EndGridLetterPage(Layout& layout);

}  // namespace quillforge

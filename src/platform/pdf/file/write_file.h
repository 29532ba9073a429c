// Turns the contents of a document into the bytes of its file.

#pragma once

#include "platform/bytes.h"
#include "platform/pdf/contents.h"
#include "platform/pdf/deflater.h"

namespace quillforge::pdf {

// Needs at least one page, and a completed structure tree if any. Equal contents give equal bytes
// unless they have a password. Throws PdfError.
Bytes WriteFile(const Contents& contents, Deflater& deflater);

}  // namespace quillforge::pdf

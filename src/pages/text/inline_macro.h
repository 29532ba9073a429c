// A page macro that a text calls for itself: "|M<number>|<a>|<b>|<c>|<text>".

#pragma once

#include "pages/page_items.h"

namespace quillforge {

// The item with the macro that its text names, if any. A call that lacks pieces still names the
// macro, and leaves it the text in front of the "|M".
TextItem ResolveInlineMacro(TextItem item);

}  // namespace quillforge

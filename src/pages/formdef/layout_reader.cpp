/*
 * Opens the sections of a parsed form item as views into the bytes that the form reader holds, and
 * prints their elements or position for debugging.
 */
#include "pages/formdef/layout_reader.h"

#include <utility>

#include "foundation/byte_reader.h"
#include "foundation/diagnostics.h"

namespace quillforge {

CFormSectRdr::CFormSectRdr(ByteView item, SectionRef ref)
    : ref_(ref), section_(Clip(item, ref.offset, ref.length)) {}

void CFormSectRdr::Dump(int y_offset) const {
  Draw([&](const FormElem& element) { DebugTrace(TraceLine(element, y_offset)); });
}

void CFormSectRdr::PrintRef() const {
  DebugTrace("Section offset=%d, length = %d\n", ref_.offset, ref_.length);
}

// item_ is declared before parsed_, so the bytes are already in their final place when
// ParseLayoutItem reads them.
CFormRdr::CFormRdr(Bytes item) : item_(std::move(item)), parsed_(ParseLayoutItem(item_)) {}

std::optional<CFormSectRdr> CFormRdr::Open(const std::optional<SectionPlace>& place) const {
  if (!place) return std::nullopt;
  return CFormSectRdr(item_, place->ref);
}

}  // namespace quillforge

// What each picture shows.
//
// Arrows, marks and icons are plain shapes. A logo is a stand-in: the words of its alternative
// text, and nobody's artwork. The key of a Quebec form is a Data Matrix symbol of the text that is
// printed beside it.

#pragma once

#include <optional>
#include <span>

#include "foundation/images/dib.h"
#include "output/images/image_rows.h"

namespace quillforge {

// The bitmaps that only the resource library holds.
std::span<const ImageRow> LibraryOnlyRows();

// Throws when the picture cannot be made in the row's size.
CDib DrawPicture(const ImageRow& row);

// Nothing unless the row is an arrow, a mark or an icon.
std::optional<CDib> DrawShape(const ImageRow& row);

}  // namespace quillforge

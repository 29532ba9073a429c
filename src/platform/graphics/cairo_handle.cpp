/*
 * Hands each kind of cairo object back to cairo when its owning pointer lets go of it.
 */
#include "platform/graphics/cairo_handle.h"

#include <cairo.h>

namespace quillforge {

void CairoRelease::operator()(cairo_t* context) const { cairo_destroy(context); }
void CairoRelease::operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
void CairoRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

}  // namespace quillforge

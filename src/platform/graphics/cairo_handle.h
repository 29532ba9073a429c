// Owning pointers to cairo's objects, declared so that our headers need not include cairo's.

#pragma once

#include <memory>

// cairo's own names for them.
struct _cairo;            // NOLINT(bugprone-reserved-identifier)
struct _cairo_font_face;  // NOLINT(bugprone-reserved-identifier)
struct _cairo_surface;    // NOLINT(bugprone-reserved-identifier)

namespace quillforge {

struct CairoRelease {
  void operator()(_cairo* context) const;
  void operator()(_cairo_font_face* face) const;
  void operator()(_cairo_surface* surface) const;
};

using CairoContext = std::unique_ptr<_cairo, CairoRelease>;
using CairoFontFace = std::unique_ptr<_cairo_font_face, CairoRelease>;
using CairoSurface = std::unique_ptr<_cairo_surface, CairoRelease>;

}  // namespace quillforge

// The outline around the paper on a screen and around the parts of the design overlay.

#pragma once

#include "pages/draw_target.h"

namespace quillforge {

// The sides stand just outside `rect`, and leave its whole width free.
inline void DrawFrame(DrawTarget& target, const Rect& rect, const Stroke& stroke) {
  const int left = Saturate(int64_t{rect.left} - stroke.width);
  const int right = Saturate(int64_t{rect.right} + stroke.width - 1);
  Point from = {right, rect.top};
  for (const Point to : {{left, rect.top}, {left, rect.bottom}, {right, rect.bottom}, from}) {
    target.DrawLine(from, to, stroke);
    from = to;
  }
}

}  // namespace quillforge

// Points, sizes and rectangles of the widget toolkit, in points, with the
// origin at the lower left of the parent view and y growing upward.
#pragma once

using CGFloat = double;

struct NSPoint {
  CGFloat x = 0;
  CGFloat y = 0;
};

struct NSSize {
  CGFloat width = 0;
  CGFloat height = 0;
};

struct NSRect {
  NSPoint origin;
  NSSize size;
};

inline NSPoint NSMakePoint(CGFloat x, CGFloat y) {
  return {x, y};
}
inline NSSize NSMakeSize(CGFloat width, CGFloat height) {
  return {width, height};
}
inline NSRect NSMakeRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
  return {{x, y}, {width, height}};
}

inline bool NSEqualRects(NSRect a, NSRect b) {
  return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
         a.size.height == b.size.height;
}

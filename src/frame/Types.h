// Small value types shared by every layer: integer points and rectangles.
#pragma once

#include <cstdint>

struct IPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const IPoint&, const IPoint&) = default;
};

// A rectangle of pixels: left and top inside, right and bottom outside.
struct IRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  // The number of pixels inside, 0 when empty.
  int64_t Pixels() const { return IsEmpty() ? 0 : static_cast<int64_t>(Width()) * Height(); }
  // The common part of two rectangles; empty (all zero) when they do not meet.
  static IRect Intersect(const IRect& a, const IRect& b) {
    IRect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.IsEmpty()) return IRect{};
    return r;
  }
  // Widened by d on every side (narrowed for d < 0).
  IRect Inflated(int d) const { return IRect{left - d, top - d, right + d, bottom + d}; }
  IRect Moved(int dx, int dy) const { return IRect{left + dx, top + dy, right + dx, bottom + dy}; }
  // The union; an empty rectangle does not count.
  static IRect Union(const IRect& a, const IRect& b) {
    if (a.IsEmpty()) return b.IsEmpty() ? IRect{} : b;
    if (b.IsEmpty()) return a;
    return IRect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                 a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
  }
  friend bool operator==(const IRect&, const IRect&) = default;
};

// A point of three floats (the third takes part in lengths only where an operation
// says so).
struct Vec3f {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vec3f&, const Vec3f&) = default;
};

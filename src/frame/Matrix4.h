// 4 x 4 single-precision transform used with row vectors: (x, y, 0, 1) * M.
// Translation sits in row 3; A * B applies A first, then B.
#pragma once

#include "frame/Types.h"

struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4 Identity() { return Matrix4{}; }
  static Matrix4 Translation(float tx, float ty);
  static Matrix4 Scaling(float sx, float sy);
  Matrix4 operator*(const Matrix4& b) const;
  // Transforms (x, y) in place, dividing by the fourth coordinate.
  void Apply(float& x, float& y) const;
  // (x, y, z, 1) * M divided by the fourth coordinate.
  Vec3f Apply(const Vec3f& p) const;
  // The mean length of the images of the unit x and unit y vectors: the size in device
  // pixels of what the matrix maps from a box of side 1.
  float Scale() const;
  // The inverse of a matrix without perspective (the last column 0, 0, 0, 1); the
  // identity when the linear part cannot be inverted.
  Matrix4 InverseAffine() const;
  friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

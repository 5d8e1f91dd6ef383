// 4 x 4 single-precision transform used with row vectors: (x, y, 0, 1) * M.
// Translation sits in row 3; A * B applies A first, then B.
#pragma once

struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4 Identity() { return Matrix4{}; }
  static Matrix4 Translation(float tx, float ty);
  static Matrix4 Scaling(float sx, float sy);
  Matrix4 operator*(const Matrix4& b) const;
  // Transforms (x, y) in place, dividing by the fourth coordinate.
  void Apply(float& x, float& y) const;
  friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

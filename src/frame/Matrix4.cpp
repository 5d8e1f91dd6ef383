/*
 * Affine and projective operations on a 4 x 4 matrix in row-vector form. A point is a row
 * multiplied on the left, the translation sits in row 3, and a * b applies a first, then b. Apply
 * divides by the homogeneous w. InverseAffine inverts the upper 3 x 3 block and the translation
 * row and ignores the fourth column.
 */
#include "frame/Matrix4.h"

#include <cmath>

Matrix4 Matrix4::Translation(float tx, float ty) {
  Matrix4 r;
  r.m[3][0] = tx;
  r.m[3][1] = ty;
  return r;
}

Matrix4 Matrix4::Scaling(float sx, float sy) {
  Matrix4 r;
  r.m[0][0] = sx;
  r.m[1][1] = sy;
  return r;
}

Matrix4 Matrix4::operator*(const Matrix4& b) const {
  Matrix4 r;
  for (int i = 0; i < 4; i++)
    for (int j = 0; j < 4; j++) {
      float s = 0;
      for (int k = 0; k < 4; k++) s += m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

void Matrix4::Apply(float& x, float& y) const {
  float X = x * m[0][0] + y * m[1][0] + m[3][0];
  float Y = x * m[0][1] + y * m[1][1] + m[3][1];
  float W = x * m[0][3] + y * m[1][3] + m[3][3];
  // The point is taken with z = 0 and w = 1. A resulting w of 1 needs no division, and a w of 0 is
  // left undivided rather than producing infinities.
  if (W != 0 && W != 1) {
    X /= W;
    Y /= W;
  }
  x = X;
  y = Y;
}

Vec3f Matrix4::Apply(const Vec3f& p) const {
  Vec3f r;
  r.x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0];
  r.y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1];
  r.z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2];
  const float w = p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3];
  if (w != 0 && w != 1) {
    r.x /= w;
    r.y /= w;
    r.z /= w;
  }
  return r;
}

// Mean length of the x and y basis rows; rows (3, 4) and (0, 2) give (5 + 2) / 2 = 3.5.
float Matrix4::Scale() const {
  return (std::sqrt(m[0][0] * m[0][0] + m[0][1] * m[0][1]) + std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1])) / 2;
}

Matrix4 Matrix4::InverseAffine() const {
  // The upper 3 x 3 block inverted by cofactors, then the translation row.
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], k = m[2][2];
  const float det = a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
  // A singular or overflowed block has no inverse, so a default-constructed matrix is returned.
  if (det == 0 || !std::isfinite(det)) return Matrix4{};
  const float id = 1.0f / det;
  Matrix4 r;
  r.m[0][0] = (e * k - f * h) * id;
  r.m[0][1] = (c * h - b * k) * id;
  r.m[0][2] = (b * f - c * e) * id;
  r.m[1][0] = (f * g - d * k) * id;
  r.m[1][1] = (a * k - c * g) * id;
  r.m[1][2] = (c * d - a * f) * id;
  r.m[2][0] = (d * h - e * g) * id;
  r.m[2][1] = (b * g - a * h) * id;
  r.m[2][2] = (a * e - b * d) * id;
  // For p' = p A + t the inverse is p = (p' - t) A^-1, so the translation row is -t times the
  // inverted block.
  for (int j = 0; j < 3; j++)
    r.m[3][j] = -(m[3][0] * r.m[0][j] + m[3][1] * r.m[1][j] + m[3][2] * r.m[2][j]);
  return r;
}

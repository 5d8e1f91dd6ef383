#include "frame/Matrix4.h"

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
  if (W != 0 && W != 1) {
    X /= W;
    Y /= W;
  }
  x = X;
  y = Y;
}

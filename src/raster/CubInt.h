// Piecewise interpolation through points added in ascending x: straight lines
// (style 0) or smoothstep cubics with zero slope at every point (style 1).
#pragma once

#include <vector>

class CubInt {
 public:
  CubInt(int points, int style) : ns_(points), style_(style) { pts_.reserve(points > 0 ? points : 0); }
  // Adds the next point; more than the announced number is a failed check ("cur<=ns").
  void Add(double x, double y);
  // Below the first point y0, beyond the last y(n-1), else the segment's cubic.
  // Evaluating before every point was added is a failed check ("cur==ns").
  double Eval(double x) const;

 private:
  struct Seg {
    double x0, x1, y0, A, B, C, D;
    bool empty;
  };
  int ns_;
  int style_;
  std::vector<std::pair<double, double>> pts_;
  std::vector<Seg> segs_;
};

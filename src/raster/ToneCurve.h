// A tone curve: the natural cubic spline through control points (x ascending), used
// by the effects to build the 256-entry table that maps mask values to opacity.
#pragma once

#include <cstdint>
#include <vector>

class ToneCurve {
 public:
  struct Point {
    double x, y;
  };

  ToneCurve() = default;
  explicit ToneCurve(const std::vector<Point>& points) { SetPoints(points); }

  // Points must be in ascending x.
  void SetPoints(const std::vector<Point>& points);
  bool Empty() const { return seg_.empty(); }
  // The spline's value at x; outside the points the first or last cubic goes on.
  // Evaluating a curve without points is a failed check and gives 0.
  double Eval(double x) const;

  // table[i] = trunc(objectOpacity * g' * effectOpacity) with g = 255 * S(i / 255)
  // clamped to 0..255 and g' = g, or 255 - g when inverted (inner effects).
  void BuildTable(double objectOpacity, double effectOpacity, bool inverted, uint8_t table[256]) const;

 private:
  // Segment k is [x(k-1), x(k)], expanded at its right end: y = a + b d + c/2 d^2 +
  // e/6 d^3 with d = x - x(k). seg_[0] holds the first point (only its x and a).
  struct Segment {
    double x, a, b, c, e;
  };
  std::vector<Segment> seg_;
};

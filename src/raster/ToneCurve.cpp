/*
 * Builds a natural cubic spline through control points and evaluates it. SetPoints solves for the
 * second derivatives and stores, for each segment, the cubic's coefficients about the segment's
 * right end. Eval finds the segment by binary search and evaluates that cubic by Horner's rule.
 * BuildTable samples Eval at 256 evenly spaced x in [0, 1] to make an opacity table. Until points
 * are set, Eval fails its check and gives 0.
 */
#include "raster/ToneCurve.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"

void ToneCurve::SetPoints(const std::vector<Point>& p) {
  seg_.clear();
  const size_t n = p.size();
  if (n == 0) return;
  seg_.resize(n);
  for (size_t i = 0; i < n; i++) {
    seg_[i].x = p[i].x;
    seg_[i].a = p[i].y;
    seg_[i].b = seg_[i].c = seg_[i].e = 0;
  }
  if (n == 1) return;
  // Second derivatives M: 0 at both ends, continuous inside (tridiagonal solve).
  std::vector<double> M(n, 0.0);
  if (n > 2) {
    std::vector<double> diag(n), rhs(n), upper(n);
    // Forward elimination of the tridiagonal system over the inner points only; row 1 has no left
    // neighbour because M(0) is fixed at 0.
    for (size_t i = 1; i + 1 < n; i++) {
      const double h0 = p[i].x - p[i - 1].x, h1 = p[i + 1].x - p[i].x;
      diag[i] = 2 * (h0 + h1);
      upper[i] = h1;
      rhs[i] = 6 * ((p[i + 1].y - p[i].y) / h1 - (p[i].y - p[i - 1].y) / h0);
      if (i > 1) {
        const double f = h0 / diag[i - 1];
        diag[i] -= f * upper[i - 1];
        rhs[i] -= f * rhs[i - 1];
      }
    }
    // Back substitution from n-2 down to 1; M(n-1) stays 0. The break at i == 1 stops the loop
    // before the unsigned i-- wraps.
    for (size_t i = n - 2; i >= 1; i--) {
      M[i] = (rhs[i] - upper[i] * M[i + 1]) / diag[i];
      if (i == 1) break;
    }
  }
  for (size_t k = 1; k < n; k++) {
    const double h = p[k].x - p[k - 1].x;
    seg_[k].c = M[k];
    seg_[k].e = (M[k] - M[k - 1]) / h;
    // b is the slope at x(k). For example, the points (0,0) and (1,1) give M = 0 everywhere, so b
    // = 1.
    seg_[k].b = (p[k].y - p[k - 1].y) / h + h * (2 * M[k] + M[k - 1]) / 6;
  }
}

double ToneCurve::Eval(double x) const {
  if (!CHECKED_T("splines!=NULL", !seg_.empty())) return 0;
  const size_t n = seg_.size();
  if (n == 1) return seg_[0].a;
  size_t k;
  // Below the first point, segment 1 is used, and above the last point, segment n-1, so the end
  // cubics carry on outward.
  if (x <= seg_[0].x) {
    k = 1;
  } else if (x >= seg_[n - 1].x) {
    k = n - 1;
  } else {
    // The first k with x <= x(k).
    size_t lo = 0, hi = n - 1;
    while (hi - lo > 1) {
      size_t mid = (lo + hi) / 2;
      if (x <= seg_[mid].x) hi = mid;
      else lo = mid;
    }
    k = hi;
  }
  const Segment& s = seg_[k];
  const double d = x - s.x;
  return s.a + (s.b + (s.c / 2 + s.e * d / 6) * d) * d;
}

void ToneCurve::BuildTable(double objectOpacity, double effectOpacity, bool inverted,
                           uint8_t table[256]) const {
  for (int i = 0; i < 256; i++) {
    double g = std::clamp(255.0 * Eval(i / 255.0), 0.0, 255.0);
    if (inverted) g = 255.0 - g;
    double v = objectOpacity * g * effectOpacity;
    // With both opacities 1 and the curve y = x, entry i becomes i; an inverted table gives 255 -
    // i.
    table[i] = static_cast<uint8_t>(std::clamp(std::trunc(v), 0.0, 255.0));
  }
}

/*
 * Builds one segment for each pair of neighbouring points as they are added, then evaluates a
 * value by finding the segment that holds x.
 */
#include "raster/CubInt.h"

#include "frame/CallTrace.h"

void CubInt::Add(double x, double y) {
  int cur = static_cast<int>(pts_.size()) + 1;
  if (!CHECKED_T("cur<=ns", cur <= ns_)) return;
  pts_.emplace_back(x, y);
  if (pts_.size() < 2) return;
  const double xa = pts_[pts_.size() - 2].first, ya = pts_[pts_.size() - 2].second;
  Seg s{xa, x, ya, 0, 0, 0, 0, false};
  if (!(xa < x)) {
    s.empty = true;  // equal or out-of-order ends: no cubic
  } else if (style_ == 1) {
    // A cubic that takes ya at xa and y at x with zero slope at both ends; k is (xa - x) cubed.
    const double k = (xa - x) * (xa - x) * (xa - x), d = ya - y;
    s.A = -2 * d / k;
    s.B = 3 * d * (x + xa) / k;
    s.C = -6 * d * xa * x / k;
    s.D = (xa * xa * xa * y - 3 * xa * xa * x * y - ya * x * x * x + 3 * ya * xa * x * x) / k;
  } else {
    s.C = (ya - y) / (xa - x);
    s.D = (xa * y - x * ya) / (xa - x);
  }
  segs_.push_back(s);
}

double CubInt::Eval(double x) const {
  if (!CHECKED_T("cur==ns", static_cast<int>(pts_.size()) == ns_) || pts_.empty()) return 0;
  if (x < pts_.front().first) return pts_.front().second;
  for (const Seg& s : segs_) {
    // Segments are kept in point order, so at a shared end the earlier segment answers. An empty
    // segment returns its first y.
    if (s.x0 <= x && x <= s.x1) {
      if (s.empty) return s.y0;
      return ((s.A * x + s.B) * x + s.C) * x + s.D;
    }
  }
  return pts_.back().second;
}

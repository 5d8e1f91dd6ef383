#include "geometry/FilledOutline.h"

#include <2geom/bezier-curve.h>
#include <2geom/curve.h>
#include <2geom/path.h>
#include <2geom/pathvector.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "geometry/OutlinePath.h"
#include "geometry/PathBoolean.h"
#include "raster/LxAlpha.h"

namespace {

// Pixels of the outline's space. Two curves of one contour that follow each other
// meet at their common end; a crossing found that close to it is that meeting (smooth
// joins are found a little beside it).
constexpr double kJoin = 1.0 / 32;
// How far beside a contour its two sides are looked at.
constexpr double kSide = 1.0 / 128;

struct Segment {
  const Geom::Curve* curve;
  Geom::Rect box;
  size_t contour;
  size_t index;  // within its contour
};

bool Near(const Geom::Point& a, const Geom::Point& b) { return Geom::distance(a, b) < kJoin; }

// Whether a and b cross or touch anywhere but at the ends they share as neighbours on
// one contour.
bool Meet(const Segment& a, const Segment& b, const Geom::PathVector& paths) {
  std::vector<Geom::Point> joins;
  if (a.contour == b.contour) {
    const size_t n = paths[a.contour].size();
    const bool next = (a.index + 1) % n == b.index, previous = (b.index + 1) % n == a.index;
    if (next) joins.push_back(a.curve->finalPoint());
    if (previous) joins.push_back(a.curve->initialPoint());
  }
  for (const Geom::CurveIntersection& x : a.curve->intersect(*b.curve)) {
    const Geom::Point p = a.curve->pointAt(x.first);
    if (std::none_of(joins.begin(), joins.end(), [&](const Geom::Point& j) { return Near(p, j); })) return true;
  }
  return false;
}

// Whether a cubic curve crosses itself (a quadratic one cannot; the library's answer
// for those and for flat cubics names points of the curve that do not meet).
bool Loops(const Geom::Curve& curve) {
  const auto* cubic = dynamic_cast<const Geom::CubicBezier*>(&curve);
  if (!cubic) return false;
  const Geom::Point p0 = cubic->controlPoint(0), p3 = cubic->controlPoint(3);
  const double span = Geom::distance(p0, p3);
  bool flat = true;
  for (unsigned i : {1u, 2u}) {
    const Geom::Point q = cubic->controlPoint(i);
    const double off = span > 0 ? std::fabs(Geom::cross(q - p0, p3 - p0)) / span : Geom::distance(q, p0);
    flat = flat && off < kJoin;
  }
  if (flat) return false;
  for (const Geom::CurveIntersection& x : curve.intersectSelf())
    if (std::abs(x.first - x.second) > 1e-3 && Near(curve.pointAt(x.first), curve.pointAt(x.second))) return true;
  return false;
}

bool Covered(const Geom::PathVector& paths, const std::vector<Geom::OptRect>& boxes, bool even_odd,
             const Geom::Point& p) {
  int w = 0;
  for (size_t i = 0; i < paths.size(); i++)
    if (boxes[i] && boxes[i]->contains(p)) w += paths[i].winding(p);
  return even_odd ? (w & 1) != 0 : w != 0;
}

bool Overlapping(const LxOutline& outline) {
  const Geom::PathVector paths = OutlinePath::ToPaths(outline);
  std::vector<Segment> segments;
  std::vector<Geom::OptRect> boxes;
  for (size_t c = 0; c < paths.size(); c++) {
    boxes.push_back(paths[c].boundsFast());
    for (size_t i = 0; i < paths[c].size(); i++) {
      const Geom::Curve& curve = paths[c][i];
      if (curve.isDegenerate()) continue;
      if (Loops(curve)) return true;
      segments.push_back(Segment{&curve, curve.boundsFast(), c, i});
    }
  }
  // Crossings: a sweep over the curves ordered by their left edges.
  std::sort(segments.begin(), segments.end(),
            [](const Segment& a, const Segment& b) { return a.box.left() < b.box.left(); });
  for (size_t i = 0; i < segments.size(); i++) {
    const Segment& a = segments[i];
    for (size_t j = i + 1; j < segments.size() && segments[j].box.left() <= a.box.right(); j++) {
      const Segment& b = segments[j];
      if (b.box.top() > a.box.bottom() || b.box.bottom() < a.box.top()) continue;
      if (Meet(a, b, paths)) return true;
    }
  }
  // Without crossings a piece of contour is on the border when the area is filled on
  // one of its sides only (a contour inside the area, or two lying on each other, is
  // not).
  const bool even_odd = (outline.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
  for (const Geom::Path& path : paths) {
    for (const Geom::Curve& curve : path) {
      const Geom::Point n = curve.unitTangentAt(0.5).ccw();
      if (curve.isDegenerate() || n == Geom::Point(0, 0)) continue;
      const Geom::Point mid = curve.pointAt(0.5);
      if (Covered(paths, boxes, even_odd, mid + n * kSide) == Covered(paths, boxes, even_odd, mid - n * kSide))
        return true;
    }
  }
  return false;
}

// Whether two outlines fill the same area, drawn at most kCheckSize pixels across: a
// union the geometry library got wrong (a piece joined to the wrong contour) does not.
constexpr int kCheckSize = 384;

bool Coverage(const LxOutline& o, const FT_BBox& box, double k, int w, int h, LxAlpha& mask) {
  LxOutline copy;
  if (o.Copy(copy) != 0 || !mask.Init(w, h)) return false;
  FT_Outline_Translate(&copy, -box.xMin, -box.yMin);
  const FT_Matrix m{static_cast<FT_Fixed>(k * 65536), 0, 0, static_cast<FT_Fixed>(k * 65536)};
  FT_Outline_Transform(&copy, &m);
  return copy.Render(mask, IPoint{0, 0}) == 0;
}

bool SameArea(const LxOutline& a, const LxOutline& b) {
  const FT_BBox box = a.GetCBox();
  const double side = std::max(box.xMax - box.xMin, box.yMax - box.yMin) / 64.0;
  if (!(side > 0)) return true;
  const double k = kCheckSize / side;
  const int w = static_cast<int>(std::ceil((box.xMax - box.xMin) / 64.0 * k)) + 2;
  const int h = static_cast<int>(std::ceil((box.yMax - box.yMin) / 64.0 * k)) + 2;
  LxAlpha ma, mb;
  if (!Coverage(a, box, k, w, h, ma) || !Coverage(b, box, k, w, h, mb)) return false;
  int covered = 0, differ = 0;
  for (int i = 0; i < w * h; i++) {
    covered += ma.buf[i] > 128;
    differ += std::abs(int(ma.buf[i]) - int(mb.buf[i])) > 128;
  }
  return differ <= 8 + covered / 500;
}

}  // namespace

bool FilledOutline::Overlaps(const LxOutline& outline) {
  if (outline.IsEmpty()) return false;
  try {
    return Overlapping(outline);
  } catch (const std::exception&) {
    return true;  // curves the intersection gives up on: the union decides
  }
}

bool FilledOutline::Clean(LxOutline& outline) {
  const bool same = !input_.IsEmpty() && input_.IsEqual(outline) && input_.flags == outline.flags;
  if (!same) {
    input_.Free();
    border_.Free();
    overlapped_ = false;
    if (outline.IsEmpty() || outline.Copy(input_) != 0) return false;
    overlapped_ = Overlaps(outline);
    if (overlapped_) {
      PathBoolean u(PathBoolean::Op::kUnion);
      u.Add(outline);
      if (u.Compute(border_) != PathBoolean::Result::kDone || !SameArea(outline, border_)) overlapped_ = false;
    }
  }
  if (!overlapped_) return false;
  outline.Free();
  return border_.Copy(outline) == 0;
}

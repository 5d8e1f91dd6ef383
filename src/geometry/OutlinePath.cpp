/*
 * Converts between FreeType-style outlines and the geometry library's path vectors. ToPaths walks
 * the outline with FT_Outline_Decompose, and the Move, Line, Conic and Cubic callbacks build one
 * closed Geom::Path per contour inside a Builder; Finish pushes the contour in progress at each
 * new move and once more at the end. FromPaths goes the other way. It rounds every Bézier control
 * point to 26.6 units and tags each one on-curve, conic or cubic. It drops repeated and closing
 * points and contours that collapse to one spot, then allocates the outline and copies the arrays
 * in.
 */
#include "geometry/OutlinePath.h"

#include <2geom/bezier-curve.h>
#include <2geom/path.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/FtHandle.h"

namespace {

// The decomposition's state: the paths made so far and the one being built.
struct Builder {
  Geom::PathVector paths;
  Geom::Path current;
  // True while current holds a started contour that has not yet been pushed into paths, so Finish
  // pushes each contour only once.
  bool open = false;

  void Finish() {
    if (!open) return;
    // Closing adds the segment from the final point back to the initial one, which is why Line
    // skips FreeType's explicit line to the start.
    current.close(true);
    paths.push_back(current);
    open = false;
  }
};

// 26.6 to pixels: x = 96 gives 1.5.
Geom::Point Pt(const FT_Vector* v) { return {static_cast<double>(v->x) / 64.0, static_cast<double>(v->y) / 64.0}; }

int Move(const FT_Vector* to, void* user) {
  auto& b = *static_cast<Builder*>(user);
  b.Finish();
  b.current = Geom::Path(Pt(to));
  b.open = true;
  return 0;
}

int Line(const FT_Vector* to, void* user) {
  auto& b = *static_cast<Builder*>(user);
  // The decomposition closes every contour with a line back to its start, which is
  // the path's own closing segment.
  if (Pt(to) != b.current.finalPoint()) b.current.appendNew<Geom::LineSegment>(Pt(to));
  return 0;
}

// FT_Outline_Decompose supplies the implied on-curve point between two conic controls, so each
// call is one whole quadratic segment.
int Conic(const FT_Vector* c, const FT_Vector* to, void* user) {
  static_cast<Builder*>(user)->current.appendNew<Geom::QuadraticBezier>(Pt(c), Pt(to));
  return 0;
}

int Cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  static_cast<Builder*>(user)->current.appendNew<Geom::CubicBezier>(Pt(c1), Pt(c2), Pt(to));
  return 0;
}

// Pixels back to 26.6 units, rounding halves away from zero: 1.5 gives 96, and 0.5/64 gives 1.
FT_Vector Round(const Geom::Point& p) {
  return FT_Vector{static_cast<FT_Pos>(std::lround(p[Geom::X] * 64.0)),
                   static_cast<FT_Pos>(std::lround(p[Geom::Y] * 64.0))};
}

bool Same(const FT_Vector& a, const FT_Vector& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

Geom::PathVector OutlinePath::ToPaths(const LxOutline& outline) {
  Builder b;
  // The emptiness check comes first so that n_points is not read from an outline without arrays.
  if (outline.IsEmpty() || outline.n_points <= 0) return b.paths;
  const FT_Outline_Funcs funcs = {Move, Line, Conic, Cubic, 0, 0};
  // A failed decomposition gives an empty vector, not the paths built so far.
  if (FT_Outline_Decompose(const_cast<LxOutline*>(&outline), &funcs, &b) != 0) return {};
  b.Finish();
  return b.paths;
}

int OutlinePath::FromPaths(const Geom::PathVector& paths, LxOutline& out) {
  out.Free();
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> ends;
  for (const Geom::Path& path : paths) {
    // Index of this contour's first point, used to strip its closing point, test its extent and
    // roll it back.
    const size_t first = points.size();
    points.push_back(Round(path.initialPoint()));
    tags.push_back(FT_CURVE_TAG_ON);
    for (const Geom::Curve& curve : path) {
      const auto* bezier = dynamic_cast<const Geom::BezierCurve*>(&curve);
      // Order 0 and curves that are not Béziers, such as elliptical arcs, end the conversion with
      // out already freed.
      if (!bezier || bezier->order() < 1 || bezier->order() > 3) return -1;
      const unsigned order = bezier->order();
      // The tag is used only for orders 2 and 3; a line has no control points.
      const char control = order == 2 ? FT_CURVE_TAG_CONIC : FT_CURVE_TAG_CUBIC;
      for (unsigned i = 1; i < order; i++) {
        points.push_back(Round(bezier->controlPoint(i)));
        tags.push_back(control);
      }
      points.push_back(Round(bezier->controlPoint(order)));
      tags.push_back(FT_CURVE_TAG_ON);
      // A line that rounds onto the point before it adds nothing.
      if (order == 1 && Same(points.back(), points[points.size() - 2])) {
        points.pop_back();
        tags.pop_back();
      }
    }
    // The contour closes by itself: its last on-curve point, when it is the first
    // again, goes.
    if (points.size() - first > 1 && Same(points.back(), points[first]) && tags.back() == FT_CURVE_TAG_ON) {
      points.pop_back();
      tags.pop_back();
    }
    bool apart = false;
    // Looks for any point that does not round onto the first one; a contour whose points all round
    // to (64, 64) is removed by cutting the arrays back to first.
    for (size_t i = first + 1; i < points.size() && !apart; i++) apart = !Same(points[i], points[first]);
    if (!apart) {
      points.resize(first);
      tags.resize(first);
      continue;
    }
    // Point and contour counts are capped at LxOutline::kMaxCount, which also keeps each end index
    // within a short.
    if (points.size() > static_cast<size_t>(LxOutline::kMaxCount) || ends.size() >= static_cast<size_t>(LxOutline::kMaxCount))
      return -1;
    ends.push_back(static_cast<short>(points.size() - 1));
  }
  // No contour survived, and out stays freed.
  if (ends.empty()) return 1;
  const int np = static_cast<int>(points.size()), nc = static_cast<int>(ends.size());
  // FT_Outline_New sizes the arrays to these counts, so the copies below fill them exactly.
  if (FT_Outline_New(FtHandle::library, np, nc, &out) != 0) return -1;
  std::copy(points.begin(), points.end(), out.points);
  std::copy(tags.begin(), tags.end(), out.tags);
  std::copy(ends.begin(), ends.end(), out.contours);
  return 0;
}

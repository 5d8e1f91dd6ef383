#include "geometry/OutlineClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include FT_OUTLINE_H

#include "geometry/CuShape.h"

namespace outline_clip {

namespace {

struct P {
  double x, y;
};

using Contour = std::vector<P>;

// Flattening: curves whose control points all lie outside the box on one side are
// their chords (a curve lies within its control points' hull); others are halved
// until their control points lie within kFlat of the chord.
constexpr double kFlat = 4.0;  // 1/16 pixel in 26.6 units
constexpr int kMaxDepth = 40;

struct Flattener {
  FT_BBox box;
  std::vector<Contour> contours;
  P last{0, 0};

  bool Outside(const P* pts, int n) const {
    bool left = true, right = true, top = true, bottom = true;
    for (int i = 0; i < n; i++) {
      left = left && pts[i].x < box.xMin;
      right = right && pts[i].x > box.xMax;
      top = top && pts[i].y < box.yMin;
      bottom = bottom && pts[i].y > box.yMax;
    }
    return left || right || top || bottom;
  }

  static double Deviation(const P* pts, int n) {
    // The largest distance of a control point from the chord (or from the start when
    // the chord is a point).
    const P a = pts[0], b = pts[n - 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double worst = 0;
    for (int i = 1; i < n - 1; i++) {
      const double d = len > 0 ? std::fabs((pts[i].x - a.x) * dy - (pts[i].y - a.y) * dx) / len
                               : std::hypot(pts[i].x - a.x, pts[i].y - a.y);
      worst = std::max(worst, d);
    }
    return worst;
  }

  // Bezier of n points (3: conic, 4: cubic) from last.
  void Curve(const P* pts, int n, int depth) {
    if (depth >= kMaxDepth || Outside(pts, n) || Deviation(pts, n) <= kFlat) {
      contours.back().push_back(pts[n - 1]);
      return;
    }
    // De Casteljau halves.
    P work[4][4];
    for (int i = 0; i < n; i++) work[0][i] = pts[i];
    for (int r = 1; r < n; r++)
      for (int i = 0; i < n - r; i++)
        work[r][i] = P{(work[r - 1][i].x + work[r - 1][i + 1].x) / 2, (work[r - 1][i].y + work[r - 1][i + 1].y) / 2};
    P first[4], second[4];
    for (int r = 0; r < n; r++) {
      first[r] = work[r][0];
      second[r] = work[n - 1 - r][r];
    }
    Curve(first, n, depth + 1);
    Curve(second, n, depth + 1);
  }
};

P ToP(const FT_Vector* v) { return P{static_cast<double>(v->x), static_cast<double>(v->y)}; }

int MoveTo(const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  f->contours.emplace_back();
  f->last = ToP(to);
  f->contours.back().push_back(f->last);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  f->last = ToP(to);
  f->contours.back().push_back(f->last);
  return 0;
}

int ConicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  const P pts[3] = {f->last, ToP(c), ToP(to)};
  f->Curve(pts, 3, 0);
  f->last = pts[2];
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* f = static_cast<Flattener*>(user);
  const P pts[4] = {f->last, ToP(c1), ToP(c2), ToP(to)};
  f->Curve(pts, 4, 0);
  f->last = pts[3];
  return 0;
}

// One edge of the box in Sutherland-Hodgman: keeps what lies on the inner side.
template <class Inside, class Cross>
Contour ClipEdge(const Contour& in, Inside inside, Cross cross) {
  Contour out;
  if (in.empty()) return out;
  P prev = in.back();
  bool prev_in = inside(prev);
  for (const P& cur : in) {
    const bool cur_in = inside(cur);
    if (cur_in != prev_in) out.push_back(cross(prev, cur));
    if (cur_in) out.push_back(cur);
    prev = cur;
    prev_in = cur_in;
  }
  return out;
}

P AtX(const P& a, const P& b, double x) { return P{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
P AtY(const P& a, const P& b, double y) { return P{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

}  // namespace

bool BeyondReach(const FT_Outline& src) {
  if (src.n_points <= 0) return false;
  FT_BBox cb;
  FT_Outline_Get_CBox(const_cast<FT_Outline*>(&src), &cb);
  return cb.xMin < -kRasterReach || cb.yMin < -kRasterReach || cb.xMax > kRasterReach || cb.yMax > kRasterReach;
}

bool ClipToBox(const FT_Outline& src, const FT_BBox& box, LxOutline& out) {
  out.Free();
  Flattener f;
  f.box = box;
  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveTo;
  funcs.line_to = LineTo;
  funcs.conic_to = ConicTo;
  funcs.cubic_to = CubicTo;
  if (FT_Outline_Decompose(const_cast<FT_Outline*>(&src), &funcs, &f) != 0) return false;
  const double x0 = box.xMin, y0 = box.yMin, x1 = box.xMax, y1 = box.yMax;
  CuShape cu;
  for (Contour& c : f.contours) {
    c = ClipEdge(c, [&](const P& p) { return p.x >= x0; }, [&](const P& a, const P& b) { return AtX(a, b, x0); });
    c = ClipEdge(c, [&](const P& p) { return p.x <= x1; }, [&](const P& a, const P& b) { return AtX(a, b, x1); });
    c = ClipEdge(c, [&](const P& p) { return p.y >= y0; }, [&](const P& a, const P& b) { return AtY(a, b, y0); });
    c = ClipEdge(c, [&](const P& p) { return p.y <= y1; }, [&](const P& a, const P& b) { return AtY(a, b, y1); });
    if (c.size() < 3) continue;
    // Whole 26.6 units: exact in single precision within any box the rasteriser takes.
    auto px = [](double v) { return static_cast<float>(std::lround(v)) / 64.0f; };
    cu.MoveTo(px(c[0].x), px(c[0].y));
    for (size_t i = 1; i < c.size(); i++) cu.LineTo(px(c[i].x), px(c[i].y));
    if (cu.Close() != 0) return false;
  }
  out = std::move(static_cast<LxOutline&>(cu));
  return true;
}

}  // namespace outline_clip

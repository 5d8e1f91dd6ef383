#include "geometry/PathBoolean.h"

#include <2geom/bezier-curve.h>
#include <2geom/path.h>
#include <2geom/pathvector.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <unordered_map>
#include <utility>

#include "geometry/OutlinePath.h"

namespace {

// Points closer than this (pixels) are one point: the crossings the curve
// intersection finds are that exact, and it is well below the 1/64 pixel the result
// is rounded to.
constexpr double kTol = 1.0 / 256;
// How far beside a piece its two sides are looked at.
constexpr double kSide = 1.0 / 128;

using CurvePtr = std::unique_ptr<Geom::Curve>;

// A curve of an operand with the times at which it is to be cut.
struct Edge {
  CurvePtr curve;
  Geom::Rect box;
  std::vector<double> cuts;
};

// A piece of an edge between two cuts, by its end points' vertex numbers.
struct Piece {
  CurvePtr curve;
  int from = 0, to = 0;
};

bool SameCurve(const Geom::Curve& a, const Geom::Curve& b) {
  const auto* p = dynamic_cast<const Geom::BezierCurve*>(&a);
  const auto* q = dynamic_cast<const Geom::BezierCurve*>(&b);
  if (!p || !q || p->order() != q->order()) return false;
  const unsigned n = p->order();
  bool forward = true, backward = true;
  for (unsigned i = 0; i <= n; i++) {
    forward = forward && Geom::distance(p->controlPoint(i), q->controlPoint(i)) < kTol;
    backward = backward && Geom::distance(p->controlPoint(i), q->controlPoint(n - i)) < kTol;
  }
  return forward || backward;
}

// Cuts a where an end point of b lies on it.
void CutAtEnds(Edge& a, const Edge& b) {
  for (const Geom::Point& e : {b.curve->initialPoint(), b.curve->finalPoint()}) {
    Geom::Rect box = a.box;
    box.expandBy(kTol);
    if (!box.contains(e)) continue;
    const double t = a.curve->nearestTime(e);
    if (Geom::distance(a.curve->pointAt(t), e) < kTol) a.cuts.push_back(t);
  }
}

// The crossings and touching points of two edges, as cuts of both.
void CutPair(Edge& a, Edge& b) {
  if (SameCurve(*a.curve, *b.curve)) return;  // they meet at their ends only
  for (const Geom::CurveIntersection& x : a.curve->intersect(*b.curve)) {
    a.cuts.push_back(x.first);
    b.cuts.push_back(x.second);
  }
  CutAtEnds(a, b);
  CutAtEnds(b, a);
}

// Vertices: points within kTol of each other share a number.
class Vertices {
 public:
  int Find(const Geom::Point& p) {
    const long long cx = Cell(p[Geom::X]), cy = Cell(p[Geom::Y]);
    for (long long dx = -1; dx <= 1; dx++)
      for (long long dy = -1; dy <= 1; dy++) {
        auto it = grid_.find(Key(cx + dx, cy + dy));
        if (it == grid_.end()) continue;
        for (int v : it->second)
          if (Geom::distance(points[static_cast<size_t>(v)], p) < kTol) return v;
      }
    points.push_back(p);
    const int v = static_cast<int>(points.size()) - 1;
    grid_[Key(cx, cy)].push_back(v);
    return v;
  }
  std::vector<Geom::Point> points;

 private:
  static long long Cell(double v) { return static_cast<long long>(std::floor(v / kTol)); }
  static long long Key(long long x, long long y) { return x * 2000003LL + y; }
  std::unordered_map<long long, std::vector<int>> grid_;
};

// The angle (-pi .. pi) by which the direction turns from a to b toward a.ccw(), the
// side the kept pieces have the region on.
double Turn(const Geom::Point& a, const Geom::Point& b) { return std::atan2(-Geom::cross(a, b), Geom::dot(a, b)); }

}  // namespace

struct PathBoolean::Operand {
  Geom::PathVector paths;
  Geom::OptRect box;
  bool even_odd = false;

  bool Covers(const Geom::Point& p) const {
    if (!box || !box->contains(p)) return false;
    const int w = paths.winding(p);
    return even_odd ? (w & 1) != 0 : w != 0;
  }
};

PathBoolean::PathBoolean(Op op) : op_(op) {}

PathBoolean::~PathBoolean() = default;

void PathBoolean::Add(const LxOutline& outline) {
  auto o = std::make_unique<Operand>();
  o->paths = OutlinePath::ToPaths(outline);
  o->box = o->paths.boundsFast();
  o->even_odd = !outline.IsEmpty() && (outline.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
  operands_.push_back(std::move(o));
}

bool PathBoolean::Covers(double x, double y) const {
  const Geom::Point p(x, y);
  const size_t n = operands_.size();
  switch (op_) {
    case Op::kUnion:
      return std::any_of(operands_.begin(), operands_.end(), [&](const auto& o) { return o->Covers(p); });
    case Op::kIntersect:
      return n > 0 && std::all_of(operands_.begin(), operands_.end(), [&](const auto& o) { return o->Covers(p); });
    case Op::kSubtract:
      return n > 1 && !operands_.back()->Covers(p) &&
             std::any_of(operands_.begin(), operands_.end() - 1, [&](const auto& o) { return o->Covers(p); });
    case Op::kExclude:
      return std::count_if(operands_.begin(), operands_.end(), [&](const auto& o) { return o->Covers(p); }) % 2 == 1;
  }
  return false;
}

PathBoolean::Result PathBoolean::Compute(LxOutline& out) const {
  try {
    return Combine(out);
  } catch (const std::exception&) {
    out.Free();
    return Result::kFailed;
  }
}

PathBoolean::Result PathBoolean::Combine(LxOutline& out) const {
  out.Free();
  // ---- every curve of every operand, cut where it meets another or itself
  std::vector<Edge> edges;
  for (const auto& o : operands_)
    for (const Geom::Path& path : o->paths)
      for (const Geom::Curve& c : path) {
        if (c.isDegenerate()) continue;
        Edge e;
        e.curve.reset(c.duplicate());
        e.box = c.boundsFast();
        edges.push_back(std::move(e));
      }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.box.left() < b.box.left(); });
  for (size_t i = 0; i < edges.size(); i++) {
    Edge& a = edges[i];
    for (const Geom::CurveIntersection& x : a.curve->intersectSelf()) {
      a.cuts.push_back(x.first);
      a.cuts.push_back(x.second);
    }
    for (size_t j = i + 1; j < edges.size() && edges[j].box.left() <= a.box.right() + kTol; j++) {
      Edge& b = edges[j];
      if (b.box.top() > a.box.bottom() + kTol || b.box.bottom() < a.box.top() - kTol) continue;
      CutPair(a, b);
    }
  }

  // ---- the pieces between the cuts, their ends numbered as vertices
  Vertices vertices;
  std::vector<Piece> pieces;
  for (Edge& e : edges) {
    std::sort(e.cuts.begin(), e.cuts.end());
    std::vector<double> times{0.0};
    for (double t : e.cuts) {
      if (!(t > 0 && t < 1)) continue;
      const Geom::Point p = e.curve->pointAt(t);
      if (Geom::distance(p, e.curve->pointAt(times.back())) < kTol || Geom::distance(p, e.curve->finalPoint()) < kTol)
        continue;
      times.push_back(t);
    }
    times.push_back(1.0);
    for (size_t k = 0; k + 1 < times.size(); k++) {
      Piece piece;
      piece.curve.reset(times.size() == 2 ? e.curve->duplicate() : e.curve->portion(times[k], times[k + 1]));
      piece.from = vertices.Find(piece.curve->initialPoint());
      piece.to = vertices.Find(piece.curve->finalPoint());
      pieces.push_back(std::move(piece));
    }
  }

  // ---- the pieces on the result's border, the region on their left, each once
  std::vector<Piece> border;
  std::map<std::pair<int, int>, std::vector<size_t>> between;
  for (Piece& piece : pieces) {
    const Geom::Rect box = piece.curve->boundsFast();
    if (piece.from == piece.to && box.width() < 2 * kTol && box.height() < 2 * kTol) continue;
    const Geom::Point mid = piece.curve->pointAt(0.5);
    const Geom::Point n = piece.curve->unitTangentAt(0.5).ccw();
    if (n == Geom::Point(0, 0)) continue;
    const Geom::Point left = mid + n * kSide, right = mid - n * kSide;
    const bool inLeft = Covers(left[Geom::X], left[Geom::Y]), inRight = Covers(right[Geom::X], right[Geom::Y]);
    if (inLeft == inRight) continue;
    if (inRight) {
      piece.curve.reset(piece.curve->reverse());
      std::swap(piece.from, piece.to);
    }
    // Operands that share a stretch of border give it twice.
    std::vector<size_t>& same = between[{piece.from, piece.to}];
    const Geom::Point m = piece.curve->pointAt(0.5);
    if (std::any_of(same.begin(), same.end(),
                    [&](size_t k) { return Geom::distance(border[k].curve->pointAt(0.5), m) < 4 * kTol; }))
      continue;
    same.push_back(border.size());
    border.push_back(std::move(piece));
  }

  // ---- the border pieces joined into closed contours: at a vertex where several
  // leave, the one turning furthest toward the region, which keeps regions that only
  // touch there apart
  std::unordered_map<int, std::vector<size_t>> leaving;
  for (size_t k = 0; k < border.size(); k++) leaving[border[k].from].push_back(k);
  std::vector<bool> used(border.size(), false);
  Geom::PathVector result;
  for (size_t start = 0; start < border.size(); start++) {
    if (used[start]) continue;
    Geom::Path path(vertices.points[static_cast<size_t>(border[start].from)]);
    size_t k = start;
    while (true) {
      used[k] = true;
      CurvePtr c(border[k].curve->duplicate());
      c->setInitial(path.finalPoint());
      c->setFinal(vertices.points[static_cast<size_t>(border[k].to)]);
      path.append(*c);
      const int at = border[k].to;
      if (at == border[start].from) break;
      const Geom::Point in = border[k].curve->unitTangentAt(1.0);
      size_t next = border.size();
      double best = -10;
      for (size_t cand : leaving[at]) {
        if (used[cand]) continue;
        const double turn = Turn(in, border[cand].curve->unitTangentAt(0.0));
        if (turn > best) best = turn, next = cand;
      }
      if (next == border.size()) break;  // left open by rounding: the contour closes with a line
      k = next;
    }
    path.close(true);
    result.push_back(path);
  }

  const int rc = OutlinePath::FromPaths(result, out);
  if (rc == 0) {
    out.FixOrientation();
    return Result::kDone;
  }
  return rc > 0 ? Result::kEmpty : Result::kTooLarge;
}

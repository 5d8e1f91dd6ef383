/*
 * Turns a generator name and its numbers into SVG path data. Generators() maps each name to a
 * function that draws into a Path, which appends command letters and numbers to a string. Shape
 * functions build point lists on a 100 x 100 box, which Path turns into closed subpaths.
 * GenerateShape looks up the name, converts the remaining words to doubles and runs the generator.
 * Generators read numbers through Arg, so missing numbers take defaults and extra ones are
 * ignored.
 */
#include "ShapeGen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Appends SVG commands to d_ as they are called, so call order is drawing order and each call
// returns the Path for chaining.
class Path {
 public:
  Path& M(double x, double y) { return Put('M', {x, y}); }
  Path& L(double x, double y) { return Put('L', {x, y}); }
  Path& Q(double cx, double cy, double x, double y) { return Put('Q', {cx, cy, x, y}); }
  Path& C(double a, double b, double c, double d, double x, double y) { return Put('C', {a, b, c, d, x, y}); }
  // A circular arc of radius r with no rotation; large and sweep become the 0/1 flags.
  Path& A(double r, bool large, bool sweep, double x, double y) {
    return Put('A', {r, r, 0, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
  }
  // An elliptical arc that always takes the small arc with sweep 1.
  Path& E(double rx, double ry, double x, double y) { return Put('A', {rx, ry, 0, 0, 1, x, y}); }
  Path& Z() {
    d_ += "Z";
    return *this;
  }
  // A whole circle; cw: clockwise on the screen (y down).
  Path& Circle(double cx, double cy, double r, bool cw = true) {
    // Two half-circle arcs from the rightmost point through the leftmost and back; cw sets sweep
    // 1, so circles drawn with opposite cw values wind against each other. Circle(50, 50, 50)
    // gives "M100 50A50 50 0 0 1 0 50A50 50 0 0 1 100 50Z".
    M(cx + r, cy);
    A(r, false, cw, cx - r, cy);
    A(r, false, cw, cx + r, cy);
    return Z();
  }
  // A closed polygon through points; reversed when asked.
  Path& Poly(const std::vector<std::pair<double, double>>& pts, bool reverse = false) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; i++) {
      // With reverse set the points are visited last to first, giving the opposite winding for
      // holes.
      const auto& p = pts[reverse ? n - 1 - i : i];
      i == 0 ? M(p.first, p.second) : L(p.first, p.second);
    }
    return Z();
  }
  // A polygon with its corners rounded by quadratic curves taking the fraction f of
  // each side.
  Path& RoundPoly(const std::vector<std::pair<double, double>>& pts, double f, bool reverse = false) {
    if (f <= 0) return Poly(pts, reverse);
    const size_t n = pts.size();
    // Index modulo n lets prev and next wrap; i + n - 1 keeps the unsigned index from going below
    // zero at i = 0.
    auto at = [&](size_t i) { return pts[reverse ? n - 1 - (i % n) : i % n]; };
    auto mix = [](std::pair<double, double> a, std::pair<double, double> b, double t) {
      return std::pair<double, double>{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
    };
    for (size_t i = 0; i < n; i++) {
      const auto prev = at(i + n - 1), cur = at(i), next = at(i + 1);
      // Each corner is replaced by a curve from the point f/2 of the way toward the previous
      // corner to the point f/2 toward the next, with the corner as control point; on a square of
      // side 100 with f = 0.5 the curve starts and ends 25 from each corner.
      const auto a = mix(cur, prev, f / 2), b = mix(cur, next, f / 2);
      i == 0 ? M(a.first, a.second) : L(a.first, a.second);
      Q(cur.first, cur.second, b.first, b.second);
    }
    return Z();
  }
  const std::string& Text() const { return d_; }
  // Writes the letter followed by the numbers in %.6g, space-separated with none before the first,
  // so M(10, 20.5).L(0, 0) yields "M10 20.5L0 0".
  Path& Put(char c, std::initializer_list<double> v) {
    d_ += c;
    bool first = true;
    for (double x : v) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%s%.6g", first ? "" : " ", x);
      d_ += buf;
      first = false;
    }
    return *this;
  }

 private:
  std::string d_;
};

using Pts = std::vector<std::pair<double, double>>;

// n points on a circle, the first at the top (angle offset in turns).
Pts Ring(int n, double r, double offset = 0, double cx = 50, double cy = 50, double sy = 1) {
  Pts p;
  for (int i = 0; i < n; i++) {
    // Subtracting a quarter turn puts i = 0 at the top; n = 4, r = 50 gives (50, 0), (100, 50),
    // (50, 100), (0, 50). sy squashes the ring vertically.
    const double a = 2 * kPi * (i / static_cast<double>(n) + offset) - kPi / 2;
    p.push_back({cx + r * std::cos(a), cy + r * sy * std::sin(a)});
  }
  return p;
}

Pts Star(int n, double inner, double offset = 0) {
  Pts p;
  // 2n points alternate between radius 50 and 50 * inner, each a half step of pi / n apart; n = 5,
  // inner = 0.5 gives ten points with inner ones at radius 25.
  for (int i = 0; i < 2 * n; i++) {
    const double r = i % 2 ? 50 * inner : 50;
    const double a = kPi * (i / static_cast<double>(n)) + 2 * kPi * offset - kPi / 2;
    p.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
  }
  return p;
}

// A scalloped edge: n arcs between points on the circle of radius r about (cx, cy),
// each bulging out to radius peak.
void Scallops(Path& p, int n, double r, double peak, double cx = 50, double cy = 50) {
  const Pts pts = Ring(n, r, 0, cx, cy);
  p.M(pts[0].first, pts[0].second);
  for (int i = 1; i <= n; i++) {
    const auto& prev = pts[i - 1];
    // i % n returns the last arc to the first point. The control point lies on the ray through
    // each chord's midpoint at distance peak from the centre.
    const auto& q = pts[i % n];
    const double mx = (prev.first + q.first) / 2 - cx, my = (prev.second + q.second) / 2 - cy;
    const double k = peak / std::sqrt(mx * mx + my * my);
    p.Q(cx + mx * k, cy + my * k, q.first, q.second);
  }
  p.Z();
}

using Gen = std::function<void(Path&, const std::vector<double>&)>;

// Default used when the generator was given fewer numbers than index i needs.
double Arg(const std::vector<double>& a, size_t i, double def) { return i < a.size() ? a[i] : def; }

// A band between two curves sampled as points: out along f(t) for t in 0..1, back
// along g(t).
void Band(Path& p, const std::function<std::pair<double, double>(double)>& f,
          const std::function<std::pair<double, double>(double)>& g, int steps) {
  Pts pts;
  // steps + 1 points along f, then steps + 1 back along g, all joined into one closed polygon.
  for (int i = 0; i <= steps; i++) pts.push_back(f(i / static_cast<double>(steps)));
  for (int i = steps; i >= 0; i--) pts.push_back(g(i / static_cast<double>(steps)));
  p.Poly(pts);
}

const std::map<std::string, Gen>& Generators() {
  // Built once on first call; each generator draws one or more closed subpaths.
  static const std::map<std::string, Gen> gens = {
      {"square", [](Path& p, const auto&) { p.Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}); }},
      {"rect", [](Path& p, const auto& a) {
         const double h = 50 * Arg(a, 0, 0.6);
         p.Poly({{0, 50 - h}, {100, 50 - h}, {100, 50 + h}, {0, 50 + h}});
       }},
      {"rounded-rect", [](Path& p, const auto& a) {
         const double h = 50 * Arg(a, 0, 1), r = Arg(a, 1, 0.25);
         // Half-height h and rounding r become the RoundPoly fraction r * 4 * h / 100: the
         // defaults h = 50, r = 0.25 give 0.5.
         p.RoundPoly({{0, 50 - h}, {100, 50 - h}, {100, 50 + h}, {0, 50 + h}}, r * 2 * h / 100 * 2);
       }},
      {"circle", [](Path& p, const auto&) { p.Circle(50, 50, 50); }},
      {"ellipse", [](Path& p, const auto& a) {
         const double ry = 50 * Arg(a, 0, 0.6);
         // Four quarter arcs from the rightmost point, default ry 30.
         p.M(100, 50).E(50, ry, 50, 50 + ry).E(50, ry, 0, 50).E(50, ry, 50, 50 - ry).E(50, ry, 100, 50).Z();
       }},
      {"polygon", [](Path& p, const auto& a) {
         const int n = static_cast<int>(Arg(a, 0, 6));
         // Odd n keeps a corner at the top; even n turns half a step so a side lies flat, for
         // example 1/12 turn for n = 6.
         p.RoundPoly(Ring(n, 50, n % 2 ? 0 : 0.5 / n), Arg(a, 1, 0));
       }},
      {"star", [](Path& p, const auto& a) {
         p.RoundPoly(Star(static_cast<int>(Arg(a, 0, 5)), Arg(a, 1, 0.5)), Arg(a, 2, 0));
       }},
      {"burst", [](Path& p, const auto& a) {
         // A star whose points are joined by curves bowing outward.
         const int n = static_cast<int>(Arg(a, 0, 16));
         const double inner = Arg(a, 1, 0.8);
         Pts s = Star(n, inner);
         p.M(s[0].first, s[0].second);
         for (size_t i = 1; i <= s.size(); i++) {
           const auto& q = s[i % s.size()];
           p.L(q.first, q.second);
         }
         p.Z();
       }},
      {"seal", [](Path& p, const auto& a) {
         const double depth = Arg(a, 1, 0.12);
         // The default depth 0.12 puts the scallop ends on radius 44 with control points at 56.
         Scallops(p, static_cast<int>(Arg(a, 0, 16)), 50 * (1 - depth), 50 * (1 + depth));
       }},
      {"ellipse-ring", [](Path& p, const auto& a) {
         const double ry = 50 * Arg(a, 0, 0.7), t = Arg(a, 1, 7);
         p.M(100, 50).E(50, ry, 50, 50 + ry).E(50, ry, 0, 50).E(50, ry, 50, 50 - ry).E(50, ry, 100, 50).Z();
         // The inner ellipse, inset by t (default 7, radii 43 by 28), is drawn with sweep 0 in the
         // reverse direction so it stays open.
         p.M(100 - t, 50).Put('A', {50 - t, ry - t, 0, 0, 0, 50, 50 - ry + t}).Put('A', {50 - t, ry - t, 0, 0, 0, t, 50})
             .Put('A', {50 - t, ry - t, 0, 0, 0, 50, 50 + ry - t}).Put('A', {50 - t, ry - t, 0, 0, 0, 100 - t, 50}).Z();
       }},
      {"seal-frame", [](Path& p, const auto& a) {
         // A scalloped edge around a round opening.
         const double depth = Arg(a, 1, 0.06);
         Scallops(p, static_cast<int>(Arg(a, 0, 24)), 50 * (1 - depth), 50 * (1 + depth));
         // The default opening has radius 39, drawn counter to the scallops.
         p.Circle(50, 50, 50 * Arg(a, 2, 0.78), false);
       }},
      {"ring", [](Path& p, const auto& a) {
         // Default hole radius 35, drawn in the opposite direction to the outer circle.
         p.Circle(50, 50, 50, true).Circle(50, 50, 50 * Arg(a, 0, 0.7), false);
       }},
      {"double-ring", [](Path& p, const auto&) {
         // Alternating directions give two bands, 44 to 50 and 30 to 38.
         p.Circle(50, 50, 50, true).Circle(50, 50, 44, false).Circle(50, 50, 38, true).Circle(50, 50, 30, false);
       }},
      {"dot-ring", [](Path& p, const auto& a) {
         // A ring with a dot in its middle.
         p.Circle(50, 50, 50, true).Circle(50, 50, 50 * Arg(a, 0, 0.75), false).Circle(50, 50, 50 * Arg(a, 1, 0.4));
       }},
      {"orbit", [](Path& p, const auto& a) {
         // A planet in a tilted elliptical orbit: the orbit band drawn as two sampled
         // ellipses, the planet on top.
         const double tilt = Arg(a, 0, -25) * kPi / 180, w = Arg(a, 1, 4);
         auto ell = [&](double rx, double ry, bool rev) {
           Pts pts;
           for (int i = 0; i < 96; i++) {
             // 96 samples; the inner ellipse runs t negative so it winds against the outer one.
             // Each point is rotated by tilt, given in degrees.
             const double t = 2 * kPi * i / 96 * (rev ? -1 : 1);
             const double x = rx * std::cos(t), y = ry * std::sin(t);
             pts.push_back({50 + x * std::cos(tilt) - y * std::sin(tilt), 50 + x * std::sin(tilt) + y * std::cos(tilt)});
           }
           return pts;
         };
         p.Poly(ell(50, 20, false)).Poly(ell(50 - w, 20 - w, true));
         p.Circle(50, 50, Arg(a, 2, 22));
       }},
      {"crescent", [](Path& p, const auto& a) {
         const double k = Arg(a, 0, 0.8);
         // The second arc has the larger radius 50 / k (62.5 at the default 0.8), so it bows less
         // than the first.
         p.M(50, 0).A(50, false, false, 50, 100).A(50 / k, false, true, 50, 0).Z();
       }},
      {"half-circle", [](Path& p, const auto&) { p.M(0, 75).A(50, false, true, 100, 75).Z(); }},
      {"quarter-circle", [](Path& p, const auto&) { p.M(0, 100).L(0, 0).A(100, false, true, 100, 100).Z(); }},
      {"capsule", [](Path& p, const auto&) { p.M(25, 25).L(75, 25).A(25, false, true, 75, 75).L(25, 75).A(25, false, true, 25, 25).Z(); }},
      {"arch", [](Path& p, const auto&) { p.M(10, 100).L(10, 45).A(40, false, true, 90, 45).L(90, 100).Z(); }},
      {"teardrop", [](Path& p, const auto&) { p.M(50, 0).C(50, 0, 85, 40, 85, 62).A(35, true, true, 15, 62).C(15, 40, 50, 0, 50, 0).Z(); }},
      {"triangle", [](Path& p, const auto& a) { p.RoundPoly({{50, 0}, {100, 86.6}, {0, 86.6}}, Arg(a, 0, 0)); }},
      {"right-triangle", [](Path& p, const auto&) { p.Poly({{0, 0}, {100, 100}, {0, 100}}); }},
      {"diamond", [](Path& p, const auto& a) { p.RoundPoly({{50, 0}, {100, 50}, {50, 100}, {0, 50}}, Arg(a, 0, 0)); }},
      {"parallelogram", [](Path& p, const auto&) { p.Poly({{25, 20}, {100, 20}, {75, 80}, {0, 80}}); }},
      {"trapezoid", [](Path& p, const auto&) { p.Poly({{22, 20}, {78, 20}, {100, 80}, {0, 80}}); }},
      {"cross", [](Path& p, const auto& a) {
         // Arm half-width, 17 by default, sets the twelve corners of the cross.
         const double t = 50 * Arg(a, 0, 0.34);
         p.RoundPoly({{50 - t, 0}, {50 + t, 0}, {50 + t, 50 - t}, {100, 50 - t}, {100, 50 + t}, {50 + t, 50 + t},
                      {50 + t, 100}, {50 - t, 100}, {50 - t, 50 + t}, {0, 50 + t}, {0, 50 - t}, {50 - t, 50 - t}},
                     Arg(a, 1, 0));
       }},
      {"chevron", [](Path& p, const auto&) { p.Poly({{0, 0}, {55, 0}, {100, 50}, {55, 100}, {0, 100}, {45, 50}}); }},
      {"arrow-band", [](Path& p, const auto&) { p.Poly({{0, 30}, {60, 30}, {60, 5}, {100, 50}, {60, 95}, {60, 70}, {0, 70}}); }},
      {"gear", [](Path& p, const auto& a) {
         const int n = static_cast<int>(Arg(a, 0, 12));
         const double hole = Arg(a, 1, 0.3);
         Pts pts;
         for (int i = 0; i < n; i++) {
           // Each tooth takes four points: root radius 40 at 0.55 of a half pitch either side of
           // its centre and tip radius 50 at 0.35. Angles are measured clockwise from the top.
           const double a0 = 2 * kPi * i / n;
           const double w = kPi / n;
           const double angles[] = {a0 - w * 0.55, a0 - w * 0.35, a0 + w * 0.35, a0 + w * 0.55};
           const double radii[] = {40, 50, 50, 40};
           for (int k = 0; k < 4; k++)
             pts.push_back({50 + radii[k] * std::sin(angles[k]), 50 - radii[k] * std::cos(angles[k])});
         }
         p.Poly(pts);
         // The default hole 0.3 gives radius 15, drawn as an opening.
         if (hole > 0) p.Circle(50, 50, 50 * hole, false);
       }},
      {"frame", [](Path& p, const auto& a) {
         const double t = Arg(a, 0, 8), r = Arg(a, 1, 0), h = 50 * Arg(a, 2, 1);
         p.RoundPoly({{0, 50 - h}, {100, 50 - h}, {100, 50 + h}, {0, 50 + h}}, r);
         // The inner rectangle is inset by t and reversed, leaving a border of width t.
         p.RoundPoly({{t, 50 - h + t}, {100 - t, 50 - h + t}, {100 - t, 50 + h - t}, {t, 50 + h - t}}, r, true);
       }},
      {"double-frame", [](Path& p, const auto& a) {
         const double h = 50 * Arg(a, 0, 1);
         // Two borders 4 wide, at insets 0 to 4 and 10 to 14.
         for (double t : {0.0, 10.0}) {
           p.Poly({{t, 50 - h + t}, {100 - t, 50 - h + t}, {100 - t, 50 + h - t}, {t, 50 + h - t}});
           const double u = t + 4;
           p.Poly({{u, 50 - h + u}, {100 - u, 50 - h + u}, {100 - u, 50 + h - u}, {u, 50 + h - u}}, true);
         }
       }},
      {"polygon-frame", [](Path& p, const auto& a) {
         const int n = static_cast<int>(Arg(a, 0, 8));
         const double off = Arg(a, 2, n % 2 ? 0 : 0.5 / n);
         // The inner ring sits a width (default 7) inside and runs reversed; the rotation can be
         // given as a third number.
         p.Poly(Ring(n, 50, off)).Poly(Ring(n, 50 - Arg(a, 1, 7), off), true);
       }},
      {"ticket", [](Path& p, const auto& a) {
         // A rectangle with concave quarter-circle corners.
         const double h = 50 * Arg(a, 0, 0.7), r = 14, y0 = 50 - h, y1 = 50 + h;
         // Arcs with sweep 0 curve inward between the side lines, cutting each corner by radius
         // 14.
         p.M(r, y0).L(100 - r, y0).A(r, false, false, 100, y0 + r).L(100, y1 - r).A(r, false, false, 100 - r, y1)
             .L(r, y1).A(r, false, false, 0, y1 - r).L(0, y0 + r).A(r, false, false, r, y0).Z();
       }},
      {"circle-frame-dots", [](Path& p, const auto& a) {
         const int n = static_cast<int>(Arg(a, 0, 24));
         p.Circle(50, 50, 43, true).Circle(50, 50, 39, false);
         // Band from 39 to 43, and dots of radius 2.5 centred on 47.5, reaching from 45 to 50.
         for (const auto& q : Ring(n, 47.5)) p.Circle(q.first, q.second, 2.5);
       }},
      {"swoosh", [](Path& p, const auto& a) {
         // A tapered arc: two curves meeting at both tips, widest where skew puts it
         // (1: the middle, below 1: toward the end).
         const double bend = Arg(a, 0, 0.5), w = Arg(a, 1, 0.2), lift = Arg(a, 2, 0), skew = Arg(a, 3, 1);
         auto curve = [&](double t, double off) {
           const double x = 100 * t;
           // The centre line rises to 50 - 20 * bend * 2 at the middle (30 for bend 0.5) and stays
           // at 50 at the ends; lift tilts the ends by ±20 * lift.
           const double base = 50 - 40 * bend * std::cos(kPi * (t - 0.5)) + lift * 40 * (t - 0.5);
           // Thickness is zero at t = 0 and t = 1, so the edges meet at both tips; it peaks where
           // t to the power skew is 0.5, for example t ≈ 0.71 when skew is 2.
           const double thick = 100 * w * std::pow(std::sin(kPi * std::pow(t, skew)), 1.2);
           return std::pair<double, double>{x, base + off * thick};
         };
         Band(p, [&](double t) { return curve(t, -0.5); }, [&](double t) { return curve(t, 0.5); }, 96);
       }},
      {"swirl", [](Path& p, const auto& a) {
         // A spiral band growing from the centre outward.
         const double turns = Arg(a, 0, 1.6), w = Arg(a, 1, 9);
         auto spiral = [&](double t, double off) {
           const double ang = 2 * kPi * turns * t;
           // The radius grows from 6 at the centre to 46; the width is zero at the centre and
           // widest at t = 5/12.
           const double r = 6 + 40 * t + off * w * std::sin(kPi * std::min(1.0, t * 1.2));
           return std::pair<double, double>{50 + r * std::cos(ang), 50 + r * std::sin(ang)};
         };
         Band(p, [&](double t) { return spiral(t, 0.5); }, [&](double t) { return spiral(t, -0.5); }, 160);
       }},
      {"wave", [](Path& p, const auto& a) {
         const double amp = Arg(a, 0, 12), w = Arg(a, 1, 14), n = Arg(a, 2, 1.5);
         auto f = [&](double t, double off) {
           // Two copies of one sine curve shifted by ±w/2; the defaults give 1.5 periods of
           // amplitude 12.
           return std::pair<double, double>{100 * t, 50 + off + amp * std::sin(2 * kPi * n * t)};
         };
         Band(p, [&](double t) { return f(t, -w / 2); }, [&](double t) { return f(t, w / 2); }, 96);
       }},
      {"banner", [](Path& p, const auto& a) {
         // A straight band with notched (swallow-tail) ends.
         const double h = 50 * Arg(a, 0, 0.3), notch = Arg(a, 1, 8);
         // Both notch points lie on the centre line, cut inward from the ends by notch.
         p.Poly({{0, 50 - h}, {100, 50 - h}, {100 - notch, 50}, {100, 50 + h}, {0, 50 + h}, {notch, 50}});
       }},
      {"ribbon", [](Path& p, const auto& a) {
         // A front band with two folded tails behind it.
         const double h = Arg(a, 0, 14);
         p.Poly({{0, 42}, {22, 42}, {22, 62}, {6, 62}, {12, 52}});
         p.Poly({{100, 42}, {78, 42}, {78, 62}, {94, 62}, {88, 52}}, true);
         // The front band spans y 30 to 30 + 2h, 30 to 58 by default; the right tail runs
         // reversed.
         p.Poly({{14, 30}, {86, 30}, {86, 30 + 2 * h}, {14, 30 + 2 * h}});
       }},
      {"curved-banner", [](Path& p, const auto& a) {
         // A band bent along an arc, with notched ends.
         const double bend = Arg(a, 0, 18), h = Arg(a, 1, 16), notch = 7;
         // The ends sit at 50 + bend / 2 and the middle at 50 - bend / 2, so 59 and 41 by default.
         auto y = [&](double x) { return 50 - bend * std::sin(kPi * x / 100) + bend / 2; };
         Pts pts;
         for (int i = 0; i <= 40; i++) {
           const double x = 100 * i / 40.0;
           pts.push_back({x, y(x) - h / 2});
         }
         // Notch points at both ends join the 41 top samples to the 41 bottom samples.
         pts.push_back({100 - notch, y(100)});
         for (int i = 40; i >= 0; i--) {
           const double x = 100 * i / 40.0;
           pts.push_back({x, y(x) + h / 2});
         }
         pts.push_back({notch, y(0)});
         p.Poly(pts);
       }},
      {"tag", [](Path& p, const auto&) {
         // A reversed circle of radius 6 at (72, 50) leaves a hole.
         p.RoundPoly({{0, 20}, {70, 20}, {100, 50}, {70, 80}, {0, 80}}, 0.15).Circle(72, 50, 6, false);
       }},
      {"shield", [](Path& p, const auto& a) {
         const int kind = static_cast<int>(Arg(a, 0, 0));
         // kind 0 and 1 choose two outlines and any other value the third.
         if (kind == 0) p.M(50, 0).C(65, 10, 85, 12, 100, 12).C(100, 60, 85, 85, 50, 100).C(15, 85, 0, 60, 0, 12).C(15, 12, 35, 10, 50, 0).Z();
         else if (kind == 1) p.M(0, 0).L(100, 0).L(100, 45).C(100, 75, 75, 92, 50, 100).C(25, 92, 0, 75, 0, 45).Z();
         else p.M(0, 5).Q(25, 0, 50, 8).Q(75, 0, 100, 5).L(100, 55).Q(95, 85, 50, 100).Q(5, 85, 0, 55).Z();
       }},
      {"pennant", [](Path& p, const auto&) { p.Poly({{0, 0}, {100, 0}, {100, 100}, {50, 75}, {0, 100}}); }},
      {"rosette", [](Path& p, const auto& a) {
         // A scalloped seal with two ribbon tails below.
         p.Poly({{30, 55}, {46, 62}, {38, 100}, {30, 90}, {20, 96}});
         p.Poly({{70, 55}, {54, 62}, {62, 100}, {70, 90}, {80, 96}}, true);
         // Scallops of radius 30 to 36 about (50, 36), above the two tails.
         Scallops(p, static_cast<int>(Arg(a, 0, 18)), 30, 36, 50, 36);
       }},
      {"petals", [](Path& p, const auto& a) {
         // A flower mark: n round petals about a centre.
         const int n = static_cast<int>(Arg(a, 0, 6));
         const double r = Arg(a, 1, 16);
         // Petal centres sit on radius 50 - r, so each petal touches the box edge, and the centre
         // disc reaches out to the petal centres.
         for (const auto& q : Ring(n, 50 - r)) p.Circle(q.first, q.second, r);
         p.Circle(50, 50, 50 - r);
       }},
      {"pinwheel", [](Path& p, const auto& a) {
         const int n = static_cast<int>(Arg(a, 0, 4));
         for (int i = 0; i < n; i++) {
           // Each blade runs from 4 units off centre out to radius 50 at a0, curves via a control
           // at radius 48 on a1, 0.85 of the step further, and ends 4 units from centre on a1.
           const double a0 = 2 * kPi * i / n, a1 = a0 + 2 * kPi / n * 0.85;
           auto pt = [&](double r, double ang) { return std::pair<double, double>{50 + r * std::cos(ang), 50 + r * std::sin(ang)}; };
           const auto o = pt(4, a0 + kPi / 2), e = pt(50, a0), c = pt(48, a1);
           p.M(o.first, o.second).L(e.first, e.second).Q(c.first, c.second, 50 + 4 * std::cos(a1), 50 + 4 * std::sin(a1)).Z();
         }
       }},
      {"rays", [](Path& p, const auto& a) {
         // A sun mark: a disc and n tapered rays.
         const int n = static_cast<int>(Arg(a, 0, 12));
         p.Circle(50, 50, 24);
         for (int i = 0; i < n; i++) {
           const double ang = 2 * kPi * i / n - kPi / 2, w = kPi / n * 0.45;
           // Each ray is a triangle from radius 30 to its tip at 50, half-width 0.45 of a half
           // step, clear of the disc of radius 24.
           p.Poly({{50 + 30 * std::cos(ang - w), 50 + 30 * std::sin(ang - w)},
                   {50 + 50 * std::cos(ang), 50 + 50 * std::sin(ang)},
                   {50 + 30 * std::cos(ang + w), 50 + 30 * std::sin(ang + w)}}, true);
         }
       }},
      {"interlocked-rings", [](Path& p, const auto& a) {
         const int n = static_cast<int>(Arg(a, 0, 2));
         // n = 2 gives r ≈ 31.7 with centres from r to 100 - r; max(1, n - 1) avoids division by
         // zero when n = 1. Ring width is 0.22 r.
         const double r = 100.0 / (n + 1) * 0.95, w = r * 0.22;
         for (int i = 0; i < n; i++) {
           const double cx = r + i * (100 - 2 * r) / std::max(1, n - 1);
           p.Circle(cx, 50, r, true).Circle(cx, 50, r - w, false);
         }
       }},
      {"hex-grid", [](Path& p, const auto&) {
         // Six hexagons of radius 15 centred on a ring of radius 32, plus one at the centre.
         for (const auto& c : Ring(6, 32)) p.Poly(Ring(6, 15, 0, c.first, c.second));
         p.Poly(Ring(6, 15));
       }},
      {"leaf", [](Path& p, const auto&) { p.M(5, 95).C(5, 40, 40, 5, 95, 5).C(95, 60, 60, 95, 5, 95).Z(); }},
      {"drop-ring", [](Path& p, const auto&) {
         p.M(50, 0).C(50, 0, 85, 40, 85, 62).A(35, true, true, 15, 62).C(15, 40, 50, 0, 50, 0).Z();
         // The opening is a reversed circle of radius 20 inside the teardrop.
         p.Circle(50, 62, 20, false);
       }},
  };
  return gens;
}

}  // namespace

bool GenerateShape(const std::vector<std::string>& words, std::string& d, std::string& error) {
  if (words.empty()) {
    error = "a generator name is missing";
    return false;
  }
  auto it = Generators().find(words[0]);
  if (it == Generators().end()) {
    error = "unknown generator '" + words[0] + "'";
    return false;
  }
  std::vector<double> args;
  for (size_t i = 1; i < words.size(); i++) {
    char* end = nullptr;
    // Each number must use the whole word: "5x" fails. Counts are truncated by the generators, so
    // "5.7" acts as 5.
    args.push_back(std::strtod(words[i].c_str(), &end));
    if (!end || *end) {
      error = "not a number: '" + words[i] + "'";
      return false;
    }
  }
  Path p;
  // The generator receives only the numbers; the name has been consumed by the lookup.
  it->second(p, args);
  d = p.Text();
  return true;
}

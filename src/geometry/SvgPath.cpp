/*
 * Reads SVG path data into a list of items (moves, lines, quadratic and cubic segments, with arcs
 * turned into cubics) plus one closed flag per contour, and turns that list into outlines. Parse
 * drives a Reader over the string and calls MoveTo, LineTo, QuadTo, CubicTo, ArcTo and ClosePath.
 * These share the current point cx_/cy_, the contour start sx_/sy_ and open_, so every drawing
 * call depends on the state left by the one before. ToOutline fits the bounds into a square, Fill
 * maps the points through an Affine straight into a FreeType outline, and Stroke feeds them to
 * FreeType's stroker. Dashed and Split make new SvgPath values from the items.
 */
#include "geometry/SvgPath.h"

#include <json/json.h>

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <algorithm>

#include "geometry/LxOutline.h"
#include FT_STROKER_H
#include "raster/FtHandle.h"

namespace {

// A cursor over path data in which whitespace and commas separate tokens; every query skips them
// first. It keeps a reference, so the string must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::string& s) : s_(s) {}
  void Skip() {
    while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) i_++;
  }
  bool AtEnd() {
    Skip();
    return i_ >= s_.size();
  }
  bool AtCommand() {
    Skip();
    // Any letter except e and E starts a command; those two are left to the number reader, which
    // fails on them when they stand alone.
    return i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])) && s_[i_] != 'e' && s_[i_] != 'E';
  }
  // Only called after AtCommand returned true, so i_ is within the string.
  char Command() { return s_[i_++]; }
  bool Number(double& v) {
    Skip();
    if (i_ >= s_.size()) return false;
    const char* start = s_.data() + i_;
    const char* stop = s_.data() + s_.size();
    // from_chars reads without the locale but takes no plus sign.
    const char* at = start;
    if (*at == '+') at++;
    const auto [end, ec] = std::from_chars(at, stop, v);
    // A failed read leaves i_ just past the skipped separators, consuming nothing of the number.
    if (ec != std::errc() || end == at || !std::isfinite(v)) return false;
    // A plus followed by another sign, as in "+-1", is refused, even though from_chars alone would
    // read the "-1".
    if (at != start && (*(at) == '-' || *(at) == '+')) return false;
    // Measured from start, so the plus sign is consumed too.
    i_ += static_cast<size_t>(end - start);
    return true;
  }
  // Arc flags may be written without separators ("a1 1 0 00 1 1").
  bool Flag(bool& f) {
    Skip();
    if (i_ >= s_.size() || (s_[i_] != '0' && s_[i_] != '1')) return false;
    // Exactly one character is taken, so "00" yields two flags.
    f = s_[i_++] == '1';
    return true;
  }

 private:
  const std::string& s_;
  size_t i_ = 0;
};

}  // namespace

void SvgPath::MoveTo(double x, double y) {
  // The previous contour is ended first. Each move adds one closed flag, so closed_ has one entry
  // per move item.
  EndContour();
  items_.push_back({0, {x, y}});
  closed_.push_back(0);
  cx_ = sx_ = x;
  cy_ = sy_ = y;
  open_ = true;
}

void SvgPath::LineTo(double x, double y) {
  // A drawing call with no open contour first opens one at the current point; QuadTo and CubicTo
  // do the same.
  if (!open_) MoveTo(cx_, cy_);
  items_.push_back({1, {x, y}});
  cx_ = x;
  cy_ = y;
}

void SvgPath::QuadTo(double qx, double qy, double x, double y) {
  if (!open_) MoveTo(cx_, cy_);
  items_.push_back({2, {qx, qy, x, y}});
  cx_ = x;
  cy_ = y;
}

void SvgPath::CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!open_) MoveTo(cx_, cy_);
  items_.push_back({3, {c1x, c1y, c2x, c2y, x, y}});
  cx_ = x;
  cy_ = y;
}

void SvgPath::ClosePath() {
  if (!open_) return;
  // The contour is only marked closed. The outline built later joins its end back to its start,
  // whatever its last item is.
  closed_.back() = 1;
  EndContour();
}

void SvgPath::EndContour() {
  if (!open_) return;
  // Contours are closed by the outline itself; a final point on the start is dropped.
  if (!items_.empty() && items_.back().kind == 1) {
    const Item& last = items_.back();
    // Only a line whose end lies within 1e-9 of the start is dropped; a curve ending there stays.
    if (std::fabs(last.p[0] - sx_) < 1e-9 && std::fabs(last.p[1] - sy_) < 1e-9) items_.pop_back();
  }
  open_ = false;
  // After a close the current point is the contour's start; a MoveTo that follows sets it anew.
  cx_ = sx_;
  cy_ = sy_;
}

// The endpoint form of an elliptical arc turned into at most four cubic curves, each
// spanning no more than a quarter turn.
void SvgPath::ArcTo(double rx, double ry, double angle, bool large, bool sweep, double x, double y) {
  if (!open_) MoveTo(cx_, cy_);
  const double x0 = cx_, y0 = cy_;
  // An arc whose end points coincide draws nothing.
  if (x0 == x && y0 == y) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  // A zero radius makes the arc a straight line.
  if (rx == 0 || ry == 0) {
    LineTo(x, y);
    return;
  }
  const double phi = angle * M_PI / 180.0, c = std::cos(phi), s = std::sin(phi);
  const double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
  // Half the chord, rotated by -phi into the ellipse's own axes.
  const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // A lambda above 1 means the radii cannot span the chord, so both are scaled until the ellipse
  // just fits, centred on the chord's midpoint. For example, rx = ry = 1 with ends 4 apart gives
  // x1 = 2, lambda = 4 and radii of 2.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // num can fall slightly below zero from rounding after the scaling, so it is clamped. den is
  // zero only when both ends coincide, which returned above.
  double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // The sign picks one of the two possible centres: equal large and sweep flags take the opposite
  // side.
  if (large == sweep) k = -k;
  const double cxp = k * rx * y1 / ry, cyp = -k * ry * x1 / rx;
  const double ccx = c * cxp - s * cyp + (x0 + x) / 2, ccy = s * cxp + c * cyp + (y0 + y) / 2;
  auto ang = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double t1 = ang(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
  // t1 is the start angle in the ellipse's unit circle, and dt is the signed angle from the start
  // vector to the end vector.
  double dt = ang((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
  // The sweep flag fixes the direction, so dt is moved by a full turn whenever its sign disagrees.
  if (!sweep && dt > 0) dt -= 2 * M_PI;
  if (sweep && dt < 0) dt += 2 * M_PI;
  // Counts quarter turns, with a small margin so that an exact quarter stays one curve: dt = pi
  // gives 2 curves.
  const int n = static_cast<int>(std::ceil(std::fabs(dt) / (M_PI / 2) - 1e-9));
  // The handle length per unit of derivative for a span of step; for a quarter turn it is about
  // 0.552.
  const double step = dt / n, h = 4.0 / 3.0 * std::tan(step / 4);
  auto point = [&](double t, double& px, double& py) {
    const double ex = rx * std::cos(t), ey = ry * std::sin(t);
    px = c * ex - s * ey + ccx;
    py = s * ex + c * ey + ccy;
  };
  auto deriv = [&](double t, double& px, double& py) {
    const double ex = -rx * std::sin(t), ey = ry * std::cos(t);
    px = c * ex - s * ey;
    py = s * ex + c * ey;
  };
  double t = t1;
  for (int i = 0; i < n; i++) {
    double ax, ay, bx, by, dax, day, dbx, dby;
    point(t, ax, ay);
    point(t + step, bx, by);
    deriv(t, dax, day);
    deriv(t + step, dbx, dby);
    // The last curve ends exactly on the given point, so trigonometric rounding leaves no gap
    // before the next command.
    if (i == n - 1) {
      bx = x;
      by = y;
    }
    // Each control point lies along the tangent, h times the derivative from its end.
    CubicTo(ax + h * dax, ay + h * day, bx - h * dbx, by - h * dby, bx, by);
    t += step;
  }
}

bool SvgPath::Parse(const std::string& d, std::string& error) {
  // Every call starts afresh. On failure the items read before the error stay, with the last
  // contour ended.
  items_.clear();
  closed_.clear();
  open_ = false;
  cx_ = cy_ = sx_ = sy_ = 0;
  Reader r(d);
  char cmd = 0;
  double lcx = 0, lcy = 0;  // last control point, for S and T
  // The first control point of S and T: the last one mirrored about the current point
  // when the command before was of the same kind, else the current point.
  auto mirror = [&](bool follows, double& x, double& y) {
    x = follows ? 2 * cx_ - lcx : cx_;
    y = follows ? 2 * cy_ - lcy : cy_;
  };
  // The upper-case letter of the previous command, for the S and T mirroring.
  char last = 0;
  while (!r.AtEnd()) {
    if (r.AtCommand()) {
      cmd = r.Command();
      // Only the first command is checked for being a move, because items_ stays empty until a
      // move is read.
      if (items_.empty() && cmd != 'M' && cmd != 'm') {
        error = "path data does not start with a move";
        return false;
      }
    } else if (cmd == 0) {
      EndContour();
      error = "path data does not start with a command";
      return false;
    }
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    // Relative offsets come from the current point before this command, so each implicit
    // repetition is relative to where the previous one ended.
    const double ox = rel ? cx_ : 0, oy = rel ? cy_ : 0;
    double v[7];
    auto nums = [&](int n) {
      for (int i = 0; i < n; i++)
        if (!r.Number(v[i])) return false;
      return true;
    };
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    // Drawing after a close starts a new contour at the same point.
    if (up != 'M' && up != 'Z' && !open_) MoveTo(cx_, cy_);
    bool ok = true;
    switch (up) {
      case 'M':
        if ((ok = nums(2))) {
          MoveTo(ox + v[0], oy + v[1]);
          cmd = rel ? 'l' : 'L';  // further pairs are lines
        }
        break;
      case 'L':
        if ((ok = nums(2))) LineTo(ox + v[0], oy + v[1]);
        break;
      case 'H':
        // H keeps the current y; V below keeps the current x.
        if ((ok = nums(1))) LineTo(ox + v[0], cy_);
        break;
      case 'V':
        if ((ok = nums(1))) LineTo(cx_, oy + v[0]);
        break;
      case 'C':
        if ((ok = nums(6))) {
          CubicTo(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
          lcx = ox + v[2];
          lcy = oy + v[3];
        }
        break;
      case 'S':
        if ((ok = nums(4))) {
          double c1x, c1y;
          // The first control point is mirrored only after C or S; after anything else it is the
          // current point.
          mirror(last == 'C' || last == 'S', c1x, c1y);
          CubicTo(c1x, c1y, ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
          lcx = ox + v[0];
          lcy = oy + v[1];
        }
        break;
      case 'Q':
        if ((ok = nums(4))) {
          QuadTo(ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
          lcx = ox + v[0];
          lcy = oy + v[1];
        }
        break;
      case 'T':
        if ((ok = nums(2))) {
          double qx, qy;
          mirror(last == 'Q' || last == 'T', qx, qy);
          QuadTo(qx, qy, ox + v[0], oy + v[1]);
          // T's own derived control point is remembered, so a chain of T commands keeps mirroring.
          lcx = qx;
          lcy = qy;
        }
        break;
      case 'A': {
        bool large = false, sweep = false;
        // The arc's arguments are rx, ry, the rotation in degrees, the two flags and then the end
        // point.
        ok = r.Number(v[0]) && r.Number(v[1]) && r.Number(v[2]) && r.Flag(large) && r.Flag(sweep) &&
             r.Number(v[3]) && r.Number(v[4]);
        if (ok) ArcTo(v[0], v[1], v[2], large, sweep, ox + v[3], oy + v[4]);
        break;
      }
      case 'Z':
        ClosePath();
        // Clearing cmd makes numbers written right after Z an error instead of repeated closes.
        cmd = 0;
        break;
      default:
        EndContour();
        error = std::string("unknown path command '") + cmd + "'";
        return false;
    }
    if (!ok) {
      EndContour();
      error = std::string("path data ends early after '") + cmd + "'";
      return false;
    }
    // Checked after each command, so one command (an arc with its opening move) can pass the limit
    // by several items before the parse fails.
    if (items_.size() > kMaxItems) {
      EndContour();
      error = "path data of more than " + std::to_string(kMaxItems) + " segments";
      return false;
    }
    last = up;
  }
  EndContour();
  // Reached when the data holds nothing but separators.
  if (items_.empty()) {
    error = "empty path data";
    return false;
  }
  return true;
}

void SvgPath::Bounds(double& x0, double& y0, double& x1, double& y1) const {
  // With no items x0 stays above x1, which ToOutline reads as no area. Control points count, so
  // this is the box of the control polygon, not the tight box of the curves.
  x0 = y0 = 1e300;
  x1 = y1 = -1e300;
  for (const auto& it : items_) {
    // Indexed by kind: moves and lines store one point, quadratics two, cubics three.
    const int n = it.kind == 3 ? 3 : it.kind == 2 ? 2 : 1;
    for (int i = 0; i < n; i++) {
      x0 = std::min(x0, it.p[2 * i]);
      x1 = std::max(x1, it.p[2 * i]);
      y0 = std::min(y0, it.p[2 * i + 1]);
      y1 = std::max(y1, it.p[2 * i + 1]);
    }
  }
}

bool SvgPath::ToOutline(double size, LxOutline& out) const {
  double x0, y0, x1, y1;
  Bounds(x0, y0, x1, y1);
  const double w = x1 - x0, h = y1 - y0, big = std::max(w, h);
  if (!(w > 0 && h > 0)) return false;  // a line or a point has no area
  // The larger side is fitted to size and the other is centred. Bounds 100 wide and 50 tall with
  // size 10 give k = 0.1, offx = 0 and offy = 2.5.
  const double k = size / big, offx = (size - w * k) / 2, offy = (size - h * k) / 2;
  Json::Value items(Json::arrayValue);
  for (const auto& it : items_) {
    Json::Value item(Json::arrayValue);
    item.append(it.kind);
    const int n = it.kind == 3 ? 3 : it.kind == 2 ? 2 : 1;
    for (int i = 0; i < n; i++) {
      // Each coordinate is rounded to 1/64 pixel.
      item.append(std::round(((it.p[2 * i] - x0) * k + offx) * 64) / 64);
      // y is flipped: in the example above, the point (0, 0) maps to y = 10 - 2.5 = 7.5.
      item.append(std::round((size - ((it.p[2 * i + 1] - y0) * k + offy)) * 64) / 64);
    }
    items.append(item);
  }
  // FromJson receives one array per item: its kind followed by its x, y pairs.
  return out.FromJson(items);
}

SvgPath::Affine SvgPath::Affine::After(const Affine& m) const {
  // (this ∘ m)(p) = this(m(p)).
  Affine r;
  // The matrix holds a, c, e in its first row and b, d, f in its second. With this = scale 2 and m
  // = translate by e = 3, r.e = 6.
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  r.e = a * m.e + c * m.f + e;
  r.f = b * m.e + d * m.f + f;
  return r;
}

namespace {

// The points each item kind stores, indexed by kind.
constexpr int kItemPoints[4] = {1, 1, 2, 3};
// 26.6 coordinates are kept well inside the range FreeType's stroker and rasteriser
// compute with.
constexpr double kCoordLimit = 16.0e6;

bool ToPos(double v, FT_Pos& out) {
  const double d = std::round(v * 64.0);
  // NaN fails both comparisons, so it is refused together with out-of-range values.
  if (!(d > -kCoordLimit * 64 && d < kCoordLimit * 64)) return false;  // also NaN
  out = static_cast<FT_Pos>(d);
  return true;
}

}  // namespace

SvgPath SvgPath::Dashed(const std::vector<double>& pattern, double offset) const {
  SvgPath out;
  std::vector<double> dash = pattern;
  // An odd pattern is repeated once: [3] becomes [3, 3] and [5, 2, 1] becomes [5, 2, 1, 5, 2, 1].
  if (dash.size() % 2 == 1) dash.insert(dash.end(), pattern.begin(), pattern.end());
  double period = 0;
  for (double d : dash) {
    // A negative, NaN or infinite entry gives an empty path.
    if (!(d >= 0) || !std::isfinite(d)) return out;
    period += d;
  }
  // An empty pattern or one that sums to zero also gives an empty path.
  if (dash.empty() || !(period > 0)) return out;
  // Dashes beyond this many are not drawn: a tiny pattern on a long path.
  constexpr size_t kMaxDashItems = kMaxItems;
  size_t contour = 0;
  for (size_t i = 0; i < items_.size() && out.items_.size() < kMaxDashItems;) {
    // The contour as a polyline.
    std::vector<std::pair<double, double>> pts{{items_[i].p[0], items_[i].p[1]}};
    size_t end = i + 1;
    for (; end < items_.size() && items_[end].kind != 0; end++) {
      const Item& it = items_[end];
      const auto [x0, y0] = pts.back();
      if (it.kind == 1) {
        pts.emplace_back(it.p[0], it.p[1]);
        continue;
      }
      constexpr int kSteps = 16;
      for (int k = 1; k <= kSteps; k++) {
        const double t = double(k) / kSteps, u = 1 - t;
        if (it.kind == 2)
          pts.emplace_back(u * u * x0 + 2 * u * t * it.p[0] + t * t * it.p[2],
                           u * u * y0 + 2 * u * t * it.p[1] + t * t * it.p[3]);
        else
          pts.emplace_back(u * u * u * x0 + 3 * u * u * t * it.p[0] + 3 * u * t * t * it.p[2] + t * t * t * it.p[4],
                           u * u * u * y0 + 3 * u * u * t * it.p[1] + 3 * u * t * t * it.p[3] + t * t * t * it.p[5]);
      }
    }
    // A closed contour repeats its first point so that its closing edge is dashed as well.
    if (contour < closed_.size() && closed_[contour]) pts.push_back(pts.front());
    contour++;
    i = end;
    // Where the pattern stands at the contour's start.
    size_t di = 0;
    // The pattern restarts at offset for every contour. For dash [4, 2] and offset 5, the loop
    // takes off the 4, leaves di = 1 and left = 1, and left becomes 1 of gap remaining, with on
    // false.
    double left = std::fmod(offset, period);
    if (left < 0) left += period;
    while (left >= dash[di]) {
      left -= dash[di];
      di = (di + 1) % dash.size();
    }
    left = dash[di] - left;  // what is left of the current dash or gap
    bool on = di % 2 == 0;
    // Starting inside a dash opens one at the contour's first point.
    if (on) out.MoveTo(pts[0].first, pts[0].second);
    for (size_t k = 1; k < pts.size() && out.items_.size() < kMaxDashItems; k++) {
      double ax = pts[k - 1].first, ay = pts[k - 1].second;
      const double bx = pts[k].first, by = pts[k].second;
      double len = std::hypot(bx - ax, by - ay);
      // Whenever a segment is longer than what remains of the current dash or gap, a boundary is
      // placed there, alternating between ending a dash with a line and starting one with a move.
      while (len > left && out.items_.size() < kMaxDashItems) {
        const double f = left / len;
        ax += (bx - ax) * f;
        ay += (by - ay) * f;
        len -= left;
        if (on) out.LineTo(ax, ay);
        else out.MoveTo(ax, ay);
        on = !on;
        di = (di + 1) % dash.size();
        left = dash[di];
      }
      // Whatever is left of the dash or gap carries over into the next segment.
      left -= len;
      if (on) out.LineTo(bx, by);
    }
  }
  // Ends the last dash; none of the dashes is marked closed.
  out.EndContour();
  return out;
}

size_t SvgPath::PointCount() const {
  size_t n = 0;
  for (const Item& it : items_) n += size_t(kItemPoints[it.kind]);
  return n;
}

std::vector<SvgPath> SvgPath::Split(size_t maxPoints) const {
  std::vector<SvgPath> parts;
  SvgPath part;
  size_t points = 0, contour = 0;
  for (size_t i = 0; i < items_.size();) {
    size_t end = i + 1, n = 1;
    while (end < items_.size() && items_[end].kind != 0) n += size_t(kItemPoints[items_[end++].kind]);
    // A contour with more points than maxPoints goes into no part at all.
    if (n <= maxPoints) {
      // Opens a new part when this contour would overflow the current one: a part holding 7 points
      // with maxPoints 10 cannot take a 4-point contour.
      if (points + n > maxPoints) {
        parts.push_back(std::move(part));
        part = SvgPath();
        points = 0;
      }
      part.items_.insert(part.items_.end(), items_.begin() + long(i), items_.begin() + long(end));
      // The contour keeps its closed flag in the part.
      part.closed_.push_back(contour < closed_.size() ? closed_[contour] : 0);
      points += n;
    }
    contour++;
    i = end;
  }
  if (!part.items_.empty()) parts.push_back(std::move(part));
  return parts;
}

bool SvgPath::Fill(const Affine& m, LxOutline& out) const {
  out.Free();
  // The contours that enclose something: three points or more (a move and a line
  // enclose nothing).
  std::vector<std::pair<size_t, size_t>> kept;  // item ranges
  size_t np = 0;
  for (size_t i = 0; i < items_.size();) {
    size_t end = i + 1, points = 1;
    while (end < items_.size() && items_[end].kind != 0) points += size_t(kItemPoints[items_[end++].kind]);
    // Control points count, so a move followed by one quadratic (3 points) is kept.
    if (items_[i].kind == 0 && points >= 3) {
      kept.emplace_back(i, end);
      np += points;
    }
    i = end;
  }
  // Both the point and contour counts must fit within LxOutline::kMaxCount.
  if (kept.empty() || np > size_t(LxOutline::kMaxCount) || kept.size() > size_t(LxOutline::kMaxCount)) return false;
  if (FT_Outline_New(FtHandle::library, FT_UInt(np), FT_Int(kept.size()), &out) != 0) return false;
  size_t p = 0, c = 0;
  for (const auto& [first, end] : kept) {
    for (size_t i = first; i < end; i++) {
      const Item& it = items_[i];
      const int k = kItemPoints[it.kind];
      for (int j = 0; j < k; j++) {
        double x, y;
        m.Apply(it.p[2 * j], it.p[2 * j + 1], x, y);
        // A coordinate outside the ToPos range fails the whole fill and frees out.
        if (!ToPos(x, out.points[p].x) || !ToPos(y, out.points[p].y)) {
          out.Free();
          return false;
        }
        char tag = FT_CURVE_TAG_ON;
        // All but the last point of an item are controls, tagged by the item's kind.
        if (j + 1 < k) tag = it.kind == 2 ? FT_CURVE_TAG_CONIC : FT_CURVE_TAG_CUBIC;
        out.tags[p++] = tag;
      }
    }
    // Each contour records the index of its last point.
    out.contours[c++] = static_cast<short>(p - 1);
  }
  return true;
}

bool SvgPath::Stroke(double k, double width, Cap cap, Join join, double miterLimit, LxOutline& out) const {
  out.Free();
  // The stroke's half-width in target units, since coordinates are scaled by k as well.
  const double radius = width * k / 2;
  if (!(radius > 0) || radius > kCoordLimit || items_.empty()) return false;
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(FtHandle::library, &stroker) != 0) return false;
  const FT_Stroker_LineCap fcap = cap == Cap::kRound    ? FT_STROKER_LINECAP_ROUND
                                  : cap == Cap::kSquare ? FT_STROKER_LINECAP_SQUARE
                                                        : FT_STROKER_LINECAP_BUTT;
  const FT_Stroker_LineJoin fjoin = join == Join::kRound   ? FT_STROKER_LINEJOIN_ROUND
                                    : join == Join::kBevel ? FT_STROKER_LINEJOIN_BEVEL
                                                           : FT_STROKER_LINEJOIN_MITER_FIXED;
  const double limit = std::clamp(miterLimit, 1.0, 1000.0);
  // FreeType takes the radius in 26.6 units and the miter limit in 16.16 fixed point: a limit of 4
  // becomes 262144.
  FT_Stroker_Set(stroker, FT_Fixed(std::lround(radius * 64)), fcap, fjoin, FT_Fixed(std::lround(limit * 65536)));
  bool ok = true;
  size_t contour = 0;
  bool any = false;
  // Scales a path point by k and converts it to 26.6 units; it fails when ToPos refuses the value.
  auto vec = [&](double x, double y, FT_Vector& v) { return ToPos(x * k, v.x) && ToPos(y * k, v.y); };
  for (size_t i = 0; ok && i < items_.size();) {
    // One contour: its move and the segments up to the next move.
    size_t end = i + 1;
    while (end < items_.size() && items_[end].kind != 0) end++;
    const bool closed = contour < closed_.size() && closed_[contour];
    contour++;
    FT_Vector start;
    ok = vec(items_[i].p[0], items_[i].p[1], start);
    // The stroker cannot end a contour that never leaves its start point.
    bool moves = false;
    for (size_t j = i + 1; ok && j < end && !moves; j++)
      for (int q = 0; q < kItemPoints[items_[j].kind]; q++) {
        FT_Vector v;
        ok = ok && vec(items_[j].p[2 * q], items_[j].p[2 * q + 1], v);
        moves = moves || v.x != start.x || v.y != start.y;
      }
    // Contours that never leave their start are skipped; any records that at least one was given
    // to the stroker.
    if (ok && moves) {
      any = true;
      // The third argument marks the subpath open, so only contours not marked closed get caps.
      ok = FT_Stroker_BeginSubPath(stroker, &start, closed ? 0 : 1) == 0;
      FT_Vector last = start;
      for (size_t j = i + 1; ok && j < end; j++) {
        const Item& it = items_[j];
        FT_Vector a, b, c;
        if (it.kind == 1) {
          ok = vec(it.p[0], it.p[1], a);
          // Zero-length lines are not passed to the stroker, although last is still updated.
          if (ok && (a.x != last.x || a.y != last.y)) ok = FT_Stroker_LineTo(stroker, &a) == 0;
          last = a;
        } else if (it.kind == 2) {
          ok = vec(it.p[0], it.p[1], a) && vec(it.p[2], it.p[3], b) && FT_Stroker_ConicTo(stroker, &a, &b) == 0;
          last = b;
        } else {
          ok = vec(it.p[0], it.p[1], a) && vec(it.p[2], it.p[3], b) && vec(it.p[4], it.p[5], c) &&
               FT_Stroker_CubicTo(stroker, &a, &b, &c) == 0;
          last = c;
        }
      }
      ok = ok && FT_Stroker_EndSubPath(stroker) == 0;
    }
    i = end;
  }
  ok = ok && any;
  FT_UInt np = 0, nc = 0;
  // The stroked result must be non-empty and within LxOutline::kStrokeLimit points and contours.
  ok = ok && FT_Stroker_GetCounts(stroker, &np, &nc) == 0 && np > 0 && nc > 0 &&
       np <= FT_UInt(LxOutline::kStrokeLimit) && nc <= FT_UInt(LxOutline::kStrokeLimit);
  if (ok && FT_Outline_New(FtHandle::library, np, FT_Int(nc), &out) == 0) {
    // FT_Stroker_Export appends after the outline's current n_points and n_contours, so both are
    // zeroed to fill the new arrays from the start.
    out.n_points = 0;
    out.n_contours = 0;
    FT_Stroker_Export(stroker, &out);
  } else {
    ok = false;
  }
  // The stroker is released on every path once it has been created.
  FT_Stroker_Done(stroker);
  return ok;
}

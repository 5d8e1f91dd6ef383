/*
 * Turns SVG path data into a list of move, line, quadratic and cubic items and then into an
 * outline. Parse runs a Reader over the text and sends each command to Move, Line, Quad, Cubic,
 * Arc or Close. These share the current point, the contour start and the open flag, and each
 * method updates them in turn. Arcs come out as cubic items. Bounds measures every stored point,
 * and ToOutline scales the items into a square with y pointing up, then hands them to the outline
 * as JSON arrays.
 */
#include "SvgPath.h"

#include <json/json.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "geometry/LxOutline.h"

namespace {

// Reads tokens from path text. It keeps a reference to the string, so the string must outlive the
// reader.
class Reader {
 public:
  explicit Reader(const std::string& s) : s_(s) {}
  // Commas count as white space here, so "1,,2" reads the same as "1 2".
  void Skip() {
    while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) i_++;
  }
  bool AtEnd() {
    Skip();
    return i_ >= s_.size();
  }
  bool AtCommand() {
    Skip();
    // A letter starts a command, except e and E. strtod reads these as exponents, so "1e5" stays
    // one number.
    return i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])) && s_[i_] != 'e' && s_[i_] != 'E';
  }
  char Command() { return s_[i_++]; }
  bool Number(double& v) {
    Skip();
    if (i_ >= s_.size()) return false;
    const char* start = s_.c_str() + i_;
    char* end = nullptr;
    v = std::strtod(start, &end);
    if (end == start) return false;
    i_ += static_cast<size_t>(end - start);
    return true;
  }
  // Arc flags may be written without separators ("a1 1 0 00 1 1").
  bool Flag(bool& f) {
    Skip();
    // Reads exactly one '0' or '1' character, without going through strtod. This way "00" gives
    // two flags and is not read as the number 0.
    if (i_ >= s_.size() || (s_[i_] != '0' && s_[i_] != '1')) return false;
    f = s_[i_++] == '1';
    return true;
  }

 private:
  const std::string& s_;
  size_t i_ = 0;
};

}  // namespace

void SvgPath::Move(double x, double y) {
  // Closing first trims the previous contour's trailing point and ends that contour before the new
  // one starts.
  Close();
  items_.push_back({0, {x, y}});
  cx_ = sx_ = x;
  cy_ = sy_ = y;
  open_ = true;
}

void SvgPath::Line(double x, double y) {
  items_.push_back({1, {x, y}});
  cx_ = x;
  cy_ = y;
}

void SvgPath::Quad(double qx, double qy, double x, double y) {
  items_.push_back({2, {qx, qy, x, y}});
  cx_ = x;
  cy_ = y;
}

void SvgPath::Cubic(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  items_.push_back({3, {c1x, c1y, c2x, c2y, x, y}});
  cx_ = x;
  cy_ = y;
}

void SvgPath::Close() {
  if (!open_) return;
  // Contours are closed by the outline itself; a final point on the start is dropped.
  if (!items_.empty() && items_.back().kind == 1) {
    const Item& last = items_.back();
    // Example: M0 0 L10 0 L10 10 L0 0 keeps only the first two lines, because the outline draws
    // the return to (0,0) itself. Only a line can be dropped; a curve that ends on the start point
    // stays.
    if (std::fabs(last.p[0] - sx_) < 1e-9 && std::fabs(last.p[1] - sy_) < 1e-9) items_.pop_back();
  }
  open_ = false;
  // After a close, the current point goes back to the contour start, which is where the next
  // drawing command begins.
  cx_ = sx_;
  cy_ = sy_;
}

// The endpoint form of an elliptical arc turned into at most four cubic curves, each
// spanning no more than a quarter turn.
void SvgPath::Arc(double rx, double ry, double angle, bool large, bool sweep, double x, double y) {
  const double x0 = cx_, y0 = cy_;
  // An arc whose end is the current point draws nothing. With a radius of zero, the arc becomes a
  // straight line.
  if (x0 == x && y0 == y) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0) {
    Line(x, y);
    return;
  }
  const double phi = angle * M_PI / 180.0, c = std::cos(phi), s = std::sin(phi);
  // Rotates half the chord by minus the ellipse angle, so the rest of the work happens in the
  // ellipse's own axes.
  const double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
  const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Radii too small to reach the end point are scaled up evenly until the ellipse just fits
  // (lambda becomes 1).
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // The two flags choose which of the two possible centres is used.
  if (large == sweep) k = -k;
  const double cxp = k * rx * y1 / ry, cyp = -k * ry * x1 / rx;
  const double ccx = c * cxp - s * cyp + (x0 + x) / 2, ccy = s * cxp + c * cyp + (y0 + y) / 2;
  auto ang = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double t1 = ang(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
  double dt = ang((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
  if (!sweep && dt > 0) dt -= 2 * M_PI;
  if (sweep && dt < 0) dt += 2 * M_PI;
  // Uses one cubic per quarter turn or part of one. For a 3π/2 sweep, n is ceil(3 − 1e-9), which
  // is 3. The 1e-9 keeps an exact quarter turn from becoming two pieces.
  const int n = static_cast<int>(std::ceil(std::fabs(dt) / (M_PI / 2) - 1e-9));
  // Sets the length of the handles along the tangent. For a quarter turn, h is 4/3·tan(π/8), about
  // 0.5523.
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
    // The last piece ends exactly at the requested point, so rounding in cos and sin cannot leave
    // a gap.
    if (i == n - 1) {
      bx = x;
      by = y;
    }
    Cubic(ax + h * dax, ay + h * day, bx - h * dbx, by - h * dby, bx, by);
    t += step;
  }
}

bool SvgPath::Parse(const std::string& d, std::string& error) {
  items_.clear();
  open_ = false;
  // Resets all state, so the same object can parse new data.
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
  char last = 0;
  while (!r.AtEnd()) {
    // Without a new letter, the previous command repeats with the next group of numbers.
    if (r.AtCommand()) cmd = r.Command();
    else if (cmd == 0) {
      error = "path data does not start with a command";
      return false;
    }
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    // Relative commands add the current point as it stood before the command. For H and V, only
    // one axis is offset.
    const double ox = rel ? cx_ : 0, oy = rel ? cy_ : 0;
    double v[7];
    auto nums = [&](int n) {
      for (int i = 0; i < n; i++)
        if (!r.Number(v[i])) return false;
      return true;
    };
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    // Drawing after a close starts a new contour at the same point.
    if (up != 'M' && up != 'Z' && !open_) Move(cx_, cy_);
    bool ok = true;
    switch (up) {
      case 'M':
        if ((ok = nums(2))) {
          Move(ox + v[0], oy + v[1]);
          // Numbers that follow M are lines, and they keep M's relative or absolute case.
          cmd = rel ? 'l' : 'L';  // further pairs are lines
        }
        break;
      case 'L':
        if ((ok = nums(2))) Line(ox + v[0], oy + v[1]);
        break;
      case 'H':
        if ((ok = nums(1))) Line(ox + v[0], cy_);
        break;
      case 'V':
        if ((ok = nums(1))) Line(cx_, oy + v[0]);
        break;
      case 'C':
        if ((ok = nums(6))) {
          Cubic(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
          lcx = ox + v[2];
          lcy = oy + v[3];
        }
        break;
      case 'S':
        if ((ok = nums(4))) {
          double c1x, c1y;
          // last holds the uppercase form of the previous command, so relative and absolute
          // commands mirror alike. After M, L or Z, the first control point is the current point.
          mirror(last == 'C' || last == 'S', c1x, c1y);
          Cubic(c1x, c1y, ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
          lcx = ox + v[0];
          lcy = oy + v[1];
        }
        break;
      case 'Q':
        if ((ok = nums(4))) {
          Quad(ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
          lcx = ox + v[0];
          lcy = oy + v[1];
        }
        break;
      case 'T':
        if ((ok = nums(2))) {
          double qx, qy;
          mirror(last == 'Q' || last == 'T', qx, qy);
          Quad(qx, qy, ox + v[0], oy + v[1]);
          // T stores its mirrored control point, so a chain of T commands keeps mirroring.
          lcx = qx;
          lcy = qy;
        }
        break;
      case 'A': {
        bool large = false, sweep = false;
        ok = r.Number(v[0]) && r.Number(v[1]) && r.Number(v[2]) && r.Flag(large) && r.Flag(sweep) &&
             r.Number(v[3]) && r.Number(v[4]);
        if (ok) Arc(v[0], v[1], v[2], large, sweep, ox + v[3], oy + v[4]);
        break;
      }
      case 'Z':
        Close();
        // After Z, a bare number has no command to repeat and is rejected.
        cmd = 0;
        break;
      default:
        error = std::string("unknown path command '") + cmd + "'";
        return false;
    }
    if (!ok) {
      error = std::string("path data ends early after '") + cmd + "'";
      return false;
    }
    last = up;
  }
  // Closes the final contour even without a trailing Z.
  Close();
  if (items_.empty()) {
    error = "empty path data";
    return false;
  }
  return true;
}

void SvgPath::Bounds(double& x0, double& y0, double& x1, double& y1) const {
  x0 = y0 = 1e300;
  x1 = y1 = -1e300;
  for (const auto& it : items_) {
    // A cubic adds its two controls and its end, a quadratic adds one control and its end, and a
    // move or line adds only its point. With no items, the result is 1e300 for x0/y0 and −1e300
    // for x1/y1, which gives a negative width.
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
  // Example: bounds 24×12 and size 64. Then k = 64/24, offx = 0 and offy = (64 − 32)/2 = 16. The
  // point (0,0) becomes (0, 48) and (24,12) becomes (64, 16).
  const double k = size / big, offx = (size - w * k) / 2, offy = (size - h * k) / 2;
  Json::Value items(Json::arrayValue);
  for (const auto& it : items_) {
    Json::Value item(Json::arrayValue);
    item.append(it.kind);
    const int n = it.kind == 3 ? 3 : it.kind == 2 ? 2 : 1;
    for (int i = 0; i < n; i++) {
      // Coordinates are rounded to 1/64 of a unit.
      item.append(std::round(((it.p[2 * i] - x0) * k + offx) * 64) / 64);
      item.append(std::round((size - ((it.p[2 * i + 1] - y0) * k + offy)) * 64) / 64);
    }
    items.append(item);
  }
  return out.FromJson(items);
}

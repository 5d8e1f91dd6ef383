/*
 * Fits a parsed SVG gradient into the program's FillStyle. `At` samples the SVG gradient's colour
 * at any parameter, with the spread applied. `Fit` works out how the shape's unit box maps onto
 * that parameter and then calls `Layout`. `Layout` places new stops along the program's own
 * gradient line wherever the colour bends or jumps. Cases that cannot make a gradient fall back to
 * a solid colour through `Solid`.
 */
#include "output/SvgGradient.h"

#include <algorithm>
#include <cmath>

#include "raster/ColorConv.h"
#include "styles/FillStyle.h"

namespace {

// Splits 0xRRGGBB into channels of 0..255 for `RgbToHsl`.
HslColor Hsl(uint32_t rgb) {
  return RgbToHsl(static_cast<float>((rgb >> 16) & 255), static_cast<float>((rgb >> 8) & 255),
                  static_cast<float>(rgb & 255));
}

// More breakpoints than this along the fill are sampled evenly instead.
constexpr int kMaxBreaks = 120;

}  // namespace

void SvgGradient::At(double t, uint32_t& rgb, double& opacity) const {
  if (spread == Spread::kRepeat) {
    // Repeat keeps the fractional part, so 1.3 becomes 0.3 and -0.2 becomes 0.8.
    t -= std::floor(t);
  } else if (spread == Spread::kReflect) {
    // Reflect folds every second period back, so 1.3 becomes 0.7 and -0.4 becomes 0.4.
    t = std::fmod(std::fabs(t), 2.0);
    if (t > 1) t = 2 - t;
  }
  const Stop* lo = &stops.front();
  const Stop* hi = lo;
  // Past the last offset, or at or before the first, both ends are the same stop, so the colour is
  // that stop's (pad).
  if (t >= stops.back().offset) {
    lo = hi = &stops.back();
  } else if (t > stops.front().offset) {
    for (size_t i = 1; i < stops.size(); i++)
      if (stops[i].offset > t) {
        lo = &stops[i - 1];
        hi = &stops[i];
        break;
      }
  }
  const double span = hi->offset - lo->offset;
  // A span of zero between equal offsets takes the lower stop's colour.
  const double f = span > 0 ? std::clamp((t - lo->offset) / span, 0.0, 1.0) : 0.0;
  auto mix = [f](uint32_t a, uint32_t b, int shift) {
    // Each channel is mixed on its own. For example, with red 0xFF0000 fading to blue at f = 0.25,
    // red is 191.25, which rounds to 191, and blue is 63.75, which rounds to 64.
    const double x = ((a >> shift) & 255) * (1 - f) + ((b >> shift) & 255) * f;
    return uint32_t(std::lround(x)) << shift;
  };
  rgb = mix(lo->rgb, hi->rgb, 16) | mix(lo->rgb, hi->rgb, 8) | mix(lo->rgb, hi->rgb, 0);
  opacity = lo->opacity * (1 - f) + hi->opacity * f;
}

void SvgGradient::Solid(const Stop& s, FillStyle& fill) const {
  // Fill type 0 is the same type `Emit` sets for a plain colour. The stop's opacity multiplies the
  // paint opacity that is already set.
  fill.fill = 0;
  fill.color = Hsl(s.rgb);
  fill.opacity *= static_cast<float>(s.opacity);
}

void SvgGradient::Layout(double alpha, double beta, FillStyle& fill) const {
  // The parameter values where the colour bends or jumps, in the program's t.
  const double s0 = alpha, s1 = alpha + beta;
  std::vector<double> breaks{0.0, 1.0};
  auto add = [&](double s) {
    const double t = (s - alpha) / beta;
    // Only interior points are kept, because 0 and 1 are always present.
    if (t > 0 && t < 1) breaks.push_back(t);
  };
  const double periods = std::fabs(s1 - s0);
  // Repeat and reflect spreads are unrolled only when the number of periods is small enough for
  // about `kMaxBreaks` points in all. For example, 3 stops allow fewer than 30 periods.
  if (spread == Spread::kPad || periods < kMaxBreaks / double(stops.size() + 1)) {
    if (spread == Spread::kPad) {
      for (const Stop& s : stops) add(s.offset);
    } else {
      // Every period that the range touches, plus one on each side, adds its boundary and its
      // stops. Reflect mirrors the odd periods. For example, repeat with alpha 0, beta 2 and stops
      // at 0 and 1 gives breaks 0, 0.5 and 1.
      const double k0 = std::floor(std::min(s0, s1)) - 1, k1 = std::ceil(std::max(s0, s1)) + 1;
      for (double k = k0; k <= k1; k++) {
        add(k);
        for (const Stop& s : stops) add(spread == Spread::kRepeat ? k + s.offset : (std::fmod(k, 2.0) == 0 ? k + s.offset : k + 1 - s.offset));
      }
    }
  } else {
    for (int i = 1; i < kMaxBreaks; i++) breaks.push_back(double(i) / kMaxBreaks);
  }
  std::sort(breaks.begin(), breaks.end());
  // Breaks closer than 1e-5 are merged so that stops never crowd together.
  breaks.erase(std::unique(breaks.begin(), breaks.end(), [](double a, double b) { return b - a < 1e-5; }),
               breaks.end());
  fill.gd.colors.clear();
  fill.gd.opacs.clear();
  fill.gd.style = 0;
  // Samples are taken this far before and after each break, in the direction that t runs, so a
  // jump can be seen.
  const double eps = 1e-7 * std::max(1.0, std::fabs(beta));
  float last = -1;
  for (double t : breaks) {
    const double s = alpha + beta * t;
    uint32_t lrgb, rrgb;
    double lop, rop;
    At(s - eps * (beta > 0 ? 1 : -1), lrgb, lop);
    At(s + eps * (beta > 0 ? 1 : -1), rrgb, rop);
    // A jump: the colour before it ends just short of the one after it.
    if (t > 0 && t < 1 && (lrgb != rrgb || std::fabs(lop - rop) > 1e-3)) {
      // `nextafter` keeps every offset strictly above the one before it, even when breaks are
      // closer than 1e-4. In the repeat example above, a stop at 0.4999 ends the first period's
      // colour.
      const float before = std::max(static_cast<float>(t - 1e-4), std::nextafter(last, 2.0f));
      fill.gd.AddStop(before, static_cast<float>(lop), Hsl(lrgb));
      last = before;
    }
    const float at = std::max(static_cast<float>(t), std::nextafter(last, 2.0f));
    fill.gd.AddStop(std::min(at, 1.0f), static_cast<float>(t == 0 ? lop : rop), Hsl(t == 0 ? lrgb : rrgb));
    last = at;
  }
}

bool SvgGradient::Fit(const SvgPath::Affine& m, double halfW, double halfH, FillStyle& fill) const {
  // No stops means the paint counts as none, so the caller adds no shape.
  if (stops.empty()) return false;
  if (stops.size() == 1) {
    Solid(stops.front(), fill);
    return true;
  }
  const double det = m.Det();
  // A singular or non-finite map squeezes the box onto a line, and the last stop's colour is used.
  if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) {
    Solid(stops.back(), fill);
    return true;
  }
  // The inverse of m's linear part.
  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  // The translation of the inverse, which completes inverse(m) as x = ia·u + ic·v + ie and y =
  // ib·u + id·v + iff.
  const double ie = -(ia * m.e + ic * m.f), iff = -(ib * m.e + id * m.f);
  // The fill's scale is reset to 1 for both linear and radial fills, so its radius and extent are
  // set by `Layout` alone.
  fill.scale = 1.0f;
  if (!radial) {
    const double dx = x2 - x1, dy = y2 - y1, dd = dx * dx + dy * dy;
    // When the two end points coincide, the gradient has no direction, and the last stop's colour
    // is used.
    if (!(dd > 1e-18)) {
      Solid(stops.back(), fill);
      return true;
    }
    // t(u) = u . g + c0 with u in the unit box: p = inverse(m)(u), t = (p - P1) . D / |D|^2.
    const double gx = (ia * dx + ib * dy) / dd, gy = (ic * dx + id * dy) / dd;
    const double c0 = ((ie - x1) * dx + (iff - y1) * dy) / dd;
    const double gl = std::hypot(gx, gy);
    // When the parameter does not change across the box, the whole shape takes one colour, the one
    // at c0.
    if (!(gl > 1e-12)) {
      uint32_t rgb;
      double op;
      At(c0, rgb, op);
      Solid({0, rgb, op}, fill);
      return true;
    }
    const double angle = std::atan2(gy, gx), c = std::cos(angle), s = std::sin(angle);
    // Half the box's extent along the gradient's direction. The program's line runs from -h to h
    // through the centre, so the SVG parameter covers c0 ± h·gl. For example, a unit box with g =
    // (0.5, 0) and c0 = 0.5 gives a layout from 0 over a length of 1.
    const double h = std::fabs(c) * halfW + std::fabs(s) * halfH;
    fill.fill = 1;
    fill.angle = static_cast<float>(angle);
    fill.horg = fill.vorg = 0;
    Layout(c0 - h * gl, 2 * h * gl, fill);
    return true;
  }
  double ux, uy;
  m.Apply(cx, cy, ux, uy);
  // A stretched gradient's ellipse becomes the circle of its axes' mean square: a thin
  // highlight keeps most of its length.
  const double ru = r * std::sqrt((m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d) / 2);
  if (!(ru > 1e-9)) {
    Solid(stops.back(), fill);
    return true;
  }
  fill.fill = 2;
  // The centre is clamped to the unit box, so a centre far outside the shape lands on its edge.
  fill.horg = static_cast<float>(std::clamp(ux, -1.0, 1.0));
  fill.vorg = static_cast<float>(std::clamp(uy, -1.0, 1.0));
  const double radius = std::sqrt(halfW * halfW + halfH * halfH);
  // At the box's half diagonal the SVG parameter reaches radius / ru, so the layout covers 0 to
  // that value.
  Layout(0, radius / ru, fill);
  return true;
}

/*
 * Turns a gradient's colour and opacity stops into a table of premultiplied ARGB entries and
 * paints pictures from it. BuildTable interpolates the sorted stops with CubInt. RenderGradient
 * maps each pixel to a table index, either by its projection on the line p0 to p1 or by its
 * distance from p0, and composes that entry through a coverage mask in the chosen MaskMode. The
 * preview helpers build a similar table along from to and compose over the picture, and Write and
 * Read keep the stops in archives.
 */
#include "raster/Gradient.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "raster/ColorConv.h"
#include "raster/CubInt.h"
#include "raster/LxAlpha.h"
#include "raster/RowBands.h"
#include "raster/SImage.h"

namespace {

std::vector<GradStop> Sorted(std::vector<GradStop> v) {
  // The sort is stable, so stops at an equal position keep the order they were added in; CubInt
  // needs ascending x.
  std::stable_sort(v.begin(), v.end(),
                   [](const GradStop& a, const GradStop& b) { return a.position < b.position; });
  return v;
}

bool HasStops(const Gradient& g) {
  int nc = static_cast<int>(g.colors.size()), no = static_cast<int>(g.opacs.size());
  // Both checks run before the results are combined, so each short list is reported.
  bool a = CHECKED_T("nc>1", nc > 1);
  bool b = CHECKED_T("no>1", no > 1);
  return a && b;
}

int RoundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// Table index of a linear projection: a 16.16 accumulator stepped along each row.
struct LinearIndex {
  int32_t sx, sy, x0, y0;
  int32_t At(int x, int y) const { return (0x8000 + (y - y0) * sy + (x - x0) * sx) >> 16; }
};

// Table index of the distance from the centre, sqrt(q) * n / L, in fixed point.
class RadialIndex {
 public:
  // P[j] is 2^(j/2) and R[i] is sqrt(i) times the steps per pixel, both scaled by 1024, so their
  // product carries a scale of 2^20.
  RadialIndex(double stepsPerPixel) {
    for (int j = 0; j < 24; j++) P[j] = static_cast<int64_t>(std::pow(2.0, j / 2.0) * 1024 + 0.5);
    R[0] = 0;
    for (int i = 1; i < 1024; i++) R[i] = static_cast<int64_t>(std::sqrt(i) * stepsPerPixel * 1024 + 0.5);
  }
  int32_t At(int64_t dx, int64_t dy) const {
    uint64_t q = static_cast<uint64_t>(dx * dx + dy * dy);
    // Halve q until it is at most 1023, counting the halvings in j.
    int j = q > 1023 ? 54 - __builtin_clzll(q) : 0;
    q >>= j;
    if (q > 1023) {
      q >>= 1;
      j++;
    }
    // A distance beyond the tables returns INT32_MAX, which Paint clamps to the last entry.
    if (j > 23) return INT32_MAX;
    return static_cast<int32_t>((P[j] * R[q] + 0x80000) >> 20);
  }

 private:
  int64_t P[24];
  int64_t R[1024];
};

template <MaskMode mode>
inline void Compose(uint8_t* p, uint32_t F, int m) {
  // F is a premultiplied 0xAARRGGBB value. Its bytes are taken in memory order (blue, green, red,
  // alpha) to match p, and m is the mask coverage from 0 to 255.
  const int Fb[4] = {int(F & 255), int((F >> 8) & 255), int((F >> 16) & 255), int(F >> 24)};
  const int Fa = Fb[3];
  switch (mode) {
    case MaskMode::kReplace:
      if (m == 255) {
        for (int c = 0; c < 4; c++) p[c] = static_cast<uint8_t>(Fb[c]);
      } else {
        // Partial coverage scales every byte, alpha included, by (m + 1) / 256.
        for (int c = 0; c < 4; c++) p[c] = static_cast<uint8_t>((Fb[c] * (m + 1)) >> 8);
      }
      break;
    case MaskMode::kOver:
      if (m == 255) {
        if (Fa == 255) {
          for (int c = 0; c < 4; c++) p[c] = static_cast<uint8_t>(Fb[c]);
        } else {
          for (int c = 0; c < 4; c++) p[c] = static_cast<uint8_t>(Fb[c] + ((p[c] * (256 - Fa)) >> 8));
        }
      } else {
        const int I = (Fa * (m + 1)) >> 8, J = 256 - I;
        for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>((p[c] * J + Fb[c] * m) >> 8);
        p[3] = static_cast<uint8_t>(I + ((p[3] * J) >> 8));
      }
      break;
    case MaskMode::kBehind: {
      if (p[3] >= 255) break;
      // Colour goes only into the room left by the pixel's alpha. An opaque pixel is skipped, and
      // one of alpha 128 receives F scaled by 128 / 256; each byte is capped at 255.
      int I = 256 - p[3];
      if (m < 255) I = (m * I) >> 8;
      for (int c = 0; c < 4; c++) p[c] = static_cast<uint8_t>(std::min(255, p[c] + ((Fb[c] * I) >> 8)));
      break;
    }
    case MaskMode::kAtop: {
      if (p[3] == 0) break;
      // A transparent pixel stays as it is, and the alpha byte is never written. The colour is
      // weighted by the pixel's own alpha D, to suit premultiplied bytes.
      int G = Fa, D = p[3];
      if (m < 255) {
        G = ((m + 1) * Fa) >> 8;
        D = (p[3] * (m + 1)) >> 8;
      }
      for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>((p[c] * (256 - G) + Fb[c] * D) >> 8);
      break;
    }
    default:
      break;
  }
}

template <MaskMode mode>
void Paint(SImage& img, const LxAlpha& mask, IPoint pos, const IRect& in, const uint32_t* table, int n,
           const LinearIndex& lin, const RadialIndex* rad) {
  raster::ForRowBands(in.top, in.bottom, in.Width(), [&](int top, int bottom) {
    for (int y = top; y < bottom; y++) {
      // The mask lies at pos in picture coordinates, so pixel (x, y) reads mask (x - pos.x, y -
      // pos.y). in already lies inside both.
      const uint8_t* m = mask.buf + static_cast<size_t>(y - pos.y) * mask.w + (in.left - pos.x);
      uint32_t* row = img.buf + static_cast<size_t>(y) * img.w;
      // The projection starts at the row's left edge in 16.16 and steps by sx per pixel, so no
      // multiplication is needed along the row.
      int64_t acc = 0x8000 + int64_t(y - lin.y0) * lin.sy + int64_t(in.left - lin.x0) * lin.sx;
      for (int x = in.left; x < in.right; x++, m++, acc += lin.sx) {
        const int mv = *m;
        if (mv == 0) continue;
        int64_t idx = rad ? rad->At(x - lin.x0, y - lin.y0) : (acc >> 16);
        // The index is clamped to 0..n, which needs a table of n + 1 entries. Before p0 the first
        // entry repeats; past p1 the last one does.
        idx = idx < 0 ? 0 : idx > n ? n : idx;
        const uint32_t F = table[idx];
        if (mode == MaskMode::kReplace && mv == 255) {
          row[x] = F;  // the common case of a fill: the table entry itself
          continue;
        }
        Compose<mode>(reinterpret_cast<uint8_t*>(row + x), F, mv);
      }
    }
  });
}

}  // namespace

// Each call adds one colour stop and one opacity stop at the same position.
void Gradient::AddStop(float position, float opacity, const HslColor& colour) {
  GradStop c;
  c.position = position;
  c.color = colour;
  colors.push_back(c);
  GradStop o;
  o.position = position;
  o.opacity = opacity;
  opacs.push_back(o);
}

bool Gradient::BuildTable(uint32_t* table, int n, float opacity) const {
  if (!HasStops(*this) || n < 1) return false;
  const auto cs = Sorted(colors), os = Sorted(opacs);
  const int nc = static_cast<int>(cs.size()), no = static_cast<int>(os.size());
  CubInt r(nc, style), g(nc, style), b(nc, style), a(no, style);
  for (const auto& s : cs) {
    double rgb[3];
    HslToRgbUnit(s.color, rgb);
    r.Add(s.position, rgb[0] * 255);
    g.Add(s.position, rgb[1] * 255);
    b.Add(s.position, rgb[2] * 255);
  }
  // The opacity argument scales every stop's opacity, so 0.5 halves the alpha of the whole ramp.
  for (const auto& s : os) a.Add(s.position, static_cast<double>(opacity) * s.opacity * 255);
  for (int i = 0; i < n; i++) {
    // Entry i samples position i / (n - 1), so the first and last entries sit on 0 and 1. With n
    // 1, only position 0 is used.
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    const double av = std::clamp(a.Eval(t), 0.0, 255.0);
    const double rv = std::clamp(r.Eval(t), 0.0, 255.0);
    const double gv = std::clamp(g.Eval(t), 0.0, 255.0);
    const double bv = std::clamp(b.Eval(t), 0.0, 255.0);
    const uint32_t A = static_cast<uint32_t>(av);
    // Colour is premultiplied by alpha with truncation: red 255 at alpha 128 is stored as 128.
    const uint32_t R = static_cast<uint32_t>(rv * av / 255), G = static_cast<uint32_t>(gv * av / 255),
                   B = static_cast<uint32_t>(bv * av / 255);
    table[i] = (A << 24) | (R << 16) | (G << 8) | B;
  }
  return true;
}

bool Gradient::ExportStops(std::vector<ExportStop>& list) {
  list.clear();
  if (!HasStops(*this)) return false;
  // Unlike BuildTable, this sorts the stored lists in place and always interpolates linearly
  // whatever the style, with colours as 0..1.
  colors = Sorted(colors);
  opacs = Sorted(opacs);
  const int nc = static_cast<int>(colors.size()), no = static_cast<int>(opacs.size());
  CubInt r(nc, 0), g(nc, 0), b(nc, 0), a(no, 0);
  std::vector<int> pct;
  for (const auto& s : colors) {
    double rgb[3];
    HslToRgbUnit(s.color, rgb);
    r.Add(s.position, rgb[0]);
    g.Add(s.position, rgb[1]);
    b.Add(s.position, rgb[2]);
    pct.push_back(RoundHalfAway(s.position * 100.0));
  }
  for (const auto& s : opacs) {
    a.Add(s.position, s.opacity);
    pct.push_back(RoundHalfAway(s.position * 100.0));
  }
  std::sort(pct.begin(), pct.end());
  // Positions of both kinds are rounded to whole percent and merged. Example: colour stops at 0,
  // 0.5 and 1 with opacity stops at 0 and 0.333 give 0, 33, 50 and 100.
  pct.erase(std::unique(pct.begin(), pct.end()), pct.end());
  for (int p : pct) {
    const double t = p / 100.0;
    list.push_back({static_cast<float>(t), static_cast<float>(a.Eval(t)), static_cast<float>(r.Eval(t)),
                    static_cast<float>(g.Eval(t)), static_cast<float>(b.Eval(t)), 0.0f});
  }
  return true;
}

bool Gradient::operator==(const Gradient& o) const {
  // Stops are compared pair by pair in stored order, so the same stops held in another order count
  // as unequal.
  if (style != o.style || colors.size() != o.colors.size() || opacs.size() != o.opacs.size()) return false;
  for (size_t i = 0; i < colors.size(); i++)
    if (colors[i].position != o.colors[i].position || !(colors[i].color == o.colors[i].color)) return false;
  for (size_t i = 0; i < opacs.size(); i++)
    if (opacs[i].position != o.opacs[i].position || opacs[i].opacity != o.opacs[i].opacity) return false;
  return true;
}

void Gradient::Write(ArchiveOut& ar) const {
  // Version 1 holds the style and the two counts, then each colour stop's position and colour,
  // then each opacity stop's position and opacity; Read expects this order.
  ar.WriteInt(1);
  ar.WriteInt(style);
  ar.WriteInt(static_cast<int32_t>(colors.size()));
  ar.WriteInt(static_cast<int32_t>(opacs.size()));
  for (const auto& s : colors) {
    ar.WriteFloat(s.position);
    ar.WriteColor(s.color);
  }
  for (const auto& s : opacs) {
    ar.WriteFloat(s.position);
    ar.WriteFloat(s.opacity);
  }
}

void Gradient::Read(ArchiveIn& ar) {
  if (ar.ReadInt() > 1) throw ArchiveError("gradient of a newer version");
  const int32_t st = ar.ReadInt();
  const int32_t nc = ar.ReadInt();
  const int32_t no = ar.ReadInt();
  // A gradient needs two stops of each kind, and the stops must be in the data.
  if (nc < 2 || no < 2 || static_cast<uint64_t>(nc) * 16 + static_cast<uint64_t>(no) * 8 > ar.Remaining())
    throw ArchiveError("gradient stop counts do not fit the data");
  // Stops are read into temporaries and swapped in only at the end, so a thrown error leaves the
  // gradient as it was.
  std::vector<GradStop> c(static_cast<size_t>(nc)), o(static_cast<size_t>(no));
  // A stop that is not a finite number has no place on the ramp.
  const auto finite = [](float v) {
    if (!std::isfinite(v)) throw ArchiveError("gradient stop that is not a number");
    return v;
  };
  for (auto& s : c) {
    s.position = finite(ar.ReadFloat());
    s.color = ar.ReadColor();
    finite(s.color.hue);
    finite(s.color.sat);
    finite(s.color.lum);
  }
  for (auto& s : o) {
    s.position = finite(ar.ReadFloat());
    s.opacity = finite(ar.ReadFloat());
  }
  style = st;
  colors.swap(c);
  opacs.swap(o);
}

void RenderGradient(SImage& img, const Gradient& g, const LxAlpha& mask, IPoint pos, Vec3f p0,
                    Vec3f p1, float opacity, MaskMode mode, bool radial) {
  if (!img.buf || !mask.buf) return;
  IRect in = IRect::Intersect(IRect{0, 0, img.w, img.h}, IRect{pos.x, pos.y, pos.x + mask.w, pos.y + mask.h});
  if (in.IsEmpty()) return;
  const double dx = double(p1.x) - p0.x, dy = double(p1.y) - p0.y, dz = double(p1.z) - p0.z;
  // dz enters only the length L, not the step per pixel, so depth along the line stretches the
  // ramp across more pixels.
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  // A gradient line beyond integer pixels (or of no length) paints nothing.
  if (!(L >= std::ldexp(1.0, -23) && L < 1e9 && std::fabs(p0.x) < 1e9f && std::fabs(p0.y) < 1e9f)) return;
  // Example: L 200 gives n = 100 + 300 = 400 and a table of 401 entries. Since n never exceeds
  // 1000, table[1001] always holds the table.
  const int n = std::clamp(100 + static_cast<int>(std::floor(1.5 * L)), 10, 1000);
  uint32_t table[1001];
  if (!g.BuildTable(table, n + 1, opacity)) return;
  const int x0 = RoundHalfAway(p0.x), y0 = RoundHalfAway(p0.y);
  // sx and sy project a pixel's offset from p0 onto the line, scaled so that p1 lands on n.
  // Example: dx 200, dy 0 and n 400 make sx 2 in 16.16, so x0 + 200 reaches entry 400.
  LinearIndex lin{static_cast<int32_t>(std::lround(n * dx / (L * L) * 65536)),
                  static_cast<int32_t>(std::lround(n * dy / (L * L) * 65536)), x0, y0};
  std::unique_ptr<RadialIndex> rad;
  // Radial mode indexes by distance from p0 in steps of n / L, so the ring at distance L takes the
  // last entry.
  if (radial) rad = std::make_unique<RadialIndex>(n / L);
  switch (mode) {
    case MaskMode::kReplace: Paint<MaskMode::kReplace>(img, mask, pos, in, table, n, lin, rad.get()); break;
    case MaskMode::kOver: Paint<MaskMode::kOver>(img, mask, pos, in, table, n, lin, rad.get()); break;
    case MaskMode::kBehind: Paint<MaskMode::kBehind>(img, mask, pos, in, table, n, lin, rad.get()); break;
    case MaskMode::kAtop: Paint<MaskMode::kAtop>(img, mask, pos, in, table, n, lin, rad.get()); break;
    default: break;
  }
}

namespace {

// The preview line of a gradient (from -> to) with its table: n + 1 entries, n =
// ceil(1.5 L) clamped to 10..1000, and the 16.16 steps of the linear projection.
struct PreviewAxis {
  int n = 0;
  int32_t sx = 0, sy = 0;
  IPoint from;
  uint32_t table[1001];

  // False for a line of length 0 or a gradient without enough stops.
  bool Build(const Gradient& g) {
    const double dx = double(g.to.x) - g.from.x, dy = double(g.to.y) - g.from.y;
    const double L = std::sqrt(dx * dx + dy * dy);
    if (L == 0) return false;
    // Unlike RenderGradient there is no base of 100: L 4 gives 6, which is raised to 10.
    n = std::clamp(static_cast<int>(std::ceil(1.5 * L)), 10, 1000);
    if (!g.BuildTable(table, n + 1, 1.0f)) return false;
    sx = static_cast<int32_t>(std::lround(n * dx / (L * L) * 65536));
    sy = static_cast<int32_t>(std::lround(n * dy / (L * L) * 65536));
    from = g.from;
    return true;
  }
  uint32_t At(int x, int y) const {
    const int64_t idx = (0x8000 + int64_t(y - from.y) * sy + int64_t(x - from.x) * sx) >> 16;
    return table[std::clamp<int64_t>(idx, 0, n)];
  }
};

// An opaque colour replaces the pixel; a translucent one is composed over it.
inline void PutOver(uint32_t& pixel, uint32_t F) {
  const uint32_t Fa = F >> 24;
  // F is premultiplied, so composing over adds F to the pixel scaled by the remaining 256 - Fa. A
  // fully transparent F leaves the pixel unchanged.
  if (Fa == 255) {
    pixel = F;
  } else if (Fa > 0) {
    uint8_t* d = reinterpret_cast<uint8_t*>(&pixel);
    for (int c = 0; c < 4; c++) d[c] = static_cast<uint8_t>(((F >> (8 * c)) & 255) + ((d[c] * (256 - Fa)) >> 8));
  }
}

}  // namespace

void FillGradient(SImage& img, const Gradient& g) {
  if (!img.buf) return;
  IRect r = IRect::Intersect(g.rct, IRect{0, 0, img.w, img.h});
  if (r.IsEmpty()) return;
  PreviewAxis axis;
  if (!axis.Build(g)) return;
  for (int y = r.top; y < r.bottom; y++) {
    uint32_t* p = img.buf + static_cast<size_t>(y) * img.w;
    for (int x = r.left; x < r.right; x++) PutOver(p[x], axis.At(x, y));
  }
}

void RampRect(SImage& img, int x, int y, int w, int h, uint32_t c0, uint32_t c1, float angle, float curve) {
  if (!img.buf || w < 1 || h < 1) return;
  // sx and sy are the unit direction of angle in 16.16, so a pixel's offset projects to its
  // distance along the ramp.
  const int32_t sx = static_cast<int32_t>(std::lround(std::cos(angle) * 65536));
  const int32_t sy = static_cast<int32_t>(std::lround(std::sin(angle) * 65536));
  const int64_t corners[4] = {0, (int64_t(w - 1) * sx) >> 16, (int64_t(h - 1) * sy) >> 16,
                              (int64_t(w - 1) * sx + int64_t(h - 1) * sy) >> 16};
  // The four corners bound the projection, and the ramp gets one entry per whole step from lo to
  // hi. Example: w 100, h 1 and angle 0 give corners 0 and 99, so 100 entries.
  const int64_t lo = *std::min_element(corners, corners + 4), hi = *std::max_element(corners, corners + 4);
  const int count = static_cast<int>(hi - lo + 1);
  std::vector<uint32_t> ramp(count);
  raster::MakeRamp(ramp.data(), count, c0, c1, curve);
  for (auto& c : ramp) {  // premultiply: colour * alpha / 255, rounded
    const uint32_t a = c >> 24;
    uint32_t out = a << 24;
    // Example: alpha 128 with a colour byte of 255 gives (32640 + 127) / 255 = 128.
    for (int s = 0; s < 24; s += 8) out |= (((c >> s) & 255) * a + 127) / 255 << s;
    c = out;
  }
  IRect r = IRect::Intersect(IRect{x, y, x + w, y + h}, IRect{0, 0, img.w, img.h});
  for (int py = r.top; py < r.bottom; py++) {
    uint32_t* p = img.buf + static_cast<size_t>(py) * img.w;
    for (int px = r.left; px < r.right; px++) {
      // Subtracting lo moves the smallest corner projection to entry 0, so angles that project
      // negatively still index from 0.
      const int64_t idx = (int64_t(px - x) * sx + int64_t(py - y) * sy - 65536 * lo) >> 16;
      PutOver(p[px], ramp[std::clamp<int64_t>(idx, 0, count - 1)]);
    }
  }
}

void GlossShade(SImage& img, const Gradient& g, const LxAlpha& mask) {
  if (!img.buf || !mask.buf) return;
  PreviewAxis axis;
  if (!axis.Build(g)) return;
  // The mask is aligned with the picture's origin, and only their common area is shaded.
  const int W = std::min(img.w, mask.w), H = std::min(img.h, mask.h);
  for (int y = 0; y < H; y++) {
    for (int x = 0; x < W; x++) {
      const int m = mask.buf[static_cast<size_t>(y) * mask.w + x];
      if (!m) continue;
      // Only the table's alpha is used, scaled by coverage, as the strength of a lightening toward
      // white. Example: a byte of 100 at strength 128 becomes 177; the alpha byte stays unchanged.
      const int a = ((axis.At(x, y) >> 24) * (m + 1)) >> 8;
      uint8_t* d = reinterpret_cast<uint8_t*>(img.buf + static_cast<size_t>(y) * img.w + x);
      for (int c = 0; c < 3; c++) d[c] = static_cast<uint8_t>(d[c] + (((255 - d[c]) * a) >> 8));
    }
  }
}

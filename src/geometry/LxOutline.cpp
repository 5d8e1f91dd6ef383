#include "geometry/LxOutline.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include FT_STROKER_H

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "geometry/OutlineClip.h"
#include "geometry/PathSink.h"
#include "raster/FtHandle.h"
#include "raster/LxAlpha.h"
#include "raster/ToneCurve.h"

// The outline is handed to FreeType as it is: it must stay FreeType's record.
static_assert(sizeof(LxOutline) == sizeof(FT_Outline));
static_assert(std::is_standard_layout_v<LxOutline>);
static_assert(!std::is_polymorphic_v<LxOutline>);
static_assert(offsetof(LxOutline, n_contours) == offsetof(FT_Outline, n_contours));
static_assert(offsetof(LxOutline, n_points) == offsetof(FT_Outline, n_points));
static_assert(offsetof(LxOutline, points) == offsetof(FT_Outline, points));
static_assert(offsetof(LxOutline, tags) == offsetof(FT_Outline, tags));
static_assert(offsetof(LxOutline, contours) == offsetof(FT_Outline, contours));
static_assert(offsetof(LxOutline, flags) == offsetof(FT_Outline, flags));
static_assert(sizeof(LxOutline::n_points) == 2 && sizeof(LxOutline::n_contours) == 2);
static_assert(sizeof(*LxOutline::contours) == 2);

namespace {

// Truncation toward zero into a coordinate, saturating at the 32-bit range (the
// range of the archive form); NaN becomes 0.
FT_Pos TruncPos(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<FT_Pos>(v);
}

int16_t ReadShort(ArchiveIn& ar) {
  uint8_t b[2];
  ar.ReadExact(b, 2);
  return static_cast<int16_t>(b[0] | (b[1] << 8));
}

void WriteShort(ArchiveOut& ar, int v) {
  uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  ar.WriteBytes(b, 2);
}

void Skip(ArchiveIn& ar, size_t n) {
  uint8_t scratch[512];
  while (n) {
    size_t k = n < sizeof scratch ? n : sizeof scratch;
    ar.ReadExact(scratch, k);
    n -= k;
  }
}

// ---- decomposition into a path sink ----

float Px(FT_Pos v) { return static_cast<float>(v) / 64.0f; }

int SinkMove(const FT_Vector* to, void* user) {
  static_cast<PathSink*>(user)->moveto(Px(to->x), Px(to->y));
  return 0;
}
int SinkLine(const FT_Vector* to, void* user) {
  static_cast<PathSink*>(user)->lineto(Px(to->x), Px(to->y));
  return 0;
}
int SinkConic(const FT_Vector* c, const FT_Vector* to, void* user) {
  static_cast<PathSink*>(user)->conicto(Px(c->x), Px(c->y), Px(to->x), Px(to->y));
  return 0;
}
int SinkCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  static_cast<PathSink*>(user)->cubicto(Px(c1->x), Px(c1->y), Px(c2->x), Px(c2->y), Px(to->x), Px(to->y));
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

LxOutline::LxOutline(LxOutline&& o) noexcept : FT_Outline(static_cast<FT_Outline&>(o)) {
  static_cast<FT_Outline&>(o) = FT_Outline{};
}

LxOutline& LxOutline::operator=(LxOutline&& o) noexcept {
  if (this != &o) {
    Free();
    static_cast<FT_Outline&>(*this) = static_cast<FT_Outline&>(o);
    static_cast<FT_Outline&>(o) = FT_Outline{};
  }
  return *this;
}

void LxOutline::Free() {
  if (points) {
    CHECKED_RC_T("FT_Outline_Done(FtLib::library,(FT_Outline*)this)", FT_Outline_Done(FtHandle::library, this));
  }
  static_cast<FT_Outline&>(*this) = FT_Outline{};
}

int LxOutline::Copy(LxOutline& dst) const {
  if (&dst == this) return 0;
  dst.Free();
  int rc = CHECKED_RC_T("FT_Outline_New(FtLib::library,n_points,n_contours,(FT_Outline*)dst)",
                        FT_Outline_New(FtHandle::library, n_points, n_contours, &dst));
  if (rc != 0) return rc;
  return CHECKED_RC_T("FT_Outline_Copy((FT_Outline*)this,(FT_Outline*)dst)", FT_Outline_Copy(this, &dst));
}

bool LxOutline::IsEqual(const LxOutline& other) const {
  if (IsEmpty() || other.IsEmpty()) return IsEmpty() && other.IsEmpty();
  if (n_points != other.n_points || n_contours != other.n_contours) return false;
  size_t np = n_points > 0 ? static_cast<size_t>(n_points) : 0;
  size_t nc = n_contours > 0 ? static_cast<size_t>(n_contours) : 0;
  if (np && std::memcmp(points, other.points, np * sizeof(FT_Vector)) != 0) return false;
  if (np && std::memcmp(tags, other.tags, np) != 0) return false;
  if (nc && (!contours || !other.contours)) return contours == other.contours;
  return nc == 0 || std::memcmp(contours, other.contours, nc * sizeof(short)) == 0;
}

FT_BBox LxOutline::GetCBox() const {
  FT_BBox b{};
  FT_Outline_Get_CBox(this, &b);
  return b;
}

bool LxOutline::HasArea() const {
  FT_BBox b = GetCBox();
  return (b.xMax - b.xMin) / 64.0 > 0 && (b.yMax - b.yMin) / 64.0 > 0;
}

IRect LxOutline::GetRect(int margin) const {
  FT_BBox b = GetCBox();
  auto round = [](int64_t v) -> int64_t { return (v < 0 ? v - 32 : v + 32) / 64; };
  auto clamp = [](int64_t v) -> int {
    return static_cast<int>(std::clamp<int64_t>(v, -2147483647 - 1, 2147483647));
  };
  int64_t m = static_cast<int64_t>(margin) + 1;
  return IRect{clamp(round(b.xMin) - m), clamp(round(b.yMin) - m), clamp(round(b.xMax) + m),
               clamp(round(b.yMax) + m)};
}

Matrix4 LxOutline::NormFrame(float* halfW, float* halfH, bool* degenerate) const {
  FT_BBox b = GetCBox();
  float w = static_cast<float>(b.xMax - b.xMin) / 64.0f;
  float h = static_cast<float>(b.yMax - b.yMin) / 64.0f;
  if (degenerate) *degenerate = false;
  if (w == 0 || h == 0) {
    if (degenerate) *degenerate = true;
    return Matrix4::Identity();
  }
  float s = 1.0f / std::max(w, h);
  float cx = static_cast<float>(b.xMin) / 64.0f + w / 2;
  float cy = static_cast<float>(b.yMin) / 64.0f + h / 2;
  Matrix4 half;
  half.m[1][1] = -1;
  half.m[2][2] = -1;
  if (halfW) *halfW = s * w / 2;
  if (halfH) *halfH = s * h / 2;
  return Matrix4::Translation(-cx, -cy) * Matrix4::Scaling(s, s) * half;
}

// ---------------------------------------------------------------- building

int LxOutline::Merge(LxOutline& other) {
  if (&other == this) {
    LxOutline twin;
    if (Copy(twin) != 0) return -1;
    return Merge(twin);
  }
  int p1 = n_points, c1 = n_contours, p2 = other.n_points, c2 = other.n_contours;
  if (p1 + p2 > kMaxCount || c1 + c2 > kMaxCount) return -1;
  if (!CHECKED_T("(p1>=0)&&(c1>=0)&&(p2>0)&&(c2>0)", (p1 >= 0) && (c1 >= 0) && (p2 > 0) && (c2 > 0)))
    return 0;  // nothing to append
  FT_Outline o3{};
  if (CHECKED_RC_T("FT_Outline_New(FtLib::library,p1+p2,c1+c2,&o3)",
                   FT_Outline_New(FtHandle::library, p1 + p2, c1 + c2, &o3)) != 0)
    return -1;
  for (int k = 0; k < c2; k++) other.contours[k] = static_cast<short>(other.contours[k] + p1);
  if (p1 > 0 && c1 > 0) {
    std::memcpy(o3.points, points, p1 * sizeof(FT_Vector));
    std::memcpy(o3.contours, contours, c1 * sizeof(short));
    std::memcpy(o3.tags, tags, p1);
  }
  std::memcpy(o3.points + p1, other.points, p2 * sizeof(FT_Vector));
  std::memcpy(o3.contours + c1, other.contours, c2 * sizeof(short));
  std::memcpy(o3.tags + p1, other.tags, p2);
  if (points) Free();
  static_cast<FT_Outline&>(*this) = o3;
  return 0;
}

int LxOutline::Invert(const IRect& rect) {
  LxOutline brd;
  if (CHECKED_RC_T("FT_Outline_New(FtLib::library,4,1,(FT_Outline*)&brd)",
                   FT_Outline_New(FtHandle::library, 4, 1, &brd)) != 0)
    return -1;
  const FT_Pos l = FT_Pos(rect.left) * 64, t = FT_Pos(rect.top) * 64;
  const FT_Pos r = FT_Pos(rect.right) * 64, b = FT_Pos(rect.bottom) * 64;
  brd.points[0] = {l, t};
  brd.points[1] = {r, t};
  brd.points[2] = {r, b};
  brd.points[3] = {l, b};
  std::memset(brd.tags, FT_CURVE_TAG_ON, 4);
  brd.contours[0] = 3;
  FixOrientation();
  int rc = CHECKED_RC_T("Merge(brd)", Merge(brd));
  brd.Free();
  return rc;
}

int LxOutline::ExtractContour(int index, LxOutline& dst) const {
  if (&dst == this || index < 0 || index >= n_contours || !contours) return -1;
  int first = index ? contours[index - 1] + 1 : 0;
  int last = contours[index];
  int np = last - first + 1;
  if (first < 0 || np <= 0 || last >= n_points) return -1;
  dst.Free();
  if (CHECKED_RC_T("FT_Outline_New(FtLib::library,np,1,(FT_Outline*)o2)",
                   FT_Outline_New(FtHandle::library, np, 1, &dst)) != 0)
    return -1;
  std::memcpy(dst.points, points + first, np * sizeof(FT_Vector));
  std::memcpy(dst.tags, tags + first, np);
  dst.contours[0] = static_cast<short>(np - 1);
  return 0;
}

// JSON item array. Items are checked completely in the counting pass, so the
// filling pass cannot fail and nothing is allocated for input that is rejected.
bool LxOutline::FromJson(const Json::Value& value) {
  if (!value.isArray()) return false;
  // Points that an item of each kind adds.
  static constexpr int kPoints[4] = {1, 1, 2, 3};
  auto coord = [](const Json::Value& v, FT_Pos& out) {
    if (!v.isNumeric()) return false;
    double d = v.asDouble() * 64.0;
    if (!(d > -2147483649.0 && d < 2147483648.0)) return false;  // also NaN
    out = static_cast<FT_Pos>(d);
    return true;
  };
  auto kindOf = [](const Json::Value& item) {
    if (!item.isArray() || item.empty() || !item[0u].isInt()) return -1;
    int k = item[0u].asInt();
    if (k < 0 || k > 3) return -1;
    if (item.size() != Json::ArrayIndex(1 + 2 * kPoints[k])) return -1;
    return k;
  };

  const Json::ArrayIndex n = value.size();
  int np = 0, nc = 0;
  for (Json::ArrayIndex i = 0; i < n; i++) {
    const Json::Value& item = value[i];
    int k = kindOf(item);
    if (k < 0 || (i == 0 && k != 0)) return false;
    FT_Pos scratch;
    for (Json::ArrayIndex j = 1; j < item.size(); j++)
      if (!coord(item[j], scratch)) return false;
    if (k == 0) nc++;
    np += kPoints[k];
    if (np > kMaxCount || nc > kMaxCount) return false;
  }
  if (nc == 0) return false;

  if (!CHECKED_T("points == NULL", points == nullptr)) Free();
  if (CHECKED_RC_T("FT_Outline_New(FtLib::library,n_points,n_contours,(FT_Outline*)this)",
                   FT_Outline_New(FtHandle::library, np, nc, this)) != 0)
    return false;

  int p = 0, c = 0;
  for (Json::ArrayIndex i = 0; i < n; i++) {
    const Json::Value& item = value[i];
    int k = item[0u].asInt();
    if (k == 0 && i > 0) contours[c++] = static_cast<short>(p - 1);
    for (int j = 0; j < kPoints[k]; j++) {
      coord(item[Json::ArrayIndex(1 + 2 * j)], points[p].x);
      coord(item[Json::ArrayIndex(2 + 2 * j)], points[p].y);
      char tag = FT_CURVE_TAG_ON;
      if (j + 1 < kPoints[k]) tag = k == 2 ? FT_CURVE_TAG_CONIC : FT_CURVE_TAG_CUBIC;
      tags[p++] = tag;
    }
  }
  contours[c] = static_cast<short>(p - 1);
  return true;
}

// Archive block: version, counts, then points, tags and contour ends. The counts and
// the contour ends are checked before anything is allocated: the ends must rise
// strictly, stay below n_points and the last one must close on the last point, or
// FreeType would read outside the arrays.
bool LxOutline::Load(ArchiveIn& ar) {
  uint32_t version = ar.ReadUInt();
  if (version > kVersion) return false;
  int np = ReadShort(ar);
  int nc = ReadShort(ar);
  if (np < 1) return true;
  if (nc < 1) return false;
  ar.Need(size_t(np) * (2 * 4 + 1) + size_t(nc) * 2);

  ArchiveIn ahead = ar;
  Skip(ahead, size_t(np) * (2 * 4 + 1));
  int prev = -1;
  for (int k = 0; k < nc; k++) {
    int e = ReadShort(ahead);
    if (e <= prev || e >= np) return false;
    prev = e;
  }
  if (prev != np - 1) return false;

  if (!CHECKED_T("points==NULL", points == nullptr)) Free();
  if (CHECKED_RC_T("FT_Outline_New(FtLib::library,n_points,n_contours,(FT_Outline*)this)",
                   FT_Outline_New(FtHandle::library, np, nc, this)) != 0)
    return false;
  for (int i = 0; i < np; i++) {
    points[i].x = ar.ReadInt();
    points[i].y = ar.ReadInt();
  }
  ar.ReadExact(tags, size_t(np));
  for (int k = 0; k < nc; k++) contours[k] = ReadShort(ar);
  // Tags that do not decode (a contour starting on a cubic control point, a lone
  // cubic control point) would fail every later rendering.
  if (!TagsWellFormed()) {
    Free();
    return false;
  }
  return true;
}

void LxOutline::Store(ArchiveOut& ar) {
  if (!points) n_points = n_contours = 0;
  ar.WriteUInt(kVersion);
  WriteShort(ar, n_points);
  WriteShort(ar, n_contours);
  if (!points) return;
  for (int i = 0; i < n_points; i++) {
    ar.WriteInt(static_cast<int32_t>(TruncPos(points[i].x)));
    ar.WriteInt(static_cast<int32_t>(TruncPos(points[i].y)));
  }
  ar.WriteBytes(tags, size_t(n_points));
  for (int k = 0; k < n_contours; k++) WriteShort(ar, contours[k]);
}

// Tags of one contour, read cyclically: every run of cubic control points is a pair
// with on-curve points on both sides, and the contour does not start on a cubic
// control point. Such a contour decodes in both directions, so it survives the
// reversal of FixOrientation.
bool LxOutline::TagsWellFormed() const {
  int first = 0;
  for (int c = 0; c < n_contours; c++) {
    const int last = contours[c];
    const int n = last - first + 1;
    const char* t = tags + first;
    auto tag = [&](int i) { return FT_CURVE_TAG(t[(i % n + n) % n]); };
    if (tag(0) == FT_CURVE_TAG_CUBIC) return false;
    for (int i = 0; i < n; i++) {
      // Both low bits set: neither on-curve nor a control point to every reader.
      if (tag(i) == (FT_CURVE_TAG_ON | FT_CURVE_TAG_CUBIC)) return false;
      if (tag(i) != FT_CURVE_TAG_CUBIC || tag(i - 1) == FT_CURVE_TAG_CUBIC) continue;
      // i starts a run of cubic controls
      if (tag(i - 1) != FT_CURVE_TAG_ON || tag(i + 1) != FT_CURVE_TAG_CUBIC || tag(i + 2) != FT_CURVE_TAG_ON)
        return false;
    }
    first = last + 1;
  }
  return true;
}

// ---------------------------------------------------------------- geometry

void LxOutline::FixOrientation() {
  if (!points || FT_Outline_Get_Orientation(this) != FT_ORIENTATION_POSTSCRIPT) return;
  FT_Outline_Reverse(this);
  // A contour that ended on a cubic control pair (a closing curve, as in CFF glyphs)
  // now starts on one, which FreeType refuses to decode: start it at its first
  // on-curve point instead. The path is the same.
  int first = 0;
  for (int c = 0; c < n_contours; c++) {
    const int last = contours[c];
    if (last >= first && last < n_points && FT_CURVE_TAG(tags[first]) == FT_CURVE_TAG_CUBIC) {
      int on = first;
      while (on <= last && FT_CURVE_TAG(tags[on]) != FT_CURVE_TAG_ON) on++;
      if (on <= last) {
        std::rotate(points + first, points + on, points + last + 1);
        std::rotate(tags + first, tags + on, tags + last + 1);
      }
    }
    first = last + 1;
  }
}

void LxOutline::Transform(const Matrix4& m) {
  FT_Matrix mat;
  mat.xx = TruncPos(m.m[0][0] * 65536.0f);
  mat.xy = TruncPos(m.m[1][0] * 65536.0f);
  mat.yx = TruncPos(m.m[0][1] * 65536.0f);
  mat.yy = TruncPos(m.m[1][1] * 65536.0f);
  FT_Outline_Transform(this, &mat);
  FT_Outline_Translate(this, TruncPos(m.m[3][0] * 64.0f), TruncPos(m.m[3][1] * 64.0f));
  FixOrientation();
}

void LxOutline::Shear(float k) {
  for (int i = 0; i < n_points; i++) points[i].x += TruncPos(static_cast<float>(points[i].y) * k);
}

void LxOutline::Embolden(float d) {
  if (!points || !contours) return;
  std::vector<double> nx, ny;
  int first = 0;
  for (int c = 0; c < n_contours; c++) {
    int last = contours[c];
    if (last < first || last >= n_points) break;
    int n = last - first + 1;
    FT_Vector* p = points + first;
    // Unit normal of every edge P[i] -> P[i+1] (the last edge returns to P[0]),
    // all taken before any point moves.
    nx.assign(n, 0);
    ny.assign(n, 0);
    for (int i = 0; i < n; i++) {
      const FT_Vector& a = p[i];
      const FT_Vector& b = p[i + 1 < n ? i + 1 : 0];
      double dx = double(b.x - a.x), dy = double(b.y - a.y);
      double len = std::sqrt(dx * dx + dy * dy);
      if (len != 0) {
        nx[i] = dy / len;
        ny[i] = -dx / len;
      }
    }
    for (int i = 0; i < n; i++) {
      int prev = i ? i - 1 : n - 1;
      double sx = nx[i] + nx[prev], sy = ny[i] + ny[prev];
      double len = std::sqrt(sx * sx + sy * sy);
      if (len == 0) continue;
      p[i].x += TruncPos(-d * sx / len);
      p[i].y += TruncPos(-d * sy / len);
    }
    first = last + 1;
  }
}

void LxOutline::Warp(int kind, float amount, float origin, float size, FT_Vector* extraA, FT_Vector* extraB) {
  if (kind < 1 || kind > 6) return;
  const FT_BBox b = GetCBox();
  const float W = static_cast<float>(b.xMax - b.xMin);
  const float H = static_cast<float>(b.yMax - b.yMin);

  auto each = [&](auto&& move) {
    if (extraB) move(*extraB);
    if (extraA) move(*extraA);
    for (int i = 0; i < n_points; i++) move(points[i]);
  };

  if (kind <= 2) {
    // Circle warps: the outline is bent around a circle whose circumference is at
    // least the outline's width, so it never wraps past a full turn.
    const float R0 = W / 6.2831855f;
    const float B = 100.0f * std::exp(10.0f * (1.0f - amount)) / std::exp(10.0f);
    const float R = std::max(R0, (B + 1.0f) * size);
    if (!(R > 0) || !std::isfinite(R)) return;  // no circle to bend around
    const float hh = H / 2;
    const float cx = static_cast<float>(b.xMin + b.xMax) / 2;
    const float phi = origin * 3.14159265f;
    each([&](FT_Vector& v) {
      float x = static_cast<float>(v.x), y = static_cast<float>(v.y);
      float th = (x - cx) / R + phi;
      float nx, ny;
      if (kind == 1) {
        float r = y + R - hh;
        nx = cx + r * std::sin(th);
        ny = hh - R + r * std::cos(th);
      } else {
        float r = R + hh - y;
        nx = cx + r * std::sin(th);
        ny = hh + R - r * std::cos(th);
      }
      v.x = TruncPos(nx);
      v.y = TruncPos(ny);
    });
    return;
  }

  // Arc warps: vertical only, between a lower and an upper curve, each the natural
  // cubic spline through three knots.
  const float k = kind == 6 ? 2 * amount - 1 : 1.5f * amount - 0.5f;
  const double h = double(k) * size;
  double X[3] = {double(b.xMin) - size / 2.0, double((b.xMin + b.xMax) / 2), double(b.xMax) + size / 2.0};
  const double dlt = X[1] * origin;
  if (origin < 0) {
    X[0] += dlt;
    X[1] += dlt;
  } else if (origin > 0) {
    X[1] += dlt;
    X[2] += dlt;
  }
  if (!(X[0] < X[1] && X[1] < X[2])) return;  // knots that do not rise define no curve
  const double y0 = double(b.yMin), y1 = double(b.yMax);
  double lo[3] = {y0, y0, y0}, up[3] = {y1, y1, y1};
  switch (kind) {
    case 3: lo[1] = y0 - 2 * h; break;
    case 4: up[1] = y1 + 2 * h; break;
    case 5: lo[1] = y0 - h; up[1] = y1 + h; break;
    case 6: lo[1] = y0 + h; up[1] = y1 + h; break;
  }
  const ToneCurve lower({{X[0], lo[0]}, {X[1], lo[1]}, {X[2], lo[2]}});
  const ToneCurve upper({{X[0], up[0]}, {X[1], up[1]}, {X[2], up[2]}});
  const double span = y1 - y0;
  each([&](FT_Vector& v) {
    double x = double(v.x);
    // A flat outline has no height to distribute: it follows the lower curve.
    double t = span != 0 ? (double(v.y) - y0) / span : 0.0;
    v.y = TruncPos(lower.Eval(x) * (1 - t) + upper.Eval(x) * t);
  });
}

bool LxOutline::HasEdges() const {
  for (int c = 0, first = 0; c < n_contours; first = contours[c] + 1, c++)
    for (int i = first + 1; i <= contours[c] && i < n_points; i++)
      if (points[i].x != points[first].x || points[i].y != points[first].y) return true;
  return false;
}

int LxOutline::Stroke(const LxOutline& src, float radius) { return StrokeWith(src, radius, false); }

int LxOutline::StrokeOutside(const LxOutline& src, float radius) { return StrokeWith(src, radius, true); }

int LxOutline::StrokeWith(const LxOutline& src, float radius, bool outside) {
  if (&src == this) {
    LxOutline twin;
    if (Copy(twin) != 0) return -1;
    return StrokeWith(twin, radius, outside);
  }
  Free();
  // Points that all coincide (a shape drawn at no size) or a band of no width stroke to
  // nothing: the result is the empty outline.
  if (src.IsEmpty()) return 0;
  const FT_BBox cb = src.GetCBox();
  if ((cb.xMin == cb.xMax && cb.yMin == cb.yMax) || (!outside && TruncPos(radius) <= 0)) return 0;
  FT_Stroker stroker = nullptr;
  if (CHECKED_RC_T("FT_Stroker_New(FtLib::library,&stroker)", FT_Stroker_New(FtHandle::library, &stroker)) != 0)
    return -1;
  FT_Stroker_Set(stroker, TruncPos(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0x40000);
  int result = -1;
  if (FT_Stroker_ParseOutline(stroker, const_cast<LxOutline*>(&src), 0) == 0) {
    FT_UInt np = 0, nc = 0;
    const FT_StrokerBorder sb = FT_STROKER_BORDER_LEFT;  // the outside for the normal orientation
    int rc = outside ? CHECKED_RC_T("FT_Stroker_GetBorderCounts(stroker,sb,&np,&nc)",
                                    FT_Stroker_GetBorderCounts(stroker, sb, &np, &nc))
                     : CHECKED_RC_T("FT_Stroker_GetCounts(stroker,&np,&nc)",
                                    FT_Stroker_GetCounts(stroker, &np, &nc));
    if (rc == 0 && (np == 0 || nc == 0) && src.HasEdges()) {
      // Edges shorter than the stroker's units (a shape squeezed flat below a pixel)
      // leave it nothing to build: the band is empty, as for a shape drawn at no size.
      result = 0;
    } else if (rc == 0 && np <= FT_UInt(kStrokeLimit) && nc <= FT_UInt(kStrokeLimit)) {
      CHECKED_T("(np!=0)&&(nc!=0)", (np != 0) && (nc != 0));
      if (CHECKED_RC_T("FT_Outline_New(FtLib::library,np,nc,(FT_Outline*)this)",
                       FT_Outline_New(FtHandle::library, np, FT_Int(nc), this)) == 0) {
        n_points = 0;
        n_contours = 0;
        if (outside)
          FT_Stroker_ExportBorder(stroker, sb, this);
        else
          FT_Stroker_Export(stroker, this);
        result = 0;
      }
    }
  }
  FT_Stroker_Done(stroker);
  return result;
}

// ---------------------------------------------------------------- output

int LxOutline::Render(LxAlpha& mask, IPoint pos) {
  if (IsEmpty()) {
    CHECKED_RC_T("IsEmpty()", 1);
    return 0;  // nothing covers anything
  }
  if (!mask.buf || mask.w <= 0 || mask.h <= 0) return 0;
  const FT_Pos dx = -FT_Pos(pos.x) * 64, dy = -FT_Pos(pos.y) * 64;
  FT_Outline_Translate(this, dx, dy);
  FT_Bitmap bm{};
  bm.rows = static_cast<unsigned>(mask.h);
  bm.width = static_cast<unsigned>(mask.w);
  bm.pitch = -mask.w;  // row index equals y
  bm.buffer = mask.buf;
  bm.num_grays = 256;
  bm.pixel_mode = FT_PIXEL_MODE_GRAY;
  // An outline reaching further than the rasteriser takes (a gloss or a shadow far
  // larger than the area drawn) is drawn as its part within the mask, which covers
  // the mask's pixels alike.
  LxOutline clipped;
  FT_Outline* target = this;
  if (outline_clip::BeyondReach(*this)) {
    const FT_BBox box{-64, -64, FT_Pos(mask.w + 1) * 64, FT_Pos(mask.h + 1) * 64};
    if (!outline_clip::ClipToBox(*this, box, clipped)) {
      FT_Outline_Translate(this, -dx, -dy);
      return FT_Err_Invalid_Outline;
    }
    target = &clipped;
  }
  int rc = 0;
  if (target->n_points > 0) {
    FT_Raster_Params params{};
    params.target = &bm;
    params.flags = FT_RASTER_FLAG_AA;
    rc = FT_Outline_Render(FtHandle::library, target, &params);
    // The rasteriser's working memory holds a limited number of cells per row: a long
    // edge that stays within one row (a thin, wide shape) can overflow it. Narrower
    // columns of the same mask hold fewer cells each; the rasteriser clips each column
    // exactly, so together they give the same coverage.
    for (int cols = 256; rc == FT_Err_Raster_Overflow && cols >= 16; cols /= 4) {
      rc = 0;
      for (int x0 = 0; x0 < mask.w && rc == 0; x0 += cols) {
        FT_Bitmap part = bm;
        part.width = static_cast<unsigned>(std::min(cols, mask.w - x0));
        part.buffer = mask.buf + x0;
        params.target = &part;
        FT_Outline_Translate(target, -FT_Pos(x0) * 64, 0);
        rc = FT_Outline_Render(FtHandle::library, target, &params);
        FT_Outline_Translate(target, FT_Pos(x0) * 64, 0);
      }
    }
  }
  FT_Outline_Translate(this, -dx, -dy);
  return rc;
}

int LxOutline::Export(PathSink* svg) const {
  CHECKED_T("svg->bpath()", svg->bpath());
  FT_Outline_Funcs of = {SinkMove, SinkLine, SinkConic, SinkCubic, 0, 0};
  int rc = CHECKED_RC_T("FT_Outline_Decompose((FT_Outline*)this,&of,(void*)svg)",
                        FT_Outline_Decompose(const_cast<LxOutline*>(this), &of, svg));
  CHECKED_T("svg->epath()", svg->epath());
  return rc;
}

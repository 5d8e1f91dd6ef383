#include "styles/StrokeStyle.h"

#include <algorithm>
#include <cmath>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "styles/Paint.h"

using namespace style_param;

StrokeStyle::StrokeStyle() {
  gd.AddStop(0, 1, {0, 0, 0});
  gd.AddStop(1, 1, {0, 0, 240});
}

StrokeStyle& StrokeStyle::operator=(const StrokeStyle& o) {
  if (this == &o) return *this;
  enable = o.enable;
  style = o.style;
  fill = o.fill;
  opacity = o.opacity;
  size = o.size;
  color = o.color;
  gd = o.gd;
  gangle = o.gangle;
  gscale = o.gscale;
  band.Free();
  rect = IRect{};
  return *this;
}

int StrokeStyle::GetParam(const std::string& f, ParamValue& v) {
  if (Is(f, "enable")) v = enable;
  else if (Is(f, "style")) v = style;
  else if (Is(f, "fill")) v = fill;
  else if (Is(f, "opacity")) v = ToKey(opacity, 0.01);
  else if (Is(f, "size")) v = ToKey(size, 1);
  else if (Is(f, "color")) v = Address(color);
  else if (Is(f, "gd")) v = Address(gd);
  else if (Is(f, "gangle")) v = AngleToKey(gangle);
  else if (Is(f, "gscale")) v = ToKey(gscale, 0.01);
  else return 0;
  return enable;
}

bool StrokeStyle::SetParam(const std::string& f, ParamValue v) {
  if (Is(f, "enable")) enable = static_cast<int32_t>(v);
  else if (Is(f, "style")) style = static_cast<int32_t>(v);
  else if (Is(f, "fill")) fill = static_cast<int32_t>(v);
  else if (Is(f, "opacity")) opacity = FromKey(v, 0.01);
  else if (Is(f, "size")) size = FromKey(v, 1);
  else if (Is(f, "color")) color = At<HslColor>(v);
  else if (Is(f, "gd")) gd = At<Gradient>(v);
  else if (Is(f, "gangle")) gangle = AngleFromKey(v);
  else if (Is(f, "gscale")) gscale = FromKey(v, 0.01);
  else return false;
  return true;
}

bool StrokeStyle::IsEqual(const StrokeStyle& o) const {
  if (enable != o.enable) return false;
  if (!enable) return true;
  if (opacity != o.opacity) return false;
  if (opacity == 0) return true;
  if (style != o.style || size != o.size || fill != o.fill) return false;
  if (fill == 0) return ColorNear(color, o.color);
  return gangle == o.gangle && gscale == o.gscale && gd == o.gd;
}

void StrokeStyle::Write(ArchiveOut& ar) const {
  ar.WriteInt(kVersion);
  ar.WriteInt(enable);
  ar.WriteInt(style);
  ar.WriteInt(fill);
  ar.WriteFloat(opacity);
  ar.WriteFloat(size);
  ar.WriteColor(color);
  gd.Write(ar);
  ar.WriteFloat(gangle);
  ar.WriteFloat(gscale);
}

int StrokeStyle::Read(ArchiveIn& ar) {
  if (ar.ReadInt() > kVersion) return 0;
  enable = ar.ReadInt();
  style = ar.ReadInt();
  fill = ar.ReadInt();
  opacity = ar.ReadFloat();
  size = ar.ReadFloat();
  color = ar.ReadColor();
  gd.Read(ar);
  gangle = ar.ReadFloat();
  gscale = ar.ReadFloat();
  return 1;
}

void StrokeStyle::Update(const Matrix4& G, const LxOutline& ol, IRect& bounds, float a, float b) {
  band.Free();
  rect = IRect{};
  if (!enable) return;
  radius = G.Scale() * size / 10;  // 26.6 units: a width of 5 on 128 pixels gives a 2-pixel band
  if (band.Stroke(ol, radius) != 0 || band.IsEmpty()) {
    // The stroker cannot build this band: nothing is drawn, but the design keeps its
    // stroke (the stored flag is not the renderer's to change).
    band.Free();
    return;
  }
  rect = band.GetRect(0);
  if (bounds.IsEmpty()) {
    bounds = rect;
  } else if (!rect.IsEmpty()) {
    bounds = IRect{std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                   std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
  }
  const float c = std::cos(gangle), s = std::sin(gangle);
  if (fill == 1) {
    const float e = (std::fabs(c) * a + std::fabs(s) * b) * gscale;
    p0 = {-e * c, -e * s, 0};
    p1 = {e * c, e * s, 0};
  } else {
    p0 = {0, 0, 0};
    p1 = {std::sqrt(a * a + b * b) * gscale, 0, 0};
  }
  p0 = G.Apply(p0);
  p1 = G.Apply(p1);
}

int StrokeStyle::Render(float objOpacity, SImage& img, IPoint offset) {
  if (!enable || band.IsEmpty()) return 0;
  IRect moved{rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
  const IRect ri = IRect::Intersect(moved, IRect{0, 0, img.w, img.h});
  if (ri.IsEmpty()) return 0;
  LxAlpha ai;
  if (!CHECKED_T("ai.Init(ri.Width(),ri.Height())!=NULL", ai.Init(ri.Width(), ri.Height()) != nullptr)) return 1;
  const IPoint at{ri.left - offset.x, ri.top - offset.y};
  int rc = CHECKED_RC_T("ol.Render(ai,-p+ri.TopLeft())", band.Render(ai, at));
  if (rc) return rc;
  const int mode = style == 0 ? 1 : style == 1 ? 2 : 3;
  const Vec3f q0{p0.x + offset.x, p0.y + offset.y, p0.z}, q1{p1.x + offset.x, p1.y + offset.y, p1.z};
  paint::ThroughMask(img, ai, IPoint{ri.left, ri.top}, fill, color, gd, q0, q1, objOpacity * opacity, mode);
  return 0;
}

int StrokeStyle::Export(VectorSink* svg, float objOpacity) {
  if (!enable || band.IsEmpty()) return 0;
  CHECKED_RC_T("ol.Export(NULL,svg)", band.Export(svg));
  paint::Export(svg, nullptr, fill, color, gd, p0, p1, objOpacity * opacity);
  return 0;
}

#include "styles/FillStyle.h"

#include "frame/Archive.h"
#include "styles/Paint.h"

using namespace style_param;

FillStyle::FillStyle() {
  gd.AddStop(0, 1, {0, 0, 240});
  gd.AddStop(1, 1, {0, 0, 0});
}

int FillStyle::GetParam(const std::string& f, ParamValue& v) {
  if (Is(f, "fill")) v = fill;
  else if (Is(f, "color")) v = Address(color);
  else if (Is(f, "opacity")) v = ToKey(opacity, 0.01);
  else if (Is(f, "angle")) v = AngleToKey(angle);
  else if (Is(f, "scale")) v = ToKey(scale, 0.01);
  else if (Is(f, "horg")) v = ToKey(horg, 0.01);
  else if (Is(f, "vorg")) v = ToKey(vorg, 0.01);
  else if (Is(f, "gd")) v = Address(gd);
  else return 0;
  return 1;
}

bool FillStyle::SetParam(const std::string& f, ParamValue v) {
  if (Is(f, "fill")) fill = static_cast<int32_t>(v);
  else if (Is(f, "color")) color = At<HslColor>(v);
  else if (Is(f, "opacity")) opacity = FromKey(v, 0.01);
  else if (Is(f, "angle")) angle = AngleFromKey(v);
  else if (Is(f, "scale")) scale = FromKey(v, 0.01);
  else if (Is(f, "horg")) horg = FromKey(v, 0.01);
  else if (Is(f, "vorg")) vorg = FromKey(v, 0.01);
  else if (Is(f, "gd")) gd = At<Gradient>(v);
  else return false;
  return true;
}

bool FillStyle::IsEqual(const FillStyle& o) const {
  if (opacity != o.opacity) return false;
  if (opacity == 0) return true;
  if (fill != o.fill) return false;
  if (fill == 0) return ColorNear(color, o.color);
  return angle == o.angle && scale == o.scale && horg == o.horg && vorg == o.vorg && gd == o.gd;
}

void FillStyle::Write(ArchiveOut& ar) const {
  ar.WriteInt(kVersion);
  ar.WriteInt(fill);
  ar.WriteColor(color);
  gd.Write(ar);
  ar.WriteFloat(opacity);
  ar.WriteFloat(angle);
  ar.WriteFloat(scale);
  ar.WriteFloat(horg);
  ar.WriteFloat(vorg);
}

int FillStyle::Read(ArchiveIn& ar) {
  if (ar.ReadInt() > kVersion) return 0;
  fill = ar.ReadInt();
  color = ar.ReadColor();
  gd.Read(ar);
  opacity = ar.ReadFloat();
  angle = ar.ReadFloat();
  scale = ar.ReadFloat();
  horg = ar.ReadFloat();
  vorg = ar.ReadFloat();
  return 1;
}

void FillStyle::Update(float a, float b, const Matrix4& G) {
  if (fill == 1) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float h = (std::fabs(c) * a + std::fabs(s) * b) * scale;
    p0 = {horg - h * c, vorg - h * s, 0};
    p1 = {horg + h * c, vorg + h * s, 0};
  } else {
    p0 = {horg, vorg, 0};
    p1 = {horg + std::sqrt(a * a + b * b) * scale, vorg, 0};
  }
  p0 = G.Apply(p0);
  p1 = G.Apply(p1);
}

void FillStyle::Render(SImage& img, IPoint offset, const LxAlpha& mask, const IRect& maskRect,
                       float objOpacity) const {
  if (workrect.IsEmpty()) return;
  const IPoint pos{maskRect.left + offset.x, maskRect.top + offset.y};
  const Vec3f q0{p0.x + offset.x, p0.y + offset.y, p0.z}, q1{p1.x + offset.x, p1.y + offset.y, p1.z};
  paint::ThroughMask(img, mask, pos, fill, color, gd, q0, q1, objOpacity * opacity, 0);
}

int FillStyle::Export(VectorSink* svg, const IRect* box, float objOpacity) {
  paint::Export(svg, box, fill, color, gd, p0, p1, objOpacity * opacity);
  return 0;
}

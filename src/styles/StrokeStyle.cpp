#include "styles/StrokeStyle.h"

#include "frame/Archive.h"

using namespace style_param;

StrokeStyle::StrokeStyle() {
  gd.AddStop(0, 1, {0, 0, 0});
  gd.AddStop(1, 1, {0, 0, 240});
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

#include "styles/GlossStyle.h"

#include "frame/Archive.h"

using namespace style_param;

int GlossStyle::GetParam(const std::string& f, ParamValue& v) {
  if (Is(f, "enable")) v = enable;
  else if (Is(f, "opacity")) v = ToKey(color.lum, 2.4);
  else if (Is(f, "rotate")) v = ToKey(rotate, 1);
  else if (Is(f, "grad")) v = ToKey(grad, 0.01);
  else if (Is(f, "grada")) v = ToKey(grada, 1);
  else if (Is(f, "shape")) v = Address(shape);
  else return 0;
  return enable;
}

bool GlossStyle::SetParam(const std::string& f, ParamValue v) {
  if (Is(f, "enable")) enable = static_cast<int32_t>(v);
  else if (Is(f, "opacity")) color.lum = FromKey(v, 2.4);
  else if (Is(f, "rotate")) rotate = FromKey(v, 1);
  else if (Is(f, "grad")) grad = FromKey(v, 0.01);
  else if (Is(f, "grada")) grada = FromKey(v, 1);
  else if (Is(f, "shape")) shape = At<Shape>(v);
  else return false;
  return true;
}

bool GlossStyle::IsEqual(const GlossStyle& o) const {
  return enable == o.enable && color.lum == o.color.lum && rotate == o.rotate && grad == o.grad &&
         grada == o.grada && shape == o.shape;
}

void GlossStyle::Write(ArchiveOut& ar) const {
  ar.WriteInt(kVersion);
  ar.WriteInt(enable);
  ar.WriteFloat(color.lum);
  ar.WriteFloat(rotate);
  ar.WriteFloat(grad);
  ar.WriteFloat(grada);
  for (const auto& p : shape) {
    ar.WriteFloat(p.x);
    ar.WriteFloat(p.y);
    ar.WriteFloat(p.z);
  }
}

int GlossStyle::Read(ArchiveIn& ar) {
  const int32_t version = ar.ReadInt();
  if (version > kVersion) return 0;
  enable = ar.ReadInt();
  const float opacity = ar.ReadFloat();
  color = HslColor{0, 0, version < 2 ? opacity * 240 : opacity};
  rotate = ar.ReadFloat();
  grad = ar.ReadFloat();
  grada = ar.ReadFloat();
  for (auto& p : shape) {
    p.x = ar.ReadFloat();
    p.y = ar.ReadFloat();
    p.z = ar.ReadFloat();
  }
  return 1;
}

#include "styles/StyleField.h"

#include "frame/Archive.h"

using namespace style_param;

void StyleField::Write(ArchiveOut& ar, int32_t v) const { ar.WriteInt(v); }

void StyleField::Write(ArchiveOut& ar, float v) const { ar.WriteFloat(v); }

void StyleField::Write(ArchiveOut& ar, const HslColor& v) const {
  if (kind == FieldKind::kLightness) ar.WriteFloat(v.lum);
  else ar.WriteColor(v);
}

void StyleField::Write(ArchiveOut& ar, const Gradient& v) const { v.Write(ar); }

void StyleField::Write(ArchiveOut& ar, const Points& v) const {
  for (const auto& p : v) {
    ar.WriteFloat(p.x);
    ar.WriteFloat(p.y);
    ar.WriteFloat(p.z);
  }
}

void StyleField::Read(ArchiveIn& ar, int32_t& v) const { v = ar.ReadInt(); }

void StyleField::Read(ArchiveIn& ar, float& v) const { v = ar.ReadFloat(); }

void StyleField::Read(ArchiveIn& ar, HslColor& v) const {
  if (kind == FieldKind::kLightness) v = HslColor{0, 0, ar.ReadFloat()};
  else v = ar.ReadColor();
}

void StyleField::Read(ArchiveIn& ar, Gradient& v) const { v.Read(ar); }

void StyleField::Read(ArchiveIn& ar, Points& v) const {
  for (auto& p : v) {
    p.x = ar.ReadFloat();
    p.y = ar.ReadFloat();
    p.z = ar.ReadFloat();
  }
}

bool StyleField::Equal(const HslColor& a, const HslColor& b) const {
  return kind == FieldKind::kLightness ? a.lum == b.lum : ColorNear(a, b);
}

ParamValue StyleField::Key(float& v) const { return kind == FieldKind::kAngle ? AngleToKey(v) : ToKey(v, mul); }

ParamValue StyleField::Key(HslColor& v) const {
  return kind == FieldKind::kLightness ? ToKey(v.lum, mul) : Address(v);
}

void StyleField::SetKey(float& v, ParamValue k) const { v = kind == FieldKind::kAngle ? AngleFromKey(k) : FromKey(k, mul); }

void StyleField::SetKey(HslColor& v, ParamValue k) const {
  if (kind == FieldKind::kLightness) v.lum = FromKey(k, mul);
  else v = At<HslColor>(k);
}

#include "styles/SoftEffect.h"

#include "frame/Archive.h"

using namespace style_param;

bool SoftEffect::GetShared(const std::string& f, ParamValue& v) {
  if (Is(f, "enable")) v = enable;
  else if (Is(f, "color")) v = Address(color);
  else if (Is(f, "opacity")) v = ToKey(opacity, 0.01);
  else if (Is(f, "size")) v = ToKey(size, 0.25);
  else return false;
  return true;
}

bool SoftEffect::SetShared(const std::string& f, ParamValue v) {
  if (Is(f, "enable")) enable = static_cast<int32_t>(v);
  else if (Is(f, "color")) color = At<HslColor>(v);
  else if (Is(f, "opacity")) opacity = FromKey(v, 0.01);
  else if (Is(f, "size")) size = FromKey(v, 0.25);
  else return false;
  return true;
}

void SoftEffect::WriteShared(ArchiveOut& ar, int32_t version) const {
  ar.WriteInt(version);
  ar.WriteInt(enable);
  ar.WriteColor(color);
  ar.WriteFloat(opacity);
  ar.WriteFloat(size);
}

int SoftEffect::ReadShared(ArchiveIn& ar, int32_t version) {
  if (ar.ReadInt() > version) return 0;
  enable = ar.ReadInt();
  color = ar.ReadColor();
  opacity = ar.ReadFloat();
  size = ar.ReadFloat();
  return 1;
}

#include "styles/ReflectStyle.h"

#include "frame/Archive.h"

using namespace style_param;

int ReflectStyle::GetParam(const std::string& f, ParamValue& v) {
  if (Is(f, "enable")) v = enable;
  else if (Is(f, "opacity")) v = ToKey(opacity, 0.01);
  else if (Is(f, "size")) v = ToKey(size, 0.01);
  else if (Is(f, "pos")) v = ToKey(pos, 1.0 / 400);
  else return 0;
  return enable;
}

bool ReflectStyle::SetParam(const std::string& f, ParamValue v) {
  if (Is(f, "enable")) enable = static_cast<int32_t>(v);
  else if (Is(f, "opacity")) opacity = FromKey(v, 0.01);
  else if (Is(f, "size")) size = FromKey(v, 0.01);
  else if (Is(f, "pos")) pos = FromKey(v, 1.0 / 400);
  else return false;
  return true;
}

bool ReflectStyle::IsEqual(const ReflectStyle& o) const {
  return enable == o.enable && opacity == o.opacity && size == o.size && pos == o.pos;
}

void ReflectStyle::Write(ArchiveOut& ar) const {
  ar.WriteInt(kVersion);
  ar.WriteInt(enable);
  ar.WriteFloat(opacity);
  ar.WriteFloat(size);
  ar.WriteFloat(pos);
}

int ReflectStyle::Read(ArchiveIn& ar) {
  if (ar.ReadInt() > kVersion) return 0;
  enable = ar.ReadInt();
  opacity = ar.ReadFloat();
  size = ar.ReadFloat();
  pos = ar.ReadFloat();
  return 1;
}

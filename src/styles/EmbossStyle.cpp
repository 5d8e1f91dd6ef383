#include "styles/EmbossStyle.h"

#include "frame/Archive.h"

using namespace style_param;

int EmbossStyle::GetParam(const std::string& f, ParamValue& v) {
  if (Is(f, "enable")) v = enable;
  else if (Is(f, "depth")) v = ToKey(depth, 2.55);
  else if (Is(f, "size")) v = ToKey(size, 1);
  else if (Is(f, "angle")) v = AngleToKey(angle);
  else if (Is(f, "soften")) v = ToKey(soften, 1);
  else if (Is(f, "contour")) v = contour;
  else return 0;
  return enable;
}

bool EmbossStyle::SetParam(const std::string& f, ParamValue v) {
  if (Is(f, "enable")) enable = static_cast<int32_t>(v);
  else if (Is(f, "depth")) depth = FromKey(v, 2.55);
  else if (Is(f, "size")) size = FromKey(v, 1);
  else if (Is(f, "angle")) angle = AngleFromKey(v);
  else if (Is(f, "soften")) soften = FromKey(v, 1);
  else if (Is(f, "contour")) contour = static_cast<int32_t>(v);
  else return false;
  return true;
}

bool EmbossStyle::IsEqual(const EmbossStyle& o) const {
  if (enable != o.enable) return false;
  if (!enable) return true;
  return depth == o.depth && size == o.size && angle == o.angle && soften == o.soften && contour == o.contour;
}

void EmbossStyle::Write(ArchiveOut& ar) const {
  ar.WriteInt(kVersion);
  ar.WriteInt(enable);
  ar.WriteFloat(depth);
  ar.WriteFloat(size);
  ar.WriteFloat(soften);
  ar.WriteFloat(angle);
  ar.WriteInt(contour);
}

int EmbossStyle::Read(ArchiveIn& ar) {
  if (ar.ReadInt() > kVersion) return 0;
  enable = ar.ReadInt();
  depth = ar.ReadFloat();
  size = ar.ReadFloat();
  soften = ar.ReadFloat();
  angle = ar.ReadFloat();
  contour = ar.ReadInt();
  return 1;
}

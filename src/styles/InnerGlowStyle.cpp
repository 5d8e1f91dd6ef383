#include "styles/InnerGlowStyle.h"

#include "frame/Archive.h"

using namespace style_param;

int InnerGlowStyle::GetParam(const std::string& f, ParamValue& v) {
  if (GetShared(f, v)) return enable;
  if (Is(f, "choke")) v = ToKey(choke, 1);
  else if (Is(f, "style")) v = style;
  else return 0;
  return enable;
}

bool InnerGlowStyle::SetParam(const std::string& f, ParamValue v) {
  if (SetShared(f, v)) return true;
  if (Is(f, "choke")) choke = FromKey(v, 1);
  else if (Is(f, "style")) style = static_cast<int32_t>(v);
  else return false;
  return true;
}

bool InnerGlowStyle::IsEqual(const InnerGlowStyle& o) const {
  return EqualShared(o, [&] { return choke == o.choke && style == o.style; });
}

void InnerGlowStyle::Write(ArchiveOut& ar) const {
  WriteShared(ar, kVersion);
  ar.WriteFloat(choke);
  ar.WriteInt(style);
}

int InnerGlowStyle::Read(ArchiveIn& ar) {
  if (!ReadShared(ar, kVersion)) return 0;
  choke = ar.ReadFloat();
  style = ar.ReadInt();
  return 1;
}

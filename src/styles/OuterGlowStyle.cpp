#include "styles/OuterGlowStyle.h"

#include "frame/Archive.h"

using namespace style_param;

int OuterGlowStyle::GetParam(const std::string& f, ParamValue& v) {
  if (GetShared(f, v)) return enable;
  if (!Is(f, "spread")) return 0;
  v = ToKey(spread, 1);
  return enable;
}

bool OuterGlowStyle::SetParam(const std::string& f, ParamValue v) {
  if (SetShared(f, v)) return true;
  if (!Is(f, "spread")) return false;
  spread = FromKey(v, 1);
  return true;
}

bool OuterGlowStyle::IsEqual(const OuterGlowStyle& o) const {
  return EqualShared(o, [&] { return spread == o.spread; });
}

void OuterGlowStyle::Write(ArchiveOut& ar) const {
  WriteShared(ar, kVersion);
  ar.WriteFloat(spread);
}

int OuterGlowStyle::Read(ArchiveIn& ar) {
  if (!ReadShared(ar, kVersion)) return 0;
  spread = ar.ReadFloat();
  return 1;
}

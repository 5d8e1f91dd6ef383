#include "styles/OffsetShadow.h"

#include "frame/Archive.h"

using namespace style_param;

OffsetShadow& OffsetShadow::operator=(const OffsetShadow& o) {
  static_cast<SoftEffect&>(*this) = o;
  distance = o.distance;
  angle = o.angle;
  grow_ = o.grow_;
  return *this;
}

int OffsetShadow::GetParam(const std::string& f, ParamValue& v) {
  if (GetShared(f, v)) return enable;
  if (Is(f, growKey_)) v = ToKey(grow_, 1);
  else if (Is(f, "distance")) v = ToKey(distance, 1);
  else if (Is(f, "angle")) v = AngleToKey(angle);
  else return 0;
  return enable;
}

bool OffsetShadow::SetParam(const std::string& f, ParamValue v) {
  if (SetShared(f, v)) return true;
  if (Is(f, growKey_)) grow_ = FromKey(v, 1);
  else if (Is(f, "distance")) distance = FromKey(v, 1);
  else if (Is(f, "angle")) angle = AngleFromKey(v);
  else return false;
  return true;
}

bool OffsetShadow::IsEqual(const OffsetShadow& o) const {
  return EqualShared(o, [&] { return grow_ == o.grow_ && distance == o.distance && angle == o.angle; });
}

void OffsetShadow::Write(ArchiveOut& ar) const {
  WriteShared(ar, kVersion);
  ar.WriteFloat(grow_);
  ar.WriteFloat(distance);
  ar.WriteFloat(angle);
}

int OffsetShadow::Read(ArchiveIn& ar) {
  if (!ReadShared(ar, kVersion)) return 0;
  grow_ = ar.ReadFloat();
  distance = ar.ReadFloat();
  angle = ar.ReadFloat();
  return 1;
}

#include "styles/OffsetShadow.h"

#include <algorithm>
#include <cmath>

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

void OffsetShadow::UpdateOffset(const Matrix4& S) {
  r = S.Scale() * size;
  DeviceDirection(S, angle, distance, dangle, ddist);
  const float d = ddist < 100 ? ddist : 100;
  dx = static_cast<int>(std::lround(std::cos(dangle) * d));
  dy = static_cast<int>(std::lround(std::sin(dangle) * d));
}

void OffsetShadow::Clip(const IRect& A, const IRect& padded, IRect& rclip) {
  work = IRect{};
  if (!enable) return;
  const int R = Margin();
  IRect W = IRect::Intersect(padded.Moved(dx, dy), A.Inflated(3 * R));
  if (W.IsEmpty()) return;
  W = W.Moved(-dx, -dy);
  rclip = IRect::Union(rclip, W);
  work = W.Inflated(3 * R);
}

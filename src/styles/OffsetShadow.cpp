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
  dangle = angle;
  ddist = distance;
  if (distance != 0) {
    const float vx = std::cos(angle) * distance, vy = std::sin(angle) * distance;
    const float x = vx * S.m[0][0] + vy * S.m[1][0], y = vx * S.m[0][1] + vy * S.m[1][1];
    const float z = vx * S.m[0][2] + vy * S.m[1][2];
    const float len = std::sqrt(x * x + y * y + z * z);
    if (len > 0) {
      ddist = len;
      dangle = std::acos(std::clamp(x / len, -1.0f, 1.0f));
      if (y / len < 0) dangle = static_cast<float>(2 * M_PI) - dangle;
    }
  }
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

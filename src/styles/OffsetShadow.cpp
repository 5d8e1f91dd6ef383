/*
 * Copies the offset fields and turns the distance and angle into a pixel offset and a working
 * rectangle for both shadow styles.
 */
#include "styles/OffsetShadow.h"

#include <algorithm>
#include <cmath>

using namespace style_param;

OffsetShadow& OffsetShadow::operator=(const OffsetShadow& o) {
  static_cast<SoftEffect&>(*this) = o;
  distance = o.distance;
  angle = o.angle;
  return *this;
}

void OffsetShadow::UpdateOffset(const Matrix4& S) {
  r = S.Scale() * size;
  DeviceDirection(S, angle, distance, dangle, ddist);
  // The pixel offset is capped at 100 long: ddist 150 at angle 0 gives dx=100, dy=0.
  const float d = ddist < 100 ? ddist : 100;
  dx = static_cast<int>(std::lround(std::cos(dangle) * d));
  dy = static_cast<int>(std::lround(std::sin(dangle) * d));
}

void OffsetShadow::Clip(const IRect& A, const IRect& padded, IRect& rclip) {
  work = IRect{};
  if (!enable) return;
  const int R = Margin();
  // The shadow lands at padded moved by the offset. The part that reaches A plus the margin is
  // moved back, so W names the shape pixels the shadow reads.
  IRect W = IRect::Intersect(padded.Moved(dx, dy), A.Inflated(3 * R));
  if (W.IsEmpty()) return;
  W = W.Moved(-dx, -dy);
  rclip = IRect::Union(rclip, W);
  work = W.Inflated(3 * R);
}

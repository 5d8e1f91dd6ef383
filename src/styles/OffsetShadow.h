// What the drop shadow and the inner shadow share beyond SoftEffect: the offset by a
// distance along an angle. Their spread (drop shadow) and choke (inner shadow) are
// their own; both come before distance and angle in their field lists.
#pragma once

#include "styles/SoftEffect.h"

class OffsetShadow : public SoftEffect {
 public:
  static constexpr int32_t kVersion = 1;

  float distance;
  float angle;  // radians

  // ---- derived ----
  float dangle = 0, ddist = 0;  // the offset in device space
  int dx = 0, dy = 0;           // the offset in pixels, at most 100 long

  // Radius and offset through the style matrix S.
  void UpdateOffset(const Matrix4& S);
  // The working rectangle for visible area A and the shape's padded box; widens rclip
  // by the part of the shape whose coverage it reads.
  void Clip(const IRect& A, const IRect& padded, IRect& rclip);

 protected:
  OffsetShadow(HslColor c, float op, float sz, float dist, float ang)
      : SoftEffect(c, op, sz), distance(dist), angle(ang) {}
  OffsetShadow(const OffsetShadow&) = delete;
  // Copies the shared fields, distance and angle; the device offset stays.
  OffsetShadow& operator=(const OffsetShadow& o);
};

// What the drop shadow and the inner shadow share beyond SoftEffect: the spread (drop
// shadow) or choke (inner shadow), and the offset by a distance along an angle.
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

  // Get answers the enable flag for a known field (0 for an unknown one).
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const OffsetShadow& o) const;
  // version, enable, colour, opacity, size, spread or choke, distance, angle
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);

 protected:
  OffsetShadow(HslColor c, float op, float sz, float dist, float ang, const char* growKey, float& grow)
      : SoftEffect(c, op, sz), distance(dist), angle(ang), growKey_(growKey), grow_(grow) {}
  OffsetShadow(const OffsetShadow&) = delete;
  OffsetShadow& operator=(const OffsetShadow& o);

 private:
  const char* growKey_;  // "spread" or "choke"
  float& grow_;          // the member that key reaches
};

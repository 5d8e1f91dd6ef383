/*
 * Carries out, for each kind of value, the steps StyleRecord applies across a field list: archive
 * writing and reading, settling values read from files, comparison, and conversion to and from key
 * values. A kLightness field uses only a colour's lightness, in the archive, in equality and in
 * its key. Settle rejects numbers that are not finite and clamps the rest into KeyRange scaled by
 * mul.
 */
#include "styles/StyleField.h"

#include <algorithm>
#include <cmath>

#include "frame/Archive.h"

using namespace style_param;

void StyleField::Write(ArchiveOut& ar, int32_t v) const { ar.WriteInt(v); }

void StyleField::Write(ArchiveOut& ar, float v) const { ar.WriteFloat(v); }

void StyleField::Write(ArchiveOut& ar, const HslColor& v) const {
  // One float for a lightness; Read must take the same form.
  if (kind == FieldKind::kLightness) ar.WriteFloat(v.lum);
  else ar.WriteColor(v);
}

void StyleField::Write(ArchiveOut& ar, const Gradient& v) const { v.Write(ar); }

void StyleField::Write(ArchiveOut& ar, const Points& v) const {
  // Twelve floats, x, y and z for each point in order, mirrored by Read.
  for (const auto& p : v) {
    ar.WriteFloat(p.x);
    ar.WriteFloat(p.y);
    ar.WriteFloat(p.z);
  }
}

namespace {

bool Finite(float v) { return std::isfinite(v); }

bool SettleColor(HslColor& c) {
  // Non-finite parts are rejected before clamping, since clamping a NaN gives no usable value.
  if (!Finite(c.hue) || !Finite(c.sat) || !Finite(c.lum)) return false;
  c.hue = std::clamp(c.hue, 0.0f, 240.0f);
  c.sat = std::clamp(c.sat, 0.0f, 240.0f);
  c.lum = std::clamp(c.lum, 0.0f, 240.0f);
  return true;
}

// A stored value brought into the key range l..h of a field that stores key * mul.
float ClampStored(float v, int l, int h, double mul) {
  // min and max keep the bounds ordered even for a negative mul. With l = 0, h = 100 and mul =
  // 0.01, the stored range is 0..1.
  return static_cast<float>(std::clamp<double>(v, std::min(l * mul, h * mul), std::max(l * mul, h * mul)));
}

}  // namespace

bool StyleField::KeyRange(int& l, int& h) const {
  int dh = 0;
  switch (kind) {
    case FieldKind::kInteger: dh = 1; break;
    case FieldKind::kNumber:
    case FieldKind::kLightness: dh = 100; break;
    case FieldKind::kAngle: dh = 360; break;
    default: return false;
  }
  // The default hi of -1 is below lo and means no range was given. A size field with lo 1 and hi
  // 100 gives 1..100, and the casts truncate.
  l = hi < lo ? 0 : static_cast<int>(lo);
  h = hi < lo ? dh : static_cast<int>(hi);
  return true;
}

bool StyleField::Settle(int32_t& v) const {
  int l = 0, h = 0;
  KeyRange(l, h);
  // With the default range 0..1, an enable value of 5 becomes 1.
  v = std::clamp(v, l, h);
  return true;
}

bool StyleField::Settle(float& v) const {
  if (!Finite(v)) return false;
  if (kind == FieldKind::kAngle) {
    // Angles only turn: a far one loses its whole turns, so that sines stay exact enough.
    if (std::fabs(v) > 1e4f) v = static_cast<float>(std::remainder(static_cast<double>(v), 2 * M_PI));
    return true;
  }
  int l = 0, h = 0;
  KeyRange(l, h);
  v = ClampStored(v, l, h, mul);
  return true;
}

bool StyleField::Settle(HslColor& v) const {
  if (!SettleColor(v)) return false;
  if (kind == FieldKind::kLightness) {
    int l = 0, h = 0;
    KeyRange(l, h);
    v.lum = ClampStored(v.lum, l, h, mul);
  }
  return true;
}

bool StyleField::Settle(Gradient& v) const {
  // Fewer than two stops of either kind is refused before any stop is examined.
  if (v.colors.size() < 2 || v.opacs.size() < 2) return false;
  for (auto& s : v.colors)
    if (!Finite(s.position) || !SettleColor(s.color)) return false;
  for (auto& s : v.opacs)
    if (!Finite(s.position) || !Finite(s.opacity)) return false;
  // Positions are clamped only after every stop has passed the finiteness check.
  for (auto& s : v.colors) s.position = std::clamp(s.position, 0.0f, 1.0f);
  for (auto& s : v.opacs) {
    s.position = std::clamp(s.position, 0.0f, 1.0f);
    s.opacity = std::clamp(s.opacity, 0.0f, 1.0f);
  }
  // Only styles 0 and 1 are kept.
  v.style = std::clamp(v.style, 0, 1);
  return true;
}

bool StyleField::Settle(Points& v) const {
  // The gloss shape lives in a box of 1000 around the object's centre; beyond a hundred
  // times that nothing of it can show.
  for (auto& p : v) {
    if (!Finite(p.x) || !Finite(p.y) || !Finite(p.z)) return false;
    p.x = std::clamp(p.x, -1e5f, 1e5f);
    p.y = std::clamp(p.y, -1e5f, 1e5f);
    p.z = std::clamp(p.z, -1e5f, 1e5f);
  }
  return true;
}

void StyleField::Read(ArchiveIn& ar, int32_t& v) const { v = ar.ReadInt(); }

void StyleField::Read(ArchiveIn& ar, float& v) const { v = ar.ReadFloat(); }

void StyleField::Read(ArchiveIn& ar, HslColor& v) const {
  if (kind == FieldKind::kLightness) v = HslColor{0, 0, ar.ReadFloat()};
  else v = ar.ReadColor();
}

void StyleField::Read(ArchiveIn& ar, Gradient& v) const { v.Read(ar); }

void StyleField::Read(ArchiveIn& ar, Points& v) const {
  for (auto& p : v) {
    p.x = ar.ReadFloat();
    p.y = ar.ReadFloat();
    p.z = ar.ReadFloat();
  }
}

bool StyleField::Equal(const HslColor& a, const HslColor& b) const {
  // A lightness compares exactly; other colours compare within the ColorNear tolerance.
  return kind == FieldKind::kLightness ? a.lum == b.lum : ColorNear(a, b);
}

// Angles become whole degrees: 0.7854 radians gives 45.
ParamValue StyleField::Key(float& v) const { return kind == FieldKind::kAngle ? AngleToKey(v) : ToKey(v, mul); }

ParamValue StyleField::Key(HslColor& v) const {
  return kind == FieldKind::kLightness ? ToKey(v.lum, mul) : Address(v);
}

void StyleField::SetKey(float& v, ParamValue k) const { v = kind == FieldKind::kAngle ? AngleFromKey(k) : FromKey(k, mul); }

void StyleField::SetKey(HslColor& v, ParamValue k) const {
  if (kind == FieldKind::kLightness) v.lum = FromKey(k, mul);
  else v = At<HslColor>(k);
}

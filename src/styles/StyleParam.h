// Helpers shared by the style records: the integer key values of the style editor
// and their conversion to stored values, field-name matching and colour nearness.
//
// A key value is an integer; for colours, gradients, gloss shapes and names it is the
// address of the value (ParamValue is wide enough for an address).
#pragma once

#include <cstdint>
#include <string>

#include "frame/HslColor.h"
#include "frame/Matrix4.h"

using ParamValue = int64_t;

namespace style_param {

// Field names compare without regard to letter case.
bool Is(const std::string& field, const char* name);

// Rounds half away from zero.
int64_t Round(double v);
// Stored = value * mul; the key value read back is round(stored / mul).
inline float FromKey(ParamValue v, double mul) { return static_cast<float>(static_cast<double>(v) * mul); }
inline ParamValue ToKey(float stored, double mul) { return Round(static_cast<double>(stored) / mul); }
// Angles: stored in radians, keys in whole degrees.
float AngleFromKey(ParamValue degrees);
ParamValue AngleToKey(float radians);

// The vector (cos angle, sin angle) * length through the linear part of S: its length
// and angle (0 .. 2 pi, y down). A zero vector keeps the given angle and length.
void DeviceDirection(const Matrix4& S, float angle, float length, float& dangle, float& dlength);

template <class T>
ParamValue Address(T& v) {
  return static_cast<ParamValue>(reinterpret_cast<intptr_t>(&v));
}
template <class T>
const T& At(ParamValue v) {
  return *reinterpret_cast<const T*>(static_cast<intptr_t>(v));
}

}  // namespace style_param

// Whether two user colours are near (tolerance 1): dark or light colours compare by
// lightness, greys by lightness and saturation, others by all three.
bool ColorNear(const HslColor& a, const HslColor& b, float t = 1.0f);

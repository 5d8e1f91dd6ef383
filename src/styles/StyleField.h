// StyleField: one entry of a style record's field list. Every record declares its
// stored fields once, in archive order, as
//
//   template <class F>
//   static void Fields(F&& f) {
//     using enum FieldKind;
//     using enum CompareWhen;
//     f({"fill", kInteger, kShown}, &FillStyle::fill);
//     f({"color", kColor, kSolid}, &FillStyle::color);
//     ...
//   }
//
// and its archive block, its equality, its style keys (StyleRecord.h) and the readable
// design form are derived from that list. Anyone may walk it (the style editor builds
// its controls from it): each entry gives the name, the kind of value, the key
// conversion and when equality compares the field, with a pointer to the member.
//
// This class also does, value kind by value kind, what the derivations need: archive
// writing and reading, comparing, and the conversion to and from key values.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "frame/HslColor.h"
#include "frame/Types.h"
#include "raster/Gradient.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;

// What a field holds, and so how it is stored, compared and reached by a key.
enum class FieldKind {
  kInteger,    // int32_t (flags, choices); the key value is the value
  kNumber,     // float; key value = round(stored / mul)
  kAngle,      // float radians; key value in whole degrees
  kColor,      // HslColor; key value = its address; equal when near (ColorNear)
  kLightness,  // HslColor of which the archive, the equality and the key (round(lum / mul))
               // take the lightness alone; the design form keeps the whole colour
  kGradient,   // Gradient; key value = its address
  kPoints,     // four points (the gloss shape); key value = their address
};

// When equality compares a field. kShown includes kEnabled, kSolid and kGraded include
// kShown. The conditions read the record's enable flag, opacity and fill type, which
// are compared whenever a field that depends on them is, so both records agree on them
// when it matters.
enum class CompareWhen {
  kAlways,
  kEnabled,  // the record is enabled (a record without an enable flag always is)
  kShown,    // enabled, and its opacity is not 0
  kSolid,    // shown with a solid fill (fill type 0)
  kGraded,   // shown with any other fill type
};

struct StyleField {
  using Points = std::array<Vec3f, 4>;

  const char* name;                         // the style key's field and the design form's member
  FieldKind kind;
  CompareWhen when = CompareWhen::kAlways;  // when equality compares the field
  double mul = 1;                           // kNumber, kLightness: stored value = key value * mul
  const char* key = nullptr;                // the style key's field, when it is not the name
  // kNumber, kLightness, kInteger, kAngle: the range of the key value that the style
  // editor offers (see KeyRange); values read from files are brought into it, but for
  // angles, which only turn.
  double lo = 0;
  double hi = -1;

  const char* KeyName() const { return key ? key : name; }

  // The range of the key value that the style editor offers: lo..hi, or by default
  // 0..100 for a number or a lightness, 0..1 for an integer and a whole turn, 0..360
  // degrees, for an angle. False for a colour, a gradient or points, which have none.
  bool KeyRange(int& l, int& h) const;

  // Whether the kind suits a member of type T.
  template <class T>
  constexpr bool Fits() const {
    switch (kind) {
      case FieldKind::kInteger: return std::is_same_v<T, int32_t>;
      case FieldKind::kNumber:
      case FieldKind::kAngle: return std::is_same_v<T, float>;
      case FieldKind::kColor:
      case FieldKind::kLightness: return std::is_same_v<T, HslColor>;
      case FieldKind::kGradient: return std::is_same_v<T, Gradient>;
      case FieldKind::kPoints: return std::is_same_v<T, Points>;
    }
    return false;
  }

  // ---- archive ----
  void Write(ArchiveOut& ar, int32_t v) const;
  void Write(ArchiveOut& ar, float v) const;
  void Write(ArchiveOut& ar, const HslColor& v) const;
  void Write(ArchiveOut& ar, const Gradient& v) const;
  void Write(ArchiveOut& ar, const Points& v) const;
  void Read(ArchiveIn& ar, int32_t& v) const;
  void Read(ArchiveIn& ar, float& v) const;
  // kLightness reads the lightness into a colour of hue and saturation 0.
  void Read(ArchiveIn& ar, HslColor& v) const;
  void Read(ArchiveIn& ar, Gradient& v) const;
  void Read(ArchiveIn& ar, Points& v) const;

  // ---- values read from outside ----
  // Whether the value can be drawn: false for a number that is not finite; numbers,
  // lightnesses and choices are brought into the field's range (KeyRange), colours
  // into 0..240, gradient stops into 0..1.
  [[nodiscard]] bool Settle(int32_t& v) const;
  [[nodiscard]] bool Settle(float& v) const;
  [[nodiscard]] bool Settle(HslColor& v) const;
  [[nodiscard]] bool Settle(Gradient& v) const;
  [[nodiscard]] bool Settle(Points& v) const;

  // ---- equality ----
  bool Equal(int32_t a, int32_t b) const { return a == b; }
  bool Equal(float a, float b) const { return a == b; }
  bool Equal(const HslColor& a, const HslColor& b) const;
  bool Equal(const Gradient& a, const Gradient& b) const { return a == b; }
  bool Equal(const Points& a, const Points& b) const { return a == b; }

  // ---- key values ----
  ParamValue Key(int32_t& v) const { return v; }
  ParamValue Key(float& v) const;
  ParamValue Key(HslColor& v) const;
  ParamValue Key(Gradient& v) const { return style_param::Address(v); }
  ParamValue Key(Points& v) const { return style_param::Address(v); }
  void SetKey(int32_t& v, ParamValue k) const { v = static_cast<int32_t>(k); }
  void SetKey(float& v, ParamValue k) const;
  void SetKey(HslColor& v, ParamValue k) const;
  void SetKey(Gradient& v, ParamValue k) const { v = style_param::At<Gradient>(k); }
  void SetKey(Points& v, ParamValue k) const { v = style_param::At<Points>(k); }
};

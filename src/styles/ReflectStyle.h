// The reflection: a faded mirror image of the object below it.
#pragma once

#include <string>

#include "frame/Types.h"
#include "raster/SImage.h"
#include "styles/StyleParam.h"
#include "styles/StyleRecord.h"

class VectorSink;

class ReflectStyle : public StyleRecord<ReflectStyle> {
 public:
  static constexpr int32_t kVersion = 1;

  int32_t enable = 0;
  float opacity = 0.25f;
  float size = 0.5f;
  float pos = 0;  // distance: key value / 400
  IRect rect;     // the reflection's own device rectangle R, set while updating

  // The stored fields in archive order (group "reflect"); all of them always compare.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    f({"enable", kInteger}, &ReflectStyle::enable);
    f({"opacity", kNumber, kAlways, 0.01}, &ReflectStyle::opacity);
    f({"size", kNumber, kAlways, 0.01}, &ReflectStyle::size);
    f({"pos", kNumber, kAlways, 1.0 / 400, nullptr, -100, 100}, &ReflectStyle::pos);
  }

  ReflectStyle() = default;
  // Copies the stored fields; the rectangles and the image are derived.
  ReflectStyle(const ReflectStyle& o) { *this = o; }
  ReflectStyle& operator=(const ReflectStyle& o);

  // ---- derived, never stored or compared ----
  IRect vrect;    // V: the object's visual rectangle
  IRect visible;  // R within the visible area
  IRect source;   // the object's rows that the visible part mirrors
  SImage image;   // the reflection, the visible part's size

  // R below the visual rectangle V.
  void Update(const IRect& V);
  // The visible part within A; A grows by the rows the reflection mirrors.
  void Clip(IRect& A);
  // Makes the reflection from the object's image img (whose device top-left is at
  // -offset), fading from objOpacity * opacity to nothing.
  void Build(float objOpacity, const SImage& img, IPoint offset);
  // Composes the reflection into img with the object's composition mode. True on
  // success (also when there is nothing to compose).
  bool Overlay(SImage& img, IPoint zpos, Blend blend) const;
  // A picture of R mirrored from src (the object's own image) into the sink. 0.
  int Export(VectorSink* svg, const SImage& src, float objOpacity) const;
};

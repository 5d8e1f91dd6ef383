// The reflection: a faded mirror image of the object below it.
#pragma once

#include <string>

#include "frame/Types.h"
#include "raster/SImage.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;
class VectorSink;

class ReflectStyle {
 public:
  static constexpr int32_t kVersion = 1;

  int32_t enable = 0;
  float opacity = 0.25f;
  float size = 0.5f;
  float pos = 0;  // distance: key value / 400
  IRect rect;     // the reflection's own device rectangle R, set while updating

  // Get answers the enable flag for a known field (0 for an unknown one).
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const ReflectStyle& o) const;
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);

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
  // Composes the reflection into img with the object's composition mode. Nonzero on
  // success (also when there is nothing to compose).
  int Overlay(SImage& img, IPoint zpos, int blend) const;
  // A picture of R mirrored from src (the object's own image) into the sink. 0.
  int Export(VectorSink* svg, const SImage& src, float objOpacity) const;
};

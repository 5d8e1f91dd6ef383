// A linear or radial gradient of an SVG document, as read, and its fitting into a
// shape's fill: the program's linear gradient runs through the centre of the shape's
// unit box and its radial one has a circle's radius fixed by the box, so the stops are
// laid out anew along the program's gradient line to give the same colours where the
// shape is. Linear gradients come out exactly (every transform of one is again one);
// a radial gradient keeps its centre (within the range the fill allows) and becomes
// circular (a stretched one takes the root mean square of its axes as its radius); its
// focal point is not kept. Repeated and reflected gradients are unrolled
// into stops.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/SvgPath.h"

class FillStyle;

class SvgGradient {
 public:
  struct Stop {
    double offset = 0;
    uint32_t rgb = 0;
    double opacity = 1;
  };
  enum class Spread { kPad, kReflect, kRepeat };

  bool radial = false;
  bool user_space = false;   // gradientUnits="userSpaceOnUse"; else the bounding box's units
  SvgPath::Affine transform;  // gradientTransform
  double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
  double cx = 0.5, cy = 0.5, r = 0.5;
  Spread spread = Spread::kPad;
  std::vector<Stop> stops;

  // The fill (fill type, angle, origin, scale, stops) for a shape whose unit box has the
  // half extents halfW, halfH, with toUnit taking the gradient's own coordinates into
  // that box. No stops: false (the paint then counts as none). One stop, or a
  // gradient of no length: a solid colour.
  bool Fit(const SvgPath::Affine& toUnit, double halfW, double halfH, FillStyle& fill) const;

  // The colour (0xRRGGBB) and opacity at the gradient parameter t, spread applied.
  void At(double t, uint32_t& rgb, double& opacity) const;

 private:
  void Solid(const Stop& s, FillStyle& fill) const;
  // Lays out the stops for t_svg = alpha + beta * t over t = 0..1.
  void Layout(double alpha, double beta, FillStyle& fill) const;
};

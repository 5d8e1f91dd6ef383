// OutlinePath: the conversions between the program's outlines (26.6 fixed point) and
// the path vectors of the geometry library that the path operations work on (double
// precision, in pixels of the outline's own space).
//
// Lines stay lines, conic segments become quadratic Bézier curves and cubic segments
// cubic ones, so that a round trip gives back the same outline wherever its on-curve
// points are explicit (FreeType's implied points between two conic controls come back
// as explicit ones).
#pragma once

#include <2geom/pathvector.h>

#include "geometry/LxOutline.h"

class OutlinePath {
 public:
  // Every contour of the outline as a closed path, coordinates in pixels (26.6 units
  // divided by 64). An empty outline gives an empty vector.
  static Geom::PathVector ToPaths(const LxOutline& outline);
  // Builds out from the closed paths, each point rounded to the nearest 26.6 unit;
  // curves other than lines, quadratic and cubic Béziers are refused. A path that
  // rounds to nothing (all its points on one spot) is left out. 0 on success, 1 when
  // nothing is left (out empty), -1 when the counts would pass LxOutline::kMaxCount or
  // a curve is not one of the three (out empty).
  static int FromPaths(const Geom::PathVector& paths, LxOutline& out);
};

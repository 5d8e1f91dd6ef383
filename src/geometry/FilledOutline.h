// FilledOutline: the border of the area an outline fills.
//
// Letters of many faces, and shapes that were drawn freehand or merged, fill their
// area with contours that overlap: a stem crossing a bowl, a stroke lying on another,
// a contour inside another one turning the same way. Filled, they look as one area;
// but anything that follows the contours (the stroke band, the vector path) would show
// the parts that lie inside the area as seams. This class finds such outlines and
// replaces them by the border of their filled area (PathBoolean's union, which counts
// overlapping contours once and respects the even-odd flag). An outline whose contours
// neither cross, touch nor lie inside the filled area is its own border and is kept as
// it is, so most outlines pay only for the test.
//
// An object keeps one FilledOutline as a cache: the same outline again costs one
// comparison.
#pragma once

#include "geometry/LxOutline.h"

class FilledOutline {
 public:
  // Whether some contour crosses or touches itself or another contour, or lies wholly
  // inside (or wholly outside) the area the others fill, so that it is not part of the
  // border. Empty outlines have no overlaps.
  static bool Overlaps(const LxOutline& outline);
  // Replaces outline by the border of what it fills when it Overlaps (the union of its
  // contours), remembering the last outline given and its border. Returns whether the
  // outline changed; an outline whose union cannot be built, or whose union does not
  // fill the same area when drawn, stays as it is (it still fills its area).
  bool Clean(LxOutline& outline);

 private:
  LxOutline input_;
  LxOutline border_;
  bool overlapped_ = false;
};

// CuShape: builds an outline contour by contour from floating-point points, with
// straight and quadratic segments: MoveTo, LineTo / ConicTo, Close, and again. The
// gloss region, the glossy buttons and the style previews' rounded square are made
// with it.
#pragma once

#include <vector>

#include "geometry/LxOutline.h"

class CuShape : public LxOutline {
 public:
  struct PendingPoint {
    int32_t x, y;  // 26.6
    uint8_t tag;   // 1 on-curve, 0 conic control point
  };

  // A coordinate in 26.6 units: trunc(v * 64) in single precision.
  static int32_t To26_6(float v);

  // Releases the finished outline and the pending contour. 0.
  int Reset();
  // Starts a contour; a contour still pending is a failed check ("newpnts.size()==0"),
  // after which the point joins the pending contour.
  void MoveTo(float x, float y);
  void LineTo(float x, float y);
  void ConicTo(float cx, float cy, float x, float y);
  // Appends the pending contour to the finished outline. 0, or the FreeType error;
  // with nothing pending it adds nothing.
  int Close();
  // One rounded square of half side a whose corners are quadratic arcs starting at b
  // from the centre lines. a must exceed b (a failed check otherwise; the square is
  // built all the same). 0.
  int RoundedSquare(float a, float b);

  const std::vector<PendingPoint>& Pending() const { return newpnts; }

 private:
  std::vector<PendingPoint> newpnts;
};

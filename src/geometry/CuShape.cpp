/*
 * Points of the contour being drawn collect in newpnts as 26.6 values. Close grows the inherited
 * FreeType outline by allocating a larger one, copying the old points, tags and contour ends,
 * appending the pending points and releasing the old arrays. Each run of MoveTo to Close makes one
 * contour; Reset clears both the outline and the pending points.
 */
#include "geometry/CuShape.h"

#include <cmath>
#include <cstring>

#include "frame/CallTrace.h"
#include "raster/FtHandle.h"

// Truncation goes toward zero: 1.5 gives 96, and -0.01 gives 0.
int32_t CuShape::To26_6(float v) { return static_cast<int32_t>(std::trunc(v * 64.0f)); }

int CuShape::Reset() {
  Free();
  newpnts.clear();
  return 0;
}

void CuShape::MoveTo(float x, float y) {
  CHECKED_T("newpnts.size()==0", newpnts.size() == 0);
  newpnts.push_back({To26_6(x), To26_6(y), FT_CURVE_TAG_ON});
}

void CuShape::LineTo(float x, float y) { newpnts.push_back({To26_6(x), To26_6(y), FT_CURVE_TAG_ON}); }

void CuShape::ConicTo(float cx, float cy, float x, float y) {
  newpnts.push_back({To26_6(cx), To26_6(cy), FT_CURVE_TAG_CONIC});
  newpnts.push_back({To26_6(x), To26_6(y), FT_CURVE_TAG_ON});
}

int CuShape::Close() {
  // An empty contour would repeat the previous end index; nothing to add.
  if (newpnts.empty()) return 0;
  const int n = n_points, c = n_contours;
  const int k = static_cast<int>(newpnts.size());
  // The pending points are dropped, so a later MoveTo does not fail its check.
  if (n + k > kMaxCount || c + 1 > kMaxCount) {
    newpnts.clear();
    return FT_Err_Array_Too_Large;
  }
  FT_Outline o3{};
  int rc = CHECKED_RC_T("FT_Outline_New(FtLib::library,p1+p2,c1+1,&o3)",
                        FT_Outline_New(FtHandle::library, n + k, c + 1, &o3));
  if (rc) return rc;
  // The old arrays are copied only when an earlier contour exists.
  if (points && n > 0 && c > 0) {
    std::memcpy(o3.points, points, sizeof(FT_Vector) * n);
    std::memcpy(o3.tags, tags, static_cast<size_t>(n));
    std::memcpy(o3.contours, contours, sizeof(contours[0]) * c);
  }
  for (int i = 0; i < k; i++) {
    o3.points[n + i].x = newpnts[i].x;
    o3.points[n + i].y = newpnts[i].y;
    o3.tags[n + i] = static_cast<char>(newpnts[i].tag);
  }
  // The contour's end index is its last point: 8 earlier points plus 5 pending gives 12.
  o3.contours[c] = static_cast<short>(n + k - 1);
  o3.flags |= flags & ~FT_OUTLINE_OWNER;  // keep the fill rule; o3 owns its arrays
  if (points) CHECKED_RC_T("FT_Outline_Done(FtLib::library,(FT_Outline*)this)",
                           FT_Outline_Done(FtHandle::library, static_cast<FT_Outline*>(this)));
  // The struct copy makes this object own o3's new arrays.
  static_cast<FT_Outline&>(*this) = o3;
  newpnts.clear();
  return 0;
}

int CuShape::RoundedSquare(float a, float b) {
  CHECKED_T("a>b", a > b);
  Reset();
  // Eight on-curve points at b along the edges. Each corner is one conic whose control point is
  // the square's corner (±a, ±a).
  MoveTo(b, a);
  ConicTo(a, a, a, b);
  LineTo(a, -b);
  ConicTo(a, -a, b, -a);
  LineTo(-b, -a);
  ConicTo(-a, -a, -a, -b);
  LineTo(-a, b);
  ConicTo(-a, a, -b, a);
  return Close();
}

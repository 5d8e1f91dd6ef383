// Small builders shared by the outline tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "fonts/FtLib.h"
#include "geometry/LxOutline.h"
#include "raster/LxAlpha.h"

// Every outline test needs the FreeType handle.
class OutlineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(FtLib::EnsureLibrary()); }
};

struct Pt {
  FT_Pos x, y;
  char tag = FT_CURVE_TAG_ON;
};
using Contour = std::vector<Pt>;

// An outline of the given contours (26.6 units).
inline LxOutline MakeOutline(const std::vector<Contour>& cs) {
  int np = 0;
  for (const Contour& c : cs) np += static_cast<int>(c.size());
  LxOutline o;
  EXPECT_EQ(FT_Outline_New(FtHandle::library, np, static_cast<FT_Int>(cs.size()), &o), 0);
  int p = 0;
  for (size_t k = 0; k < cs.size(); k++) {
    for (const Pt& q : cs[k]) {
      o.points[p] = {q.x, q.y};
      o.tags[p++] = q.tag;
    }
    o.contours[k] = static_cast<short>(p - 1);
  }
  return o;
}

// Rectangle contour in pixels, in the normal orientation (counter-clockwise on the
// screen with y down).
inline Contour RectContour(double l, double t, double r, double b) {
  auto u = [](double v) { return static_cast<FT_Pos>(v * 64); };
  return {{u(l), u(t)}, {u(l), u(b)}, {u(r), u(b)}, {u(r), u(t)}};
}

inline LxOutline RectOutline(double l, double t, double r, double b) {
  return MakeOutline({RectContour(l, t, r, b)});
}

// A many-sided polygon with n points (a regular star-free polygon, normal orientation).
inline Contour Polygon(int n, double cx, double cy, double radius) {
  Contour c;
  for (int i = 0; i < n; i++) {
    double a = -6.283185307179586 * i / n;
    c.push_back({static_cast<FT_Pos>((cx + radius * std::cos(a)) * 64),
                 static_cast<FT_Pos>((cy + radius * std::sin(a)) * 64)});
  }
  return c;
}

inline bool operator==(const FT_Vector& a, const FT_Vector& b) { return a.x == b.x && a.y == b.y; }

inline std::vector<FT_Vector> PointsOf(const LxOutline& o) {
  return std::vector<FT_Vector>(o.points, o.points + (o.points ? o.n_points : 0));
}

inline int At(const LxAlpha& m, int x, int y) { return m.buf[y * m.w + x]; }

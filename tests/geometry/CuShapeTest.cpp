/*
 * Checks CuShape, a builder of FreeType outlines from pixel coordinates: conversion to 26.6 units,
 * a rounded square, contours built by MoveTo, LineTo, ConicTo and Close, and misuse that is
 * reported while building goes on.
 */
#include <gtest/gtest.h>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "raster/LxAlpha.h"
#include "support/TestSupport.h"

namespace {

class CuShapeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }
};

TEST_F(CuShapeTest, CoordinatesTruncateTowardZero) {
  // To26_6 scales by 64 and truncates: 0.999 * 64 = 63.94 gives 63, and 1500 gives 96000.
  EXPECT_EQ(CuShape::To26_6(0.999f), 63);
  EXPECT_EQ(CuShape::To26_6(-0.999f), -63);
  EXPECT_EQ(CuShape::To26_6(1500), 96000);
}

TEST_F(CuShapeTest, RoundedSquareIsOneContourOfTwelvePoints) {
  CuShape s;
  ASSERT_EQ(s.RoundedSquare(1000, 500), 0);
  ASSERT_EQ(s.n_points, 12);
  ASSERT_EQ(s.n_contours, 1);
  EXPECT_EQ(s.contours[0], 11);
  int on = 0;
  // Bit 0 of a tag marks an on-curve point: 8 of 12 are on, leaving 4 conic controls, one per
  // corner.
  for (int i = 0; i < 12; i++) on += s.tags[i] & 1;
  EXPECT_EQ(on, 8);
  FT_BBox b = s.GetCBox();
  EXPECT_EQ(b.xMin, -64000);
  EXPECT_EQ(b.yMin, -64000);
  EXPECT_EQ(b.xMax, 64000);
  EXPECT_EQ(b.yMax, 64000);
  EXPECT_TRUE(s.Pending().empty());
  // It renders: the centre is covered, the corner cut away by the arc is not.
  CuShape small;
  small.RoundedSquare(10, 5);
  LxAlpha m;
  m.Init(20, 20);
  // Offsetting by -10, -10 puts the shape's centre on pixel 10,10 of the 20 by 20 mask.
  ASSERT_EQ(small.Render(m, {-10, -10}), 0);
  EXPECT_EQ(m.buf[10 * 20 + 10], 255);
  EXPECT_EQ(m.buf[0], 0);
}

TEST_F(CuShapeTest, ContoursFollowEachOtherAndResetEmpties) {
  CuShape s;
  s.MoveTo(0, 0);
  s.LineTo(10, 0);
  s.LineTo(10, 10);
  ASSERT_EQ(s.Close(), 0);
  s.MoveTo(20, 0);
  s.ConicTo(30, 0, 30, 10);
  s.LineTo(20, 10);
  s.LineTo(25, 5);
  ASSERT_EQ(s.Close(), 0);
  ASSERT_EQ(s.n_contours, 2);
  EXPECT_EQ(s.contours[0], 2);
  // The second contour holds the move, the conic's control and end, and two lines: 5 points at
  // indices 3 to 7, points[4] being the control.
  EXPECT_EQ(s.contours[1], 2 + 5);
  EXPECT_EQ(s.points[4].x, 30 * 64);
  EXPECT_EQ(s.tags[4] & 3, FT_CURVE_TAG_CONIC);
  EXPECT_EQ(s.Reset(), 0);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.n_contours, 0);
  s.MoveTo(1, 1);  // ready for a new contour: no failed check
  EXPECT_EQ(s.Pending().size(), 1u);
}

TEST_F(CuShapeTest, MisuseIsReportedAndBuildingGoesOn) {
  ReportCapture cap;
  CuShape s;
  s.MoveTo(0, 0);
  s.MoveTo(5, 5);  // a contour is still pending
  EXPECT_EQ(s.Pending().size(), 2u);
  s.RoundedSquare(5, 5);
  EXPECT_EQ(s.n_points, 12);
  ASSERT_EQ(cap.Count(), 2);
  EXPECT_EQ(cap.FailedLine(0), "newpnts.size()==0");
  EXPECT_EQ(cap.FailedLine(1), "a>b");
}

}  // namespace

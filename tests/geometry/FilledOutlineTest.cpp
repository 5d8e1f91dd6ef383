// The border of an outline's filled area: which outlines overlap, that clean ones are
// kept bit for bit, and that the border of an overlapping one fills the same pixels
// with contours that no longer overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/FilledOutline.h"
#include "OutlineTestUtil.h"

namespace {

Contour Reversed(Contour c) {
  std::reverse(c.begin() + 1, c.end());
  return c;
}

// A five-pointed star drawn in one stroke: one contour that crosses itself five
// times, its middle wound twice.
Contour Pentagram() {
  Contour c;
  for (int i = 0; i < 5; i++) {
    const double a = (-90 + 144 * i) * 3.141592653589793 / 180;
    c.push_back({static_cast<FT_Pos>((30 + 25 * std::cos(a)) * 64), static_cast<FT_Pos>((30 + 25 * std::sin(a)) * 64)});
  }
  return c;
}

struct Case {
  const char* what;
  std::vector<Contour> contours;
  bool even_odd;
  bool overlaps;
};

std::vector<Case> Cases() {
  return {
      {"one square", {RectContour(10, 10, 50, 50)}, false, false},
      {"a ring: a hole turning the other way", {RectContour(10, 10, 50, 50), Reversed(RectContour(20, 20, 40, 40))},
       false, false},
      {"two squares apart", {RectContour(10, 10, 30, 30), RectContour(40, 10, 60, 30)}, false, false},
      {"a plus of two bars", {RectContour(10, 25, 60, 35), RectContour(30, 5, 40, 55)}, false, true},
      {"a square inside another turning the same way", {RectContour(10, 10, 50, 50), RectContour(20, 20, 40, 40)},
       false, true},
      {"the same inside square filled even-odd is a hole",
       {RectContour(10, 10, 50, 50), RectContour(20, 20, 40, 40)}, true, false},
      {"squares sharing an edge", {RectContour(10, 10, 30, 30), RectContour(30, 10, 50, 30)}, false, true},
      {"a contour crossing itself", {Pentagram()}, false, true},
  };
}

LxOutline Build(const Case& c) {
  LxOutline o = MakeOutline(c.contours);
  if (c.even_odd) o.flags |= FT_OUTLINE_EVEN_ODD_FILL;
  return o;
}

LxAlpha Cover(LxOutline& o) {
  LxAlpha m;
  m.Init(80, 80);
  EXPECT_EQ(o.Render(m, IPoint{-5, -5}), 0);
  return m;
}

class FilledOutlineTest : public OutlineTest {};

TEST_F(FilledOutlineTest, FindsOverlapsAndKeepsCleanOutlines) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    LxOutline o = Build(c);
    EXPECT_EQ(FilledOutline::Overlaps(o), c.overlaps);
    LxOutline before;
    ASSERT_EQ(o.Copy(before), 0);
    FilledOutline filled;
    EXPECT_EQ(filled.Clean(o), c.overlaps);
    if (!c.overlaps) {
      EXPECT_TRUE(o.IsEqual(before));
      continue;
    }
    // The border fills the same pixels (but for the anti-aliasing of a few where
    // edges cross) and is its own border.
    EXPECT_FALSE(FilledOutline::Overlaps(o));
    const LxAlpha a = Cover(before), b = Cover(o);
    int differ = 0;
    for (int i = 0; i < a.w * a.h; i++) differ += std::abs(int(a.buf[i]) - int(b.buf[i])) > 8;
    EXPECT_LE(differ, 6);
  }
}

TEST_F(FilledOutlineTest, KeepsTheLastBorder) {
  FilledOutline filled;
  LxOutline plus = MakeOutline({RectContour(10, 25, 60, 35), RectContour(30, 5, 40, 55)});
  ASSERT_TRUE(filled.Clean(plus));
  LxOutline first;
  ASSERT_EQ(plus.Copy(first), 0);
  // The same outline again gives the same border; another one its own.
  LxOutline again = MakeOutline({RectContour(10, 25, 60, 35), RectContour(30, 5, 40, 55)});
  ASSERT_TRUE(filled.Clean(again));
  EXPECT_TRUE(again.IsEqual(first));
  LxOutline square = RectOutline(0, 0, 10, 10), copy;
  ASSERT_EQ(square.Copy(copy), 0);
  EXPECT_FALSE(filled.Clean(square));
  EXPECT_TRUE(square.IsEqual(copy));
}

}  // namespace

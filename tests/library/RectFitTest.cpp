// The grid packer of the template view: block sizes by aspect ratio (thresholds
// compared with "less than", NaN and infinity the widest), placement that avoids a
// one-cell gap, growth to the right and then down.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "library/RectFit.h"
#include "support/TestSupport.h"

namespace {

// One item's place and size in grid cells. The defaulted == lets EXPECT_EQ compare whole layouts,
// and the printer below shows a failing block as (col, row, w x h).
struct Block {
  int col, row, w, h;
  friend bool operator==(const Block&, const Block&) = default;
};

std::ostream& operator<<(std::ostream& os, const Block& b) {
  return os << "(" << b.col << ", " << b.row << ", " << b.w << " x " << b.h << ")";
}

// Makes the packer's calls in the order it needs (Init, one AddItem per ratio, Place, then Grow)
// on a grid 10 cells wide. Returns each item's block in the order added and writes Bottom to
// *bottom.
std::vector<Block> Pack(const std::vector<float>& ratios, int* bottom) {
  RectFit fit;
  fit.Init(10, static_cast<int>(ratios.size()));
  for (float r : ratios) fit.AddItem(r);
  fit.Place();
  fit.Grow();
  std::vector<Block> out;
  for (const RectFit::Item& it : fit.Items()) {
    EXPECT_TRUE(it.placed);
    out.push_back({it.col, it.row, it.w, it.h});
  }
  *bottom = fit.Bottom();
  return out;
}

// The fourth case worked through: each 1.5 is 3 x 2, and three fit in row 0 at columns 0, 3 and 6.
// The third grows to the edge, width 4. The fourth starts row 2 and grows across all 10 columns,
// so the bottom is 4.
TEST(RectFit, LaysOutTheGridAsItsRulesSay) {
  const struct {
    const char* what;
    std::vector<float> ratios;
    std::vector<Block> blocks;
    int bottom;
  } cases[] = {
      {"three squares: the last grows to the right edge", {1, 1, 1}, {{0, 0, 2, 2}, {2, 0, 2, 2}, {4, 0, 6, 2}}, 2},
      {"five squares fill two rows", {1, 1, 1, 1, 1}, {{0, 0, 2, 2}, {2, 0, 2, 2}, {4, 0, 2, 2}, {6, 0, 2, 2}, {8, 0, 2, 2}}, 2},
      {"a one-cell gap is avoided where it can be, growth fills every cell",
       {2.0f, 1, 0.5f, 1, 1},
       {{0, 0, 3, 2}, {3, 0, 2, 2}, {5, 0, 2, 4}, {7, 0, 3, 4}, {0, 2, 5, 2}},
       4},
      {"four of 1.5", {1.5f, 1.5f, 1.5f, 1.5f}, {{0, 0, 3, 2}, {3, 0, 3, 2}, {6, 0, 4, 2}, {0, 2, 10, 2}}, 4},
  };
  for (const auto& c : cases) {
    int bottom = 0;
    EXPECT_EQ(Pack(c.ratios, &bottom), c.blocks) << c.what;
    EXPECT_EQ(bottom, c.bottom) << c.what;
  }
}

// Each bound is the first ratio of the next size, as the pairs 0.59/0.6, 0.79/0.8, 1.29/1.3 and
// 3.49/3.5 show. NaN and +infinity take the widest size, 4 x 1, and -infinity the tallest, 2 x 4.
TEST(RectFit, SizesBlocksByTheAspectRatio) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    float ratio;
    int w, h;
  } cases[] = {{0.59f, 2, 4}, {0.6f, 2, 3}, {0.79f, 2, 3}, {0.8f, 2, 2}, {1.29f, 2, 2}, {1.3f, 3, 2},
               {3.49f, 3, 2}, {3.5f, 4, 1}, {inf, 4, 1},  {nan, 4, 1},  {-inf, 2, 4}};
  for (const auto& c : cases) {
    RectFit fit;
    // AddItem sets the size itself, so no Place is needed before reading it.
    fit.Init(10, 1);
    fit.AddItem(c.ratio);
    ASSERT_EQ(fit.Items().size(), 1u);
    EXPECT_EQ(fit.Items()[0].w, c.w) << c.ratio;
    EXPECT_EQ(fit.Items()[0].h, c.h) << c.ratio;
  }
}

TEST(RectFit, ASecondLayoutOfOnePackerIsAFailedCheck) {
  RectFit fit;
  fit.Init(10, 1);
  fit.AddItem(1);
  // Capture starts after the first Init, so the one report counted comes from the second.
  ReportCapture reports;
  fit.Init(10, 1);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "(map==NULL)&&(pitm==NULL)");
}

}  // namespace

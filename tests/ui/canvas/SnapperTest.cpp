// Where a moving box snaps, and the guides it leaves.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/canvas/Snapper.h"

namespace {

using ui::Snapper;

TEST(Snapper, EdgesAndCentresWithinTheTolerance) {
  // The moving box [0,20]x[0,20]; another at [100,140]x[0,40]; the canvas [-200,200].
  const struct {
    float dx;      // the offset asked for, across
    float expect;  // the offset after snapping
    const char* why;
  } cases[] = {
      {77, 80, "its right edge to the other's left"},
      {83, 80, "from the other side"},
      {96, 100, "its left edge to the other's left"},
      {109, 110, "its centre to the other's centre"},
      {50, 50, "nothing within 5"},
      {-198, -200, "its left edge to the canvas's"},
      {-12, -10, "its centre to the canvas's centre"},
  };
  for (const auto& c : cases) {
    Snapper s;
    s.Begin(IRect{0, 0, 20, 20}, {IRect{100, 0, 140, 40}}, IRect{-200, -150, 200, 150});
    float dx = c.dx, dy = 200;  // far below: nothing snaps down
    s.Snap(dx, dy, 5);
    EXPECT_FLOAT_EQ(dx, c.expect) << c.why;
    EXPECT_FLOAT_EQ(dy, 200) << c.why;
    // A snap that holds shows its line: upright, through the edges or centres.
    EXPECT_EQ(s.Guides().size(), c.expect != c.dx ? 1u : 0u) << c.why;
    if (!s.Guides().empty()) EXPECT_TRUE(s.Guides()[0].vertical && !s.Guides()[0].gap) << c.why;
  }
}

TEST(Snapper, EqualGapsBetweenNeighbours) {
  // Two others in a row with a gap of 30: [0,40] and [70,110], rows 0..40.
  const std::vector<IRect> row = {IRect{0, 0, 40, 40}, IRect{70, 0, 110, 40}};
  {
    // The same gap after the second: the moving box's left to 140.
    Snapper s;
    s.Begin(IRect{200, 0, 220, 40}, row, std::nullopt);
    float dx = -58, dy = 0;  // its left would be at 142
    s.Snap(dx, dy, 4);
    EXPECT_FLOAT_EQ(dx, -60);
    int gaps = 0;
    for (const Snapper::Guide& g : s.Guides()) gaps += g.gap && !g.vertical;
    EXPECT_EQ(gaps, 2);  // the gap copied and the new one
  }
  {
    // Halfway between them: a box 10 wide whose left lands at 50.
    Snapper s;
    s.Begin(IRect{300, 0, 310, 40}, row, std::nullopt);
    float dx = -248, dy = 0;
    s.Snap(dx, dy, 4);
    EXPECT_FLOAT_EQ(dx, -250);
  }
}

TEST(Snapper, ANudgeStopsAtTheFirstLineOnItsWayAndMovesOnFromIt) {
  Snapper s;
  s.Begin(IRect{0, 0, 20, 20}, {IRect{33, 100, 60, 120}}, std::nullopt);
  // Ten to the right from 0: the right edge meets the other's left at 13.
  float tx = 10, ty = 0;
  s.SnapStep(0, 0, tx, ty);
  EXPECT_FLOAT_EQ(tx, 10);  // not on the way yet
  tx = 20;
  s.SnapStep(10, 0, tx, ty);
  EXPECT_FLOAT_EQ(tx, 13);
  EXPECT_FALSE(s.Guides().empty());
  // From the line, the next nudge moves on.
  tx = 14;
  s.SnapStep(13, 0, tx, ty);
  EXPECT_FLOAT_EQ(tx, 14);
}

TEST(Snapper, TheSettingIsKeptAndDefaultsToOn) {
  SettingsDir settings;
  EXPECT_TRUE(Snapper::Enabled());
  Snapper::SetEnabled(false);
  EXPECT_FALSE(Snapper::Enabled());
  Snapper::SetEnabled(true);
  EXPECT_TRUE(Snapper::Enabled());
}

}  // namespace

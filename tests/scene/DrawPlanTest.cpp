// Exports drawn in pieces: strips and tiles show exactly what the whole image shows,
// and the plan keeps each tile's drawing within its budget.
#include <gtest/gtest.h>

#include <cstring>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "scene/DesignForm.h"
#include "scene/DrawPlan.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

// The design's export rectangle at scale, drawn whole.
SImage DrawWhole(LxScene& doc, float scale, IRect& r) {
  r = doc.ExportBounds(scale);
  SImage img;
  EXPECT_TRUE(img.Create(r.Width(), r.Height(), 0));
  EXPECT_EQ(doc.ExportRender(img, IPoint{-r.left, -r.top}, scale, int64_t(1) << 40), 0);
  return img;
}

// Rows first..last of the design drawn in one strip within budget equal the whole's.
void ExpectStripMatches(LxScene& doc, float scale, const IRect& r, const SImage& whole, int first, int last,
                        int64_t budget) {
  SImage strip;
  ASSERT_TRUE(strip.Create(r.Width(), last - first, 0));
  ASSERT_EQ(doc.ExportRender(strip, IPoint{-r.left, -(r.top + first)}, scale, budget), 0);
  int differing = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < strip.h; y++)
    for (int x = 0; x < strip.w; x++)
      if (*strip.Pixel(x, y) != *whole.Pixel(x, first + y)) {
        if (differing++ == 0) first_x = x, first_y = first + y;
      }
  EXPECT_EQ(differing, 0) << "rows " << first << " to " << last << ", budget " << budget << ": first at ("
                          << first_x << ", " << first_y << ")";
}

TEST(DrawPlan, StripsAndTilesShowWhatTheWholeShows) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  // Nested groups in every composition mode, shapes and a text with every effect,
  // reflections and pictures; and a template with texts on a plain ground.
  const std::pair<const char*, float> designs[] = {{"design/design.zkd", 1.5f},
                                                   {"templates/02-northgate-law.zkd", 4.0f}};
  for (const auto& [name, scale] : designs) {
    SCOPED_TRACE(name);
    LxScene doc;
    ASSERT_TRUE(DesignForm::FromString(doc, ReadFile(Fixture(name))));
    if (doc.objs.size() == 7) {
      // The fixture design ends in a clipping mask that leaves nothing to see: its
      // embossed shape goes at the bottom, the next one cuts into it and the last is
      // drawn atop what is left.
      doc.objs[0]->blend = Blend::kOverlay;
      doc.objs[5]->blend = Blend::kIntersection;
      doc.objs[6]->blend = Blend::kKnockout;
    }
    IRect r;
    const SImage whole = DrawWhole(doc, scale, r);
    ASSERT_GT(r.Width(), 300);
    int shown = 0;
    for (int i = 0; i < whole.w * whole.h; i++) shown += whole.buf[i] >> 24 != 0;
    ASSERT_GT(shown, whole.w * whole.h / 20) << "too little to compare";
    // A budget that keeps the whole in one piece, one that needs a few tiles, and one
    // that needs the smallest tiles.
    const int64_t whole_cost = DrawPlan::Footprint(doc, r, true);
    ASSERT_GT(whole_cost, 0);
    for (int64_t budget : {whole_cost, whole_cost / 3, int64_t(0)}) {
      ExpectStripMatches(doc, scale, r, whole, 0, r.Height(), budget);
      ExpectStripMatches(doc, scale, r, whole, 0, r.Height() / 3, budget);
      ExpectStripMatches(doc, scale, r, whole, r.Height() / 3, r.Height(), budget);
    }
  }
}

// A design of one square covering a canvas of w x h, with the drop shadow and outer glow
// at their largest when effects is set, updated at scale 1; area is its export rectangle.
std::unique_ptr<LxScene> Plate(int w, int h, bool effects, IRect& area) {
  EXPECT_TRUE(FtLib::EnsureLibrary());
  auto doc = std::make_unique<LxScene>();
  doc->fixed = 1;
  doc->cwidth = w;
  doc->cheight = h;
  auto s = std::make_unique<LxShape>();
  CuShape sq;
  SquareOutline(sq);
  s->SetOutline(sq);
  s->transform = Matrix4::Scaling(float(w), float(h));
  s->outshad.enable = s->outglow.enable = effects ? 1 : 0;
  s->outshad.size = s->outglow.size = 100;
  doc->objs.push_back(std::move(s));
  area = doc->ExportBounds(1);
  return doc;
}

TEST(DrawPlan, TilesCoverTheAreaOnceAndKeepWithinTheBudget) {
  struct Case {
    int w, h;
    bool effects;
    int64_t budget;
    size_t fewest, most;  // tiles expected
  };
  const Case cases[] = {
      {600, 100, false, int64_t(1) << 30, 1, 1},  // small enough to draw at once
      {6000, 166, false, 4 << 20, 3, 12},         // a wide strip of a plain plate
      {6000, 166, true, 12 << 20, 2, 16},         // the same with effects reaching 300 pixels
      {200, 5000, false, 1 << 20, 4, 30},         // a tall strip: split across its rows
      {100, 100, true, 0, 1, 1},                  // nothing smaller than the smallest tile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << (c.effects ? " with effects" : ""));
    IRect area;
    auto doc = Plate(c.w, c.h, c.effects, area);
    ASSERT_EQ(area.Width(), c.w);
    ASSERT_EQ(area.Height(), c.h);
    const std::vector<IRect> tiles = DrawPlan::Tiles(*doc, area, true, c.budget);
    EXPECT_GE(tiles.size(), c.fewest);
    EXPECT_LE(tiles.size(), c.most);
    int64_t covered = 0;
    for (const IRect& t : tiles) {
      covered += int64_t(t.Width()) * t.Height();
      EXPECT_EQ(IRect::Intersect(t, area), t);
      if (tiles.size() > 1) {
        EXPECT_GE(std::min(t.Width(), t.Height()), DrawPlan::kSmallest);
        EXPECT_LE(4 * int64_t(t.Width()) * t.Height() + DrawPlan::Footprint(*doc, t, true), c.budget);
      }
      for (const IRect& u : tiles)
        if (&u != &t) EXPECT_TRUE(IRect::Intersect(t, u).IsEmpty());
    }
    EXPECT_EQ(covered, int64_t(c.w) * c.h);
  }
}

TEST(DrawPlan, ObjectsTensOfThousandsOfPixelsWideAreDrawn) {
  for (int64_t budget : {int64_t(1) << 40, DrawPlan::kBudget}) {
    IRect area;
    auto doc = Plate(40000, 4, false, area);
    SImage img;
    ASSERT_TRUE(img.Create(area.Width(), area.Height(), 0));
    ASSERT_EQ(doc->ExportRender(img, IPoint{-area.left, -area.top}, 1, budget), 0);
    for (int x : {0, 20000, 39999}) EXPECT_EQ(*img.Pixel(x, 2), 0xFFFF0000u) << x << ", budget " << budget;
  }
}

}  // namespace

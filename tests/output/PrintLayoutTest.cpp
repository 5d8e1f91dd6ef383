// The design on a printed page: units, proportions, fitting, and the strips.
#include <gtest/gtest.h>

#include <cmath>

#include "output/PrintLayout.h"
#include "output/RasterExport.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "support/TestSupport.h"

namespace {

// A fixed w x h canvas with a rounded square in the middle.
std::unique_ptr<LxScene> Canvas(int w, int h, bool transparent) {
  auto scene = std::make_unique<LxScene>();
  RoundedSquareDesign(*scene, w, h, h / 2.0f, h / 2.0f, HslColor{150, 220, 100});
  scene->transparent = transparent;
  scene->bkcolor = HslColor{40, 200, 180};
  return scene;
}

using Unit = PrintLayout::Unit;

TEST(PrintLayout, OpensAtThePrintSizeOrFittedToThePage) {
  // An 800 x 600 canvas on a page of 8 x 11 inches at 600 dpi: its print size is its
  // pixels over its resolution, centred, or the largest size the page holds.
  const struct Case {
    int resolution;
    float lw, lh, lx, ly;
  } cases[] = {
      {300, 1600, 1200, 1600, 2700},  // 2.67 x 2 inches
      {600, 800, 600, 2000, 3000},    // a printer pixel for each design pixel
      {72, 4800, 3600, 0, 1500},      // 11.1 x 8.3 inches: fitted to the width
      {90, 4800, 3600, 0, 1500},      // 8.9 inches wide: still too wide
      {100, 4800, 3600, 0, 1500},     // exactly the page's width
  };
  for (const Case& c : cases) {
    auto scene = Canvas(800, 600, false);
    scene->resolution = c.resolution;
    PrintLayout p;
    ASSERT_TRUE(p.Open(*scene, 4800, 6600, 600)) << c.resolution;
    EXPECT_FLOAT_EQ(p.lw, c.lw) << c.resolution;
    EXPECT_FLOAT_EQ(p.lh, c.lh) << c.resolution;
    EXPECT_FLOAT_EQ(p.lx, c.lx) << c.resolution;
    EXPECT_FLOAT_EQ(p.ly, c.ly) << c.resolution;
  }
  // Too tall for a landscape page: fitted to its height, centred across.
  auto tall = Canvas(300, 900, false);
  tall->resolution = 100;  // 3 x 9 inches
  PrintLayout p;
  ASSERT_TRUE(p.Open(*tall, 6600, 4800, 600));
  EXPECT_FLOAT_EQ(p.lh, 4800);
  EXPECT_FLOAT_EQ(p.lw, 1600);
  EXPECT_FLOAT_EQ(p.lx, 2500);
  EXPECT_FLOAT_EQ(p.ly, 0);
}

TEST(PrintLayout, UnitsProportionsAndFitting) {
  auto scene = Canvas(800, 600, false);
  scene->resolution = 600;
  PrintLayout p;
  ASSERT_TRUE(p.Open(*scene, 4800, 6600, 600));  // 8 x 11 inches at 600 dpi
  struct Case {
    Unit unit;
    const char *width, *height;
  } cases[] = {{Unit::kInches, "1.33", "1.00"}, {Unit::kCm, "3.39", "2.54"}, {Unit::kPixels, "800", "600"}};
  for (const Case& c : cases) {
    EXPECT_EQ(p.Text(p.lw, c.unit), c.width);
    EXPECT_EQ(p.Text(p.lh, c.unit), c.height);
  }
  EXPECT_FLOAT_EQ(p.ToPixels(2, Unit::kInches), 1200);
  EXPECT_FLOAT_EQ(p.ToPixels(2.54, Unit::kCm), 600);
  EXPECT_FLOAT_EQ(p.ToPixels(77, Unit::kPixels), 77);
  // A new width keeps the proportions, and so does a new height.
  p.SetWidth(p.ToPixels(4, Unit::kInches));
  EXPECT_EQ(p.Text(p.lh, Unit::kInches), "3.00");
  p.SetHeight(300);
  EXPECT_EQ(p.lw, 400);
  EXPECT_FLOAT_EQ(p.Scale(), 0.5f);
  // A landscape design on a portrait page fills the width, centred from top to bottom.
  p.FitToPage();
  EXPECT_EQ(p.lw, 4800);
  EXPECT_EQ(p.lh, 3600);
  EXPECT_EQ(p.lx, 0);
  EXPECT_EQ(p.ly, 1500);
}

TEST(PrintLayout, RefusesWhatCannotBePrinted) {
  LxScene empty;
  PrintLayout p;
  EXPECT_FALSE(p.Open(empty, 100, 100, 300));
  EXPECT_EQ(p.w, 0);
  auto scene = Canvas(80, 60, false);
  EXPECT_FALSE(p.Open(*scene, 0, 100, 300));
  EXPECT_FALSE(p.Open(*scene, 100, 100, 0));
  ASSERT_TRUE(p.Open(*scene, 100, 100, 300));
  EXPECT_TRUE(p.CanPrint());
  for (float bad : {0.0f, -5.0f, std::nanf(""), INFINITY}) {
    p.SetWidth(bad);
    EXPECT_FALSE(p.CanPrint()) << bad;
    EXPECT_FALSE(p.Render(*scene, [](const SImage&, int, int) { return true; })) << bad;
  }
  // Fields read their leading decimal number; anything else is 0.
  const std::pair<const char*, double> texts[] = {{"1.5", 1.5}, {" 2in", 2}, {"-3", -3}, {".25", 0.25}, {"", 0},
                                                  {"abc", 0},   {"nan", 0},  {"inf", 0},  {"1e999", 0}, {"0x10", 0}};
  for (const auto& [text, value] : texts) EXPECT_EQ(PrintLayout::ReadNumber(text), value) << text;
}

TEST(PrintLayout, StripsOfAMillionPixels) {
  EXPECT_EQ(PrintLayout::StripCount(1000, 499), 1);
  EXPECT_EQ(PrintLayout::StripCount(1000, 1499), 2);
  EXPECT_EQ(PrintLayout::StripCount(1000, 1500), 3);
}

// The strips, put together where they land, are the raster export at the print scale
// over the background; a transparent design prints on white.
TEST(PrintLayout, StripsComposeTheDesignAtItsPlace) {
  TempDir d;
  for (bool transparent : {false, true}) {
    auto scene = Canvas(600, 400, transparent);
    PrintLayout p;
    ASSERT_TRUE(p.Open(*scene, 1500, 1000, 300));
    p.SetWidth(1200);
    p.lx = 100;
    p.ly = 50;
    SImage page;
    ASSERT_TRUE(page.Create(1500, 1000, 0xFF000000u));
    int strips = 0, next_y = 51;
    ASSERT_TRUE(p.Render(*scene, [&](const SImage& s, int x, int y) {
      EXPECT_EQ(x, 101);
      EXPECT_EQ(y, next_y);
      next_y += s.h;
      strips++;
      s.Copy(page, IPoint{x, y});
      return true;
    }));
    EXPECT_EQ(strips, PrintLayout::StripCount(1200, 800));
    EXPECT_EQ(next_y, 51 + 800);
    scene->transparent = 0;
    scene->bkcolor = transparent ? HslColor{0, 0, 240} : scene->bkcolor;
    RasterExport job;
    ASSERT_TRUE(job.SaveRaster(*scene, d.File("r.png"), 2));
    SImage raster;
    ASSERT_TRUE(raster.LoadPng(d.File("r.png")));
    ASSERT_EQ(raster.w, 1200);
    int differ = 0;
    for (int y = 0; y < 800; y++)
      for (int x = 0; x < 1200; x++) differ += *page.Pixel(101 + x, 51 + y) != *raster.Pixel(x, y);
    EXPECT_EQ(differ, 0) << transparent;
    EXPECT_EQ(*page.Pixel(100, 500), 0xFF000000u);  // outside: untouched
  }
  // A sink that gives up ends the page.
  auto scene = Canvas(60, 40, false);
  PrintLayout p;
  ASSERT_TRUE(p.Open(*scene, 100, 100, 72));
  EXPECT_FALSE(p.Render(*scene, [](const SImage&, int, int) { return false; }));
}

}  // namespace

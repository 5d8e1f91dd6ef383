// The design as a PDF page, drawn back by poppler and compared with the raster export.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "fonts/FtLib.h"
#include "frame/Types.h"
#include "geometry/CuShape.h"
#include "output/PdfExport.h"
#include "output/RasterExport.h"
#include "output/SvgExport.h"
#include "scene/DesignForm.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

// A 400 x 200 canvas at 100 dpi on a coloured background: a rounded square with a
// drop shadow (a picture in the vector form) left of the centre.
std::unique_ptr<LxScene> Logo() {
  auto scene = std::make_unique<LxScene>();
  RoundedSquareDesign(*scene, 400, 200, 120, 120, HslColor{20, 200, 120});
  scene->resolution = 100;
  scene->transparent = 0;
  scene->bkcolor = HslColor{140, 120, 200};
  auto& s = static_cast<LxShape&>(*scene->objs[0]);
  s.outshad.enable = 1;
  s.transform = s.transform * Matrix4::Translation(-80, 0);
  return scene;
}

// The raster export of the design at scale, as a PNG read back.
SImage Raster(LxScene& scene, float scale, const TempDir& d) {
  SImage img;
  RasterExport job;
  EXPECT_TRUE(job.SaveRaster(scene, d.File("r.png"), scale));
  EXPECT_TRUE(img.LoadPng(d.File("r.png")));
  return img;
}

TEST(PdfExport, PageIsThePrintSizeAndShowsTheDesign) {
  TempDir d;
  auto scene = Logo();
  double w = 0, h = 0;
  ASSERT_TRUE(PdfExport::PrintSize(*scene, w, h));
  EXPECT_DOUBLE_EQ(w, 4.0);
  EXPECT_DOUBLE_EQ(h, 2.0);
  ASSERT_TRUE(PdfExport::Save(*scene, d.File("logo.pdf")));
  // Drawn at the document's resolution the page is the canvas, pixel for pixel.
  SImage page;
  ASSERT_TRUE(RenderPdfPage(d.File("logo.pdf"), 100, page));
  ASSERT_EQ(page.w, 400);
  ASSERT_EQ(page.h, 200);
  const SImage raster = Raster(*scene, 1, d);
  EXPECT_LE(MeanDifference(page, raster), 0.6);
  // Around the shape the shadow is there (leaving it out differs by 1.2 there).
  const IRect around{45, 25, 195, 175};
  EXPECT_LE(MeanDifference(page, raster, &around), 0.6);
  // At three times the resolution the shape's edge stays a vector edge: the step from
  // background to fill takes at most two pixels, where the raster export scaled up
  // would take three or more.
  ASSERT_TRUE(RenderPdfPage(d.File("logo.pdf"), 300, page));
  ASSERT_EQ(page.w, 1200);
  const int row = 300;
  int first = -1, last = -1;
  const uint32_t bk = page.buf[row * page.w + 2], fill = page.buf[row * page.w + 360];
  EXPECT_NE(bk, fill);
  for (int x = 2; x < 360; x++) {
    const uint32_t p = page.buf[row * page.w + x];
    if (p != bk && first < 0) first = x;
    if (p != fill) last = x;
  }
  EXPECT_LE(last - first, 2) << first << " " << last;
}

TEST(PdfExport, AnotherPageSizeKeepsTheProportionsCentred) {
  TempDir d;
  auto scene = Logo();
  ASSERT_TRUE(PdfExport::Save(*scene, d.File("wide.pdf"), 8, 2));
  SImage page;
  ASSERT_TRUE(RenderPdfPage(d.File("wide.pdf"), 50, page));
  ASSERT_EQ(page.w, 400);
  ASSERT_EQ(page.h, 100);
  const SImage half = Raster(*scene, 0.5f, d);
  ASSERT_EQ(half.w, 200);
  SImage middle;
  ASSERT_TRUE(middle.Create(200, 100));
  for (int y = 0; y < 100; y++)
    for (int x = 0; x < 200; x++) middle.buf[y * 200 + x] = page.buf[y * 400 + 100 + x];
  EXPECT_LE(MeanDifference(middle, half), 0.8);
  // Left and right of the design the paper stays white.
  for (int x : {0, 99, 300, 399}) EXPECT_EQ(page.buf[50 * 400 + x], 0xFFFFFFFFu) << x;
}

TEST(PdfExport, RefusesWithTheMessageAndKeepsTheOldFile) {
  TempDir d;
  auto logo = Logo();
  LxScene empty;
  struct Case {
    LxScene* scene;
    double w, h;
    std::string path;
    std::string message;
  } cases[] = {
      {&empty, 4, 2, d.File("old.pdf"), RasterExport::kEmpty},
      {logo.get(), 0, 2, d.File("old.pdf"), PdfExport::kBadSize},
      {logo.get(), 4, std::nan(""), d.File("old.pdf"), PdfExport::kBadSize},
      {logo.get(), 4, -2, d.File("old.pdf"), PdfExport::kBadSize},
      {logo.get(), 4, 2, d.File("no/such/folder.pdf"), "File could not be saved: " + d.File("no/such/folder.pdf")},
  };
  ASSERT_TRUE(WriteFile(d.File("old.pdf"), "old"));
  for (const Case& c : cases) {
    MessageCapture msgs;
    EXPECT_FALSE(PdfExport::Save(*c.scene, c.path, c.w, c.h)) << c.message;
    ASSERT_EQ(msgs.Count(), 1) << c.message;
    EXPECT_EQ(msgs.Texts()[0], c.message);
  }
  EXPECT_EQ(ReadFile(d.File("old.pdf")), "old");
  MessageCapture msgs;
  EXPECT_FALSE(PdfExport::Save(empty, d.File("old.pdf")));
  EXPECT_EQ(msgs.Texts(), std::vector<std::string>{RasterExport::kEmpty});
}

// The fixture design holds every element of the vector form: gradients linear and
// radial, clip groups, pictures shared and translucent, a text with every layer style
// and effects drawn as pictures. Its page, drawn back at the document's resolution,
// is its SVG file as librsvg draws it.
TEST(PdfExport, ThePageIsTheVectorFormOfTheSvgFile) {
  TempDir d;
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxScene scene;
  ASSERT_TRUE(DesignForm::FromString(scene, ReadFile(std::string(ZENKA_FIXTURES) + "/design/design.zkd")));
  ASSERT_TRUE(PdfExport::Save(scene, d.File("design.pdf")));
  ASSERT_TRUE(SvgExport::Save(scene, d.File("design.svg")));
  const std::string draw = "rsvg-convert -b white -o " + d.File("svg.png") + " " + d.File("design.svg");
  ASSERT_EQ(std::system(draw.c_str()), 0);
  SImage page, svg;
  ASSERT_TRUE(RenderPdfPage(d.File("design.pdf"), static_cast<int>(scene.resolution), page));
  ASSERT_TRUE(svg.LoadPng(d.File("svg.png")));
  // The page of 321 / 300 inches is drawn back one pixel larger; the design fills it.
  ASSERT_LE(page.w - svg.w, 1);
  ASSERT_LE(page.h - svg.h, 1);
  SImage drawn;
  ASSERT_TRUE(drawn.Create(svg.w, svg.h));
  for (int y = 0; y < svg.h; y++)
    for (int x = 0; x < svg.w; x++) drawn.buf[y * svg.w + x] = page.buf[y * page.w + x];
  EXPECT_LE(MeanDifference(drawn, svg), 0.5);
  // Something is drawn: the page is not blank paper.
  const SImage blank = [&] {
    SImage b;
    EXPECT_TRUE(b.Create(svg.w, svg.h, 0xFFFFFFFFu));
    return b;
  }();
  EXPECT_GT(MeanDifference(drawn, blank), 5.0);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "output/SvgEx.h"
#include "raster/Gradient.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

void Square(SvgEx& s, float x, float y, float size) {
  s.bpath();
  s.moveto(x, y);
  s.lineto(x + size, y);
  s.lineto(x + size, y + size);
  s.lineto(x, y + size);
  s.lineto(x, y);
  s.epath();
}

TEST(SvgEx, NumberFormat) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {{1.5f, "1.5"}, {2.0f, "2"}, {-0.004f, "-0"}, {10, "10"}, {-3.456f, "-3.46"},
               {100.1f, "100.1"}, {0.999f, "1"}, {1234567.0f, "1234567"}, {0.05f, "0.05"}};
  for (const auto& c : cases) EXPECT_EQ(SvgEx::Num(c.v), c.text) << c.v;
  EXPECT_EQ(SvgEx::Rgb(1, 0.5f, -0.2f), "255,128,0");
}

TEST(SvgEx, PathsAreRelativeAfterTheirFirstPoint) {
  SvgEx s(50, 50);
  Square(s, 0, 0, 10);
  s.fillsolid(nullptr, 1, 0, 0, 1);
  EXPECT_EQ(s.Body(), "<path d=\"M0 0l10 0l0 10l-10 0l0-10Z\" fill=\"rgb(255,0,0)\"/>\n");
  // Two contours, the second offset by whole pixels: same relative numbers.
  SvgEx t(50, 50);
  t.bpath();
  for (float x : {0.0f, 20.5f}) {
    float y = x == 0 ? 0 : 3;
    t.moveto(x, y);
    t.lineto(x + 10, y);
    t.lineto(x + 10, y + 10);
    t.lineto(x, y + 10);
    t.lineto(x, y);
  }
  t.cubicto(21, 4, 22, 5, 23, 6);
  t.conicto(24, 7, 25, 5);
  t.epath();
  t.fillsolid(nullptr, 0, 0, 0, 0.5f);
  EXPECT_EQ(t.Body(),
            "<path d=\"M0 0l10 0l0 10l-10 0l0-10ZM20.5 3l10 0l0 10l-10 0l0-10c0.5 1 1.5 2 2.5 3q1 1 2-1Z\" "
            "fill=\"rgb(0,0,0)\" opacity=\"0.5\"/>\n");
}

TEST(SvgEx, DefinitionsAreSharedAndComeFirst) {
  SvgEx none(10, 20);
  none.fillrect(0, 0, 10, 20, 1, 1, 1, 1);
  EXPECT_EQ(none.Text(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"10px\" height=\"20px\" viewBox=\"0 0 10 20\" version=\"1.1\">\n"
            "<rect x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"rgb(255,255,255)\"/>\n</svg>");

  SvgEx s(100, 100);
  for (int i = 0; i < 2; i++) {  // two shapes with the same gradient fill
    Square(s, 10.0f * i, 0, 5);
    s.lingrad(0, 0, 100, 0);
    s.stop(0, 1, 0, 0, 1);
    s.stop(1, 0, 0, 1, 0.25f);
    s.fillgrad(nullptr);
  }
  Square(s, 0, 0, 50);
  s.bclip();
  s.radgrad(50, 50, 25);
  s.stop(0, 0, 0, 0, 1);
  s.stop(1, 1, 1, 1, 1);
  IRect r{1, 2, 31, 42};
  s.fillgrad(&r);
  s.eclip();
  Square(s, 0, 0, 50);
  s.bclip();  // the same clip path again
  s.eclip();
  EXPECT_EQ(s.GradientCount(), 2u);
  EXPECT_EQ(s.ClipCount(), 1u);
  const std::string t = s.Text();
  EXPECT_NE(t.find("<defs><clipPath id=\"clp0\"><path d=\"M0 0l50 0l0 50l-50 0l0-50Z\"/></clipPath>\n"
                   "<linearGradient id=\"grd0\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"100\" "
                   "y2=\"0\"><stop offset=\"0\" stop-color=\"rgb(255,0,0)\"/><stop offset=\"1\" "
                   "stop-color=\"rgb(0,0,255)\" stop-opacity=\"0.25\"/></linearGradient>\n"
                   "<radialGradient id=\"grd1\""),
            std::string::npos)
      << t;
  EXPECT_EQ(std::count(t.begin(), t.end(), '#') - 0, 5);  // grd0 twice, grd1, clp0 twice
  EXPECT_NE(t.find("<rect x=\"1\" y=\"2\" width=\"30\" height=\"40\" fill=\"url(#grd1)\"/>"), std::string::npos);
  EXPECT_LT(t.find("</defs>"), t.find("<path d=\"M0 0l5 0"));
}

TEST(SvgEx, EmbeddedPicturesDecodeBack) {
  SImage img;
  img.Create(3, 2, 0x80402010);
  SvgEx s(3, 2);
  ASSERT_TRUE(s.image(img, 4, -5));
  const std::string& b = s.Body();
  const std::string head = "<image x=\"4\" y=\"-5\" width=\"3\" height=\"2\" xlink:href=\"data:image/png;base64,";
  ASSERT_EQ(b.rfind(head, 0), 0u) << b;
  std::string data = b.substr(head.size(), b.find('"', head.size()) - head.size());
  EXPECT_EQ(data.size() % 4, 0u);
  EXPECT_EQ(data.substr(0, 8), "iVBORw0K");  // the PNG signature
}

// Runs a command; its exit code.
int Shell(const std::string& cmd) { return std::system(cmd.c_str()); }

TEST(SvgEx, WrittenFilesAreValidXmlWithCrLf) {
  TempDir d;
  SvgEx s(20, 20);
  Square(s, 2, 2, 16);
  s.bclip();
  s.lingrad(0, 0, 20, 20);
  s.stop(0, 1, 0, 0, 1);
  s.stop(1, 0, 1, 0, 1);
  s.fillgrad(nullptr);
  s.eclip();
  SImage img;
  img.Create(2, 2, 0xFF00FF00);
  s.image(img, 0, 0);
  ASSERT_TRUE(s.write(d.File("a.svg")));
  std::string text = ReadFile(d.File("a.svg"));
  EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1);
  EXPECT_EQ(text.substr(text.size() - 6), "</svg>");
  EXPECT_EQ(Shell("xmllint --noout " + d.File("a.svg")), 0);
  MessageCapture msgs;
  EXPECT_FALSE(s.write(d.File("missing/folder/b.svg")));
  ASSERT_EQ(msgs.Count(), 1);
  EXPECT_EQ(msgs.Texts()[0], "File could not be saved: " + d.File("missing/folder/b.svg"));
}

// Our gradient rendering and a real SVG renderer's picture of the same gradient
// agree. Our raster samples a pixel at its top-left corner, an SVG renderer at its
// centre, so the SVG's gradient is moved by half a pixel to sample the same points.
// Tolerance: 3 levels per channel: our table steps are 1 / (100 + 1.5 L) of the ramp
// (under one level here), the radial distance is a fixed-point table, and the SVG
// renderer dithers gradients by up to a level or two.
TEST(SvgEx, GradientsMatchARealRenderer) {
  struct Case {
    bool radial;
    float x0, y0, x1, y1;
  } cases[] = {{false, 0, 0, 200, 0}, {false, 20, 10, 180, 90}, {true, 100, 50, 180, 50}};
  for (const auto& c : cases) {
    Gradient g;
    g.AddStop(0, 1, {0, 240, 120});      // red
    g.AddStop(0.5f, 0.6f, {80, 240, 120});  // green, partly transparent
    g.AddStop(1, 1, {160, 240, 120});    // blue
    const int W = 200, H = 100;
    SImage ours;
    ours.Create(W, H);
    LxAlpha full;
    full.Init(W, H);
    std::fill(full.buf, full.buf + W * H, 255);
    RenderGradient(ours, g, full, {0, 0}, {c.x0, c.y0, 0}, {c.x1, c.y1, 0}, 1.0f, MaskMode::kReplace, c.radial);

    SvgEx s(W, H);
    if (c.radial) s.radgrad(c.x0 + 0.5f, c.y0 + 0.5f, std::hypot(c.x1 - c.x0, c.y1 - c.y0));
    else s.lingrad(c.x0 + 0.5f, c.y0 + 0.5f, c.x1 + 0.5f, c.y1 + 0.5f);
    std::vector<Gradient::ExportStop> stops;
    ASSERT_TRUE(g.ExportStops(stops));
    for (const auto& st : stops) s.stop(st[0], st[2], st[3], st[4], st[1]);
    IRect all{0, 0, W, H};
    s.fillgrad(&all);
    TempDir d;
    ASSERT_TRUE(s.write(d.File("g.svg")));
    ASSERT_EQ(Shell("xmllint --noout " + d.File("g.svg")), 0);
    ASSERT_EQ(Shell("rsvg-convert -o " + d.File("g.png") + " " + d.File("g.svg")), 0);
    SImage theirs;
    ASSERT_TRUE(theirs.LoadPng(d.File("g.png")));
    ASSERT_EQ(theirs.w, W);
    ASSERT_EQ(theirs.h, H);
    int worst = 0, at = 0;
    for (int i = 0; i < W * H; i++)
      for (int sh = 0; sh < 32; sh += 8) {
        int diff = std::abs(int((ours.buf[i] >> sh) & 255) - int((theirs.buf[i] >> sh) & 255));
        if (diff > worst) {
          worst = diff;
          at = i;
        }
      }
    EXPECT_LE(worst, 3) << (c.radial ? "radial" : "linear") << " " << c.x0 << "," << c.y0 << ": pixel "
                        << at % W << "," << at / W << std::hex << " ours " << ours.buf[at] << " theirs "
                        << theirs.buf[at];
  }
}

}  // namespace

namespace {

// Paths: an outline exported as an SVG path and drawn by a real renderer covers the
// same pixels as our own rasterisation of it. Inside and outside agree exactly; on the
// edges the two anti-aliasing rasterisers estimate coverage differently (seen: up to
// 15 levels on a diagonal edge pixel, 0.05 on average), so a pixel may differ by 24
// levels and the picture by 0.25 on average.
TEST(SvgEx, PathsMatchARealRenderer) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  const int W = 160, H = 120;
  CuShape rounded;
  rounded.RoundedSquare(50, 20);
  rounded.Transform(Matrix4::Translation(60, 60));
  CuShape star;
  for (int i = 0; i < 10; i++) {
    const double a = M_PI * i / 5 - M_PI / 2, r = (i % 2) ? 18 : 45;
    const float x = static_cast<float>(115 + r * std::cos(a)), y = static_cast<float>(60 + r * std::sin(a));
    if (i == 0) star.MoveTo(x, y);
    else star.LineTo(x, y);
  }
  star.Close();
  for (CuShape* shape : {&rounded, &star}) {
    LxAlpha mask;
    mask.Init(W, H);
    ASSERT_EQ(shape->Render(mask, {0, 0}), 0);
    SImage ours;
    ours.Create(W, H);
    mask.Compose(ours, {0, 0}, 0xFF2050A0, nullptr, MaskMode::kReplace);

    SvgEx s(W, H);
    ASSERT_EQ(shape->Export(&s), 0);
    s.fillsolid(nullptr, 0x20 / 255.0f, 0x50 / 255.0f, 0xA0 / 255.0f, 1);
    TempDir d;
    ASSERT_TRUE(s.write(d.File("p.svg")));
    ASSERT_EQ(Shell("xmllint --noout " + d.File("p.svg")), 0);
    ASSERT_EQ(Shell("rsvg-convert -o " + d.File("p.png") + " " + d.File("p.svg")), 0);
    SImage theirs;
    ASSERT_TRUE(theirs.LoadPng(d.File("p.png")));
    ASSERT_EQ(theirs.w, W);
    int worst = 0;
    double total = 0;
    for (int i = 0; i < W * H; i++) {
      const int diff = std::abs(int(ours.buf[i] >> 24) - int(theirs.buf[i] >> 24));
      worst = std::max(worst, diff);
      total += diff;
    }
    EXPECT_LE(worst, 24);
    EXPECT_LE(total / (W * H), 0.25);
  }
}

}  // namespace

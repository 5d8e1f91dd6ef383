// Every layer style on a rounded square, compared with reference pictures kept in
// tests/fixtures/golden/effects. The references were made once and looked at; they are
// written again only on purpose: ZENKA_UPDATE_GOLDEN=1 rewrites them. Each case's SVG is
// also drawn by a real renderer and compared with our picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "output/SvgEx.h"
#include "scene/LxShape.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"

namespace {

struct Case {
  const char* name;
  std::function<void(LxShape&)> set;
};

// The shape of every case: a rounded square 60 pixels across, centred in 96 x 96.
void Place(LxShape& s) {
  CuShape rs;
  rs.RoundedSquare(1000, 450);
  s.SetOutline(rs);
  s.transform = Matrix4::Scaling(60, 60) * Matrix4::Translation(48, 48);
  s.grad.color = {150, 180, 110};
}

SImage Raster(LxShape& s) {
  SImage ours;
  ours.Create(96, 96);
  const Matrix4 id;
  EXPECT_EQ(s.Update(id, id, id), 0);
  EXPECT_EQ(s.Render(ours, {0, 0}), 0);
  return ours;
}

// The shape's SVG drawn by a real renderer; an empty picture when that failed.
SImage DrawnSvg(LxShape& s) {
  SvgEx svg(96, 96);
  EXPECT_EQ(s.Export(&svg), 0);
  TempDir d;
  SImage theirs;
  if (!svg.write(d.File("e.svg"))) return theirs;
  EXPECT_EQ(std::system(("xmllint --noout " + d.File("e.svg")).c_str()), 0);
  if (std::system(("rsvg-convert -o " + d.File("e.png") + " " + d.File("e.svg")).c_str()) != 0) return theirs;
  EXPECT_TRUE(theirs.LoadPng(d.File("e.png")));
  return theirs;
}

// Pixels inside the shape: the centre, the middle of the inside band and points between,
// away from its edge, where the rasterisers' anti-aliasing would differ.
constexpr IPoint kInside[] = {{48, 48}, {48, 24}, {24, 48}, {70, 48}, {48, 70}, {36, 36}, {60, 58}, {40, 60}};

// Each sampled channel of the SVG's picture within level of ours.
void ExpectSvgShowsTheRaster(const SImage& ours, const SImage& theirs, int level, const char* name) {
  ASSERT_EQ(theirs.w, 96) << name;
  for (IPoint p : kInside) {
    const uint32_t a = ours.buf[p.y * 96 + p.x], b = theirs.buf[p.y * 96 + p.x];
    for (int sh = 0; sh < 32; sh += 8)
      EXPECT_LE(std::abs(int((a >> sh) & 255) - int((b >> sh) & 255)), level)
          << name << " at (" << p.x << "," << p.y << "): ours " << std::hex << a << ", the SVG's " << b;
  }
}

TEST(GoldenEffects, EveryLayerStyle) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  const Case cases[] = {
      {"drop-shadow", [](LxShape& s) { s.outshad.enable = 1; s.outshad.size = 3; s.outshad.distance = 6; }},
      {"outer-glow", [](LxShape& s) { s.outglow.enable = 1; s.outglow.size = 4; s.outglow.spread = 30; }},
      {"inner-shadow", [](LxShape& s) { s.inshad.enable = 1; s.inshad.size = 2; s.inshad.distance = 5; }},
      {"inner-glow", [](LxShape& s) { s.inglow.enable = 1; s.inglow.size = 3; s.inglow.color = {40, 240, 200}; }},
      {"emboss", [](LxShape& s) { s.emboss.enable = 1; s.emboss.size = 3; s.emboss.soften = 2; s.emboss.contour = 0; }},
      {"gloss", [](LxShape& s) { s.glitter.enable = 1; s.glitter.ApplyPreset(3); }},
      {"stroke-gradient", [](LxShape& s) { s.stroke.enable = 1; s.stroke.fill = 2; s.stroke.size = 12; }},
      {"all", [](LxShape& s) {
         s.grad.fill = 1;
         s.outshad.enable = s.outglow.enable = s.inshad.enable = s.inglow.enable = 1;
         s.emboss.enable = s.glitter.enable = s.stroke.enable = 1;
       }},
  };
  for (const auto& c : cases) {
    LxShape s;
    Place(s);
    c.set(s);
    SImage ours = Raster(s);

    // Every channel, alpha too; reading the reference premultiplies with a shift, so a
    // level may be lost.
    EXPECT_TRUE(GoldenImage::Matches(ours, Fixture(std::string("golden/effects/") + c.name + ".png"),
                                     {.level = 2, .alpha = true}))
        << c.name;

    // The SVG drawn by a real renderer shows the same inside the shape; edges and
    // gradients differ by the rasterisers' anti-aliasing and sampling.
    ExpectSvgShowsTheRaster(ours, DrawnSvg(s), 6, c.name);
  }
}

// The emboss shades everything painted before it: its SVG shows the fill, the gloss,
// the inner effects and the stroke as the raster does, each painted once.
TEST(GoldenEffects, EmbossedShapesExportWhatTheRasterShows) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  const Case cases[] = {
      {"emboss + gloss", [](LxShape& s) { s.glitter.enable = 1; s.glitter.ApplyPreset(3); }},
      {"emboss + inside stroke", [](LxShape& s) { s.stroke.enable = 1; s.stroke.style = 2; s.stroke.size = 8; }},
      {"emboss + 50 % fill", [](LxShape& s) { s.grad.color = {0, 240, 120}; s.grad.opacity = 0.5f; }},
      {"emboss + a transparent stop", [](LxShape& s) {
         s.grad.fill = 1;
         s.grad.gd.colors.clear();
         s.grad.gd.opacs.clear();
         s.grad.gd.AddStop(0, 1, HslColor{160, 240, 120});
         s.grad.gd.AddStop(1, 0, HslColor{40, 240, 120});
       }},
  };
  for (const auto& c : cases) {
    LxShape s;
    Place(s);
    s.emboss.enable = 1;
    s.emboss.size = 3;
    s.emboss.soften = 2;
    c.set(s);
    SImage ours = Raster(s);
    ExpectSvgShowsTheRaster(ours, DrawnSvg(s), 3, c.name);
  }
}

}  // namespace

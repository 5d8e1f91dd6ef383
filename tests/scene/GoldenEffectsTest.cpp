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
    CuShape rs;
    rs.RoundedSquare(1000, 450);
    s.SetOutline(rs);
    s.transform = Matrix4::Scaling(60, 60) * Matrix4::Translation(48, 48);
    s.grad.color = {150, 180, 110};
    c.set(s);
    SImage ours;
    ours.Create(96, 96);
    const Matrix4 id;
    ASSERT_EQ(s.Update(id, id, id), 0);
    ASSERT_EQ(s.Render(ours, {0, 0}), 0);

    // Every channel, alpha too; reading the reference premultiplies with a shift, so a
    // level may be lost.
    EXPECT_TRUE(GoldenImage::Matches(ours, Fixture(std::string("golden/effects/") + c.name + ".png"),
                                     {.level = 2, .alpha = true}))
        << c.name;

    // The SVG drawn by a real renderer: embedded pictures make it close; edges and
    // gradients differ by the rasterisers' anti-aliasing and sampling.
    SvgEx svg(96, 96);
    ASSERT_EQ(s.Export(&svg), 0);
    TempDir d;
    ASSERT_TRUE(svg.write(d.File("e.svg")));
    ASSERT_EQ(std::system(("xmllint --noout " + d.File("e.svg")).c_str()), 0);
    ASSERT_EQ(std::system(("rsvg-convert -o " + d.File("e.png") + " " + d.File("e.svg")).c_str()), 0);
    SImage theirs;
    ASSERT_TRUE(theirs.LoadPng(d.File("e.png")));
    double total = 0;
    for (int i = 0; i < 96 * 96; i++)
      for (int sh = 0; sh < 32; sh += 8) total += std::abs(int((ours.buf[i] >> sh) & 255) - int((theirs.buf[i] >> sh) & 255));
    EXPECT_LE(total / (96 * 96 * 4), 3.0) << c.name << ": mean difference to the SVG's picture";
  }
}

}  // namespace

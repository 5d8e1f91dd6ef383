// A stroke follows the border of the filled area: letters of faces that draw them from
// overlapping contours, and shapes whose contours overlap, show no stroke inside the
// area where the hidden contours run; the vector export gives the same band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <array>
#include <initializer_list>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "geometry/FilledOutline.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "scene/LxText.h"
#include "scene/ShapeFixtures.h"
#include "support/TestSupport.h"

namespace {

constexpr int kW = 260, kH = 220;
const HslColor kRed{0, 240, 120};

// Pixels deep inside the filled area (every pixel within `margin` fully covered by the
// outline) that are not the fill's white: the stroke where it does not belong.
int StrayStrokePixels(const SImage& img, LxOutline& fill, int margin) {
  LxAlpha cover;
  cover.Init(kW, kH);
  EXPECT_EQ(fill.Render(cover, IPoint{0, 0}), 0);
  int stray = 0;
  for (int y = margin; y < kH - margin; y++)
    for (int x = margin; x < kW - margin; x++) {
      bool deep = true;
      for (int dy = -margin; dy <= margin && deep; dy++)
        for (int dx = -margin; dx <= margin && deep; dx++)
          deep = cover.buf[(y + dy) * kW + x + dx] == 255;
      if (!deep) continue;
      const uint32_t p = img.buf[y * kW + x];
      if (((p >> 8) & 0xFF) < 200) stray++;  // green gone: red stroke over the white fill
    }
  return stray;
}

// Stroke-coloured pixels anywhere: the band along the border is there.
int StrokePixels(const SImage& img) {
  int n = 0;
  for (int i = 0; i < kW * kH; i++) n += (img.buf[i] >> 24) > 128 && ((img.buf[i] >> 8) & 0xFF) < 200;
  return n;
}

void Style(LxShape& s, int position) {
  s.grad.fill = 0;
  s.grad.color = HslColor{0, 0, 240};  // white
  s.stroke.enable = 1;
  s.stroke.style = position;
  s.stroke.color = kRed;
  s.stroke.size = 4;
}

SImage Draw(LxShape& s) {
  s.Invalidate();
  return DrawShape(s, kW, kH);
}

// The margin that keeps clear of the band along the border: its half width and a pixel
// of anti-aliasing.
int Margin(const LxShape& s) { return static_cast<int>(std::ceil(s.stroke.radius / 64.0f)) + 2; }

// The glyph of one character as the face draws it: its contours overlap.
LxOutline RawGlyph(const std::string& font, uint32_t c) {
  LxOutline o;
  FT_Face face = FtLib::GetFace(font);
  if (!face || FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE) != 0) return o;
  const FT_Outline& g = face->glyph->outline;
  if (FT_Outline_New(FtHandle::library, g.n_points, g.n_contours, &o) != 0) return o;
  FT_Outline_Copy(&g, &o);
  o.FixOrientation();
  return o;
}

struct Letter {
  const char* font;
  const char* text;
};
const Letter kLetters[] = {
    {"Montserrat Bold", "R"}, {"Fredoka Bold", "A"}, {"Roboto Slab Bold", "K"}, {"Caveat Bold", "K"}};

TEST(StrokeBorder, LettersOfOverlappingContoursShowNoSeams) {
  const FontLibrary fonts;
  ASSERT_TRUE(fonts.Loaded());
  for (const Letter& l : kLetters) {
    for (int position : {0, 2}) {
      SCOPED_TRACE(std::string(l.font) + " " + l.text + " position " + std::to_string(position));
      LxOutline raw = RawGlyph(l.font, static_cast<unsigned char>(l.text[0]));
      ASSERT_FALSE(raw.IsEmpty());
      ASSERT_TRUE(FilledOutline::Overlaps(raw)) << "the fixture's glyph does not overlap";
      LxText t;
      t.text = l.text;
      t.font = l.font;
      t.transform = Matrix4::Scaling(180, 180) * Matrix4::Translation(kW / 2.0f, kH / 2.0f);
      Style(t, position);
      SImage img = Draw(t);
      const int margin = Margin(t);
      EXPECT_EQ(StrayStrokePixels(img, t.ol, margin), 0);
      EXPECT_GT(StrokePixels(img), 300);
      // The band the glyph's own contours give crosses the interior: what was wrong.
      LxText::Layout L;
      ASSERT_TRUE(t.LayOut(L));
      raw.Transform(L.frame * t.transform);
      LxOutline band;
      ASSERT_EQ(band.Stroke(raw, t.stroke.radius), 0);
      SImage seams;
      seams.Create(kW, kH, 0xFFFFFFFFu);
      LxAlpha m;
      m.Init(kW, kH);
      ASSERT_EQ(band.Render(m, IPoint{0, 0}), 0);
      for (int i = 0; i < kW * kH; i++)
        if (m.buf[i] > 128) seams.buf[i] = 0xFFFF0000u;
      EXPECT_GT(StrayStrokePixels(seams, t.ol, margin), 20);
    }
  }
}

// Letters whose contours do not overlap are laid out exactly as the face draws them;
// those that overlap become their border. Single letters, laid out at the pen's start.
TEST(StrokeBorder, OnlyOverlappingGlyphsChange) {
  const FontLibrary fonts;
  ASSERT_TRUE(fonts.Loaded());
  const struct {
    const char* font;
    char letter;
    bool changes;
  } cases[] = {{"Roboto Regular", 'B', false}, {"Roboto Regular", 'a', false}, {"Roboto Regular", 'm', false},
               {"Lato Bold", 'R', false},      {"Montserrat Bold", 'R', true}, {"Roboto Slab Bold", 'k', true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + c.letter);
    LxOutline raw = RawGlyph(c.font, static_cast<unsigned char>(c.letter));
    ASSERT_FALSE(raw.IsEmpty());
    LxText t;
    t.text = std::string(1, c.letter);
    t.font = c.font;
    LxText::Layout L;
    ASSERT_TRUE(t.LayOut(L));
    EXPECT_EQ(!L.outline.IsEqual(raw), c.changes);
    EXPECT_FALSE(FilledOutline::Overlaps(L.outline));
  }
}

TEST(StrokeBorder, ShapesOfOverlappingContoursShowNoSeams) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  // A plus of two bars, and a square with a smaller one inside turning the same way.
  auto rects = [](std::initializer_list<std::array<float, 4>> list) {
    CuShape o;
    for (const auto& [l, t, r, b] : list) {
      o.MoveTo(l, t);
      o.LineTo(l, b);
      o.LineTo(r, b);
      o.LineTo(r, t);
      o.Close();
    }
    return o;
  };
  CuShape plus = rects({{0, 40, 100, 60}, {40, 0, 60, 100}}), nested = rects({{0, 0, 100, 100}, {30, 30, 70, 70}});
  for (CuShape* outline : {&plus, &nested})
    for (int position : {0, 2}) {
      SCOPED_TRACE(std::string(outline == &plus ? "plus" : "nested") + " position " + std::to_string(position));
      LxShape s;
      s.SetOutline(*outline);
      s.transform = Matrix4::Scaling(200, 200) * Matrix4::Translation(kW / 2.0f, kH / 2.0f);
      Style(s, position);
      SImage img = Draw(s);
      EXPECT_EQ(StrayStrokePixels(img, s.ol, Margin(s)), 0);
      EXPECT_GT(StrokePixels(img), 600);  // the band along the border is there
    }
}

}  // namespace

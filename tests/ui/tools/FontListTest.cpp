// The Text menu's font list: every face drawn with letters of about one height,
// whatever room its tallest glyphs ask for, and no name leaving its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"
#include "ui/tools/FontList.h"

namespace {

using ui::FontList;

// The first and last rows of img that hold ink (a pixel darker than light grey).
struct Ink {
  int top = -1, bottom = -1;
  int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink InkRows(const SImage& img) {
  Ink ink;
  for (int y = 0; y < img.h; y++)
    for (int x = 0; x < img.w; x++) {
      const uint32_t p = *img.Pixel(x, y);
      const int darkest = std::min({(p >> 16) & 255u, (p >> 8) & 255u, p & 255u});
      if (darkest >= 220) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      break;
    }
  return ink;
}

class FontListTest : public ::testing::Test {
 protected:
  // At twice the size, letters a few pixels high round less.
  FontListTest() : saved_scale_(StBase::ui_scale) { StBase::ui_scale = 2; }
  ~FontListTest() override { StBase::ui_scale = saved_scale_; }
  // The ink of text drawn at the size of font's row, in a picture three rows high with
  // the row in the middle; rows counted from the row's top.
  static Ink Sample(const std::string& font, const std::string& text) {
    const int h = FontList::RowHeight();
    SImage img;
    EXPECT_TRUE(img.Create(600, 3 * h, 0xFFFFFFFFu));
    const IRect row{6, h, 590, 2 * h};
    FontList::DrawSample(img, font, text, row, 0, FontList::SampleSize(font, font, h));
    Ink ink = InkRows(img);
    if (ink.top >= 0) {
      ink.top -= h;
      ink.bottom -= h;
    }
    return ink;
  }
  FontLibrary fonts;

 private:
  float saved_scale_;
};

TEST_F(FontListTest, ScriptFacesAreDrawnAsLargeAsPlainOnes) {
  ASSERT_TRUE(fonts.Loaded());
  // Small letters without ascenders or descenders: what most of a name is.
  const char* kSmall = "nxeo";
  const int sans = Sample("Roboto Regular", kSmall).Height();
  ASSERT_GT(sans, FontList::RowHeight() / 5);
  for (const char* script : {"Pacifico Regular", "Dancing Script Bold", "Great Vibes Regular"}) {
    ASSERT_TRUE(FtLib::FontExists(script)) << script;
    EXPECT_GE(Sample(script, kSmall).Height(), sans * 3 / 4.0) << script << " vs " << sans;
  }
}

TEST_F(FontListTest, NoNameLeavesItsRow) {
  ASSERT_TRUE(fonts.Loaded());
  const int h = FontList::RowHeight();
  for (int i = 0; i < FtLib::n_fonts; i++) {
    const std::string name = FtLib::FontName(i);
    const Ink ink = Sample(name, name);
    EXPECT_GT(ink.Height(), 0) << name;
    EXPECT_GE(ink.top, 0) << name;
    EXPECT_LT(ink.bottom, h) << name;
  }
}

}  // namespace

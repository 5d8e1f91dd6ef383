#include <gtest/gtest.h>

#include <filesystem>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "geometry/LxOutline.h"
#include "raster/LxAlpha.h"
#include "support/TestSupport.h"

namespace {

// Every face of the packed font library gives outlines that render into masks: a
// line of text at 40 pixels covers a plausible share of its box.
TEST(FaceRender, EveryPackedFaceRendersText) {
  std::string saved = StBase::exe_path;
  StBase::exe_path = std::string(ZENKA_BUILD_DIR) + "/bin";
  ASSERT_EQ(FtLib::InitFt(), 0);
  ASSERT_GT(FtLib::CountFonts(), 40);
  for (int i = 0; i < FtLib::n_fonts; i++) {
    FT_Face face = FtLib::fonts[i].face;
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 40), 0) << FtLib::FontName(i);
    LxAlpha mask;
    mask.Init(400, 60);
    int pen = 10, glyphs = 0;
    for (char c : std::string("Logo 42")) {
      if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) continue;
      const FT_Outline& src = face->glyph->outline;
      if (src.n_points > 0) {
        LxOutline ol;
        ASSERT_EQ(FT_Outline_New(FtHandle::library, src.n_points, src.n_contours, &ol), 0);
        ASSERT_EQ(FT_Outline_Copy(&src, &ol), 0);
        // Glyphs grow upward; the image grows downward from the baseline at y 45.
        Matrix4 flip = Matrix4::Scaling(1, -1) * Matrix4::Translation(float(pen), 45);
        ol.Transform(flip);
        ASSERT_EQ(ol.Render(mask, {0, 0}), 0) << FtLib::FontName(i) << " '" << c << "'";
        glyphs++;
      }
      pen += static_cast<int>(face->glyph->advance.x >> 6);
    }
    long sum = 0;
    for (int p = 0; p < 400 * 60; p++) sum += mask.buf[p];
    const double share = sum / 255.0 / (400 * 60);
    EXPECT_EQ(glyphs, 6) << FtLib::FontName(i);
    EXPECT_GT(share, 0.02) << FtLib::FontName(i);
    EXPECT_LT(share, 0.6) << FtLib::FontName(i);
  }
  FtLib::FreeFt();
  StBase::exe_path = saved;
}

}  // namespace

// The whole design as an SVG file.
#include <gtest/gtest.h>

#include "fonts/FtLib.h"
#include "output/SvgExport.h"
#include "scene/LxScene.h"
#include "scene/TestLeaf.h"
#include "support/TestSupport.h"

namespace {

TEST(SvgExport, FillsTheBackgroundUnlessTransparent) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir dir;
  LxScene doc;
  doc.objs.push_back(Square(IRect{0, 0, 10, 10}));
  doc.bkcolor = HslColor{0, 0, 240};
  ASSERT_TRUE(SvgExport::Save(doc, dir.File("a.svg")));
  const std::string svg = ReadFile(dir.File("a.svg"));
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"rgb(255,255,255)\""), std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<path"), std::string::npos);
  doc.transparent = 1;
  ASSERT_TRUE(SvgExport::Save(doc, dir.File("b.svg")));
  EXPECT_EQ(ReadFile(dir.File("b.svg")).find("rgb(255,255,255)"), std::string::npos);
}

// A design longer than the drawn limit is drawn smaller and declared at its own size:
// its pictures stay bounded; one within the limit is drawn as it is.
TEST(SvgExport, AHugeDesignIsDrawnSmallerAndShownAtItsSize) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  auto number = [](const std::string& svg, const std::string& after) {
    return std::stoi(svg.substr(svg.find(after) + after.size()));
  };
  for (int side : {400, 40000}) {
    LxScene doc;
    doc.objs.push_back(Square(IRect{0, 0, side, side / 2}));
    doc.objs.push_back(Square(IRect{0, 0, side / 4, side / 4}));
    static_cast<LxShape&>(*doc.objs[1]).outshad.enable = 1;
    const std::string svg = SvgExport::Text(doc);
    const int shown = number(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"");
    const int drawn = number(svg, "viewBox=\"0 0 ");
    // Declared at the design's own size (with its edge's pixel)...
    EXPECT_GE(shown, side) << side;
    EXPECT_LE(shown, side + 2) << side;
    // ... drawn at that size when it is small enough, else at the limit (give or take
    // the pixels its edges round to).
    if (side > SvgExport::kMaxDrawnSide)
      EXPECT_NEAR(drawn, SvgExport::kMaxDrawnSide, 4) << side;
    else
      EXPECT_EQ(drawn, shown) << side;
    // The shadow's picture is no larger than what is drawn.
    const size_t at = svg.find("<image");
    ASSERT_NE(at, std::string::npos) << side;
    EXPECT_LE(number(svg.substr(at), "width=\""), drawn) << side;
  }
}

}  // namespace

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

}  // namespace

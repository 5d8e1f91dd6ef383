// SVG pictures read into editable shapes: what they draw, what is refused and what is
// left out with a warning.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "fonts/FtLib.h"
#include "output/SvgImport.h"
#include "raster/SImage.h"
#include "scene/LxGroup.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

// Every fixture path is this folder plus a file name, so the folder keeps its trailing slash.
const std::string kFixtures = std::string(ZENKA_FIXTURES) + "/svg/";

// The picture drawn over its canvas (transparent), at scale.
bool Draw(const std::string& svg, SImage& img, float scale = 1, std::string* error = nullptr) {
  // Read only parses the text, and its error text reaches the caller only from this step; a
  // failing Load gives no text.
  SvgImport::Result read;
  if (!SvgImport::Read(svg, read)) {
    if (error) *error = read.error;
    return false;
  }
  LxScene doc;
  if (!SvgImport::Load(read, doc)) return false;
  // The image is sized to the picture's export bounds at this scale and starts transparent (fill
  // 0). The offset of minus left and minus top puts the bounds' corner at pixel (0,0), and
  // ExportRender counts as a success only when it returns 0.
  const IRect r = doc.ExportBounds(scale);
  return img.Create(r.Width(), r.Height(), 0) && doc.ExportRender(img, IPoint{-r.left, -r.top}, scale) == 0;
}

// Pixel is read with no range check, which is why the probe loop asserts x and y inside the image
// first.
uint32_t At(const SImage& img, int x, int y) { return *img.Pixel(x, y); }
// The top byte of a 0xAARRGGBB pixel.
int Alpha(uint32_t p) { return int(p >> 24); }

// Both namespaces are declared so that xlink:href works in any body. The extra attributes land
// inside the root tag, as in Svg(40, 40, body, "viewBox='0 0 10 10'").
std::string Svg(int w, int h, const std::string& body, const std::string& extra = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " + extra + ">" + body + "</svg>";
}

// One probe: a picture, a pixel of it and the colour expected there (premultiplied
// 0xAARRGGBB), each channel within tolerance.
struct Probe {
  const char* what;
  std::string svg;
  int x, y;
  uint32_t expected;
  // The largest difference allowed per channel; 0 demands the exact byte.
  int tolerance;
};

// Several probes are worked sums. The transform list scales by 2 and then moves right by 20, so
// the rectangle covers x 20..40 and (35,15) is inside it. A viewBox of 10 on a 40 canvas scales by
// 4, so the rectangle at 5..10 becomes 20..40. With xMaxYMid the scale is min(4,2)=2, so the box
// is 20 wide and sits at x 20..40. With none, x stretches by 4 and y by 2, which covers the whole
// canvas.
TEST(SvgImport, DrawsWhatThePictureSays) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  // The line probes are worked sums as well. A butt cap ends at x=10, while a square cap adds half
  // the width of 8 and reaches x=6, so it covers 7. A stroke of 4 on the edge x=10 covers 8..12.
  // The dash pattern 10 5 paints 0..10 and leaves a gap at 10..15; an offset of 5 shifts it to
  // paint 0..5 and leave 5..10 empty. Half white has each premultiplied byte at 255*0.5, about
  // 0x7f, and the tolerance of 1 also allows 0x80.
  const Probe probes[] = {
      {"a rectangle's fill", Svg(20, 20, "<rect x='5' y='5' width='10' height='10' fill='#00ff00'/>"), 10, 10,
       0xff00ff00, 0},
      {"outside the rectangle", Svg(20, 20, "<rect x='5' y='5' width='10' height='10' fill='#00ff00'/>"), 2, 2, 0, 0},
      {"a rounded corner is cut", Svg(20, 20, "<rect width='20' height='20' rx='8' fill='#000'/>"), 1, 1, 0, 0},
      {"a circle's centre", Svg(20, 20, "<circle cx='10' cy='10' r='6' fill='blue'/>"), 10, 10, 0xff0000ff, 0},
      {"an ellipse is narrow", Svg(40, 20, "<ellipse cx='20' cy='10' rx='18' ry='3' fill='#000'/>"), 20, 16, 0, 0},
      {"black by default", Svg(10, 10, "<path d='M0 0H10V10H0Z'/>"), 5, 5, 0xff000000, 0},
      {"even-odd leaves the inner square empty",
       Svg(30, 30, "<path fill-rule='evenodd' d='M0 0H30V30H0Z M10 10H20V20H10Z' fill='red'/>"), 15, 15, 0, 0},
      {"non-zero fills the inner square",
       Svg(30, 30, "<path d='M0 0H30V30H0Z M10 10H20V20H10Z' fill='red'/>"), 15, 15, 0xffff0000, 0},
      {"a butt cap stops at the end",
       Svg(40, 20, "<line x1='10' y1='10' x2='30' y2='10' stroke='#000' stroke-width='8'/>"), 7, 10, 0, 0},
      {"a square cap reaches past the end",
       Svg(40, 20, "<line x1='10' y1='10' x2='30' y2='10' stroke='#000' stroke-width='8' stroke-linecap='square'/>"),
       7, 10, 0xff000000, 0},
      {"a stroke paints both sides of the outline",
       Svg(40, 40, "<rect x='10' y='10' width='20' height='20' fill='none' stroke='#00f' stroke-width='4'/>"), 9, 20,
       0xff0000ff, 0},
      {"fill-opacity", Svg(10, 10, "<rect width='10' height='10' fill='#fff' fill-opacity='0.5'/>"), 5, 5, 0x7f7f7f7f,
       1},
      {"a group's opacity reaches its shapes",
       Svg(10, 10, "<g opacity='0.5'><rect width='10' height='10' fill='#fff'/></g>"), 5, 5, 0x7f7f7f7f, 1},
      {"a style attribute beats a class rule and the attribute",
       Svg(10, 10, "<style>.c{fill:#ff0000}</style><rect class='c' width='10' height='10' fill='#0000ff' style='fill:#00ff00'/>"),
       5, 5, 0xff00ff00, 0},
      {"a class rule beats the attribute",
       Svg(10, 10, "<style>.c{fill:#ff0000}</style><rect class='c' width='10' height='10' fill='#0000ff'/>"), 5, 5,
       0xffff0000, 0},
      {"an id rule beats a class rule",
       Svg(10, 10, "<style>#i{fill:#00f} .c{fill:#f00}</style><rect id='i' class='c' width='10' height='10'/>"), 5, 5,
       0xff0000ff, 0},
      {"use copies with its position and currentColor",
       Svg(20, 10, "<defs><rect id='r' width='10' height='10' fill='currentColor'/></defs>"
                   "<use xlink:href='#r' x='10' color='#f00'/>"), 15, 5, 0xffff0000, 0},
      {"transform list applies right to left",
       Svg(40, 40, "<rect width='10' height='10' fill='#000' transform='translate(20 0) scale(2)'/>"), 35, 15,
       0xff000000, 0},
      {"viewBox scales", Svg(40, 40, "<rect x='5' y='5' width='5' height='5' fill='#000'/>", "viewBox='0 0 10 10'"), 35,
       35, 0xff000000, 0},
      {"preserveAspectRatio xMaxYMid puts the box on the right",
       Svg(40, 20, "<rect width='10' height='10' fill='#000'/>", "viewBox='0 0 10 10' preserveAspectRatio='xMaxYMid'"),
       30, 10, 0xff000000, 0},
      {"preserveAspectRatio none stretches",
       Svg(40, 20, "<rect width='10' height='10' fill='#000'/>", "viewBox='0 0 10 10' preserveAspectRatio='none'"), 2,
       10, 0xff000000, 0},
      {"a linear gradient's middle",
       Svg(100, 10, "<linearGradient id='g'><stop offset='0' stop-color='#000'/><stop offset='1' stop-color='#fff'/>"
                    "</linearGradient><rect width='100' height='10' fill='url(#g)'/>"), 50, 5, 0xff808080, 4},
      {"a linear gradient's start",
       Svg(100, 10, "<linearGradient id='g' x1='0.5'><stop offset='0' stop-color='#f00'/><stop offset='1' stop-color='#00f'/>"
                    "</linearGradient><rect width='100' height='10' fill='url(#g)'/>"), 20, 5, 0xffff0000, 2},
      {"a radial gradient's rim",
       Svg(100, 100, "<radialGradient id='g'><stop offset='0' stop-color='#fff'/><stop offset='1' stop-color='#000'/>"
                     "</radialGradient><rect width='100' height='100' fill='url(#g)'/>"), 50, 2, 0xff000000, 12},
      {"a gradient that leads nowhere takes its fallback",
       Svg(10, 10, "<rect width='10' height='10' fill='url(#none) #00ff00'/>"), 5, 5, 0xff00ff00, 0},
      {"a dash", Svg(40, 10, "<line x1='0' y1='5' x2='40' y2='5' stroke='#000' stroke-width='4' stroke-dasharray='10 5'/>"),
       5, 5, 0xff000000, 0},
      {"a gap between dashes", Svg(40, 10, "<line x1='0' y1='5' x2='40' y2='5' stroke='#000' stroke-width='4' stroke-dasharray='10 5'/>"),
       12, 5, 0, 0},
      {"the dash offset moves the pattern",
       Svg(40, 10, "<line x1='0' y1='5' x2='40' y2='5' stroke='#000' stroke-width='4' stroke-dasharray='10 5' stroke-dashoffset='5'/>"),
       7, 5, 0, 0},
      {"display none is not drawn", Svg(10, 10, "<rect width='10' height='10' style='display:none'/>"
                                                "<rect width='1' height='1'/>"), 5, 5, 0, 0},
  };
  for (const Probe& p : probes) {
    SImage img;
    ASSERT_TRUE(Draw(p.svg, img)) << p.what;
    ASSERT_LT(p.x, img.w) << p.what;
    ASSERT_LT(p.y, img.h) << p.what;
    const uint32_t got = At(img, p.x, p.y);
    // The shifts pick alpha, red, green and blue in turn, so a wrong channel is reported on its
    // own.
    for (int shift : {24, 16, 8, 0})
      EXPECT_NEAR(int((got >> shift) & 255), int((p.expected >> shift) & 255), p.tolerance)
          << p.what << ": got " << std::hex << got;
  }
}

// Without a height the canvas keeps the viewBox's proportions. 2in becomes 192 pixels wide, which
// is 96 per inch, and 192*20/30 gives 128. A width of 16.0009 rounds to 16, and with a percentage
// height the 8 by 8 viewBox makes the height 16 too.
TEST(SvgImport, TheCanvasIsThePicturesSize) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  struct Case {
    std::string svg;
    int w, h;
  } cases[] = {
      {Svg(120, 80, "<rect width='1' height='1'/>"), 120, 80},
      {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 20'><rect width='1' height='1'/></svg>", 30, 20},
      {"<svg xmlns='http://www.w3.org/2000/svg' width='2in' viewBox='0 0 30 20'><rect width='1' height='1'/></svg>", 192,
       128},
      {"<svg xmlns='http://www.w3.org/2000/svg' width='16.0009' height='100%' viewBox='0 0 8 8'><rect width='1' "
       "height='1'/></svg>",
       16, 16},
  };
  for (const Case& c : cases) {
    SvgImport::Result read;
    ASSERT_TRUE(SvgImport::Read(c.svg, read)) << c.svg;
    LxSceneHolder doc;
    // ToDesign sets the canvas size and also marks the design fixed and transparent, which each
    // case checks.
    ASSERT_TRUE(SvgImport::ToDesign(read, doc));
    EXPECT_EQ(doc.cwidth, c.w) << c.svg;
    EXPECT_EQ(doc.cheight, c.h) << c.svg;
    EXPECT_EQ(doc.fixed, 1);
    EXPECT_EQ(doc.transparent, 1);
  }
}

TEST(SvgImport, ThePictureIsOneGroupOfEditableShapes) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  SvgImport::Result read;
  ASSERT_TRUE(SvgImport::ReadFile(kFixtures + "shapes.svg", read)) << read.error;
  ASSERT_TRUE(read.group);
  EXPECT_EQ(read.group->objname, "shapes");
  // rect, circle and its stroke, ellipse, line (stroke only), polyline (stroke only),
  // polygon.
  ASSERT_EQ(read.group->objs.size(), 7u);
  // Every element comes in as a flat shape, with no nested groups. A stroked circle gives two
  // shapes, which is how four elements plus strokes make seven.
  for (const auto& o : read.group->objs) EXPECT_EQ(o->type, kKindShape);
  // Index 3 follows the order rect, circle, circle stroke, ellipse.
  const auto& ellipse = static_cast<const LxShape&>(*read.group->objs[3]);
  EXPECT_FLOAT_EQ(ellipse.grad.opacity, 0.6f);
  EXPECT_EQ(read.group->objs[2]->objname, "circle stroke");
  EXPECT_TRUE(read.dropped.empty());
}

TEST(SvgImport, APathOfMorePointsThanAShapeHoldsBecomesSeveralShapes) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  // 10000 squares of four points: 40000 points, more than one outline holds.
  std::string d;
  // The x value i % 100 * 2 steps 0..198 and i / 100 * 2 steps the rows, so the path draws a 100
  // by 100 grid of separate 1-pixel squares inside the 200 by 200 canvas.
  for (int i = 0; i < 10000; i++) d += "M" + std::to_string(i % 100 * 2) + " " + std::to_string(i / 100 * 2) + "h1v1h-1z";
  SvgImport::Result read;
  ASSERT_TRUE(SvgImport::Read(Svg(200, 200, "<path d='" + d + "'/>"), read)) << read.error;
  ASSERT_EQ(read.group->objs.size(), 2u);
  int contours = 0;
  // The contour total across both shapes is exactly 10000, so splitting the path neither lost nor
  // duplicated a square.
  for (const auto& o : read.group->objs) contours += o->ContourCount();
  EXPECT_EQ(contours, 10000);
}

TEST(SvgImport, UnsupportedPartsAreLeftOutWithOneWarning) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  MessageCapture messages;
  LxScene doc;
  ASSERT_TRUE(SvgImport::OpenAny(doc, kFixtures + "dropped.svg"));
  // All dropped kinds are gathered into a single warning, which must name both filters and images,
  // while the rest of the picture still loads.
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_NE(messages.Texts()[0].find("filters"), std::string::npos) << messages.Texts()[0];
  EXPECT_NE(messages.Texts()[0].find("images"), std::string::npos) << messages.Texts()[0];
  ASSERT_EQ(doc.objs.size(), 1u);
}

// One rectangle wrapped in depth nested groups.
std::string Nested(int depth) {
  std::string s;
  for (int i = 0; i < depth; i++) s += "<g>";
  s += "<rect width='1' height='1'/>";
  for (int i = 0; i < depth; i++) s += "</g>";
  return Svg(10, 10, s);
}

// Every copy of a copy: 10 levels of ten uses are ten billion rectangles.
std::string UseBomb() {
  std::string s = "<defs><rect id='u0' width='1' height='1'/>";
  for (int i = 1; i <= 10; i++) {
    s += "<g id='u" + std::to_string(i) + "'>";
    for (int k = 0; k < 10; k++) s += "<use xlink:href='#u" + std::to_string(i - 1) + "'/>";
    s += "</g>";
  }
  return Svg(10, 10, s + "</defs><use xlink:href='#u10'/>");
}

// Each bad picture is opened over a design that already holds a shape and a canvas width of 321. A
// refusal must keep both, and must say once, case-insensitively, why the file could not be opened.
TEST(SvgImport, BadPicturesAreRefusedAndChangeNothing) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir dir;
  // kMaxPathChars spaces plus the commands around them put the path data just past the limit while
  // the data is still valid.
  const std::string longPath = Svg(10, 10, "<path d='M0 0" + std::string(SvgImport::kMaxPathChars, ' ') + "L1 1Z'/>");
  struct Case {
    const char* what;
    std::string svg;
    const char* reason;
  } cases[] = {
      {"not well-formed", ReadFile(kFixtures + "not-well-formed.svg"), "not well-formed"},
      {"not SVG", "<html><body/></html>", "not an svg picture"},
      {"empty", "", "not well-formed"},
      {"nested too deep", Nested(SvgImport::kMaxDepth + 5), "nested"},
      {"too many copies", UseBomb(), "elements"},
      {"path data too long", longPath, "path data longer"},
      {"a picture too large", Svg(200000, 10, "<rect width='1' height='1'/>"), "size"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File("bad.svg");
    {
      // The temporary stream is closed at the end of this statement, so the file is complete
      // before OpenAny reads it.
      std::ofstream(path, std::ios::binary) << c.svg;
    }
    MessageCapture messages;
    LxScene doc;
    doc.objs.push_back(std::make_unique<LxShape>());
    doc.cwidth = 321;
    EXPECT_FALSE(SvgImport::OpenAny(doc, path)) << c.what;
    ASSERT_EQ(messages.Count(), 1) << c.what;
    // An rfind from position 0 tests only for a prefix: the message must start with the path.
    EXPECT_EQ(messages.Texts()[0].rfind("File could not be opened: " + path, 0), 0u) << messages.Texts()[0];
    std::string text = messages.Texts()[0];
    // Casting to unsigned char keeps tolower defined for bytes above 127.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << ": " << messages.Texts()[0];
    EXPECT_EQ(doc.objs.size(), 1u) << c.what;
    EXPECT_EQ(doc.cwidth, 321) << c.what;
  }
}

TEST(SvgImport, ReferencesOutsideThePictureDrawNothing) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir dir;
  {
    std::ofstream(dir.File("other.svg")) << Svg(10, 10, "<rect id='r' width='10' height='10'/>");
    // An external entity whose text would add a rectangle.
    std::ofstream(dir.File("rect.xml")) << "<rect width='10' height='10' fill='#f00'/>";
  }
  SvgImport::Result read;
  // The DOCTYPE declares an external entity, and the picture must still be read while the entity
  // adds no shape.
  ASSERT_TRUE(SvgImport::Read("<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY r SYSTEM '" + dir.File("rect.xml") +
                                  "'>]>" + Svg(10, 10, "&r;"),
                              read))
      << read.error;
  EXPECT_TRUE(read.group->objs.empty());
  for (const std::string& ref : {"file://" + dir.File("other.svg") + "#r", dir.File("other.svg") + "#r",
                                 std::string("http://example.invalid/a.svg#r")}) {
    SImage img;
    // The pixel at (5,5) lies outside the 1x1 rectangle, so only a rectangle copied from the other
    // file could paint it.
    ASSERT_TRUE(Draw(Svg(10, 10, "<use xlink:href='" + ref + "'/><rect width='1' height='1'/>"), img)) << ref;
    EXPECT_EQ(At(img, 5, 5), 0u) << ref;
  }
}

TEST(SvgImport, RecognisesSvgText) {
  const struct {
    const char* text;
    bool svg;
  } cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg'/>", true},
      {"\xEF\xBB\xBF  <?xml version='1.0'?>\n<!-- made by hand -->\n<!DOCTYPE svg>\n<svg>", true},
      {"<svgx/>", false},
      {"hello <svg>", false},
      {"<html><svg/></html>", false},
      {"", false},
  };
  // A byte-order mark, white space, an XML declaration, comments and a DOCTYPE may come before the
  // root. The root must be exactly svg and come first: text before it, an html root or a longer
  // tag name all fail.
  for (const auto& c : cases) EXPECT_EQ(SvgImport::LooksLikeSvg(c.text), c.svg) << c.text;
}

// The hand-made fixtures against rsvg-convert's drawing of them (where it is installed):
// the mean difference over white stays within a few levels.
TEST(SvgImport, FixturesMatchTheReferenceRenderer) {
  // The test is skipped where the reference renderer is missing, instead of failing.
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir dir;
  for (const char* name : {"shapes", "gradients", "styles"}) {
    SImage ours;
    ASSERT_TRUE(Draw(ReadFile(kFixtures + name + ".svg"), ours, 2)) << name;
    const std::string ref = dir.File(std::string(name) + ".png");
    // The reference is drawn at exactly our image's size, at scale 2, so pixels compare one to
    // one.
    const std::string cmd = "rsvg-convert -w " + std::to_string(ours.w) + " -h " + std::to_string(ours.h) + " " +
                            kFixtures + name + ".svg -o " + ref;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    SImage theirs;
    ASSERT_TRUE(theirs.LoadPng(ref)) << ref;
    ASSERT_EQ(theirs.w, ours.w);
    ASSERT_EQ(theirs.h, ours.h);
    double sum = 0;
    for (int y = 0; y < ours.h; y++)
      for (int x = 0; x < ours.w; x++) {
        const uint32_t a = At(ours, x, y), b = At(theirs, x, y);
        // Premultiplied colours over white.
        for (int shift : {16, 8, 0}) {
          // A premultiplied channel over white is c + 255 - alpha. Transparent 0 becomes 255, and
          // half white (0x7f with alpha 0x7f) gives 127 + 128 = 255.
          const int ca = int((a >> shift) & 255) + 255 - Alpha(a), cb = int((b >> shift) & 255) + 255 - Alpha(b);
          sum += std::abs(ca - cb);
        }
      }
    // The mean difference per channel per pixel, over the three colour channels only.
    const double mean = sum / (3.0 * ours.w * ours.h);
    EXPECT_LT(mean, 3.0) << name;
  }
}

}  // namespace

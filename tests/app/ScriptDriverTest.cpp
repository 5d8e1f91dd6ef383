// The script driver: what it refuses to read, and a script played on the program.
#include <gtest/gtest.h>

#include "AppTestUtil.h"
#include "app/ScriptDriver.h"
#include "output/RasterExport.h"
#include "scene/ShapeFixtures.h"

namespace app_test {
namespace {

TEST(ScriptParse, RefusesWhatItCannotPlayNamingTheLine) {
  HeadlessBackend hl;
  WindowSystem ws(hl);
  ScriptDriver d(hl, ws);
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"click 1 2\njump 3 4\n", "script:2: unknown step \"jump\""},
      {"# note\n\nclick 1\n", "script:3: click takes 2 arguments"},
      {"key ctrl+weird\n", "script:1: unknown key \"ctrl+weird\""},
      {"key meta+z\n", "script:1: unknown key \"meta+z\""},
      {"wait soon\n", "script:1: \"soon\" is not a number"},
      {"answer maybe\n", "script:1: answer open PATH, answer save PATH or answer cancel"},
      {"answer printer 850 wide 100\n", "script:1: answer printer W H DPI [OUT] or answer printer cancel"},
      {"answer printer 0 1100 100\n", "script:1: answer printer W H DPI [OUT] or answer printer cancel"},
      {"expect-clipboard\n", "script:1: expect-clipboard needs text"},
      {"type\n", "script:1: type needs text"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(d.Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  ASSERT_TRUE(d.Parse("click 10 20\r\nkey ctrl+alt+z\ntype Hello there\nanswer save /tmp/a b.zenka\n", error)) << error;
  ASSERT_EQ(d.Steps().size(), 4u);
  EXPECT_EQ(d.Steps()[2].rest, "Hello there");
  EXPECT_EQ(d.Steps()[3].line, 4);
  int code;
  unsigned mods;
  ASSERT_TRUE(ScriptDriver::ParseKey("Ctrl+Shift+Delete", code, mods));
  EXPECT_EQ(code, key::kDelete);
  EXPECT_EQ(mods, mod::kCtrl | mod::kShift);
}

TEST_F(ScriptTest, PlaysClicksKeysAndChecks) {
  TempDir dir;
  const std::string saved = dir.File("played.zenka"), shot = dir.File("shot.png");
  // Edit > New Text..., undo and redo it, then save a copy and a picture.
  const std::string script =
      "click 155 20\n"
      "click 150 50\n"
      "key ctrl+z\n"
      "key ctrl+y\n"
      "wait 500\n"
      "expect-title Zenka Logo Designer: New Project\n"
      "save-project " + saved + "\n"
      "shot " + shot + "\n";
  EXPECT_EQ(Play(script), "");
  LxScene copy;
  ASSERT_TRUE(copy.Open(saved));
  EXPECT_EQ(copy.objs.size(), 1u);
  SImage img;
  std::vector<uint8_t> png;
  ASSERT_TRUE(FileUtil::ReadWhole(shot, png));
  ASSERT_TRUE(img.LoadPng(png.data(), png.size()));
  EXPECT_EQ(img.w, 1024);
  EXPECT_EQ(img.h, 768);
}

// File > Print... to a printer that writes PDF files, then File > Save for Web...
// whose HTML code is copied.
TEST_F(ScriptTest, PrintsIntoAPdfAndCopiesTheWebCode) {
  TempDir dir;
  {
    LxScene logo;
    RoundedSquareDesign(logo, 400, 200, 150, 150, HslColor{20, 220, 110});
    logo.resolution = 100;  // printed 4 x 2 inches
    ASSERT_TRUE(logo.Save(dir.File("logo.zenka")));
  }
  const std::string script =
      "answer printer 850 1100 100 " + dir.File("page.pdf") + "\n"
      "click 75 20\nclick 65 289\n"   // Print...
      "key enter\n"                   // Print... in the dialog
      "click 75 20\nclick 65 69\n"    // Save for Web...
      "answer save " + dir.File("logo.webp") + "\n"
      "key enter\n"                   // Save...
      "key tab\nkey space\n"          // Copy Code
      "expect-clipboard <picture><source srcset=\"logo.webp\" type=\"image/webp\"><img src=\"logo_fb.png\" "
      "alt=\"Website Logo\" width=\"400\" height=\"200\"></picture>\n"
      "key escape\n";
  EXPECT_EQ(Play(script, dir.File("logo.zenka")), "");
  EXPECT_GT(ReadFile(dir.File("logo_fb.png")).size(), 100u);
  // The page: the canvas at its print size, a printer pixel for each design pixel on
  // this 100 dpi printer, in the middle.
  SImage page, png, placed;
  ASSERT_TRUE(RenderPdfPage(dir.File("page.pdf"), 100, page));
  ASSERT_EQ(page.w, 850);
  RasterExport job;
  ASSERT_TRUE(job.SaveRaster(Doc(), dir.File("logo.png"), 1));
  ASSERT_TRUE(png.LoadPng(dir.File("logo.png")));
  ASSERT_TRUE(placed.Create(400, 200));
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 400; x++) *placed.Pixel(x, y) = *page.Pixel(425 - 200 + 1 + x, 550 - 100 + 1 + y);
  EXPECT_LE(MeanDifference(placed, png), 0.5);
}

TEST_F(ScriptTest, AnUnexpectedChooserFailsTheScriptAtItsLine) {
  // File > Open Project... with no answer given.
  const std::string error = Play("click 50 20\nclick 60 190\nkey ctrl+z\n");
  EXPECT_EQ(error, "script:2: a file chooser \"Open Zenka Project File\" opened that the test did not expect");
  EXPECT_EQ(driver->CurrentLine(), 2);
}

TEST_F(ScriptTest, AFailedExpectationNamesItsLine) {
  EXPECT_EQ(Play("wait 10\nexpect-title Something Else\n"),
            "script:2: the title is \"Zenka Logo Designer: New Project\", not \"Something Else\"");
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// A drag played step by step: grabbed by its name, moved, released; snapping holds the
// moved square's centre on the other's, and with snapping off it stays where it went.
TEST_F(ScriptTest, GrabMovesAnObjectAndTheDragSnaps) {
  TempDir dir;
  FtLib::EnsureLibrary();  // outlines need the FreeType handle before start-up
  LxScene design;
  design.objs.push_back(SquareShape(80, -100, 0));
  design.objs.back()->objname = "a";
  design.objs.push_back(SquareShape(40, 100, 2));
  design.objs.back()->objname = "b";
  const std::string path = dir.File("two.zkd");
  ASSERT_TRUE(design.Save(path));
  const std::string snapped = dir.File("snapped.zkd"), free = dir.File("free.zkd");
  const std::string script = "grab b\nmove-by -40 0\nrelease\nsave-project " + snapped +
                             "\nkey ctrl+z\ncommand snap\nwait 600\ngrab b\nmove-by -40 0\nrelease\nsave-project " + free + "\n";
  EXPECT_EQ(Play(script, path), "");
  const float kStartX = 100;
  LxScene a, b;
  ASSERT_TRUE(a.Open(snapped));
  ASSERT_TRUE(b.Open(free));
  const Matrix4& ma = a.objs[1]->transform;
  const Matrix4& mb = b.objs[1]->transform;
  EXPECT_LT(ma.m[3][0], kStartX);
  EXPECT_FLOAT_EQ(ma.m[3][1], 0);  // on the other square's centre line
  EXPECT_LT(mb.m[3][0], kStartX);
  EXPECT_FLOAT_EQ(mb.m[3][1], 2);
}

}  // namespace
}  // namespace app_test

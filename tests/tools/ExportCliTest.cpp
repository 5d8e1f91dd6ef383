// zenka-cli export and web on a project the test writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

struct CliRun {
  int code;
  std::string out, err;
};

// Captures the output in a temporary folder of its own, so a caller's folder never receives out or
// err; the directory count in the refusal test depends on that.
CliRun Cli(const std::string& args) {
  TempDir d;
  const std::string cmd = std::string(ZENKA_BUILD_DIR) + "/bin/zenka-cli " + args + " >" + d.File("out") + " 2>" +
                          d.File("err");
  const int rc = std::system(cmd.c_str());
  return CliRun{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(d.File("out")), ReadFile(d.File("err"))};
}

// A 300 x 200 canvas with a rounded square in the middle, saved as a project.
void WriteProject(const std::string& path, int w = 300, int h = 200) {
  // An ASSERT here returns from this helper only; the test that called it carries on.
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxScene doc;
  doc.fixed = 1;
  doc.cwidth = w;
  doc.cheight = h;
  auto s = std::make_unique<LxShape>();
  CuShape c;
  c.RoundedSquare(1000, 500);
  s->SetOutline(c);
  // Both axes are scaled by half the height: 100 for the default 200.
  s->transform = Matrix4::Scaling(h / 2.0f, h / 2.0f);
  doc.objs.push_back(std::move(s));
  ASSERT_TRUE(doc.Save(path));
}

TEST(ExportCli, ExportsEveryFormatAtAnyScale) {
  TempDir d;
  WriteProject(d.File("a.zenka"));
  // --scale 2 makes 300 pixels 600; with --transparent the corner, outside the shape, reads back
  // as all zero.
  CliRun r = Cli("export " + d.File("a.zenka") + " " + d.File("a.png") + " --scale 2 --transparent");
  ASSERT_EQ(r.code, 0) << r.err;
  SImage img;
  ASSERT_TRUE(img.LoadPng(d.File("a.png")));
  EXPECT_EQ(img.w, 600);
  EXPECT_EQ(img.buf[0], 0u);  // transparent corner
  // Without --scale the JPEG keeps the canvas width of 300.
  r = Cli("export " + d.File("a.zenka") + " " + d.File("a.jpg") + " --quality 40");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_TRUE(img.LoadJpeg(d.File("a.jpg")));
  EXPECT_EQ(img.w, 300);
  r = Cli("export " + d.File("a.zenka") + " " + d.File("a.svg"));
  ASSERT_EQ(r.code, 0) << r.err;
  // The SVG's viewBox is the canvas in its own units, 300 x 200.
  EXPECT_NE(ReadFile(d.File("a.svg")).find("viewBox=\"0 0 300 200\""), std::string::npos);
  // Errors: the program's message on standard error, a non-zero exit code.
  r = Cli("export " + d.File("a.zenka") + " " + d.File("a.gif"));
  // An unknown extension is a file error, exit 1, unlike the unparsable option value below, which
  // exits 2.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("File extension is not valid: " + d.File("a.gif")), std::string::npos);
  r = Cli("export " + d.File("missing.zenka") + " " + d.File("b.png"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("File could not be opened: "), std::string::npos);
  EXPECT_EQ(Cli("export " + d.File("a.zenka") + " " + d.File("b.png") + " --scale zero").code, 2);
}

// Options that do not apply or do not parse are refused (exit 2) with a message naming
// what is allowed, and nothing is written.
TEST(ExportCli, OptionsThatDoNotApplyOrParseAreRefused) {
  TempDir d;
  WriteProject(d.File("a.zenka"));
  // Each args string goes through d.File whole, so the options ride along after the output path as
  // one string that the shell then splits: "b.png --scale zero" follows the folder path.
  struct Case {
    std::string args;  // after the input file
    const char* names;  // what the message must name
  } cases[] = {
      {"b.png --scale zero", "0.01 to 100"},
      {"b.png --scale 0x10", "0.01 to 100"},
      {"b.png --scale 500", "0.01 to 100"},
      {"b.svg --scale 2", "--scale is for PNG, JPEG and WebP"},
      {"b.pdf --scale 2", "a PDF page is the design's print size"},
      {"b.png --quality 50", "JPEG files only"},
      {"b.jpg --quality 50.5", "10 to 100"},
      {"b.png --frobnicate", "--scale, --quality, --transparent and --opaque"},
  };
  // 0x10 and 50.5 lie inside their ranges yet are refused, so hexadecimal and fractional text do
  // not parse; 500 is above the range, and --quality is refused outright on a PNG.
  for (const Case& c : cases) {
    const CliRun r = Cli("export " + d.File("a.zenka") + " " + d.File(c.args));
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << c.args << ": " << r.err;
  }
  // 2.7 is not whole, 0x2 is not decimal and 5 is above the range, so each must be refused.
  for (const char* density : {"2.7", "0x2", "5"}) {
    const CliRun r = Cli("web " + d.File("a.zenka") + " " + d.File("w.png") + " --density " + density);
    EXPECT_EQ(r.code, 2) << density;
    EXPECT_NE(r.err.find("whole number from 1 to 4"), std::string::npos) << density << ": " << r.err;
  }
  // Only a.zenka remains: no refused run wrote an output, and Cli keeps its captures elsewhere.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Path()), {}), 1);  // a.zenka alone
  // A picture that cannot be read is told once.
  const CliRun info = Cli("image-info " + d.File("missing.png"));
  EXPECT_EQ(info.code, 1);
  // The whole of standard error must be this one line, so a message printed twice would fail.
  EXPECT_EQ(info.err, "File couldn't be opened: " + d.File("missing.png") + "\n");
}

// A PDF page at the design's print size (300 x 200 pixels at 72 dpi: 300 x 200 points),
// drawn back by poppler like the PNG export.
TEST(ExportCli, ExportsAPdfPageAtThePrintSize) {
  TempDir d;
  WriteProject(d.File("a.zenka"));
  // The upper-case .PDF extension is accepted.
  CliRun r = Cli("export " + d.File("a.zenka") + " " + d.File("a.PDF") + " --opaque");
  ASSERT_EQ(r.code, 0) << r.err;
  r = Cli("export " + d.File("a.zenka") + " " + d.File("a.png") + " --opaque");
  ASSERT_EQ(r.code, 0) << r.err;
  SImage page, png;
  // Drawn at 72 dpi, 300 x 200 points give 300 x 200 pixels, the size of the PNG at scale 1.
  ASSERT_TRUE(RenderPdfPage(d.File("a.PDF"), 72, page));
  ASSERT_TRUE(png.LoadPng(d.File("a.png")));
  EXPECT_EQ(page.w, 300);
  EXPECT_EQ(page.h, 200);
  EXPECT_LE(MeanDifference(page, png), 0.6);
  r = Cli("export " + d.File("a.zenka") + " " + d.File("no/b.pdf"));
  EXPECT_EQ(r.code, 1);
  // A folder that does not exist: exit 1 and exactly one line naming the path.
  EXPECT_EQ(r.err, "File could not be saved: " + d.File("no/b.pdf") + "\n");
}

TEST(ExportCli, WebWritesTheFallbackAndPrintsTheSnippet) {
  TempDir d;
  WriteProject(d.File("a.zenka"));
  // At --density 2 the fallback is 600 pixels wide while the snippet's width and height stay at
  // the canvas size; the fallback's name is the output's stem with _fb and .png.
  CliRun r = Cli("web " + d.File("a.zenka") + " " + d.File("logo.webp") + " --density 2");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("<picture><source srcset=\"logo.webp\" type=\"image/webp\"><img src=\"logo_fb.png\" "
                       "alt=\"Website Logo\" width=\"300\" height=\"200\"></picture>"),
            std::string::npos)
      << r.out;
  SImage fb;
  ASSERT_TRUE(fb.LoadPng(d.File("logo_fb.png")));
  EXPECT_EQ(fb.w, 600);
}

TEST(ExportCli, LargeExportsReportProgress) {
  TempDir d;
  // A 2237 x 2237 canvas is large enough for export to print progress lines on standard error.
  WriteProject(d.File("big.zenka"), 2237, 2237);
  CliRun r = Cli("export " + d.File("big.zenka") + " " + d.File("big.png"));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("saving: 50%\nsaving: 100%"), std::string::npos) << r.err;
}

}  // namespace

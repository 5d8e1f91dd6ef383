// zenka-cli convert: a project to the readable design form and back, the format chosen
// by the output's extension, and SVG pictures imported; unreadable input and
// unwritable output fail with the program's messages and exit code 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "fonts/FtLib.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "scene/TestLeaf.h"
#include "support/TestSupport.h"

namespace {

// The exit code of one run and its standard error; the code is -1 when the shell's wait status
// shows no normal exit, such as after a signal.
struct CliResult {
  int code;
  std::string err;
};

// Runs the built zenka-cli through the shell, sending standard output and error to the files out
// and err in the given folder, so each run overwrites the last run's capture; only err is read
// back. The arguments are pasted in unquoted, so every path must already be usable on a shell
// command line.
CliResult Cli(const TempDir& d, const std::string& args) {
  const std::string cmd = std::string(ZENKA_BUILD_DIR) + "/bin/zenka-cli " + args + " >" + d.File("out") + " 2>" +
                          d.File("err");
  const int rc = std::system(cmd.c_str());
  return CliResult{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(d.File("err"))};
}

// The scene holds a stroked, glowing shape and a group with a warped text; it goes from .zenka to
// .zkd and back to .zenka, and both later files must reopen to the same state as the original.
TEST(DesignCliTest, ConvertsBothWays) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  LxScene a;
  auto s = std::make_unique<LxShape>();
  s->SetOutline(*RectOutline(IRect{-50, -50, 50, 50}));
  s->transform = Place(IRect{0, 0, 40, 20});
  s->stroke.enable = 1;
  s->outglow.enable = 1;
  // A size that is not a whole number, so SameState below also checks that a fractional effect
  // size survives the text form.
  s->outglow.size = 3.3f;
  auto g = std::make_unique<LxGroup>();
  auto t = std::make_unique<LxText>();
  t->text = "logo";
  t->warp = 2;
  g->objs.push_back(std::move(t));
  a.objs.push_back(std::move(s));
  a.objs.push_back(std::move(g));
  a.cwidth = 320;
  a.transparent = 1;
  ASSERT_TRUE(a.Save(d.File("p.zenka")));

  CliResult r = Cli(d, "convert " + d.File("p.zenka") + " " + d.File("p.zkd"));
  ASSERT_EQ(r.code, 0) << r.err;
  // The readable form must carry the glow under the JSON key outglow.
  EXPECT_NE(ReadFile(d.File("p.zkd")).find("\"outglow\""), std::string::npos);
  r = Cli(d, "convert " + d.File("p.zkd") + " " + d.File("q.zenka"));
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* name : {"p.zkd", "q.zenka"}) {
    LxScene b;
    ASSERT_TRUE(b.Open(d.File(name))) << name;
    EXPECT_TRUE(b.SameState(a)) << name;
  }
}

// Exit 1 for a file that cannot be read or written, exit 2 for a command missing its output
// argument.
TEST(DesignCliTest, ConvertFailuresGoToStandardError) {
  TempDir d;
  // The JSON object is never closed, so the design cannot be parsed.
  ASSERT_TRUE(WriteFile(d.File("bad.zkd"), "{\"format\": \"zenka-design\""));
  CliResult r = Cli(d, "convert " + d.File("bad.zkd") + " " + d.File("out.zenka"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("File could not be opened: " + d.File("bad.zkd")), std::string::npos) << r.err;

  ASSERT_TRUE(WriteFile(d.File("ok.zkd"), R"({"format": "zenka-design", "version": 1, "root": {"kind": "group"}})"));
  // The folder missing does not exist, so saving fails after a successful read.
  r = Cli(d, "convert " + d.File("ok.zkd") + " " + d.File("missing/out.zkd"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("File could not be saved: " + d.File("missing/out.zkd")), std::string::npos) << r.err;

  r = Cli(d, "convert " + d.File("ok.zkd"));
  EXPECT_EQ(r.code, 2);
}

// An SVG picture converts to a design and exports as a picture of its own size; one
// that does not read fails with the program's message and writes nothing.
TEST(DesignCliTest, SvgPicturesConvertAndExport) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  const std::string svg = std::string(ZENKA_FIXTURES) + "/svg/shapes.svg";
  CliResult r = Cli(d, "convert " + svg + " " + d.File("shapes.zkd"));
  ASSERT_EQ(r.code, 0) << r.err;
  LxScene doc;
  ASSERT_TRUE(doc.Open(d.File("shapes.zkd")));
  // The canvas takes the SVG picture's size, 120 x 80, and its contents arrive as one group.
  EXPECT_EQ(doc.cwidth, 120);
  EXPECT_EQ(doc.cheight, 80);
  ASSERT_EQ(doc.objs.size(), 1u);
  EXPECT_EQ(doc.objs[0]->type, kKindGroup);

  r = Cli(d, "export " + svg + " " + d.File("shapes.png") + " --scale 2");
  ASSERT_EQ(r.code, 0) << r.err;
  SImage png;
  ASSERT_TRUE(png.LoadPng(d.File("shapes.png")));
  EXPECT_EQ(png.w, 240);
  // --scale 2 doubles that size: 120 x 80 becomes 240 x 160.
  EXPECT_EQ(png.h, 160);

  const std::string bad = std::string(ZENKA_FIXTURES) + "/svg/not-well-formed.svg";
  r = Cli(d, "export " + bad + " " + d.File("bad.png"));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("File could not be opened: " + bad), std::string::npos) << r.err;
  // fopen gives null when no bad.png exists, so the failed export wrote nothing.
  EXPECT_EQ(std::fopen(d.File("bad.png").c_str(), "rb"), nullptr);
}

}  // namespace

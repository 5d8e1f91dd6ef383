// zenka-cli on a project the test writes: "info" prints settings, tree and styles,
// "svg" exports; errors go to standard error with a non-zero exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "fonts/FtLib.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/TestLeaf.h"
#include "support/TestSupport.h"

namespace {

// Standard output is kept as well, since info prints its report there.
struct CliResult {
  int code;
  std::string out, err;
};

// Runs zenka-cli with both streams sent to files in the folder and reads both back; the exit code
// is -1 unless the shell reports a normal exit.
CliResult Cli(const TempDir& d, const std::string& args) {
  const std::string cmd = std::string(ZENKA_BUILD_DIR) + "/bin/zenka-cli " + args + " >" + d.File("out") + " 2>" +
                          d.File("err");
  const int rc = std::system(cmd.c_str());
  return CliResult{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(d.File("out")), ReadFile(d.File("err"))};
}

TEST(DocumentCliTest, InfoAndSvgOfASmallProject) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  {
    // The scene lives in its own block, so it is destroyed once saved and every check below works
    // from the file alone.
    LxScene doc;
    auto s = std::make_unique<LxShape>();
    s->SetOutline(*RectOutline(IRect{-50, -50, 50, 50}));
    s->transform = Place(IRect{0, 0, 40, 20});
    s->objname = "badge";
    s->stroke.enable = 1;
    doc.objs.push_back(std::move(s));
    auto g = std::make_unique<LxGroup>();
    auto inner = std::make_unique<LxShape>();
    inner->SetOutline(*RectOutline(IRect{-50, -50, 50, 50}));
    inner->transform = Place(IRect{5, 5, 15, 15});
    // This clipping blend on the grouped shape is what info's tree marks as [clipping].
    inner->blend = Blend::kClipping;
    g->objs.push_back(std::move(inner));
    doc.objs.push_back(std::move(g));
    doc.cwidth = 320;
    doc.cheight = 200;
    ASSERT_TRUE(doc.Save(d.File("p.zenka")));
  }
  CliResult r = Cli(d, "info " + d.File("p.zenka"));
  EXPECT_EQ(r.code, 0) << r.err;
  // Units and dpi are never set here, so pixels and 72 dpi come from the scene's defaults.
  EXPECT_NE(r.out.find("canvas: 320 x 200, units pixels, 72 dpi"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("objects: 2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"badge\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[clipping]"), std::string::npos) << r.out;
  // One style line is expected; its fill is never set by the test, and the line names a stroke,
  // which only the badge enables.
  EXPECT_NE(r.out.find("styles in use: 1\n  fill solid hsl(0,240,120), stroke"), std::string::npos) << r.out;

  r = Cli(d, "svg " + d.File("p.zenka") + " " + d.File("p.svg"));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(ReadFile(d.File("p.svg")).find("<svg"), std::string::npos);

  const struct {
    std::string args, message;
  } errors[] = {
      {"info " + d.File("none.zenka"), "File could not be opened: " + d.File("none.zenka")},
      {"svg " + d.File("none.json") + " " + d.File("x.svg"), "File could not be opened: " + d.File("none.json")},
      {"svg " + d.File("p.zenka") + " " + d.File("no/x.svg"), d.File("no/x.svg")},
  };
  // The unwritable path's case checks only that the path is named, and each error must exit
  // non-zero with no exact code required.
  for (const auto& e : errors) {
    r = Cli(d, e.args);
    EXPECT_NE(r.code, 0) << e.args;
    EXPECT_NE(r.err.find(e.message), std::string::npos) << r.err;
  }
}

}  // namespace

// Designs that open must draw: zenka-cli reads each of these damaged designs and exports
// it as SVG, PNG, PDF and the logo package, ending either with exit 1 and the file
// message (the older output kept) or with exit 0 and the new output;
// never the fatal report (70), a signal or a hang, and no temporary file is left.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "raster/BitmapMan.h"
#include "raster/SImage.h"
#include "scene/AppState.h"
#include "scene/DesignForm.h"
#include "scene/LxBitmap.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

struct CliRun {
  int code;  // the exit code, or -1 after a signal
  std::string err;
};

// Captures land in the case's own folder as out and err, with no .tmp extension, so the leftover
// check ignores them; wrapped in timeout, a hang cannot end with the 0 or 1 the cases expect.
CliRun Cli(const std::string& args, const std::string& dir) {
  // A hang is ended after a minute and counts as a failure.
  const std::string cmd = "timeout -s KILL 60 " + std::string(ZENKA_BUILD_DIR) + "/bin/zenka-cli " + args + " >" +
                          dir + "/out 2>" + dir + "/err";
  const int rc = std::system(cmd.c_str());
  return CliRun{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(dir + "/err")};
}

// A 300 x 200 canvas with a shape (drop shadow on) and a picture, as the readable form.
Json::Value BaseDesign() {
  // Built as a scene, written as design text and parsed back, so each case can damage one field of
  // valid JSON; EXPECT is used because an ASSERT cannot sit in a function that returns a value.
  EXPECT_TRUE(FtLib::EnsureLibrary());
  LxScene doc;
  doc.fixed = 1;
  doc.cwidth = 300;
  doc.cheight = 200;
  auto s = std::make_unique<LxShape>();
  CuShape c;
  c.RoundedSquare(1000, 500);
  s->SetOutline(c);
  s->transform = Matrix4::Scaling(100, 100);
  s->outshad.enable = 1;
  doc.objs.push_back(std::move(s));
  SImage pic;
  pic.Create(4, 4, 0xFF204080u);
  auto b = std::make_unique<LxBitmap>();
  // The 4 x 4 picture is registered with the application's bitmap manager, and the object refers
  // to it by the returned id.
  b->bmid = App().bitman.AddImage(pic);
  b->transform = Matrix4::Scaling(20, 20) * Matrix4::Translation(100, 50);
  doc.objs.push_back(std::move(b));
  Json::Value v;
  std::istringstream in(DesignForm::ToString(doc));
  Json::CharReaderBuilder rb;
  std::string errors;
  EXPECT_TRUE(Json::parseFromStream(rb, in, &v, &errors)) << errors;
  return v;
}

// useSpecialFloats writes NaN as a NaN token rather than null, so the not-a-number cases reach the
// program as written.
std::string Text(const Json::Value& v) {
  Json::StreamWriterBuilder wb;
  wb["useSpecialFloats"] = true;
  return Json::writeString(wb, v);
}

// The indices follow BaseDesign's push order: the shape first, the picture second.
Json::Value& Shape(Json::Value& v) { return v["root"]["objects"][0]; }
Json::Value& Picture(Json::Value& v) { return v["root"]["objects"][1]; }

// No temporary file is left anywhere below the folder.
void ExpectNoTemporaryFile(const TempDir& d, const char* what) {
  // Recursive, so files inside the package folder are checked too.
  for (const auto& e : std::filesystem::recursive_directory_iterator(d.Path()))
    EXPECT_NE(e.path().extension(), ".tmp") << what << ": " << e.path();
}

// Entries 0 and 5 are the first two diagonal entries of the 16-entry matrix, so x and y scale
// while the translation stays; BaseDesign's 100 times 1e3 gives the shape of 100000 pixels.
void Scale(Json::Value& o, double k) {
  for (int i : {0, 5}) o["transform"][i] = o["transform"][i].asDouble() * k;
}

TEST(HostileDesignCli, DesignsThatOpenDrawAndExport) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // opens says how every export must end: exit 0 with a new file, or exit 1 with the file message
  // and the old file kept.
  struct Case {
    const char* what;
    std::function<void(Json::Value&)> damage;
    bool opens;
  } cases[] = {
      {"a picture object naming no picture", [](Json::Value& v) { Picture(v)["bmid"] = ""; }, false},
      {"a picture object naming a picture the file lacks", [](Json::Value& v) { Picture(v)["bmid"] = "R1T2"; }, false},
      {"an outline point far beyond the others",
       [](Json::Value& v) { Shape(v)["outline"]["points"][1][1] = Json::Int64(-327461883); }, false},
      {"a stroke of size 1e7", [](Json::Value& v) {
         Shape(v)["stroke"]["enable"] = 1;
         Shape(v)["stroke"]["size"] = 1e7;
       }, true},
      {"a drop-shadowed shape of 100000 pixels", [](Json::Value& v) { Scale(Shape(v), 1e3); }, true},
      {"a drop-shadowed shape scaled by 1e5", [](Json::Value& v) { Scale(Shape(v), 1e5); }, false},
      {"a shape scaled by 1e9", [](Json::Value& v) { Scale(Shape(v), 1e9); }, false},
      {"a canvas of 2147483647", [](Json::Value& v) { v["settings"]["cwidth"] = 2147483647; }, false},
      {"a canvas of -5", [](Json::Value& v) { v["settings"]["cheight"] = -5; }, false},
      {"a gradient stop that is not a number",
       [nan](Json::Value& v) {
         Shape(v)["gradient"]["fill"] = 1;
         Shape(v)["gradient"]["gd"]["colors"][0][0] = nan;
       }, false},
      {"a transform that is not a number", [nan](Json::Value& v) { Shape(v)["transform"][12] = nan; }, false},
      {"an opacity beyond 1", [](Json::Value& v) { Shape(v)["opacity"] = 1e30; }, true},
      {"a picture whose transform divides by zero", [](Json::Value& v) { Picture(v)["transform"][15] = 0; }, true},
      {"a stroked outline of lone points", [](Json::Value& v) {
         // Two points, (0,0) and (64,64), each with tag 1, and contour ends at 0 and 1, so each
         // contour holds one point; the stroke is then enabled on them.
         Json::Value& o = Shape(v)["outline"];
         o["points"] = Json::Value(Json::arrayValue);
         for (int i = 0; i < 2; i++) {
           Json::Value p(Json::arrayValue);
           p.append(64 * i);
           p.append(64 * i);
           o["points"].append(p);
         }
         o["tags"] = Json::Value(Json::arrayValue);
         o["tags"].append(1);
         o["tags"].append(1);
         o["contours"] = Json::Value(Json::arrayValue);
         o["contours"].append(0);
         o["contours"].append(1);
         Shape(v)["stroke"]["enable"] = 1;
       }, true},
  };
  // Built once; each case damages its own copy.
  const Json::Value base = BaseDesign();
  for (const Case& c : cases) {
    TempDir d;
    Json::Value v = base;
    c.damage(v);
    const std::string in = d.File("in.zkd");
    ASSERT_TRUE(WriteFile(in, Text(v)));
    // Every export the command line offers, each over an older file that a failure keeps.
    const std::string pkg = d.File("pkg");
    // The package folder starts with an old in.svg, the file the package check reads.
    std::filesystem::create_directory(pkg);
    ASSERT_TRUE(WriteFile(pkg + "/in.svg", "old"));
    for (const std::string name : {"out.svg", "out.png", "out.pdf", "package"}) {
      const bool package = name == "package";
      // For the package, the output checked is pkg/in.svg; for the other exports, an old file of
      // the same name is written first.
      const std::string out = package ? pkg + "/in.svg" : d.File(name);
      if (!package) ASSERT_TRUE(WriteFile(out, "old"));
      // Every run shares the case's folder, so the leftover check after the loop covers all four.
      const CliRun r = Cli(package ? "package " + in + " " + pkg : "export " + in + " " + out, d.Path());
      if (c.opens) {
        EXPECT_EQ(r.code, 0) << c.what << " -> " << name << ": " << r.err;
        EXPECT_NE(ReadFile(out), "old") << c.what << " -> " << name;
      } else {
        EXPECT_EQ(r.code, 1) << c.what << " -> " << name << ": " << r.err;
        EXPECT_NE(r.err.find("File could not be opened: " + in), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(ReadFile(out), "old") << c.what << " -> " << name;
      }
    }
    ExpectNoTemporaryFile(d, c.what);
  }
}

// Effects on objects far larger than any output: SVG and PDF are written, the old files
// replaced, no temporary file left.
TEST(HostileDesignCli, HugeEffectsExportToSvgAndPdf) {
  // In the first case, 464 times the base scale of 100 gives the 46400 pixels.
  struct Case {
    const char* what;
    std::function<void(Json::Value&)> make;
  } cases[] = {
      {"a drop shadow on a shape of 46400 pixels", [](Json::Value& v) { Scale(Shape(v), 464); }},
      {"a 3000-character text with a drop shadow and a reflection",
       [](Json::Value& v) {
         Json::Value t(Json::objectValue);
         t["kind"] = "text";
         std::string text;
         // 500 copies of the six characters "Zenka " give the 3000 characters.
         for (int i = 0; i < 500; i++) text += "Zenka ";
         t["text"] = text;
         t["font"] = "Roboto";
         t["outshad"]["enable"] = 1;
         t["reflect"]["enable"] = 1;
         // Appended after the shape and the picture, as a third object.
         v["root"]["objects"].append(t);
       }},
  };
  const Json::Value base = BaseDesign();
  for (const Case& c : cases) {
    TempDir d;
    Json::Value v = base;
    c.make(v);
    const std::string in = d.File("in.zkd");
    ASSERT_TRUE(WriteFile(in, Text(v)));
    for (const std::string& out : {d.File("out.svg"), d.File("out.pdf")}) {
      ASSERT_TRUE(WriteFile(out, "old"));
      const CliRun r = Cli("export " + in + " " + out, d.Path());
      EXPECT_EQ(r.code, 0) << c.what << " -> " << out << ": " << r.err;
      // More than 100 bytes, so the three-byte old content has been replaced by a real file.
      EXPECT_GT(ReadFile(out).size(), 100u) << c.what << " -> " << out;
    }
    ExpectNoTemporaryFile(d, c.what);
  }
}

}  // namespace

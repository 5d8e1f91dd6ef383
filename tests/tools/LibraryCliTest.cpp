// zenka-cli library and sheet on the built data files, and zenka-pack's reading of
// SVG path data into the shape library's outlines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "library/ShapeLib.h"
#include "raster/SImage.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"
#include "tools/ToolRun.h"

namespace {

// Splits text into lines and each line into tab-separated cells; getline yields no cell after a
// trailing tab, so "0\tSquare\t" gives two cells, and a blank line gives an empty row.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, '\t');) cells.push_back(f);
    rows.push_back(cells);
  }
  return rows;
}

// Each list: one row per item, numbered from 0, with the columns it promises.
TEST(LibraryCli, ListsHaveOneNumberedRowPerItem) {
  // Each entry holds the list name, its column count and, for shapes and styles, the expected name
  // of item 0.
  TempDir d;
  const struct {
    const char* what;
    size_t columns;
    const char* first;
  } lists[] = {{"shapes", 3, "Basic shapes"}, {"styles", 2, "Last Styles & Solid"}, {"gradients", 2, nullptr},
               {"fonts", 3, nullptr}};
  for (const auto& l : lists) {
    // Tool runs the named program with the folder and arguments given, and returns its exit code
    // and both streams.
    const ToolRun r = Tool(d, "zenka-cli", std::string("library ") + l.what);
    ASSERT_EQ(r.code, 0) << l.what << ": " << r.err;
    const auto rows = Rows(r.out);
    ASSERT_FALSE(rows.empty()) << l.what;
    for (size_t i = 0; i < rows.size(); i++) {
      ASSERT_EQ(rows[i].size(), l.columns) << l.what << " row " << i;
      // The first cell must count 0, 1, 2 in row order, with no gap.
      EXPECT_EQ(rows[i][0], std::to_string(i)) << l.what;
      EXPECT_FALSE(rows[i][1].empty()) << l.what;
      if (std::string(l.what) == "shapes") {
        // stoi throws on a cell that is not a number, which fails the test as an error.
        EXPECT_GT(std::stoi(rows[i][2]), 0) << rows[i][1];
      }
      if (std::string(l.what) == "fonts") {
        EXPECT_TRUE(rows[i][2] == "packed" || rows[i][2] == "user" || rows[i][2] == "system") << rows[i][2];
      }
    }
    if (l.first) {
      EXPECT_EQ(rows[0][1], l.first) << l.what;
    }
  }
  EXPECT_EQ(Tool(d, "zenka-cli", "library colours").code, 1);
}

// The program's own addresses in the shipped shape library.
TEST(LibraryCli, TheShippedLibraryHoldsTheShapesTheProgramUses) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  std::vector<uint8_t> file;
  // The library read is the data file the build puts beside the program.
  ASSERT_TRUE(FileUtil::ReadWhole(std::string(ZENKA_BUILD_DIR) + "/bin/data/out7.dat", file));
  ShapeLib lib;
  ASSERT_TRUE(lib.ReadBytes(file.data(), file.size()));
  ASSERT_GT(lib.CountCats(), 8);
  // Category 0 must hold the shapes at the positions named by the program's kSquare,
  // kRoundedSquare and kCircle constants.
  EXPECT_EQ(lib.GetShape(0, ShapeLib::kSquare)->objname, "Square");
  EXPECT_EQ(lib.GetShape(0, ShapeLib::kRoundedSquare)->objname, "Rounded square");
  EXPECT_EQ(lib.GetShape(0, ShapeLib::kCircle)->objname, "Circle");
}

TEST(LibraryCli, ATruncatedShapeLibraryIsNamedAndEndsTheTool) {
  TempDir d;
  std::vector<uint8_t> file;
  ASSERT_TRUE(FileUtil::ReadWhole(std::string(ZENKA_BUILD_DIR) + "/bin/data/out7.dat", file));
  // Only the first half of the bytes is written, and the third argument to Tool sets
  // ZENKA_DATA_DIR so the tool reads this copy.
  ASSERT_TRUE(WriteFile(d.File("out7.dat"), std::string(file.begin(), file.begin() + file.size() / 2)));
  const ToolRun r = Tool(d, "zenka-cli", "library shapes", "ZENKA_DATA_DIR=" + d.Path());
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("File could not be opened: " + d.File("out7.dat")), std::string::npos) << r.err;
  // No row is printed before the failure.
  EXPECT_EQ(r.out, "");
}

// Categories are chosen by number or by quoted name; 999, the unknown list colours, nope and 11
// fail with exit 1.
TEST(LibraryCli, SheetsArePictures) {
  TempDir d;
  const struct {
    std::string args;
    int code;
  } cases[] = {{"shapes 0 " + d.File("a.png"), 0},
               {"shapes \"Basic shapes\" " + d.File("b.png"), 0},
               {"styles " + d.File("c.png"), 0},
               {"gradients " + d.File("d.png"), 0},
               {"shapes 999 " + d.File("e.png"), 1},
               {"colours " + d.File("f.png"), 1},
               {"templates bst " + d.File("g.png"), 0},
               {"templates 0 " + d.File("h.png"), 0},
               {"templates nope " + d.File("i.png"), 1},
               {"templates 11 " + d.File("j.png"), 1},
               {"booleans " + d.File("k.png"), 0}};
  for (const auto& c : cases) {
    const ToolRun r = Tool(d, "zenka-cli", "sheet " + c.args);
    EXPECT_EQ(r.code, c.code) << c.args << ": " << r.err;
  }
  // Only the runs that succeeded are loaded; each sheet must exceed 500 x 100 pixels.
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "g.png", "k.png"}) {
    SImage img;
    ASSERT_TRUE(img.LoadFile(d.File(name))) << name;
    EXPECT_GT(img.w, 500) << name;
    EXPECT_GT(img.h, 100) << name;
  }
  // By number or by name, the same category gives byte-identical files, and bst gives the same
  // sheet as template category 0.
  EXPECT_EQ(ReadFile(d.File("a.png")), ReadFile(d.File("b.png")));
  EXPECT_EQ(ReadFile(d.File("g.png")), ReadFile(d.File("h.png")));
}

TEST(LibraryCli, TemplatesTakeTheUsersName) {
  TempDir d;
  const struct {
    std::string args;
    int code;
  } cases[] = {{"template bst 0 " + d.File("plain.zkd"), 0},
               {"template bst 0 " + d.File("named.zkd") + " --name \"Ax Studio\" --tagline \"Fresh Daily\"", 0},
               {"template 0 0 " + d.File("long.zkd") + " --name \"Northern Lights Photography Studio\"", 0},
               {"template bst 999 " + d.File("x.zkd"), 1},
               {"template nope 0 " + d.File("x.zkd"), 1},
               {"template bst zero " + d.File("x.zkd"), 2},
               {"template bst 0 " + d.File("x.zkd") + " --name", 2},
               {"template bst 0 " + d.File("x.zkd") + " --colour red", 2}};
  // Exit 1 for an index or category that does not exist; exit 2 for an index that does not parse,
  // for --name without its value and for the unknown option --colour.
  for (const auto& c : cases) {
    const ToolRun r = Tool(d, "zenka-cli", c.args);
    EXPECT_EQ(r.code, c.code) << c.args << ": " << r.err;
  }
  const std::string plain = ReadFile(d.File("plain.zkd")), named = ReadFile(d.File("named.zkd"));
  EXPECT_EQ(plain.find("Ax Studio"), std::string::npos);
  // The name appears as a quoted JSON string in the design.
  EXPECT_NE(named.find("\"Ax Studio\""), std::string::npos);
  EXPECT_NE(named.find("\"Fresh Daily\""), std::string::npos);
  // A long name is shrunk or set on two lines, every word of it kept.
  const std::string long_name = ReadFile(d.File("long.zkd"));
  // Each word is searched on its own, so splitting the name over lines still passes.
  for (const char* word : {"Northern", "Lights", "Photography", "Studio"})
    EXPECT_NE(long_name.find(word), std::string::npos) << word;

  // The sheet shows the name: it differs from the plain one, and an empty name is the
  // plain sheet.
  for (const std::string& args : {"templates bst " + d.File("s0.png"),
                                  "templates bst " + d.File("s1.png") + " --name \"Ax Studio\"",
                                  "templates bst " + d.File("s2.png") + " --name \"\" --tagline \"\""}) {
    const ToolRun r = Tool(d, "zenka-cli", "sheet " + args);
    EXPECT_EQ(r.code, 0) << args << ": " << r.err;
  }
  // Different bytes show the name reaches the picture, and --name "" with --tagline "" must give
  // the plain sheet exactly.
  EXPECT_NE(ReadFile(d.File("s0.png")), ReadFile(d.File("s1.png")));
  EXPECT_EQ(ReadFile(d.File("s0.png")), ReadFile(d.File("s2.png")));
  EXPECT_EQ(Tool(d, "zenka-cli", "sheet templates bst " + d.File("s3.png") + " --name").code, 2);
}

// Packs one shape from path data and reads its outline back (26.6 units, a box of 512,
// y turned upward).
bool PackPath(const TempDir& d, const std::string& path, LxOutline& out, std::string* err = nullptr) {
  // Writes a one-category list and an icons file that maps mdi:test to the path data by a tab,
  // packs them with zenka-pack, reads the result back and copies the outline of category 0's first
  // shape; every call rewrites the same three files, so one folder serves many calls.
  if (!WriteFile(d.File("shapes.list"), "category Test\nmdi test | Test\n") ||
      !WriteFile(d.File("icons.txt"), "mdi:test\t" + path + "\n"))
    return false;
  const ToolRun r = Tool(d, "zenka-pack",
                     "shapes " + d.File("shapes.list") + " " + d.File("icons.txt") + " " + d.File("out7.dat"));
  if (err) *err = r.err;
  std::vector<uint8_t> file;
  ShapeLib lib;
  if (r.code != 0 || !FileUtil::ReadWhole(d.File("out7.dat"), file) || !lib.ReadBytes(file.data(), file.size()))
    return false;
  // A Copy result of 0 is taken as success.
  return static_cast<LxShape*>(lib.GetShape(0, 0))->src.Copy(out) == 0;
}

// Each case writes one outline in two spellings, which must pack to equal outlines; SVG arc flags
// are single digits, so "1110 0" reads as flags 1 and 1, then 10 and 0.
TEST(LibraryPack, PathDataOfEveryFormGivesTheSameOutline) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  struct Case {
    const char* what;
    const char* a;
    const char* b;
  } cases[] = {
      {"relative, H and V", "M0,0 L10,0 L10,10 L0,10 Z", "m0 0h10v10h-10z"},
      {"implicit lines after a move", "M0,0 L10,0 L10,10 L0,10 Z", "M0 0 10 0 10 10 0 10z"},
      {"arc flags without separators", "M0,5 A5,5 0 1,1 10,5 A5,5 0 1,1 0,5 Z", "m0 5a5 5 0 1110 0a5 5 0 11-10 0z"},
      {"smooth cubic", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0 Z", "M0,0 C0,10 10,10 10,0 S20,-10 20,0 Z"},
      {"smooth quadratic", "M0,0 Q5,10 10,0 Q15,-10 20,0 Z", "M0,0 Q5,10 10,0 T20,0 Z"},
      {"a contour after a close", "M0,0 H10 V10 H0 Z M2,2 V8 H8 V2 Z", "M0,0 H10 V10 H0 Z m2,2 v6 h6 v-6 z"},
  };
  for (const auto& c : cases) {
    LxOutline a, b;
    ASSERT_TRUE(PackPath(d, c.a, a)) << c.what;
    ASSERT_TRUE(PackPath(d, c.b, b)) << c.what;
    EXPECT_TRUE(a.IsEqual(b)) << c.what;
  }
}

TEST(LibraryPack, OutlinesFillTheirBoxUprightAndArcsStayRound) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  LxOutline t;
  // A 10 x 5 triangle: x maps 0..10 onto 0..512, 51.2 per unit, so the height of 5 becomes 256,
  // centred at 128..384; turned upward, y 0 lands at 384 and y 5 at 128, times 64 for 26.6 units.
  ASSERT_TRUE(PackPath(d, "M0,0 L10,0 L0,5 Z", t));
  ASSERT_EQ(t.n_points, 3);
  // x spans the box; y is centred in it and turned upward.
  EXPECT_EQ(t.points[0].x, 0);
  EXPECT_EQ(t.points[0].y, 384 * 64);
  EXPECT_EQ(t.points[1].x, 512 * 64);
  EXPECT_EQ(t.points[2].y, 128 * 64);
  LxOutline circle;
  // A circle of radius 5 centred at (5,5) fills the box, so its centre is at 256,256 and its
  // radius is 256.
  ASSERT_TRUE(PackPath(d, "M0,5 A5,5 0 1,1 10,5 A5,5 0 1,1 0,5 Z", circle));
  EXPECT_EQ(circle.n_contours, 1);
  for (int i = 0; i < circle.n_points; i++) {
    // Only on-curve points are checked, because the control points of the curves lie off the
    // circle.
    if (circle.tags[i] & 1) {  // on the curve
      const double r = std::hypot(circle.points[i].x / 64.0 - 256, circle.points[i].y / 64.0 - 256);
      EXPECT_NEAR(r, 256, 0.5) << i;
    }
  }
}

// Every case writes its path under mdi:x, so the list naming mdi y finds no path data; each of the
// other lists and paths breaks one rule.
TEST(LibraryPack, MalformedSourcesAreNamed) {
  TempDir d;
  const struct {
    const char* what;
    const char* list;
    const char* path;
    const char* says;
  } cases[] = {
      {"path ends early", "category A\nmdi x | X\n", "M0,0 L10", "path data ends early"},
      {"unknown command", "category A\nmdi x | X\n", "M0,0 X10,10", "unknown path command 'X'"},
      {"no command first", "category A\nmdi x | X\n", "10,10", "does not start with a command"},
      {"icon not copied", "category A\nmdi y | Y\n", "M0,0 H1 V1 Z", "no path data for mdi:y"},
      {"unknown generator", "category A\ngen blob 3 | Blob\n", "M0,0 H1 V1 Z", "unknown generator 'blob'"},
      {"entry before a category", "mdi x | X\n", "M0,0 H1 V1 Z", ":1: expected"},
      {"no area", "category A\nmdi x | X\n", "M0,0 L10,0 Z", "no area"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFile(d.File("shapes.list"), c.list));
    ASSERT_TRUE(WriteFile(d.File("icons.txt"), std::string("mdi:x\t") + c.path + "\n"));
    const ToolRun r = Tool(d, "zenka-pack",
                       "shapes " + d.File("shapes.list") + " " + d.File("icons.txt") + " " + d.File("o.dat"));
    EXPECT_EQ(r.code, 1) << c.what;
    // The message is matched as a fragment; for the entry before a category, ":1:" points at the
    // list's first line.
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
  }
}

}  // namespace

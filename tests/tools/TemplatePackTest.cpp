// The template library's tools: zenka-pack packing a folder of template sources (the
// conveniences resolved against the shipped libraries, every slip named),
// zenka-pack template-expand, and zenka-cli library templates on the built files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "library/LxStyleLib.h"
#include "library/ShapeLib.h"
#include "library/TemplateFile.h"
#include "raster/ColorConv.h"
#include "scene/DesignForm.h"
#include "scene/LxText.h"
#include "support/TestSupport.h"
#include "tools/ToolRun.h"

namespace {

// Path of a file in the build's data folder, where the shipped shape and style libraries lie; the
// tests compare what the packer resolved with these files.
std::string Data(const std::string& name) { return std::string(ZENKA_BUILD_DIR) + "/bin/data/" + name; }

// A folder of template sources.
std::string Sources(const TempDir& d, const std::vector<std::pair<std::string, std::string>>& files) {
  // The folder is always d's src, emptied first, so each call holds only the files given and a
  // loop of cases never sees the source of an earlier case.
  const std::string folder = d.File("src");
  std::filesystem::remove_all(folder);
  // EXPECT, not ASSERT: gtest's ASSERT macros return from the function, so they only fit functions
  // returning void.
  EXPECT_TRUE(FileUtil::MakeDirs(folder));
  for (const auto& [name, text] : files) EXPECT_TRUE(WriteFile(folder + "/" + name, text));
  return folder;
}

// One text in Roboto Bold, which the packer must find in the font library; the tests that use it
// call FtLib::EnsureLibrary first.
constexpr const char* kName = R"({"kind": "text", "text": "Name", "font": "Roboto Bold", "at": [0, 60, 30, 30],
                                 "gradient": {"color": "#222222"}})";

TEST(TemplatePack, ResolvesLibraryShapesStylesFontsColoursAndPlaces) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  // The sources are given out of name order, and README.md is not a .zkd file, so the pack must
  // hold two templates with 01-first before 02-second.
  const std::string folder = Sources(
      d, {{"02-second.zkd", std::string(R"({"objects": [)") + kName + "]}"},
          {"01-first.zkd", std::string(R"({"objects": [
                {"kind": "shape", "libshape": "Basic shapes/Circle", "at": [10, 20, 30, 40, 90],
                 "gradient": {"color": "#ff0000"}},
                {"kind": "text", "text": "Gilded", "font": "Cinzel Regular", "at": [0, 80, 40, 40],
                 "style": "Gold", "stroke": {"color": "#00ff00"}}]})")},
          {"README.md", "not a template"}});
  // The packer is called as templates, then the source folder, then the output file.
  const ToolRun r = Tool(d, "zenka-pack", "templates " + folder + " " + d.File("t.dat"));
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<uint8_t> file;
  ASSERT_TRUE(FileUtil::ReadWhole(d.File("t.dat"), file));
  TemplateFile tmp;
  ASSERT_TRUE(tmp.LoadBytes(file.data(), file.size()));
  ASSERT_EQ(tmp.list.size(), 2u);  // in name order
  ASSERT_EQ(tmp.list[0]->objs.size(), 2u);
  EXPECT_EQ(tmp.list[1]->objs.size(), 1u);

  // The circle of the shape library, turned a quarter clockwise, red.
  std::vector<uint8_t> lib_file;
  ASSERT_TRUE(FileUtil::ReadWhole(Data("out7.dat"), lib_file));
  ShapeLib lib;
  ASSERT_TRUE(lib.ReadBytes(lib_file.data(), lib_file.size()));
  // The shape's outline must equal the library's own, the one GetShape(0, ShapeLib::kCircle)
  // gives.
  const auto& circle = static_cast<const LxShape&>(*tmp.list[0]->objs[0]);
  EXPECT_TRUE(circle.src.IsEqual(static_cast<LxShape*>(lib.GetShape(0, ShapeLib::kCircle))->src));
  // At [10, 20, 30, 40, 90], with cos 0 and sin 1: the x row is width times (cos, sin) = (0, 30),
  // the y row is height times (-sin, cos) = (-40, 0), and row 3 holds the place (10, 20); row 2 is
  // not checked.
  const float m[4][2] = {{0, 30}, {-40, 0}, {0, 0}, {10, 20}};
  for (int i : {0, 1, 3})
    for (int j = 0; j < 2; j++) EXPECT_NEAR(circle.transform.m[i][j], m[i][j], 1e-4) << i << j;
  // Colours are kept as HSL, so the source's #ff0000 is compared through RgbToHsl.
  EXPECT_EQ(circle.grad.color, RgbToHsl(255, 0, 0));

  // The text wears the style library's "Gold" but for the stroke colour it gives itself.
  LxStyleLib styles;
  ASSERT_TRUE(styles.LoadFile(Data(LxStyleLib::kFileName)));
  // If the library had two styles named Gold, the last one would be the one compared.
  const LxShape* gold = nullptr;
  for (const auto& s : styles.objs)
    if (s->objname == "Gold") gold = static_cast<const LxShape*>(s.get());
  ASSERT_NE(gold, nullptr);
  LxText text;
  // Copied into an LxText so its font, stroke and style can be read.
  tmp.list[0]->objs[1]->CopyTo(text);
  EXPECT_EQ(text.font, "Cinzel Regular");
  EXPECT_EQ(text.stroke.color, RgbToHsl(0, 255, 0));
  EXPECT_EQ(text.stroke.enable, 1);
  // The style differs only in the stroke colour: once that is set to Gold's, IsSameStyle holds, so
  // the style was applied whole and the source's stroke overrode just its colour.
  EXPECT_FALSE(text.IsSameStyle(*gold));
  text.stroke.color = gold->stroke.color;
  EXPECT_TRUE(text.IsSameStyle(*gold));
  EXPECT_TRUE(text.glitter.IsEqual(gold->glitter));
}

TEST(TemplatePack, SlipsInASourceAreNamed) {
  TempDir d;
  // Left open after its last member, so each case adds its own members and closing brackets.
  const std::string shape = R"({"kind": "shape", "libshape": "Basic shapes/Square", "gradient": {"color": "#102030"}, )";
  const struct {
    const char* what;
    std::string name, text;
    const char* says;
  } cases[] = {
      {"a font the library lacks", "01-a.zkd",
       R"({"objects": [{"kind": "text", "text": "A", "font": "Comic Sans MS", "at": [0, 0, 9, 9]}]})",
       "the font 'Comic Sans MS' is not in the font library"},
      {"a text without its font", "01-a.zkd", R"({"objects": [{"kind": "text", "text": "A"}]})",
       "a text needs its \"font\""},
      {"a misspelt member", "01-a.zkd", "{\"objects\": [" + shape + R"("at": [0, 0, 9, 9], "opacty": 1}]})",
       "unknown member \"opacty\""},
      {"a misspelt field of a record", "01-a.zkd",
       "{\"objects\": [" + shape + R"("at": [0, 0, 9, 9], "stroke": {"sise": 3}}]})", "\"stroke\": unknown member \"sise\""},
      {"a shape the library lacks", "01-a.zkd",
       R"({"objects": [{"kind": "shape", "libshape": "Basic shapes/Blob", "at": [0, 0, 9, 9]}]})",
       "no shape 'Blob' in the shape library's category 'Basic shapes'"},
      {"a category the library lacks", "01-a.zkd",
       R"({"objects": [{"kind": "shape", "libshape": "Blobs/Blob", "at": [0, 0, 9, 9]}]})", "no shape category"},
      {"a style the library lacks", "01-a.zkd",
       "{\"objects\": [" + shape + R"("at": [0, 0, 9, 9], "style": "Velvet"}]})", "no style 'Velvet'"},
      {"a place given twice", "01-a.zkd",
       "{\"objects\": [" + shape + R"("at": [0, 0, 9, 9], "transform": [1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]}]})",
       "give \"at\" or \"transform\", not both"},
      {"a place of three numbers", "01-a.zkd", "{\"objects\": [" + shape + R"("at": [0, 0, 9]}]})",
       "\"at\" is [x, y, width, height]"},
      {"a colour of five digits", "01-a.zkd", R"({"objects": [{"kind": "shape", "gradient": {"color": "#12345"}}]})",
       "not a colour: #12345"},
      {"a design that draws nothing", "01-a.zkd", R"({"objects": []})", "the design draws nothing"},
      {"not JSON", "01-a.zkd", "{\"objects\": [", "not a JSON object"},
      {"a name without its place", "logo.zkd", R"({"objects": []})", "name a template NN-slug.zkd"},
  };
  // Each case packs a folder holding only its one source; the tool must exit with 1, and its
  // standard error must hold the expected words.
  for (const auto& c : cases) {
    const std::string folder = Sources(d, {{c.name, c.text}});
    const ToolRun r = Tool(d, "zenka-pack", "templates " + folder + " " + d.File("t.dat"));
    EXPECT_EQ(r.code, 1) << c.what;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
  }
}

TEST(TemplatePack, ExpandingWritesTheDesignFormAndNoSourcesGiveAnEmptyFile) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  const std::string folder = Sources(d, {{"01-a.zkd", std::string(R"({"objects": [)") + kName + "]}"}});
  // template-expand turns one source into a plain design file, which DesignForm::Read loads and
  // zenka-cli export draws.
  ASSERT_EQ(Tool(d, "zenka-pack", "template-expand " + folder + "/01-a.zkd " + d.File("plain.zkd")).code, 0);
  LxSceneHolder plain;
  ASSERT_TRUE(DesignForm::Read(plain, d.File("plain.zkd")));
  ASSERT_EQ(plain.objs.size(), 1u);
  EXPECT_EQ(static_cast<LxText&>(*plain.objs[0]).text, "Name");
  EXPECT_EQ(Tool(d, "zenka-cli", "export " + d.File("plain.zkd") + " " + d.File("plain.png")).code, 0);

  // The folder none is never made: packing it still exits 0 and writes a file that loads with no
  // templates.
  ASSERT_EQ(Tool(d, "zenka-pack", "templates " + d.File("none") + " " + d.File("empty.dat")).code, 0);
  std::vector<uint8_t> file;
  ASSERT_TRUE(FileUtil::ReadWhole(d.File("empty.dat"), file));
  TemplateFile tmp;
  EXPECT_TRUE(tmp.LoadBytes(file.data(), file.size()));
  EXPECT_TRUE(tmp.list.empty());
}

// Every category, in button order, with as many templates as its folder has sources.
TEST(TemplatePack, TheLibraryListsEveryCategoryWithItsSources) {
  TempDir d;
  const ToolRun r = Tool(d, "zenka-cli", "library templates");
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream in(r.out);
  int n = 0;
  for (std::string line; std::getline(in, line); n++) {
    // Checked before indexing kCategories, so a surplus line fails instead of reading past the
    // table.
    ASSERT_LT(n, TemplateFile::kCategoryCount);
    const TemplateFile::Category& c = TemplateFile::kCategories[n];
    size_t sources = 0;
    std::error_code ec;
    // With the error_code, a category without a source folder counts zero rather than throwing.
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(ZENKA_SOURCE_DIR) + "/content/templates/" + c.key, ec))
      sources += e.path().extension() == ".zkd";
    // Each line is the key, the name and the count of .zkd sources, split by tabs.
    EXPECT_EQ(line, std::string(c.key) + "\t" + c.name + "\t" + std::to_string(sources));
  }
  // Fewer lines than categories also fails.
  EXPECT_EQ(n, TemplateFile::kCategoryCount);
}

}  // namespace

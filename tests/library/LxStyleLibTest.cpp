// The style library: adding from the document's selection, removing, the colour
// variants of the styles grid, saving to the user's copy, and files that do not load
// (a damaged user copy is set aside and the shipped styles are used).
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "frame/DataFiles.h"
#include "frame/StBase.h"
#include "library/CutFiles.h"
#include "library/LibraryFile.h"
#include "library/LxStyleLib.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "scene/TestLeaf.h"
#include "support/TestSupport.h"

namespace {

std::unique_ptr<LxShape> Styled(const char* name, HslColor fill) {
  auto s = Square(IRect{0, 0, 10, 10});
  s->objname = name;
  s->grad.color = fill;
  s->stroke.enable = 1;
  s->stroke.color = {0, 0, 240};
  return s;
}

// A library of entry 0 and the styles "Sky" and "Rose".
void Fill(LxStyleLib& lib) {
  lib.Clear();
  lib.objs.push_back(Styled("page", {0, 0, 0}));
  lib.objs.push_back(Styled("Sky", {140, 200, 120}));
  lib.objs.push_back(Styled("Rose", {230, 200, 100}));
}

std::vector<std::string> Names(const LxStyleLib& lib) {
  std::vector<std::string> names;
  lib.StyleNames(names);
  return names;
}

TEST(LxStyleLib, AddStyleTakesTheOneSelectedShapeOrText) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  struct Case {
    const char* what;
    std::vector<int> kinds;     // top-level objects of the document
    std::vector<int> selected;  // their selection
    bool added;
  };
  const Case cases[] = {{"a shape", {kKindShape, kKindShape}, {0, 1}, true},
                        {"a text", {kKindText}, {1}, true},
                        {"nothing selected", {kKindShape}, {0}, false},
                        {"two selected", {kKindShape, kKindText}, {1, 1}, false},
                        {"a group", {kKindGroup}, {1}, false}};
  for (const Case& c : cases) {
    LxScene doc;
    for (size_t i = 0; i < c.kinds.size(); i++) {
      LxObj* o = doc.NewObject(c.kinds[i]);
      if (auto* s = dynamic_cast<LxShape*>(o)) {
        s->grad.color = {static_cast<float>(10 + i), 200, 90};
        s->outshad.enable = 1;
      }
      o->selected = c.selected[i];
    }
    LxStyleLib lib;
    EXPECT_EQ(lib.AddStyle(doc, "Mine"), c.added) << c.what;
    if (!c.added) {
      EXPECT_TRUE(lib.objs.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(Names(lib), (std::vector<std::string>{"Last Styles & Solid", "Mine"})) << c.what;
    auto* s = dynamic_cast<LxShape*>(lib.objs[1].get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type, kKindShape) << c.what;
    EXPECT_EQ(dynamic_cast<LxText*>(s), nullptr) << c.what;
    EXPECT_EQ(s->outshad.enable, 1) << c.what;
    const float hue = c.kinds.size() == 2 ? 11 : 10;
    EXPECT_EQ(s->grad.color, (HslColor{hue, 200, 90})) << c.what;
  }
}

TEST(LxStyleLib, RemoveStyleKeepsTheFirstPage) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxStyleLib lib;
  Fill(lib);
  EXPECT_FALSE(lib.RemoveStyle(0));
  EXPECT_FALSE(lib.RemoveStyle(3));
  EXPECT_TRUE(lib.RemoveStyle(1));
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"page", "Rose"}));
}

// Rows turn the hue, columns darken to the left and lighten to the right of the middle,
// the last row is grey; white and black stay.
TEST(LxStyleLib, VariantsTurnTheHueAndShiftTheLightness) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxStyleLib lib;
  Fill(lib);
  struct Case {
    int style, column, row;
    HslColor fill;
  } cases[] = {
      {1, 2, 0, {140, 200, 120}},  // the middle cell is the style itself
      {1, 4, 1, {219, 200, 170}},  // + 239/3 hue, + 2 * 25 lightness
      {1, 0, 2, {60, 200, 70}},    // 140 + 159 wraps round by 239
      {2, 1, 3, {230, 0, 75}},     // a whole turn, one step darker, grey
  };
  for (const auto& c : cases) {
    auto v = lib.GetVariant(c.style, c.column, c.row, 5, 4, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->grad.color, c.fill) << c.style << " " << c.column << " " << c.row;
    EXPECT_EQ(v->stroke.color.lum, 240);
    EXPECT_EQ(v->selected, 1);
    EXPECT_TRUE(v->src.HasArea());
  }
  ReportCapture reports;
  EXPECT_EQ(lib.GetVariant(3, 0, 0, 5, 4, nullptr), nullptr);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "(ns<(int)objs.size())&&(objs[ns]->type==1)");
}

// Page 0: the document's styles (cut to half the cells), then plain colours round the
// circle, lighter to the right.
TEST(LxStyleLib, TheFirstPageShowsTheDocumentsStylesThenPlainColours) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxStyleLib lib;
  Fill(lib);
  LxScene doc;
  doc.stylelist.Clear();
  for (float hue : {10.0f, 20.0f, 30.0f}) doc.stylelist.objs.push_back(Styled("", {hue, 100, 100}));
  auto first = lib.GetVariant(0, 1, 0, 2, 2, &doc);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(doc.stylelist.objs.size(), 2u);
  EXPECT_EQ(first->grad.color, (HslColor{20, 100, 100}));
  auto plain = lib.GetVariant(0, 1, 1, 2, 2, &doc);
  EXPECT_EQ(plain->grad.color, (HslColor{119.5f, 240, 120}));
}

TEST(LxStyleLib, SavedStylesComeBackAndTheFirstPageKeepsItsName) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxStyleLib lib;
  Fill(lib);
  ASSERT_TRUE(lib.SaveLib());
  const std::string user = DataFiles::UserPath(LxStyleLib::kFileName);
  LxStyleLib back;
  ASSERT_TRUE(back.LoadLib());
  EXPECT_EQ(Names(back), (std::vector<std::string>{"Last Styles & Solid", "Sky", "Rose"}));
  EXPECT_TRUE(back.objs[2]->IsEqual(*lib.objs[2]));
  ASSERT_EQ(unlink(user.c_str()), 0);
}

// A user's copy that does not load (any cut of a good file) is set aside at once with
// one message, and the shipped styles are loaded instead: the program goes on.
TEST(LxStyleLib, ADamagedUserCopyIsSetAsideAndTheShippedStylesUsed) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  // The shipped styles are those the build made.
  struct ShippedFolder {
    std::string saved = StBase::exe_path;
    ShippedFolder() { StBase::exe_path = std::string(ZENKA_BUILD_DIR) + "/bin"; }
    ~ShippedFolder() { StBase::exe_path = saved; }
  } shipped_folder;
  LxStyleLib shipped;
  ASSERT_TRUE(shipped.LoadFile(DataFiles::ShippedPath(LxStyleLib::kFileName)));
  LxStyleLib lib;
  Fill(lib);
  std::vector<uint8_t> whole;
  ASSERT_TRUE(lib.Pack(whole));
  const std::string user = DataFiles::UserPath(LxStyleLib::kFileName);
  const std::string aside = user + LibraryFile::kAsideSuffix;
  ASSERT_EQ(system(("mkdir -p '" + DataFiles::UserFolder() + "'").c_str()), 0);
  auto files = CutFiles(whole, file_magic::kStyleLib, FileKind::StyleLib);
  files.push_back({});  // an empty file
  for (size_t i = 0; i < files.size(); i++) {
    const std::string bad(files[i].begin(), files[i].end());
    ASSERT_TRUE(WriteFile(user, bad));
    LxStyleLib loaded;
    {
      MessageCapture messages;
      EXPECT_TRUE(loaded.LoadLib()) << i;
      ASSERT_EQ(messages.Count(), 1);
      EXPECT_EQ(messages.Texts()[0], LibraryFile::kAsideMessage + aside);
    }
    EXPECT_EQ(Names(loaded), Names(shipped)) << i;
    EXPECT_EQ(ReadFile(aside), bad) << i;
    EXPECT_FALSE(std::filesystem::exists(user)) << i;
    // The next start reads the shipped styles without a word; a save writes the user's copy.
    MessageCapture quiet;
    LxStyleLib again;
    ASSERT_TRUE(again.LoadLib());
    EXPECT_EQ(quiet.Count(), 0);
    again.objs.push_back(Styled("Moss", {80, 150, 100}));
    ASSERT_TRUE(again.SaveLib());
    LxStyleLib back;
    ASSERT_TRUE(back.LoadLib());
    EXPECT_EQ(Names(back).back(), "Moss") << i;
    ASSERT_EQ(unlink(aside.c_str()), 0);
  }
  ASSERT_EQ(unlink(user.c_str()), 0);
}

}  // namespace

// The shape library: categories and entries as stored, the white-to-black gradient of
// every shape after loading, the checked addresses, and files that end early.
#include <gtest/gtest.h>

#include "library/CutFiles.h"
#include "library/ShapeLib.h"
#include "scene/LxShape.h"
#include "scene/TestLeaf.h"
#include "support/TestSupport.h"

namespace {

// Two categories: "Basic" with two shapes, "Pairs" with a group of two shapes.
void BuildLibrary(LxGroup& root) {
  // The cast relies on NewObject with kKindGroup making a group; the category is named and filled
  // through the returned pointer.
  auto* basic = static_cast<LxGroup*>(root.NewObject(kKindGroup));
  basic->objname = "Basic";
  for (const char* name : {"Square", "Wide"}) {
    auto s = Square(IRect{0, 0, 10, 10}, 90);
    s->objname = name;
    // Each shape is given a two-stop gradient that is not white to black, so the read test can
    // show that loading replaces it.
    s->grad.gd = Gradient();
    s->grad.gd.AddStop(0, 1, {80, 240, 120});
    s->grad.gd.AddStop(1, 0.5, {160, 240, 60});
    basic->objs.push_back(std::move(s));
  }
  auto* pairs = static_cast<LxGroup*>(root.NewObject(kKindGroup));
  pairs->objname = "Pairs";
  auto* pair = static_cast<LxGroup*>(pairs->NewObject(kKindGroup));
  // The pair group gets no name, and its two squares sit side by side. The whole group is the
  // single entry of the Pairs category.
  pair->objs.push_back(Square(IRect{0, 0, 10, 10}));
  pair->objs.push_back(Square(IRect{20, 0, 30, 10}));
}

std::vector<uint8_t> LibraryFile() {
  LxGroup root;
  BuildLibrary(root);
  std::vector<uint8_t> file;
  // EXPECT rather than ASSERT, because gtest's fatal assertions only work in void functions. A
  // failed pack still returns whatever bytes were written.
  EXPECT_TRUE(ShapeLib::Pack(root, file));
  return file;
}

TEST(ShapeLib, ReadKeepsCategoriesAndEntriesAndMakesEveryGradientWhiteToBlack) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  const std::vector<uint8_t> file = LibraryFile();
  // The bytes go to disk so Read is tested through the file path rather than through ReadBytes.
  ASSERT_TRUE(WriteFile(d.File("out7.dat"), std::string(file.begin(), file.end())));
  ShapeLib lib;
  ASSERT_TRUE(lib.Read(d.File("out7.dat")));
  ASSERT_EQ(lib.CountCats(), 2);
  EXPECT_EQ(lib.CatName(0), "Basic");
  EXPECT_EQ(lib.CatName(1), "Pairs");
  EXPECT_EQ(lib.CountShapes(0), 2);
  EXPECT_EQ(lib.GetShape(0, 1)->objname, "Wide");
  // A group entry comes back as the group it was.
  auto* pair = dynamic_cast<LxGroup*>(lib.GetShape(1, 0));
  ASSERT_NE(pair, nullptr);
  ASSERT_EQ(pair->objs.size(), 2u);
  // The expected gradient runs from full lightness at the first stop to zero lightness at the
  // second, both at full opacity.
  Gradient white_to_black;
  white_to_black.AddStop(0, 1, {0, 0, 240});
  white_to_black.AddStop(1, 1, {0, 0, 0});
  // The loop covers both Basic shapes and the two shapes nested in the pair, so the gradient reset
  // and the cleared selection must reach inside groups.
  for (LxObj* o : {lib.GetShape(0, 0), lib.GetShape(0, 1), pair->objs[0].get(), pair->objs[1].get()}) {
    auto* s = dynamic_cast<LxShape*>(o);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->grad.gd, white_to_black);
    EXPECT_EQ(s->selected, 0);
  }
}

TEST(ShapeLib, AnAddressPastTheLibraryIsAFailedCheck) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  const std::vector<uint8_t> file = LibraryFile();
  ShapeLib lib;
  ASSERT_TRUE(lib.ReadBytes(file.data(), file.size()));
  const struct {
    int cat, n;
    const char* check;
  } cases[] = {{2, 0, "cat<CountCats()"}, {0, 2, "n<CountShapes(cat)"}, {1, 1, "n<CountShapes(cat)"}};
  for (const auto& c : cases) {
    // A new capture for each case, so exactly one report is expected from each lookup.
    ReportCapture reports;
    EXPECT_EQ(lib.GetShape(c.cat, c.n), nullptr);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_EQ(reports.FailedLine(), c.check);
  }
}

TEST(ShapeLib, AFileThatEndsEarlyIsAFileThatCouldNotBeOpened) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  const std::vector<uint8_t> whole = LibraryFile();
  const auto files = CutFiles(whole, file_magic::kPackage, FileKind::Package);
  for (size_t i = 0; i < files.size(); i++) {
    const std::string path = d.File("cut" + std::to_string(i) + ".dat");
    ASSERT_TRUE(WriteFile(path, std::string(files[i].begin(), files[i].end())));
    ShapeLib lib;
    // The library is filled first, so the test shows that a failed Read leaves zero categories
    // instead of keeping the old ones.
    ASSERT_TRUE(lib.ReadBytes(whole.data(), whole.size()));
    MessageCapture messages;
    EXPECT_FALSE(lib.Read(path)) << i;
    EXPECT_EQ(lib.CountCats(), 0) << i;
    ASSERT_EQ(messages.Count(), 1) << i;
    // Every truncated copy gives the same single message, naming the path.
    EXPECT_EQ(messages.Texts()[0], "File could not be opened: " + path);
  }
}

}  // namespace

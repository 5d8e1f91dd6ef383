// The template files: what the packer writes reads back with each design's aspect
// ratio, versions 0 to 2 read (2 with its extra value), anything else and files that
// end early are refused with the open message, keeping what was read; the grid and
// thumbnail geometry of the view; applying a template to the document.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "frame/Archive.h"
#include "frame/Container.h"
#include "library/CutFiles.h"
#include "library/TemplateFile.h"
#include "scene/LxScene.h"
#include "scene/TestLeaf.h"
#include "support/TestSupport.h"

namespace {

// One design a rectangle of the size.
std::unique_ptr<LxSceneHolder> Design(int w, int h) {
  auto d = std::make_unique<LxSceneHolder>();
  d->objs.push_back(Square(IRect{0, 0, w, h}));
  return d;
}

// The designs in order; the first root has a place and a gloss of its own, which a
// document's root does not keep.
std::vector<uint8_t> TemplateBytes(const std::vector<IPoint>& sizes) {
  std::vector<std::unique_ptr<LxSceneHolder>> designs;
  for (IPoint s : sizes) designs.push_back(Design(s.x, s.y));
  designs[0]->transform = Matrix4::Scaling(0, 3);
  designs[0]->glitter.enable = 1;
  std::vector<uint8_t> file;
  EXPECT_TRUE(TemplateFile::Pack(designs, file));
  return file;
}

// The archive of a template file by hand: magic, version, count, then each record and,
// in version 2, a value after it.
std::vector<uint8_t> Archive(uint32_t magic, uint32_t version, int count) {
  ArchiveOut ar;
  ar.WriteUInt(magic);
  ar.WriteUInt(version);
  ar.WriteUInt(static_cast<uint32_t>(count));
  for (int i = 0; i < count; i++) {
    Design(40 * (i + 1), 40)->StoreDocument(ar);
    if (version == 2) ar.WriteInt(-7);
  }
  return ar.Data();
}

TEST(TemplateFile, ReadsBackWhatThePackerWroteWithEachAspectRatio) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  const std::vector<uint8_t> file = TemplateBytes({{200, 100}, {50, 100}, {90, 90}});
  ASSERT_TRUE(WriteFile(d.File("bst.dat"), std::string(file.begin(), file.end())));
  TemplateFile tmp;
  ASSERT_TRUE(tmp.Load(d.File("bst.dat")));
  EXPECT_EQ(tmp.path, d.File("bst.dat"));
  ASSERT_EQ(tmp.list.size(), 3u);
  EXPECT_FLOAT_EQ(tmp.list[0]->aspect, 2.0f);
  EXPECT_FLOAT_EQ(tmp.list[1]->aspect, 0.5f);
  EXPECT_FLOAT_EQ(tmp.list[2]->aspect, 1.0f);
  EXPECT_EQ(tmp.list[0]->type, kKindGroup);
  EXPECT_EQ(tmp.list[0]->transform, Matrix4{});
  EXPECT_EQ(tmp.list[0]->glitter.enable, 0);
}

TEST(TemplateFile, ReadsVersionsZeroToTwoAndRefusesOthers) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  const struct {
    uint32_t magic, version;
    bool ok;
  } cases[] = {{file_magic::kTemplates, 0, true},  {file_magic::kTemplates, 1, true},
               {file_magic::kTemplates, 2, true},  {file_magic::kTemplates, 3, false},
               {file_magic::kProject, 1, false}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> a = Archive(c.magic, c.version, 2);
    TemplateFile tmp;
    EXPECT_EQ(tmp.LoadArchive(a.data(), a.size()), c.ok) << c.version;
    if (!c.ok) continue;
    ASSERT_EQ(tmp.list.size(), 2u);
    EXPECT_FLOAT_EQ(tmp.list[1]->aspect, 2.0f) << c.version;
  }
}

TEST(TemplateFile, AFileThatCannotBeUsedIsNamedAndKeepsWhatWasRead) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  TempDir d;
  const std::vector<uint8_t> whole = TemplateBytes({{200, 100}, {300, 100}});
  std::vector<std::vector<uint8_t>> files = CutFiles(whole, file_magic::kTemplates, FileKind::Templates);
  files.push_back({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});  // not a template file
  for (size_t i = 0; i < files.size(); i++) {
    const std::string path = d.File("cut" + std::to_string(i) + ".dat");
    ASSERT_TRUE(WriteFile(path, std::string(files[i].begin(), files[i].end())));
    MessageCapture messages;
    TemplateFile tmp;
    EXPECT_FALSE(tmp.Load(path)) << i;
    ASSERT_EQ(messages.Count(), 1) << i;
    EXPECT_EQ(messages.Texts()[0], "File could not be opened: " + path);
  }
  // Cut inside the second record: the first template and the one being read stay, the
  // second empty, with the aspect ratio it starts with.
  std::vector<uint8_t> body;
  ASSERT_EQ(Container::Unpack(whole.data(), whole.size(), file_magic::kTemplates, FileKind::Templates, body),
            Container::Result::Ok);
  TemplateFile tmp;
  EXPECT_FALSE(tmp.LoadArchive(body.data(), body.size() - 1));
  ASSERT_EQ(tmp.list.size(), 2u);
  EXPECT_FLOAT_EQ(tmp.list[0]->aspect, 2.0f);
  EXPECT_FLOAT_EQ(tmp.list[1]->aspect, 1.0f);
  EXPECT_EQ(tmp.list[0]->objs.size(), 1u);
  EXPECT_TRUE(tmp.list[1]->objs.empty());
  // A missing file.
  MessageCapture messages;
  EXPECT_FALSE(tmp.Load(d.File("none.dat")));
  EXPECT_TRUE(tmp.list.empty());
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts()[0], "File could not be opened: " + d.File("none.dat"));
}

TEST(TemplateFile, ArrangesTheGridAndPlacesThumbnails) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  const std::vector<uint8_t> file = TemplateBytes({{90, 90}, {90, 90}, {90, 90}});
  TemplateFile tmp;
  float cell = 0;
  int bottom = 0;
  EXPECT_FALSE(tmp.Arrange(696, cell, bottom));  // nothing to arrange
  ASSERT_TRUE(tmp.LoadBytes(file.data(), file.size()));
  ASSERT_TRUE(tmp.Arrange(696, cell, bottom));
  EXPECT_FLOAT_EQ(cell, 67.6f);
  EXPECT_EQ(bottom, 2);
  const IRect blocks[] = {{0, 0, 2, 2}, {2, 0, 4, 2}, {4, 0, 10, 2}};
  for (size_t i = 0; i < 3; i++) {
    EXPECT_EQ(tmp.list[i]->block.left, blocks[i].left);
    EXPECT_EQ(tmp.list[i]->block.right, blocks[i].right);
    EXPECT_EQ(tmp.list[i]->block.bottom, blocks[i].bottom);
    EXPECT_FLOAT_EQ(tmp.list[i]->ramp, std::numbers::pi_v<float> / 4 + (i + 1) * std::numbers::pi_v<float> / 2);
  }
  // Thumbnail edges round half away from zero; the size before rounding is given.
  TmpScene& t = *tmp.list[0];
  t.block = IRect{1, 1, 3, 3};
  float w = 0, h = 0;
  t.PlaceThumb(2.5f, -30, &w, &h);
  EXPECT_EQ(t.hit.left, 18);     // 17.5
  EXPECT_EQ(t.hit.top, -13);     // -12.5
  EXPECT_EQ(t.hit.right, 13);    // 12.5
  EXPECT_EQ(t.hit.bottom, -18);  // -17.5
  EXPECT_FLOAT_EQ(w, -5.0f);
  EXPECT_FLOAT_EQ(h, -5.0f);
}

TEST(TemplateFile, ApplyingDissolvesSmallGroupsCentresTheDesignAndMakesWhiteTransparent) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  const struct {
    HslColor background;
    int transparent;
  } cases[] = {{{0, 0, 240}, 1}, {{0, 0, 239}, 0}, {{160, 240, 240}, 1}};
  for (const auto& c : cases) {
    TmpScene t;
    auto one = std::make_unique<LxGroup>();
    one->objs.push_back(Square(IRect{100, 100, 140, 120}));
    auto two = std::make_unique<LxGroup>();
    two->objs.push_back(Square(IRect{150, 100, 160, 110}));
    two->objs.push_back(Square(IRect{160, 100, 170, 110}));
    t.objs.push_back(std::move(one));
    t.objs.push_back(std::make_unique<LxGroup>());  // none
    t.objs.push_back(std::move(two));
    t.objs.push_back(Square(IRect{100, 130, 300, 140}));
    t.bkcolor = c.background;
    t.cwidth = 640;
    LxScene doc;
    doc.objs.push_back(Square(IRect{0, 0, 5, 5}));
    t.ApplyTo(doc, 1.0f);
    ASSERT_EQ(doc.objs.size(), 3u);
    EXPECT_EQ(doc.objs[0]->type, kKindShape);
    EXPECT_EQ(doc.objs[1]->type, kKindGroup);
    EXPECT_EQ(static_cast<LxGroup&>(*doc.objs[1]).objs.size(), 2u);
    EXPECT_EQ(doc.objs[2]->type, kKindShape);
    EXPECT_EQ(doc.type, kKindRoot);
    EXPECT_EQ(doc.cwidth, 640);
    EXPECT_EQ(doc.transparent, c.transparent);
    // The design's bounds, 100 .. 300 x 100 .. 140, now lie around the origin.
    doc.Update();
    const IRect r = doc.ExportRect(1);
    EXPECT_EQ(r.left + r.right, 0);
    EXPECT_EQ(r.top + r.bottom, 0);
    EXPECT_EQ(r.Width(), 200);
  }
}

}  // namespace

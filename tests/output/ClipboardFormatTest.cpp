/*
 * Tests that ClipboardFormat builds a holder from a scene, either the selected objects or the
 * whole document with its settings, writes it as a block and reads it back. Empty, truncated,
 * wrongly tagged or foreign blocks are refused with one kInvalid message and leave the holder
 * empty.
 */
#include <gtest/gtest.h>

#include "fonts/FtLib.h"
#include "frame/Container.h"
#include "geometry/CuShape.h"
#include "output/ClipboardFormat.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

// A square scaled to 20 and moved to (x, 30). The name lets the read-back selection be identified.
std::unique_ptr<LxShape> Square(float x, const char* name) {
  auto s = std::make_unique<LxShape>();
  CuShape sq;
  SquareOutline(sq);
  s->SetOutline(sq);
  s->transform = Matrix4::Scaling(20, 20) * Matrix4::Translation(x, 30);
  s->objname = name;
  return s;
}

TEST(ClipboardFormat, CopiesTheSelectionOrTheWholeDocument) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxScene scene;
  // Non-default fixed and cwidth values show whether settings travel with a whole-document copy.
  scene.fixed = 1;
  scene.cwidth = 333;
  scene.objs.push_back(Square(10, "a"));
  scene.objs.push_back(Square(50, "b"));
  // Nothing selected: the whole document, settings included.
  LxSceneHolder all;
  ClipboardFormat::BuildHolder(scene, all);
  std::vector<uint8_t> block;
  ASSERT_TRUE(ClipboardFormat::Write(all, block));
  LxSceneHolder back;
  ASSERT_TRUE(ClipboardFormat::Read(block.data(), block.size(), back));
  ASSERT_EQ(back.objs.size(), 2u);
  EXPECT_EQ(back.cwidth, 333);
  EXPECT_TRUE(back.objs[1]->IsEqual(*scene.objs[1]));
  // A selection: only the selected objects, with a new holder's settings.
  scene.selected = 1;
  scene.objs[1]->selected = 1;
  LxSceneHolder some;
  ClipboardFormat::BuildHolder(scene, some);
  ASSERT_TRUE(ClipboardFormat::Write(some, block));
  LxSceneHolder back2;
  ASSERT_TRUE(ClipboardFormat::Read(block.data(), block.size(), back2));
  ASSERT_EQ(back2.objs.size(), 1u);
  EXPECT_EQ(back2.objs[0]->objname, "b");
  EXPECT_EQ(back2.fixed, 0);
}

TEST(ClipboardFormat, ForeignOrBrokenBlocksAreInvalid) {
  LxSceneHolder h;
  std::vector<uint8_t> block;
  ASSERT_TRUE(ClipboardFormat::Write(h, block));
  std::vector<uint8_t> wrongTag;
  std::vector<uint8_t> body = {1, 2, 3, 4};
  // A valid container whose tag is not the clipboard's.
  ASSERT_TRUE(Container::Pack(body.data(), body.size(), 36203, FileKind::Package, wrongTag));
  const std::vector<std::vector<uint8_t>> bad = {
      {}, std::vector<uint8_t>(block.begin(), block.end() - 3), wrongTag, {'h', 'e', 'l', 'l', 'o'}};
  for (const auto& b : bad) {
    MessageCapture msgs;
    LxSceneHolder out;
    EXPECT_FALSE(ClipboardFormat::Read(b.data(), b.size(), out));
    ASSERT_EQ(msgs.Count(), 1);
    EXPECT_EQ(msgs.Texts()[0], ClipboardFormat::kInvalid);
    EXPECT_TRUE(out.objs.empty());
  }
}

}  // namespace

// Copy and paste of the design through the program's clipboard.
#include <gtest/gtest.h>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "output/ClipboardFormat.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "raster/BitmapMan.h"
#include "scene/LxScene.h"
#include "scene/ShapeFixtures.h"
#include "support/TestSupport.h"
#include "ui/SceneClipboard.h"
#include "ui/commands/DocEditor.h"

namespace {

using ui::DocEditor;
using ui::SceneClipboard;

class SceneClipboardTest : public ::testing::Test {
 protected:
  SceneClipboardTest() : ws(hl) {
    hl.SetFailureHandler([](const std::string& s) { ADD_FAILURE() << s; });
    EXPECT_TRUE(FtLib::EnsureLibrary());
  }
  // The colour of the document at a document point, rendered at scale 1.
  static uint32_t Paint(LxScene& s, int x, int y) {
    const IRect r = s.ExportBounds(1.0f);
    SImage img;
    if (r.IsEmpty() || !img.Create(r.Width(), r.Height())) return 0xDEADBEEFu;
    if (s.ExportRender(img, IPoint{-r.left, -r.top}, 1.0f) != 0) return 0xDEADBEEFu;
    const uint32_t* p = img.Pixel(x - r.left, y - r.top);
    return p ? *p : 0xDEADBEEFu;
  }

  plat::HeadlessBackend hl;
  plat::WindowSystem ws{hl};
};

TEST_F(SceneClipboardTest, CopiedSelectionPastesBackSelectedAtItsPlaceAndAsAnOpaqueBitmap) {
  LxScene doc;
  doc.bkcolor = HslColor{0, 240, 120};  // red: the copy of a selection keeps white
  doc.objs.push_back(SquareShape(20, 10, 10));
  doc.objs.push_back(SquareShape(20, 100, 10));
  doc.objs.back()->objname = "right";
  doc.objs[1]->selected = 1;
  doc.objs[1]->opacity = 0.5f;  // its red shows what it is flattened over
  doc.selected = 1;
  EXPECT_FALSE(SceneClipboard::IsClipboardData(nullptr));
  ASSERT_TRUE(SceneClipboard::CopyToClipboard(doc, nullptr));
  EXPECT_TRUE(SceneClipboard::IsClipboardData(nullptr));

  // The bitmap: only the selected square, half red over white, opaque.
  SImage bmp;
  ASSERT_TRUE(ws.Clip().GetBitmap(bmp));
  EXPECT_EQ(bmp.w, 20);
  EXPECT_EQ(bmp.h, 20);
  for (int i = 0; i < bmp.w * bmp.h; i++) ASSERT_EQ(bmp.buf[i] >> 24, 255u);
  const uint32_t mid = bmp.buf[10 * bmp.w + 10];
  EXPECT_EQ(mid >> 16 & 255, 255u);
  EXPECT_NEAR(static_cast<int>(mid & 255), 128, 2);

  LxScene target;
  target.objs.push_back(SquareShape(10, -50, -50));
  target.objs[0]->selected = 1;
  DocEditor editor;
  editor.Attach(&target, nullptr);
  ASSERT_TRUE(SceneClipboard::PasteFromClipboard(editor, nullptr));
  ASSERT_EQ(target.objs.size(), 2u);
  EXPECT_EQ(target.objs[0]->selected, 0);
  EXPECT_EQ(target.objs[1]->objname, "right");
  EXPECT_EQ(target.objs[1]->selected, 1);
  EXPECT_TRUE(target.IsSel());
  EXPECT_EQ(target.objs[1]->transform, doc.objs[1]->transform);
  // One undo step takes the paste back.
  ASSERT_EQ(target.Undo(), 0);
  EXPECT_EQ(target.objs.size(), 1u);
}

TEST_F(SceneClipboardTest, PictureFromAnotherProgramPastesAsABitmapObjectThatPaints) {
  SImage pic;
  ASSERT_TRUE(pic.Create(40, 30));
  for (int i = 0; i < 40 * 30; i++) pic.buf[i] = 0xFF2040C0u;
  plat::ClipData data;
  data.bitmap = std::move(pic);
  ASSERT_TRUE(ws.Clip().Put(std::move(data)));
  EXPECT_TRUE(SceneClipboard::IsClipboardData(nullptr));

  LxScene doc;
  doc.objs.push_back(SquareShape(10, -80, 0));
  // An edit after the last checkpoint: the paste's checkpoint stores a new state and
  // runs the picture clean-up.
  doc.PushUndo();
  doc.objs[0]->transform = SquareShape(10, -60, 0)->transform;
  DocEditor editor;
  editor.Attach(&doc, nullptr);
  ASSERT_TRUE(SceneClipboard::PasteFromClipboard(editor, nullptr));
  ASSERT_EQ(doc.objs.size(), 2u);
  EXPECT_EQ(doc.objs[1]->objname, SceneClipboard::kPictureName);
  EXPECT_EQ(Paint(doc, 0, 0), 0xFF2040C0u);
  // Undo removes it; redo brings it back, still painting.
  ASSERT_EQ(doc.Undo(), 0);
  EXPECT_EQ(doc.objs.size(), 1u);
  ASSERT_EQ(doc.Redo(), 0);
  ASSERT_EQ(doc.objs.size(), 2u);
  EXPECT_EQ(Paint(doc, 0, 0), 0xFF2040C0u);
}

TEST_F(SceneClipboardTest, ForeignDataUnderThePrivateNameIsInvalidAndChangesNothing) {
  for (const std::vector<uint8_t>& junk : {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
    plat::ClipData data;
    data.formats.emplace_back(ClipboardFormat::kName, junk);
    ASSERT_TRUE(ws.Clip().Put(std::move(data)));
    LxScene doc;
    doc.objs.push_back(SquareShape(10, 0, 0));
    MessageCapture msgs;
    DocEditor editor;
    editor.Attach(&doc, nullptr);
    EXPECT_FALSE(SceneClipboard::PasteFromClipboard(editor, nullptr));
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{ClipboardFormat::kInvalid});
    EXPECT_EQ(doc.objs.size(), 1u);
    EXPECT_FALSE(doc.CanUndo()) << "a paste that did not read left an undo step";
  }
  // Plain text alone is nothing to paste.
  plat::ClipData text;
  text.text = "hello";
  ASSERT_TRUE(ws.Clip().Put(std::move(text)));
  EXPECT_FALSE(SceneClipboard::IsClipboardData(nullptr));
}

}  // namespace

namespace {

// A picture copied from another program as SVG: under its type or as text, it pastes
// as one group of shapes centred on the canvas, selected, in one undo step; an SVG
// that does not read shows its message and adds nothing.
TEST_F(SceneClipboardTest, CopiedSvgPastesAsOneGroup) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
      "<rect width='20' height='20' fill='#0000ff'/><circle cx='10' cy='10' r='4' fill='#ff0000'/></svg>";
  const struct {
    const char* what;
    bool as_type;
    std::string data;
    size_t added;
  } cases[] = {
      {"image/svg+xml", true, svg, 1},
      {"text that is an SVG document", false, "<?xml version='1.0'?>\n" + svg, 1},
      {"SVG that does not read", true, "<svg xmlns='http://www.w3.org/2000/svg'><rect", 0},
      {"text that is no SVG", false, "a logo", 0},
  };
  for (const auto& c : cases) {
    plat::ClipData data;
    if (c.as_type) data.formats.emplace_back(SceneClipboard::kSvgFormat, std::vector<uint8_t>(c.data.begin(), c.data.end()));
    else data.text = c.data;
    ASSERT_TRUE(ws.Clip().Put(std::move(data))) << c.what;
    LxScene target;
    target.objs.push_back(SquareShape(10, -50, -50));
    DocEditor editor;
    editor.Attach(&target, nullptr);
    MessageCapture messages;
    EXPECT_EQ(SceneClipboard::PasteFromClipboard(editor, nullptr), c.added == 1) << c.what;
    ASSERT_EQ(target.objs.size(), 1 + c.added) << c.what;
    if (c.added == 0) {
      EXPECT_EQ(messages.Count(), c.as_type ? 1 : 0) << c.what;
      continue;
    }
    EXPECT_TRUE(SceneClipboard::IsClipboardData(nullptr)) << c.what;
    EXPECT_EQ(target.objs[1]->type, kKindGroup) << c.what;
    EXPECT_EQ(target.objs[1]->selected, 1) << c.what;
    // Centred on the canvas: blue at the corner, red in the middle.
    EXPECT_EQ(Paint(target, -8, -8), 0xff0000ffu) << c.what;
    EXPECT_EQ(Paint(target, 0, 0), 0xffff0000u) << c.what;
    ASSERT_EQ(target.Undo(), 0);
    EXPECT_EQ(target.objs.size(), 1u) << c.what;
  }
}

}  // namespace

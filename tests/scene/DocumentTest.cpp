// The document: undo and redo, selection by clicks and bands, the order edits, the
// live transform, the modified state and the export helpers.
#include <gtest/gtest.h>

#include "fonts/FtLib.h"
#include "raster/BitmapMan.h"
#include "raster/SImage.h"
#include "scene/LxBitmap.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "TestLeaf.h"
#include "scene/AppState.h"

namespace {

// Each test starts from an empty scene. Add appends a square and returns it. Lums reads each
// object's lightness, treating every object as an LxShape.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }
  LxScene doc;

  LxShape* Add(const IRect& r, float lum = 120) {
    doc.objs.push_back(Square(r, lum));
    return static_cast<LxShape*>(doc.objs.back().get());
  }
  std::vector<float> Lums() const {
    std::vector<float> v;
    for (const auto& o : doc.objs) v.push_back(static_cast<const LxShape&>(*o).grad.color.lum);
    return v;
  }
};

TEST_F(DocumentTest, ThreeEditsUndoneAndRedone) {
  for (float l : {10.0f, 20.0f, 30.0f}) {
    EXPECT_TRUE(doc.PushUndo());
    EXPECT_FALSE(doc.PushUndo());  // nothing changed since the last checkpoint
    Add(IRect{0, 0, 10, 10}, l);
  }
  // Undo returns 0 when it changes the document and 1 when there is nothing to undo; Redo follows
  // the same rule. Undo here removes the shape with lightness 30, added after the last checkpoint.
  EXPECT_EQ(doc.Undo(), 0);
  EXPECT_EQ(Lums(), (std::vector<float>{10, 20}));
  doc.Undo();
  doc.Undo();
  EXPECT_TRUE(doc.objs.empty());
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_EQ(doc.Undo(), 1);  // nothing to undo: no change
  EXPECT_TRUE(doc.objs.empty());
  for (int i = 0; i < 3; i++) EXPECT_EQ(doc.Redo(), 0);
  EXPECT_EQ(Lums(), (std::vector<float>{10, 20, 30}));
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_EQ(doc.Redo(), 1);
  EXPECT_EQ(Lums(), (std::vector<float>{10, 20, 30}));
}

TEST_F(DocumentTest, AnEditAfterAnUndoDropsTheRedoBranch) {
  doc.PushUndo();
  Add(IRect{0, 0, 10, 10}, 10);
  doc.PushUndo();
  Add(IRect{0, 0, 10, 10}, 20);
  doc.Undo();
  ASSERT_TRUE(doc.CanRedo());
  // A checkpoint taken after an undo discards the redo step that held the shape with lightness 20.
  doc.PushUndo();
  Add(IRect{0, 0, 10, 10}, 50);
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_EQ(doc.Redo(), 1);
  EXPECT_EQ(Lums(), (std::vector<float>{10, 50}));
  doc.Undo();
  EXPECT_EQ(Lums(), (std::vector<float>{10}));
  doc.Redo();
  EXPECT_EQ(Lums(), (std::vector<float>{10, 50}));
}

TEST_F(DocumentTest, RepeatedClicksCycleThroughStackedObjects) {
  LxObj* bottom = Add(IRect{0, 0, 100, 100}, 10);
  LxObj* middle = Add(IRect{20, 20, 80, 80}, 20);
  LxObj* top = Add(IRect{40, 40, 60, 60}, 30);
  Add(IRect{200, 200, 220, 220}, 40);  // elsewhere
  doc.Update();
  int cycle = 0;  // the canvas view's count of repeated clicks
  // Each click at (50, 50) selects the next lower object under the point, wrapping from the bottom
  // back to the top. cycle carries the count between calls.
  for (LxObj* expected : {top, middle, bottom, top}) {
    EXPECT_TRUE(doc.ClickSelect(IPoint{50, 50}, false, cycle));
    EXPECT_EQ(doc.CountSelected(), 1);
    EXPECT_TRUE(expected->selected);
  }
  // A click on empty space selects nothing and returns false.
  EXPECT_FALSE(doc.ClickSelect(IPoint{500, 500}, false, cycle));
  EXPECT_EQ(doc.CountSelected(), 0);
  std::vector<LxObj*> hits;
  // HitTest lists hits bottom first. (30, 30) lies inside the bottom and middle squares only.
  doc.HitTest(IPoint{30, 30}, hits);
  EXPECT_EQ(hits, (std::vector<LxObj*>{bottom, middle}));
}

TEST_F(DocumentTest, SelectInRectTakesObjectsThatMerelyOverlap) {
  Add(IRect{0, 0, 10, 10});
  Add(IRect{50, 0, 60, 10});
  Add(IRect{100, 0, 110, 10});
  doc.Update();
  // The band from x 8 to 52 covers x 8 to 10 of the first square and x 50 to 52 of the second. The
  // third square starts at x 100.
  EXPECT_TRUE(doc.SelectInRect(IRect{8, 5, 52, 6}));
  EXPECT_TRUE(doc.objs[0]->selected && doc.objs[1]->selected);
  EXPECT_FALSE(doc.objs[2]->selected);
  EXPECT_TRUE(doc.IsOverSelection(IPoint{55, 5}));
  EXPECT_FALSE(doc.IsOverSelection(IPoint{105, 5}));
}

TEST_F(DocumentTest, OrderEdits) {
  struct Case {
    const char* name;
    void (LxScene::*edit)();
    std::vector<int> sel;       // bottom to top
    std::vector<float> result;  // lightness, bottom to top
  };
  // Traced for forward: lightness 10, 20, 30 with 10 and 30 selected. 10 rises above 20, and 30 is
  // already on top, giving 20, 10, 30. Front and back both end at 20, 40, 10, 30, because the
  // selected ones move as a run in their order.
  const Case cases[] = {
      {"forward", &LxScene::MoveForward, {1, 0, 1}, {20, 10, 30}},
      {"backward", &LxScene::MoveBackward, {1, 0, 1}, {10, 30, 20}},
      {"front", &LxScene::BringToFront, {1, 0, 1, 0}, {20, 40, 10, 30}},
      {"back", &LxScene::SendToBack, {0, 1, 0, 1}, {20, 40, 10, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.objs.clear();
    for (size_t i = 0; i < c.sel.size(); i++) Add(IRect{0, 0, 10, 10}, 10.0f * (i + 1))->selected = c.sel[i];
    (doc.*c.edit)();
    EXPECT_EQ(Lums(), c.result);
  }
  // [selected, unselected, selected] moved forward: the top run cannot move further.
  doc.objs.clear();
  for (int s : {1, 0, 1}) Add(IRect{0, 0, 10, 10})->selected = s;
  EXPECT_TRUE(doc.CanMoveForward());
  // The selection becomes unselected, selected, selected, so nothing selected can rise but it can
  // still sink.
  doc.MoveForward();
  EXPECT_FALSE(doc.CanMoveForward());
  EXPECT_FALSE(doc.CanBringToFront());
  EXPECT_TRUE(doc.CanSendToBack());
  EXPECT_TRUE(doc.CanMoveBackward());
}

TEST_F(DocumentTest, DeletingTheOnlyObjectLeavesTheDocumentUnmodified) {
  EXPECT_FALSE(doc.IsModified());
  Add(IRect{0, 0, 10, 10})->selected = 1;
  EXPECT_TRUE(doc.IsModified());
  // Deleting the only object returns the scene to its empty starting state, which counts as
  // unmodified.
  doc.Delete();
  EXPECT_TRUE(doc.objs.empty());
  EXPECT_FALSE(doc.IsModified());
  Add(IRect{0, 0, 10, 10});
  // MarkSaved makes the current state the reference. A settings change alone then makes the
  // document modified.
  doc.MarkSaved();
  EXPECT_FALSE(doc.IsModified());
  doc.cwidth = 900;
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, CommitAppliesThePendingMoveInDocumentUnits) {
  LxObj* o = Add(IRect{0, 0, 10, 10});
  Add(IRect{0, 0, 10, 10});
  doc.zoom = 2;
  doc.SelectOnly(o);
  ASSERT_TRUE(doc.IsSel());
  // At zoom 2, the view move (10, 4) becomes (5, 2) in document units, taking the centre (5, 5) to
  // (10, 7).
  doc.PreviewMove(10, 4);
  EXPECT_EQ(doc.editing, 1);
  doc.Commit();
  EXPECT_EQ(doc.editing, 0);
  // Commit folds the pending matrix into the selected object and resets pmo to identity. The
  // unselected object stays at 5.
  EXPECT_EQ(doc.pmo, Matrix4{});
  EXPECT_FLOAT_EQ(o->transform.m[3][0], 10.0f);  // centre 5 moved by 10 / zoom
  EXPECT_FLOAT_EQ(o->transform.m[3][1], 7.0f);
  EXPECT_FLOAT_EQ(doc.objs[1]->transform.m[3][0], 5.0f);
  // Commit left an undo step, so Undo brings the centre back to 5.
  doc.Undo();
  EXPECT_FLOAT_EQ(doc.objs[0]->transform.m[3][0], 5.0f);
}

TEST_F(DocumentTest, ExportRectOfTheFixedCanvasIsCentred) {
  struct Case {
    int w, h;
    float scale;
    IRect r;
  };
  // Traced: 801 wide at scale 1 gives -400 to 401, the odd pixel on the right. 800 at 0.5 gives
  // -200 to 200. 3 at 1.5 gives -2 to 3.
  const Case cases[] = {{801, 601, 1, {-400, -300, 401, 301}},
                        {800, 600, 0.5f, {-200, -150, 200, 150}},
                        {3, 3, 1.5f, {-2, -2, 3, 3}}};
  doc.fixed = 1;
  for (const Case& c : cases) {
    doc.cwidth = c.w;
    doc.cheight = c.h;
    const IRect r = doc.ExportRect(c.scale);
    EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
              std::vector<int>({c.r.left, c.r.top, c.r.right, c.r.bottom}));
  }
  doc.fixed = 0;
  Add(IRect{10, 20, 30, 60});
  // Without a fixed canvas the objects' bounds are used: (10, 20, 30, 60) times 2.
  const IRect b = doc.ExportBounds(2);
  EXPECT_EQ(std::vector<int>({b.left, b.top, b.right, b.bottom}), std::vector<int>({20, 40, 60, 120}));
}

TEST_F(DocumentTest, EnableStateFollowsTheSelection) {
  Add(IRect{0, 0, 10, 10});
  // EnableState returns 1, 0 or -1 for a command number. These checks tie some of the numbers to
  // the selection and to the stroke being on.
  EXPECT_EQ(doc.EnableState(1), 1);
  EXPECT_EQ(doc.EnableState(2), -1);
  EXPECT_EQ(doc.EnableState(11), -1);
  EXPECT_EQ(doc.EnableState(12), -1);
  doc.SelectAll(1);
  EXPECT_EQ(doc.EnableState(2), 1);
  static_cast<LxShape&>(*doc.objs[0]).stroke.enable = 1;
  EXPECT_EQ(doc.EnableState(8), 1);
  EXPECT_EQ(doc.EnableState(3), 0);
  EXPECT_EQ(doc.EnableState(11), -1);
}

TEST_F(DocumentTest, RenderDrawsTheSelectionFrameOnlyWhileNotEditing) {
  Add(IRect{10, 10, 30, 30});
  doc.Update();
  int phase = 0;
  auto render = [&]() {
    SImage img;
    img.Create(50, 50, 0xFF808080u);
    doc.Render(img, IPoint{}, false, phase);
    EXPECT_TRUE(doc.valid);
    return std::vector<uint32_t>(img.buf, img.buf + 50 * 50);
  };
  const auto plain = render();
  doc.SelectAll(1);
  EXPECT_NE(render(), plain);
  // A phase of -1 hides the frame, and so does a pending preview move, even one of (0, 0).
  phase = -1;
  EXPECT_EQ(render(), plain);
  phase = 0;
  doc.PreviewMove(0, 0);
  EXPECT_EQ(render(), plain);
}

TEST_F(DocumentTest, PicturesLiveWhileTheDocumentOrItsHistoryNamesThem) {
  SImage img;
  img.Create(4, 4, 0xFF0000FFu);
  const std::string id = App().bitman.AddImage(img);
  auto b = std::make_unique<LxBitmap>();
  b->bmid = id;
  b->selected = 1;
  doc.objs.push_back(std::move(b));
  doc.PushUndo();
  doc.Delete();
  doc.PushUndo();  // the next edit: the clean-up keeps what a snapshot names
  Add(IRect{0, 0, 10, 10});
  // The picture stays registered while an undo snapshot names it.
  EXPECT_NE(App().bitman.GetBitmap(id, nullptr), nullptr);
  doc.Undo();
  doc.Undo();
  ASSERT_EQ(doc.objs.size(), 1u);
  EXPECT_EQ(doc.objs[0]->type, kKindBitmap);
  // Clear drops the history, and with it the last reference to the picture, which the manager then
  // releases.
  doc.Clear();
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_EQ(App().bitman.GetBitmap(id, nullptr), nullptr);
}

TEST_F(DocumentTest, ReplaceWithLibraryItemKeepsStylePlaceAndSize) {
  LxShape* a = Add(IRect{0, 0, 40, 40}, 30);
  Add(IRect{100, 100, 120, 120}, 60)->selected = 1;
  a->stroke.enable = 1;
  a->selected = 1;
  Add(IRect{200, 0, 210, 10}, 90);  // not selected
  auto item = std::make_unique<LxShape>();
  auto tri = std::make_unique<LxOutline>();
  ASSERT_EQ(FT_Outline_New(FtHandle::library, 3, 1, tri.get()), 0);
  // Points in FreeType's 26.6 fixed point, so 64 * 10 is ten units.
  const FT_Vector p[3] = {{0, 0}, {64 * 10, 0}, {0, 64 * 10}};
  for (int k = 0; k < 3; k++) {
    tri->points[k] = p[k];
    tri->tags[k] = FT_CURVE_TAG_ON;
  }
  tri->contours[0] = 2;
  item->SetOutline(*tri);
  item->grad.color = HslColor{100, 100, 100};
  // Each selected object takes the item's outline but keeps its own style, centre and size. The
  // unselected third object keeps its four-point outline.
  doc.ReplaceWithLibraryItem(*item);
  ASSERT_EQ(doc.objs.size(), 3u);
  EXPECT_EQ(Lums(), (std::vector<float>{30, 60, 90}));  // the styles stayed
  auto& n = dynamic_cast<LxShape&>(*doc.objs[0]);
  EXPECT_EQ(n.src.n_points, 3);
  EXPECT_TRUE(n.stroke.enable);
  EXPECT_EQ(dynamic_cast<LxShape&>(*doc.objs[2]).src.n_points, 4);
  const Matrix4 id;
  for (size_t k : {0u, 1u}) {
    // Recomputes the bounds with identity matrices, so that rect reflects the new outline's
    // placement.
    doc.objs[k]->Invalidate();
    doc.objs[k]->Update(id, id, id);
  }
  const IRect r0 = doc.objs[0]->rect, r1 = doc.objs[1]->rect;
  EXPECT_NEAR((r0.left + r0.right) / 2.0, 20, 1);
  EXPECT_NEAR((r1.top + r1.bottom) / 2.0, 110, 1);
  // The geometric mean of the width and height stays near 40, the size of the replaced square.
  EXPECT_NEAR(std::sqrt(double(r0.Width()) * r0.Height()), 40, 3);  // whole-pixel bounds
  // Two undo steps bring back the first square's four-point outline.
  doc.Undo();
  doc.Undo();
  EXPECT_EQ(dynamic_cast<LxShape&>(*doc.objs[0]).src.n_points, 4);
}

}  // namespace

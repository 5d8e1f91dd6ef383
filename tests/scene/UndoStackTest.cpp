// The undo history's picture clean-up: pictures named only by snapshots stay while
// they hold no more than the limit; beyond it the history is dropped with them, and
// the next checkpoint starts a new one.
#include <gtest/gtest.h>

#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LxBitmap.h"
#include "scene/UndoStack.h"

namespace {

TEST(UndoStack, PicturesHeldOnlyByTheHistoryBeyondTheLimitDropIt) {
  struct Case {
    size_t limit;
    bool kept;
  } cases[] = {{UndoStack::kPictureLimit, true}, {0, false}};
  for (const Case& c : cases) {
    SImage img;
    ASSERT_TRUE(img.Create(4, 4, 0xFF0000FFu));
    const std::string id = App().bitman.AddImage(img);
    LxSceneHolder doc;
    auto b = std::make_unique<LxBitmap>();
    b->bmid = id;
    doc.objs.push_back(std::move(b));
    UndoStack undo([&doc](std::vector<std::string>& ids) { doc.CollectPictures(ids); }, c.limit);
    ASSERT_TRUE(undo.Push(doc));
    doc.objs.clear();  // the picture is named by the history alone now
    EXPECT_EQ(undo.Undo(doc), c.kept) << c.limit;
    EXPECT_EQ(doc.objs.size(), c.kept ? 1u : 0u) << c.limit;
    EXPECT_EQ(App().bitman.GetBitmap(id, nullptr) != nullptr, c.kept) << c.limit;
    EXPECT_EQ(undo.CanUndo(), false) << c.limit;
    EXPECT_EQ(undo.CanRedo(), c.kept) << c.limit;
    EXPECT_TRUE(undo.Push(doc)) << c.limit;
    EXPECT_TRUE(undo.CanUndo()) << c.limit;
    EXPECT_FALSE(undo.CanRedo()) << c.limit;
    doc.objs.clear();
    undo.Clear();
    undo.FreePictures();
    EXPECT_EQ(App().bitman.GetBitmap(id, nullptr), nullptr) << c.limit;
  }
}

}  // namespace

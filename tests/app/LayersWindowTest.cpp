// The layers window: shown by its command, a row per object (the topmost first,
// children indented below their group), selecting by a click, the eye and the lock,
// moving by a drag (into a group and back out) and renaming by a double click, each
// change one undo step.
#include <gtest/gtest.h>

#include "AppTestUtil.h"
#include "frame/Settings.h"
#include "frame/StBase.h"
#include "scene/ShapeFixtures.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/GradName.h"

namespace app_test {
namespace {

class LayersWindowTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    // A square named "a" at the bottom, a group holding "b", and "c" on top.
    Doc().objs.push_back(SquareShape(80, -100, 0));
    Doc().objs.back()->objname = "a";
    auto g = std::make_unique<LxGroup>();
    g->objname = "g";
    g->objs.push_back(SquareShape(60, 0, 0));
    g->objs.back()->objname = "b";
    Doc().objs.push_back(std::move(g));
    Doc().objs.push_back(SquareShape(40, 100, 0));
    Doc().objs.back()->objname = "c";
    Doc().Invalidate();
    W().editor.Changed(ui::kChangeContent | ui::kChangeSelection);
    ASSERT_TRUE(W().RunCommand(ui::Cmd::kLayers));
    hl.Settle();
  }
  ui::ToolLayers& L() { return W().tlayers; }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& r : L().list.Rows()) out.push_back(std::string(r.depth, '.') + r.obj->objname);
    return out;
  }
  // A point in row n: in the name (x 0), the eye (x -2) or the lock (x -1); dy from the
  // row's middle.
  IPoint Row(int n, int where = 0, int dy = 0) {
    const IRect r = L().list.DesktopRect();
    const int h = ui::LayerList::RowHeight(), u = static_cast<int>(20 * StBase::ui_scale);
    const int x = where == -2 ? r.left + u / 2 : where == -1 ? r.left + u + u / 2 : r.left + 3 * u + 30;
    return IPoint{x, r.top + L().list.offset + n * h + h / 2 + dy};
  }
  void Pause() { hl.Advance(WindowSystem::kDoubleClickMs + 1); }
};

TEST_F(LayersWindowTest, RowsSelectHideAndLock) {
  ASSERT_TRUE(L().IsVisible());
  EXPECT_EQ(Names(), (std::vector<std::string>{"c", "g", ".b", "a"}));
  const bool could_undo = Doc().CanUndo();
  // A click selects the row's top-level object; a child's row selects its group.
  hl.Click(Row(3));
  EXPECT_TRUE(Doc().objs[0]->selected);
  EXPECT_EQ(Doc().CountSelected(), 1);
  Pause();
  hl.Click(Row(2));
  EXPECT_TRUE(Doc().objs[1]->selected);
  EXPECT_EQ(Doc().CountSelected(), 1);
  Pause();
  hl.Click(Row(0), mod::kCtrl);
  EXPECT_EQ(Doc().CountSelected(), 2);
  EXPECT_EQ(Doc().CanUndo(), could_undo);  // selecting takes no undo step

  // The eye hides (and deselects) the object; undo shows it again.
  Pause();
  hl.Click(Row(0, -2));
  EXPECT_TRUE(Doc().objs[2]->hidden);
  EXPECT_FALSE(Doc().objs[2]->selected);
  Pause();
  hl.Click(Row(2, -2));  // a child hides alone
  EXPECT_TRUE(static_cast<LxGroup&>(*Doc().objs[1]).objs[0]->hidden);
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kUndo));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kUndo));
  hl.Settle();
  EXPECT_FALSE(Doc().objs[2]->hidden);
  EXPECT_FALSE(static_cast<LxGroup&>(*Doc().objs[1]).objs[0]->hidden);

  // The lock: only top-level rows have one.
  Pause();
  hl.Click(Row(3, -1));
  EXPECT_TRUE(Doc().objs[0]->locked);
  Pause();
  hl.Click(Row(2, -1));
  EXPECT_FALSE(static_cast<LxGroup&>(*Doc().objs[1]).objs[0]->locked);

  // The command hides the window again and the setting remembers it.
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kLayers));
  EXPECT_FALSE(L().IsVisible());
  EXPECT_EQ(Settings::GetInt("View", "layers", 1), 0);
}

TEST_F(LayersWindowTest, DragsMoveIntoAndOutOfGroups) {
  // "a" onto the lower half of the group's row: into the group, on top.
  hl.MouseMove(Row(3));
  hl.MouseDown(Row(3));
  hl.MouseMove(Row(2), mod::kLeftButton);
  hl.MouseMove(Row(1, 0, 4), mod::kLeftButton);
  hl.MouseUp(Row(1, 0, 4));
  hl.Settle();
  EXPECT_EQ(Names(), (std::vector<std::string>{"c", "g", ".a", ".b"}));
  // "b" above "c": out of the group, on top of everything.
  Pause();
  hl.MouseMove(Row(3));
  hl.MouseDown(Row(3));
  hl.MouseMove(Row(1), mod::kLeftButton);
  hl.MouseMove(Row(0, 0, -4), mod::kLeftButton);
  hl.MouseUp(Row(0, 0, -4));
  hl.Settle();
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "g", ".a"}));
  // A group does not go into itself; the drop changes nothing.
  Pause();
  hl.MouseMove(Row(2));
  hl.MouseDown(Row(2));
  hl.MouseMove(Row(3, 0, 4), mod::kLeftButton);
  hl.MouseUp(Row(3, 0, 4));
  hl.Settle();
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "c", "g", ".a"}));
  // Each move was one step.
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kUndo));
  hl.Settle();
  EXPECT_EQ(Names(), (std::vector<std::string>{"c", "g", ".a", ".b"}));
}

TEST_F(LayersWindowTest, ADoubleClickRenames) {
  std::string shown;
  hl.Then([&] {
    auto* d = dynamic_cast<ui::Dialog*>(ws.Active());
    ASSERT_NE(d, nullptr);
    shown = d->GetItemText(ui::GradName::kTextId);
    d->SetItemText(ui::GradName::kTextId, "Sun mark");
    hl.Key(key::kEnter);
  });
  hl.MouseMove(Row(0));
  hl.Click(Row(0));
  hl.Click(Row(0));
  hl.Settle();
  EXPECT_EQ(shown, "c");
  EXPECT_EQ(Doc().objs[2]->objname, "Sun mark");
  EXPECT_EQ(Names()[0], "Sun mark");
}

}  // namespace
}  // namespace app_test

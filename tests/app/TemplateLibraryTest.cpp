// The template library dialog in the program: start-up and File > Template Library...
// open it on the stored category, its category buttons, scroll bar and wheel, hovering
// and applying a template (played as a script), and the two project buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "AppTestUtil.h"
#include "frame/Settings.h"
#include "frame/WebOpener.h"
#include "library/TemplateText.h"
#include "scene/LxText.h"
#include "ui/dialogs/ZkTmpLib.h"

namespace app_test {
namespace {

class TemplateTest : public ScriptTest {
 protected:
  TemplateTest() {
    EXPECT_TRUE(folder.Ok());
    app->exe_folder = folder.Path();
  }
  // The template library while it runs modally (null when another window is active).
  ui::ZkTmpLib* Dlg() { return dynamic_cast<ui::ZkTmpLib*>(ws.Active()); }
  // Opens File > Template Library... and runs step while it is open; Escape closes it
  // afterwards unless the step ends it.
  void WithDialog(const std::function<void(ui::ZkTmpLib&)>& step, bool escape = true) {
    hl.Then([this, step, escape] {
      ui::ZkTmpLib* d = Dlg();
      ASSERT_NE(d, nullptr);
      step(*d);
      if (escape) hl.Key(key::kEscape);
    });
    ASSERT_TRUE(W().RunCommand(ui::Cmd::kTemplateLibrary));
    hl.Settle();
    EXPECT_EQ(hl.StepsLeft(), 0u);
    EXPECT_EQ(Dlg(), nullptr);
  }

  TemplateFolder folder;
};

TEST_F(TemplateTest, StartUpWithoutAFileOffersTheTemplates) {
  app->templates_at_start = true;
  bool shown = false;
  hl.Then([&] {
    ui::ZkTmpLib* d = Dlg();
    ASSERT_NE(d, nullptr);
    shown = true;
    EXPECT_EQ(d->Caption(), "Zenka: Logo Templates");
    EXPECT_EQ(d->view.tmp.list.size(), 5u);
    EXPECT_EQ(d->cats[0].marked, 1);
    EXPECT_FALSE(W().IsEnabled());  // the main window waits
    hl.Key(key::kEscape);
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(shown);
  EXPECT_TRUE(W().IsEnabled());
  EXPECT_TRUE(Doc().objs.empty());
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: New Project");
  EXPECT_EQ(Settings::GetInt("Tmp", "cols", 0), 4);
}

TEST_F(TemplateTest, OpensOnTheStoredCategoryOrTheFirst) {
  ASSERT_TRUE(Start(Fixture("design/design.zkd")));
  const size_t objects = Doc().objs.size();
  const struct {
    int stored, opened;
  } cases[] = {{1, 1}, {10, 10}, {11, 0}, {-1, 0}, {999, 0}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Settings::WriteInt("Tmp", "cat", c.stored));
    WithDialog([&](ui::ZkTmpLib& d) {
      EXPECT_EQ(d.cur, c.opened) << c.stored;
      for (int n = 0; n < d.ncats; n++) EXPECT_EQ(d.cats[n].marked, n == c.opened ? 1 : 0);
      EXPECT_EQ(d.view.tmp.path,
                folder.Path() + "/data/templates/" + TemplateFile::kCategories[c.opened].key + ".dat");
    });
    // Escape leaves the document as it was.
    EXPECT_EQ(Doc().objs.size(), objects);
  }
}

TEST_F(TemplateTest, ACategoryButtonShowsItsTemplatesAndIsRemembered) {
  ASSERT_TRUE(Start());
  WithDialog([&](ui::ZkTmpLib& d) {
    hl.Click(&d.cats[2]);
    EXPECT_EQ(d.cats[2].marked, 1);
    EXPECT_EQ(d.cats[0].marked, 0);
    EXPECT_TRUE(d.view.tmp.list.empty());
    hl.Click(&d.cats[1]);
    EXPECT_EQ(d.view.tmp.list.size(), 20u);
    EXPECT_EQ(d.cats[2].marked, 0);
  });
  EXPECT_EQ(Settings::GetInt("Tmp", "cat", -1), 1);
}

TEST_F(TemplateTest, TheScrollRangeCoversTheGridAndTheWheelMovesIt) {
  ASSERT_TRUE(Start());
  WithDialog([&](ui::ZkTmpLib& d) {
    // Five templates fit the view: nothing to scroll.
    EXPECT_EQ(d.scr.Min(), 0);
    EXPECT_EQ(d.scr.Max(), 0);
    hl.Click(&d.cats[1]);
    const int content = static_cast<int>(std::ceil(d.view.bottom * d.view.cell));
    const int overflow = TmpScene::kMargin + content - d.view.Height();
    ASSERT_GT(overflow, 25);
    EXPECT_EQ(d.scr.Min(), -overflow);
    EXPECT_EQ(d.scr.Max(), 0);
    EXPECT_EQ(d.scr.Pos(), 0);
    const IPoint over_view = Mid(d.view);
    const int top = d.view.tmp.list[0]->hit.top;
    hl.Wheel(over_view, 120);  // away from the user, already at the top
    EXPECT_EQ(d.scr.Pos(), 0);
    hl.Wheel(over_view, -120);  // one notch towards the user
    EXPECT_EQ(d.scr.Pos(), -25);
    d.view.UpdateNow();
    EXPECT_EQ(d.view.tmp.list[0]->hit.top, top - 25);
    hl.Wheel(Mid(d.scr), -60);  // over the scroll bar, half a notch
    EXPECT_EQ(d.scr.Pos(), -37);
    hl.Wheel(Mid(d.cats[5]), -120);  // elsewhere the wheel does nothing
    EXPECT_EQ(d.scr.Pos(), -37);
    hl.Wheel(over_view, -120 * 100);
    EXPECT_EQ(d.scr.Pos(), -overflow);
    // Another category starts at the top again; an empty one has nothing to scroll.
    hl.Click(&d.cats[0]);
    EXPECT_EQ(d.scr.Pos(), 0);
    EXPECT_EQ(d.scr.Min(), 0);
    hl.Click(&d.cats[1]);
    hl.Wheel(over_view, -120);
    hl.Click(&d.cats[2]);
    EXPECT_EQ(d.scr.Pos(), 0);
    EXPECT_EQ(d.scr.Min(), 0);
  });
}

TEST_F(TemplateTest, AClickBesideTheThumbnailsKeepsTheDialogAndTheDocument) {
  ASSERT_TRUE(Start(Fixture("design/design.zkd")));
  const size_t objects = Doc().objs.size();
  WithDialog([&](ui::ZkTmpLib& d) {
    const IRect v = d.view.DesktopRect();
    hl.Click(IPoint{v.right - 3, v.bottom - 3});
    EXPECT_EQ(Dlg(), &d);
    EXPECT_EQ(d.view.hovered, -1);
  });
  EXPECT_EQ(Doc().objs.size(), objects);
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: design");
}

// Hover and apply as a user does them, played by the script driver: the pointer over
// the fifth template (its star alone in a group), then a click on it.
TEST_F(TemplateTest, AScriptHoversAndAppliesATemplate) {
  app->templates_at_start = true;
  TempDir dir;
  const std::string saved = dir.File("applied.zenka");
  EXPECT_EQ(Play("move 530 250\n"
                 "click 530 250\n"
                 "expect-title Zenka Logo Designer: New Project\n"
                 "save-project " + saved + "\n"),
            "");
  LxScene copy;
  ASSERT_TRUE(copy.Open(saved));
  // The group of one star has given way to the star; the design is centred.
  ASSERT_EQ(copy.objs.size(), 3u);
  EXPECT_EQ(copy.objs[0]->type, kKindShape);
  EXPECT_EQ(copy.objs[1]->type, kKindText);
  EXPECT_EQ(copy.transparent, 1);
  copy.Update();
  const IRect r = copy.ExportRect(1);
  EXPECT_LE(std::abs(r.left + r.right), 1);
  EXPECT_LE(std::abs(r.top + r.bottom), 1);
}

TEST_F(TemplateTest, ATemplateAppliedOverAProjectIsANewProject) {
  ASSERT_TRUE(Start(Fixture("design/design.zkd")));
  LxSceneHolder design;
  Doc().CopyStateTo(design);
  WithDialog(
      [&](ui::ZkTmpLib& d) {
        hl.MouseMove(IPoint{530, 250});
        EXPECT_EQ(d.view.hovered, 4);
        hl.Click(IPoint{530, 250});
      },
      false);
  EXPECT_EQ(Doc().objs.size(), 3u);
  EXPECT_TRUE(W().project_path.empty());
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: New Project");
  // The untouched template is not work to save; one undo step brings back the design
  // it replaced, and redo the template.
  EXPECT_FALSE(Doc().IsModified());
  LxSceneHolder applied;
  Doc().CopyStateTo(applied);
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_TRUE(Doc().SameState(design));
  EXPECT_FALSE(Doc().CanUndo()) << "the history before the template is not reached";
  hl.Key(key::Letter('y'), mod::kCtrl);
  EXPECT_TRUE(Doc().SameState(applied));
}

// The middle of a thumbnail on the desktop.
IPoint Thumb(const ui::ZkTmpView& v, size_t i) {
  const IRect r = v.DesktopRect(), h = v.tmp.list[i]->hit;
  return IPoint{r.left + (h.left + h.right) / 2, r.top + (h.top + h.bottom) / 2};
}

TEST_F(TemplateTest, TheCompanyNameShowsInTheTemplatesIsAppliedAndRemembered) {
  ASSERT_TRUE(Start());
  auto names = [](ui::ZkTmpLib& d) {
    std::vector<std::string> out;
    for (auto& t : d.view.tmp.list)
      if (LxText* name = TemplateText::Find(*t).name) out.push_back(name->text);
    return out;
  };
  WithDialog([&](ui::ZkTmpLib& d) {
    const std::vector<std::string> own = names(d);
    ASSERT_EQ(own.size(), d.view.tmp.list.size());
    hl.Click(d.Item(ui::ZkTmpLib::IDC_TMP_NAME));
    hl.Type("Ardent Law");
    hl.Settle();
    EXPECT_EQ(d.view.Name(), "") << "the templates wait for typing to pause";
    hl.Advance(ui::ZkTmpLib::kTextPause);
    hl.Settle();
    EXPECT_EQ(d.view.Name(), "Ardent Law");
    EXPECT_EQ(names(d), std::vector<std::string>(own.size(), "Ardent Law"));
    // The thumbnails are drawn once: hovering repaints the view without drawing them.
    d.view.UpdateNow();
    const int drawn = d.view.ThumbsDrawn();
    hl.MouseMove(Thumb(d.view, 0));
    d.view.UpdateNow();
    EXPECT_EQ(d.view.hovered, 0);
    EXPECT_EQ(d.view.ThumbsDrawn(), drawn);
    // Emptied, the field shows the templates' own names again.
    for (int i = 0; i < 10; i++) hl.Key(key::kBackspace);
    hl.Advance(ui::ZkTmpLib::kTextPause);
    hl.Settle();
    EXPECT_EQ(names(d), own);
    // Typed and clicked at once: the template clicked takes what was typed.
    hl.Type("Ardent Law");
  });
  EXPECT_EQ(Settings::GetString("Tmp", "name", ""), "Ardent Law");
  // The field held it at the end; the next time the field holds it, and a click makes
  // a design with the name.
  WithDialog(
      [&](ui::ZkTmpLib& d) {
        EXPECT_EQ(d.GetItemText(ui::ZkTmpLib::IDC_TMP_NAME), "Ardent Law");
        const IPoint at = Thumb(d.view, 0);
        hl.MouseMove(at);
        hl.Click(at);
      },
      false);
  EXPECT_NE(TemplateText::Find(Doc()).name, nullptr);
  EXPECT_EQ(TemplateText::Find(Doc()).name->text, "Ardent Law");
}

TEST_F(TemplateTest, TheProjectButtonsRunTheirFileCommands) {
  ASSERT_TRUE(Start(Fixture("design/design.zkd")));
  // "Load Saved Project...": the open chooser of the main window.
  hl.AnswerFileChooser(std::nullopt);
  WithDialog([&](ui::ZkTmpLib& d) { hl.Click(&d.load); }, false);
  ASSERT_EQ(hl.FileRequests().size(), 1u);
  EXPECT_EQ(hl.FileRequests()[0].title, "Open Zenka Project File");
  // "New Blank Project...": the New command, whose image options are taken as they
  // are: an empty new project.
  hl.Then([&] { hl.Click(&Dlg()->blank); });
  hl.Then([&] { hl.Key(key::kEnter); });
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kTemplateLibrary));
  hl.Settle();
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_TRUE(Doc().objs.empty());
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: New Project");
  // The logo opens the program's home page.
  std::vector<std::string> opened;
  auto old = WebOpener::SetLauncher([&opened](const std::vector<std::string>& argv) {
    opened = argv;
    return true;
  });
  WithDialog([&](ui::ZkTmpLib& d) { hl.Click(&d.logo); });
  WebOpener::SetLauncher(old);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], WebOpener::Address("home"));
}

}  // namespace
}  // namespace app_test

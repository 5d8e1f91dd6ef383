// The command table and the one edit path: every command played once through the
// script driver, the keys a text field keeps, the live edits that are one undo step
// (and whose Cancel restores exactly), and the ways to the style editor.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "AppTestUtil.h"
#include "fonts/FtLib.h"
#include "frame/WebOpener.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "scene/ShapeFixtures.h"
#include "ui/commands/Commands.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/styleeditor/StyleDlg.h"
#include "ui/styleeditor/FcCtrl.h"

namespace app_test {
namespace {

using ui::Cmd;

TEST(CommandTable, EveryCommandOnceWithAStableIdAndItsOwnShortcut) {
  std::set<int> cmds;
  std::set<std::string> ids;
  std::set<std::pair<int, unsigned>> keys;
  for (const ui::Command& c : ui::Commands::All()) {
    EXPECT_TRUE(cmds.insert(ui::CmdId(c.cmd)).second) << c.id << ": a command listed twice";
    EXPECT_TRUE(ids.insert(c.id).second) << c.id << ": an id used twice";
    const std::string id = c.id;
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos) << id;
    EXPECT_NE(id.front(), '-');
    EXPECT_NE(id.back(), '-');
    if (c.key) {
      EXPECT_TRUE(keys.insert({c.key, c.mods}).second) << id << ": a shortcut used twice";
    }
    EXPECT_EQ(ui::Commands::FindId(id), &c);
    EXPECT_EQ(ui::Commands::FromItem(ui::CmdId(c.cmd)), c.cmd);
  }
  // Every command the program knows is in the table.
  EXPECT_EQ(cmds.size(), static_cast<size_t>(ui::CmdId(Cmd::kCount) - 1));
  EXPECT_EQ(ui::Commands::ForKey('Z', mod::kCtrl)->cmd, Cmd::kUndo);
  EXPECT_EQ(ui::Commands::ForKey('Z', mod::kCtrl | mod::kAlt), nullptr);
  EXPECT_EQ(ui::Commands::FindId("no-such-command"), nullptr);
  EXPECT_EQ(ui::Commands::FromItem(ui::MainView::kFirstObject), Cmd::kNone);
  // --list-commands: ID, label and shortcut by tabs, a line each.
  std::istringstream list(ui::Commands::List());
  size_t lines = 0;
  for (std::string line; std::getline(list, line); lines++) {
    ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    if (line.rfind("undo\t", 0) == 0) {
      EXPECT_EQ(line, "undo\tUndo\tCtrl+Z");
    }
  }
  EXPECT_EQ(lines, ui::Commands::All().size());
}

// The path commands ask for top-level shapes and texts: two or more and nothing else
// to combine, a text to turn into a shape.
TEST(CommandTable, PathCommandsAskForShapesAndTexts) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  LxScene doc;
  doc.objs.push_back(SquareShape(60, 0, 0));
  doc.objs.push_back(std::make_unique<LxText>());
  auto group = std::make_unique<LxGroup>();
  group->objs.push_back(SquareShape(60, 100, 0));
  doc.objs.push_back(std::move(group));
  const ui::CommandState st{&doc};
  const struct {
    std::vector<size_t> selected;
    bool combine, text;
  } cases[] = {{{0}, false, false}, {{0, 1}, true, true}, {{0, 1, 2}, false, true}, {{1}, false, true}};
  for (const auto& c : cases) {
    std::vector<const LxObj*> list;
    for (size_t i : c.selected) list.push_back(doc.objs[i].get());
    doc.SelectObjects(list);
    for (Cmd p : {Cmd::kPathUnion, Cmd::kPathSubtract, Cmd::kPathIntersect, Cmd::kPathExclude})
      EXPECT_EQ(ui::Commands::Enabled(p, st), c.combine) << c.selected.size();
    EXPECT_EQ(ui::Commands::Enabled(Cmd::kTextToShape, st), c.text) << c.selected.size();
  }
}

// Every command of the table, each once, on a small design: what each needs to be
// enabled comes before it, a dialog it opens is dismissed after it. A command added
// to the table without a line here fails the test.
TEST_F(ScriptTest, EveryCommandPlaysOnceThroughTheScriptDriver) {
  TempDir dir;
  const std::string path = dir.File("three.zenka");
  {
    FtLib::EnsureLibrary();  // outlines need the FreeType handle before start-up
    LxScene design;
    for (const char* name : {"a", "b", "c"}) {
      design.objs.push_back(SquareShape(60, 70.0f * static_cast<float>(design.objs.size()), 0));
      design.objs.back()->objname = name;
    }
    // A fixed canvas: the image options, looked at and cancelled, leave it as it is.
    design.fixed = 1;
    design.cwidth = 400;
    design.cheight = 300;
    ASSERT_TRUE(design.Save(path));
  }
  struct Use {
    const char* id;
    const char* before;
    const char* after;
  };
  const Use uses[] = {
      {"save-image", "answer cancel", ""},
      {"save-web", "", "key escape"},
      {"save-logo-package", "answer cancel", ""},
      {"save-print", "", "key escape"},
      {"print-setup", "answer printer cancel", ""},
      {"print", "answer printer 850 1100 100", "key escape"},
      {"template-library", "", "key escape"},
      {"new", "", "key escape"},
      {"open-project", "answer cancel", ""},
      {"save-project", "", ""},
      {"save-project-as", "answer cancel", ""},
      {"import", "answer cancel", ""},
      {"image-options", "", "key escape"},
      {"add-fonts", "", "key escape"},
      {"about", "", "key escape"},
      {"help", "", ""},
      {"zoom-in", "", ""},
      {"zoom-out", "", ""},
      {"select-all", "select none", ""},
      {"copy", "", ""},
      {"group", "", ""},
      {"ungroup", "", ""},
      {"bring-forward", "select a", ""},
      {"send-backward", "", ""},
      {"bring-to-front", "select a", ""},
      {"send-to-back", "", ""},
      {"center", "", ""},
      {"align-left", "select a,b", ""},
      {"align-hcenter", "", ""},
      {"align-right", "", ""},
      {"align-top", "", ""},
      {"align-vcenter", "", ""},
      {"align-bottom", "", ""},
      {"distribute-h", "select a,b,c", ""},
      {"distribute-v", "", ""},
      {"snap", "", ""},
      {"layers", "", ""},
      {"duplicate", "", ""},
      {"delete", "", ""},
      // a and a copy of it moved a little overlap; b and c stand apart
      {"path-intersect", "select a\nkey ctrl+d\nselect #1,#2", ""},
      {"path-subtract", "select a,b", ""},
      {"path-union", "select a,c", ""},
      {"paste", "", ""},
      {"path-exclude", "", ""},
      {"undo", "", ""},
      {"redo", "", ""},
      {"style-editor", "select a", "key escape"},
      {"style-fill", "", "key escape"},
      {"style-drop-shadow", "", "key escape"},
      {"style-outer-glow", "", "key escape"},
      {"style-inner-shadow", "", "key escape"},
      {"style-inner-glow", "", "key escape"},
      {"style-emboss", "", "key escape"},
      {"style-stroke", "", "key escape"},
      {"style-gloss", "", "key escape"},
      {"style-reflection", "", "key escape"},
      {"save-style", "", "key escape"},
      {"new-shape", "", "key escape"},
      {"new-text", "", "key escape"},
      {"edit-text", "", "key escape"},
      {"new-text-line", "", "key escape"},
      {"text-to-shape", "", ""},
      {"exit", "", "button No"},
  };
  std::set<std::string> played;
  std::string script;
  for (const Use& p : uses) {
    EXPECT_TRUE(played.insert(p.id).second) << p.id;
    if (*p.before) script += std::string(p.before) + "\n";
    script += std::string("command ") + p.id + "\n";
    if (*p.after) script += std::string(p.after) + "\n";
  }
  for (const ui::Command& c : ui::Commands::All()) EXPECT_TRUE(played.count(c.id)) << c.id << " is not played";
  std::vector<std::string> pages;
  const WebOpener::Launcher saved =
      WebOpener::SetLauncher([&](const std::vector<std::string>& argv) { return pages.push_back(argv.back()), true; });
  ws.SetMessageBoxHook(nullptr);
  ui::MsgBox::InstallHook();
  EXPECT_EQ(Play(script, path), "");
  // Every step ran: the program ended with the last one.
  EXPECT_EQ(driver->CurrentLine(), static_cast<int>(std::count(script.begin(), script.end(), '\n')));
  WebOpener::SetLauncher(saved);
  EXPECT_EQ(pages, std::vector<std::string>{WebOpener::Address("help")});
}

class CommandsTest : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Start("", true)); }
  LxObj* Square(float x, const char* name) {
    Doc().objs.push_back(SquareShape(100, x, 0));
    Doc().objs.back()->objname = name;
    Doc().Invalidate();
    return Doc().objs.back().get();
  }
  // A square, selected, with the edit window's buttons showing.
  void SelectedSquare() {
    Square(0, "square");
    W().editor.Select([](LxScene& d) { d.SelectAll(1); });
    hl.Settle();
  }
  ui::StyleDlg* Editor() { return W().styledlg && W().styledlg->IsShownFlag() ? W().styledlg.get() : nullptr; }
  ui::FcEditLine* TextField() {
    for (const auto& c : Editor()->shown->ctrl)
      if (auto* e = dynamic_cast<ui::FcEditLine*>(c.get())) return e;
    return nullptr;
  }
  void Click(ui::SMenu& m, Cmd c) {
    ASSERT_NE(m.GetItem(ui::CmdId(c)), nullptr);
    hl.Click(HeadlessBackend::Center(m.GetItem(ui::CmdId(c))));
    hl.Settle();
  }
};

// A boolean is one undo step; one that would leave nothing says so and changes
// neither the design nor its history.
TEST_F(CommandsTest, PathCommandsAreOneStepOrAMessage) {
  Square(0, "a");
  Square(300, "b");
  W().editor.Select([](LxScene& d) { d.SelectAll(1); });
  const bool could_undo = Doc().CanUndo();
  hl.AnswerMessageBox(answer::kOk);
  ASSERT_TRUE(W().RunCommand(Cmd::kPathIntersect));
  ASSERT_FALSE(hl.MessageBoxes().empty());
  EXPECT_EQ(hl.MessageBoxes().back().text, "Intersect: nothing would be left of the selected objects.");
  EXPECT_EQ(Doc().objs.size(), 2u);
  EXPECT_EQ(Doc().CanUndo(), could_undo);
  ASSERT_TRUE(W().RunCommand(Cmd::kPathUnion));
  ASSERT_EQ(Doc().objs.size(), 1u);
  ASSERT_TRUE(W().RunCommand(Cmd::kUndo));
  EXPECT_EQ(Doc().objs.size(), 2u);
}

// In the style editor's text field the editing keys are the field's: the design is
// neither reordered, nor cut, nor undone under the editor, and Cancel afterwards puts
// back exactly the state at opening, with nothing left to redo.
TEST_F(CommandsTest, AFocusedTextFieldKeepsTheEditingKeys) {
  Square(0, "square");
  ASSERT_TRUE(W().RunCommand(Cmd::kNewText));
  hl.Settle();
  ASSERT_NE(Editor(), nullptr);
  LxSceneHolder opened;
  Doc().CopyStateTo(opened);
  ui::FcEditLine* field = TextField();
  ASSERT_NE(field, nullptr);
  field->edit.SetFocus();
  EXPECT_TRUE(ws.TextInputFocused());
  hl.Key('A', mod::kCtrl);
  hl.Key('C', mod::kCtrl);
  std::string copied;
  ASSERT_TRUE(ws.Clip().GetText(copied));
  EXPECT_EQ(copied, "New Text Line");
  EXPECT_EQ(Doc().objs[1]->type, kKindText) << "Ctrl+C reordered the design";
  hl.Key(key::kDelete, mod::kCtrl);  // the field's Delete: the selected text goes
  EXPECT_EQ(field->edit.Text(), "");
  EXPECT_EQ(Doc().objs.size(), 2u) << "Ctrl+Delete removed an object";
  hl.Type("Hello");
  hl.Settle();
  EXPECT_EQ(static_cast<LxText*>(Doc().objs[1].get())->text, "Hello");
  hl.Key('Z', mod::kCtrl);  // the typing is one edit of the field
  hl.Settle();
  EXPECT_EQ(field->edit.Text(), "") << "Ctrl+Z is the field's";
  EXPECT_EQ(Doc().objs.size(), 2u) << "Ctrl+Z undid the document";
  hl.Type("Changed");
  hl.Click(HeadlessBackend::Center(Editor()->Item(ui::StyleDlg::IDC_CANCEL)));
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_TRUE(Doc().SameState(opened)) << "Cancel restores the state at opening";
  EXPECT_FALSE(Doc().CanRedo()) << "the cancelled edit is not left to redo";
  // The step before the editor (the new text) is still the one undone next.
  ASSERT_TRUE(Doc().CanUndo());
  W().RunCommand(Cmd::kUndo);
  EXPECT_EQ(Doc().objs.size(), 1u);
  // Without a text field in focus, the shortcuts are the program's again.
  W().view.SetFocus();
  EXPECT_FALSE(ws.TextInputFocused());
  hl.Key('Y', mod::kCtrl);
  EXPECT_EQ(Doc().objs.size(), 2u);
}

// The edit window's Styles items, the Colors menu's "Advanced..." and a double click on
// an object open the style editor on their pages; the editor stays open.
TEST_F(CommandsTest, EveryWayToTheStyleEditorOpensIt) {
  SelectedSquare();
  const struct {
    int menu;
    Cmd item;
    int page;
  } ways[] = {
      {ui::ToolEdit::kStyles, Cmd::kStyleEditor, ui::kFormGeneral},
      {ui::ToolEdit::kStyles, Cmd::kStyleDropShadow, ui::kFormDropShadow},
      {ui::ToolEdit::kStyles, Cmd::kStyleReflection, ui::kFormReflection},
      {ui::ToolEdit::kColors, Cmd::kStyleFill, ui::kFormFill},
  };
  for (const auto& w : ways) {
    hl.Advance(WindowSystem::kDoubleClickMs + 1);
    hl.Click(&W().tedit.btn[w.menu]);
    ASSERT_TRUE(W().tedit.menu && W().tedit.menu->IsOpen());
    Click(*W().tedit.menu, w.item);
    ASSERT_NE(Editor(), nullptr) << ui::Commands::Find(w.item)->id;
    EXPECT_EQ(Editor()->shown->PageId(), w.page);
    Editor()->Finish(true);
    hl.Settle();
  }
  hl.Advance(WindowSystem::kDoubleClickMs + 1);
  const IPoint at = W().view.ToDesktop(W().view.Origin());
  hl.Click(at);
  hl.Click(at);
  hl.Settle();
  ASSERT_NE(Editor(), nullptr) << "a double click on the object";
  EXPECT_EQ(Editor()->shown->PageId(), ui::kFormFill);
}

// A second press on an edit-window button closes its menu, also when the press has
// already closed it by activating the window (as a desktop does); Escape closes a
// menu and the about window; F1 answers over a modal dialog.
TEST_F(CommandsTest, MenusCloseByTheirButtonAndEscapeAndHelpAnswersOverADialog) {
  SelectedSquare();
  ui::ToolEdit& e = W().tedit;
  hl.Click(&e.btn[ui::ToolEdit::kColors]);
  ASSERT_TRUE(e.menu && e.menu->IsOpen());
  hl.Advance(WindowSystem::kDoubleClickMs + 1);
  hl.Click(&e.btn[ui::ToolEdit::kColors]);
  EXPECT_FALSE(e.menu->IsOpen());
  // The press closed the menu first, then the button reports it.
  hl.Advance(WindowSystem::kDoubleClickMs + 1);
  hl.Click(&e.btn[ui::ToolEdit::kScale]);
  ASSERT_TRUE(e.menu->IsOpen());
  hl.MouseDown(HeadlessBackend::Center(&e.btn[ui::ToolEdit::kScale]));
  e.menu->Close();
  hl.Settle();
  ASSERT_TRUE(e.ToolMenu(ui::ToolEdit::kScale));
  hl.MouseUp(HeadlessBackend::Center(&e.btn[ui::ToolEdit::kScale]));
  EXPECT_FALSE(e.menu && e.menu->IsOpen()) << "the same press opened the menu again";
  // Escape.
  hl.Advance(WindowSystem::kDoubleClickMs + 1);
  hl.Click(&e.btn[ui::ToolEdit::kRotate]);
  ASSERT_TRUE(e.menu->IsOpen());
  hl.Key(key::kEscape);
  EXPECT_FALSE(e.menu->IsOpen());
  EXPECT_FALSE(Doc().CanUndo()) << "menus opened and closed without a change leave no step";
  std::vector<std::string> pages;
  const WebOpener::Launcher saved =
      WebOpener::SetLauncher([&](const std::vector<std::string>& argv) { return pages.push_back(argv.back()), true; });
  hl.Then([&] { hl.Key(key::kF1); });
  hl.Then([&] { hl.Key(key::kEscape); });
  ASSERT_TRUE(W().RunCommand(Cmd::kAbout));  // returns once Escape closed it
  WebOpener::SetLauncher(saved);
  EXPECT_EQ(pages, std::vector<std::string>{WebOpener::Address("help")});
  EXPECT_EQ(ws.ModalDepth(), 0);
}

// The style editor closes, keeping its changes, when another application becomes
// active; and any other edit ends it first as one undo step.
TEST_F(CommandsTest, TheStyleEditorEndsWhenTheProgramIsLeftOrAnotherEditComes) {
  SelectedSquare();
  ASSERT_TRUE(W().RunCommand(Cmd::kStyleDropShadow));
  hl.Settle();
  ASSERT_NE(Editor(), nullptr);
  Doc().SetParam("styles.outshad.enable", 1);
  ws.NativeActive(false);
  hl.Settle();
  EXPECT_EQ(Editor(), nullptr);
  ws.NativeActive(true);
  ParamValue v = 0;
  ASSERT_TRUE(Doc().GetParam("styles.outshad.enable", v));
  EXPECT_EQ(v, 1);
  ASSERT_TRUE(Doc().CanUndo());

  ASSERT_TRUE(W().RunCommand(Cmd::kStyleOuterGlow));
  hl.Settle();
  ASSERT_NE(Editor(), nullptr);
  Doc().SetParam("styles.outglow.enable", 1);
  ASSERT_TRUE(W().RunCommand(Cmd::kDuplicate));
  hl.Settle();
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(Doc().objs.size(), 2u);
  // Undo: the duplicate, then the glow, then the shadow, each a step of its own.
  auto shape = [&] { return static_cast<LxShape*>(Doc().objs[0].get()); };
  W().RunCommand(Cmd::kUndo);
  EXPECT_EQ(Doc().objs.size(), 1u);
  EXPECT_EQ(shape()->outglow.enable, 1);
  W().RunCommand(Cmd::kUndo);
  EXPECT_EQ(shape()->outglow.enable, 0);
  EXPECT_EQ(shape()->outshad.enable, 1);
  W().RunCommand(Cmd::kUndo);
  EXPECT_EQ(shape()->outshad.enable, 0);
  EXPECT_FALSE(Doc().CanUndo());
}

}  // namespace
}  // namespace app_test

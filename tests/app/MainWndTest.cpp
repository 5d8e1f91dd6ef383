// The main window: layout, menus and their states, zoom, keys, saving and opening.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "AppTestUtil.h"
#include "frame/StBase.h"
#include "library/Libraries.h"
#include "scene/AppState.h"
#include "scene/LxBitmap.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

namespace app_test {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

TEST(ZoomSteps, LeadingDigitStepsAndLimits) {
  const struct {
    int from, in, out;
  } cases[] = {{100, 200, 90}, {150, 200, 90}, {900, 1000, 800}, {10, 20, 9},
               {1, 2, 1},      {10000, 10000, 9000}, {90, 100, 80}, {1500, 2000, 900}};
  for (const auto& c : cases) {
    EXPECT_EQ(MainWnd::ScaleStep(c.from, 0), c.in) << c.from;
    EXPECT_EQ(MainWnd::ScaleStep(c.from, 1), c.out) << c.from;
  }
  // The whole chains from 100 both ways, to their limits.
  std::vector<int> up, down;
  for (int z = 100, i = 0; i < 30; i++) up.push_back(z = MainWnd::ScaleStep(z, 0));
  for (int z = 100, i = 0; i < 30; i++) down.push_back(z = MainWnd::ScaleStep(z, 1));
  EXPECT_EQ(std::vector<int>(up.begin(), up.begin() + 20),
            (std::vector<int>{200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000,
                              7000, 8000, 9000, 10000, 10000, 10000}));
  EXPECT_EQ(std::vector<int>(down.begin(), down.begin() + 20),
            (std::vector<int>{90, 80, 70, 60, 50, 40, 30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1}));
}

TEST_F(AppTest, ChildrenFollowTheLayoutTable) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(StBase::ui_scale, 1.0f);
  ASSERT_TRUE(hl.MainMaximised());
  const int w = W().Width(), h = W().Height();
  ASSERT_EQ(w, 1024);
  ASSERT_EQ(h, 768);
  EXPECT_EQ(W().view.Rect(), (IRect{20, 60, w - 20, h - 20}));
  EXPECT_EQ(W().sgrip.Rect(), (IRect{w - 20, h - 20, w, h}));
  EXPECT_EQ(W().bbar[0].Rect(), (IRect{2, 5, 102, 35}));
  EXPECT_EQ(W().bbar[2].Rect(), (IRect{208, 5, 308, 35}));
  EXPECT_EQ(W().vscale.Rect(), (IRect{330, 5, 400, 35}));
  EXPECT_EQ(W().scale1.Rect(), (IRect{400, 5, 415, 20}));
  EXPECT_EQ(W().scale2.Rect(), (IRect{400, 20, 415, 35}));
  EXPECT_EQ(W().logo.Rect(), (IRect{w - 110, 3, w - 20, 37}));
  EXPECT_EQ(W().bgi.w, w);
  EXPECT_EQ(W().bgi.h, 40);
  // The band's line left of the logo: white, blue, white.
  EXPECT_EQ(*W().bgi.Pixel(w - 130, 20) & 0xFFFFFFu, RGB_MAKE(134, 180, 202));
  EXPECT_EQ(*W().bgi.Pixel(w - 131, 20) & 0xFFFFFFu, RGB_MAKE(255, 255, 255));
  EXPECT_EQ(W().Text(), "Zenka Logo Designer: New Project");
}

TEST_F(AppTest, ZoomMenuMarksOnlyTheCurrentZoom) {
  ASSERT_TRUE(Start());
  auto marked = [&] {
    std::vector<int> ids;
    for (int n = 0; n < 10; n++) {
      ui::MenuButton* b = W().mscale->GetItem(n);
      if (b && b->icon.buf && b->iconshow) ids.push_back(n);
    }
    return ids;
  };
  hl.Click(&W().vscale);
  ASSERT_TRUE(W().mscale && W().mscale->IsOpen());
  EXPECT_EQ(marked(), std::vector<int>{4});
  // Choosing 400 % zooms the document.
  hl.Click(Mid(*W().mscale->GetItem(7)));
  EXPECT_EQ(W().nscale, 400);
  EXPECT_FLOAT_EQ(Doc().zoom, 4.0f);
  EXPECT_EQ(W().vscale.Text(), "400%");
  for (int i = 0; i < 4; i++) {
    hl.Click(&W().scale2);
    hl.Advance(WindowSystem::kDoubleClickMs + 1);  // not a double click
  }
  EXPECT_EQ(W().nscale, 90);
  hl.Click(&W().vscale);
  EXPECT_TRUE(marked().empty());
  W().mscale->Close();
  W().ResetZoom();
  EXPECT_EQ(W().nscale, 100);
  EXPECT_FLOAT_EQ(Doc().zoom, 1.0f);
}

TEST_F(AppTest, EditMenuStatesFollowTheDocument) {
  ASSERT_TRUE(Start());
  auto flags = [&](int id) {
    ui::MenuButton* b = W().mmenu ? W().mmenu->GetItem(id) : nullptr;
    return b ? b->flags : -1;
  };
  constexpr int kOff = ui::MenuButton::kDisabled;
  hl.Click(&W().bbar[MainWnd::kEditMenu]);
  ASSERT_EQ(W().nmenu, MainWnd::kEditMenu);
  EXPECT_EQ(flags(ui::CmdId(ui::Cmd::kCopy)), kOff);
  EXPECT_EQ(flags(ui::CmdId(ui::Cmd::kUndo)), kOff);
  EXPECT_EQ(flags(ui::CmdId(ui::Cmd::kRedo)), kOff);
  EXPECT_EQ(flags(ui::CmdId(ui::Cmd::kNewText)), 0);
  // "New Text..." from the menu: one object, selected, one undo step.
  hl.Click(Mid(*W().mmenu->GetItem(ui::CmdId(ui::Cmd::kNewText))));
  EXPECT_FALSE(W().mmenu->IsOpen());
  ASSERT_EQ(Doc().objs.size(), 1u);
  EXPECT_EQ(static_cast<LxText*>(Doc().objs[0].get())->text, "New Text Line");
  hl.Click(&W().bbar[MainWnd::kEditMenu]);
  EXPECT_EQ(flags(ui::CmdId(ui::Cmd::kCopy)), 0);
  EXPECT_EQ(flags(ui::CmdId(ui::Cmd::kUndo)), 0);
  EXPECT_EQ(flags(ui::CmdId(ui::Cmd::kRedo)), kOff);
  // A disabled item chooses nothing and leaves the menu open.
  hl.Click(Mid(*W().mmenu->GetItem(ui::CmdId(ui::Cmd::kRedo))));
  EXPECT_TRUE(W().mmenu->IsOpen());
}

TEST_F(AppTest, HoveringSwitchesBetweenOpenMenus) {
  ASSERT_TRUE(Start());
  // Entering a bar button opens nothing while no menu is open.
  hl.MouseMove(Mid(W().bbar[1]));
  EXPECT_EQ(W().nmenu, -1);
  hl.Click(&W().bbar[0]);
  ASSERT_EQ(W().nmenu, 0);
  ui::SMenu* file = W().mmenu.get();
  EXPECT_EQ(W().bbar[0].forcelook, 1);
  // The menu shows under its button, framed.
  EXPECT_EQ(*ws.Surface().Pixel(2, 80) & 0xFFFFFFu, ui::SMenu::kFrame);
  hl.MouseMove(Mid(W().bbar[2]));
  EXPECT_EQ(W().nmenu, 2);
  EXPECT_TRUE(W().mmenu->IsOpen());
  EXPECT_NE(W().mmenu.get(), file);
  EXPECT_EQ(W().bbar[0].forcelook, -1);
  EXPECT_EQ(W().bbar[2].forcelook, 1);
  hl.MouseMove(Mid(W().bbar[0]));
  EXPECT_EQ(W().nmenu, 0);
  ui::SMenu* again = W().mmenu.get();
  // A click on the button whose menu is open leaves it open.
  hl.Click(&W().bbar[0]);
  EXPECT_EQ(W().nmenu, 0);
  EXPECT_EQ(W().mmenu.get(), again);
  EXPECT_TRUE(again->IsOpen());
  // A click on the canvas closes it.
  hl.Click(&W().view);
  EXPECT_FALSE(W().mmenu->IsOpen());
  EXPECT_EQ(W().nmenu, -1);
}

TEST_F(AppTest, MenuNearTheRightEdgeStaysInside) {
  ASSERT_TRUE(Start());
  ui::SMenu m;
  ASSERT_TRUE(m.AddText(1, "A rather long menu entry that makes a wide menu#Ctrl+Shift+W"));
  ASSERT_TRUE(m.Create(&W(), &W().logo));
  EXPECT_EQ(m.Rect().right, W().Width());
  EXPECT_EQ(m.Rect().top, W().logo.Rect().bottom);
  EXPECT_GT(m.Width(), W().logo.Width());
  m.Close();
}

TEST_F(AppTest, KeyboardTable) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Settle();
  // The style editor that a new text opens keeps the keys while its text field has the
  // focus: the canvas takes them here.
  ASSERT_TRUE(W().styledlg && W().styledlg->IsShownFlag());
  W().styledlg->Finish(true);
  W().view.SetFocus();
  hl.Settle();
  const struct {
    int code;
    unsigned mods;
    size_t objects;
  } steps[] = {
      {'D', mod::kCtrl, 3},                 // duplicate
      {'Z', mod::kCtrl, 2},                 // undo
      {'Z', mod::kCtrl | mod::kAlt, 2},     // not a shortcut: the modifiers must match
      {'Z', mod::kCtrl, 1},                 // undo
      {'Y', mod::kCtrl, 2},                 // redo
      {'R', mod::kAlt, 2},                  // swallowed
      {key::kDelete, mod::kCtrl, 1},        // removes the selection
  };
  for (const auto& s : steps) {
    hl.Key(s.code, s.mods);
    EXPECT_EQ(Doc().objs.size(), s.objects) << "key " << s.code;
  }
}

TEST_F(AppTest, AskSaveNeverAsksForAnEmptyDocument) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(W().AskSave(), answer::kNo);
  EXPECT_TRUE(hl.MessageBoxes().empty());
}

// Every answer to the question, with the save it asks for succeeding, failing or
// being cancelled: only a save that succeeded lets the caller go on.
TEST_F(AppTest, AskSaveGoesOnOnlyWhenTheWorkIsSafe) {
  ASSERT_TRUE(Start());
  TempDir dir;
  const std::string good = dir.File("kept.zenka");
  const struct {
    int answer;
    std::optional<std::string> chooser;  // nullopt: no chooser; "" cancels it
    int result;
    bool saved;
  } cases[] = {
      {answer::kNo, std::nullopt, answer::kNo, false},
      {answer::kCancel, std::nullopt, answer::kCancel, false},
      {answer::kYes, std::string(), answer::kCancel, false},
      {answer::kYes, dir.File("missing/folder/x.zenka"), answer::kCancel, false},
      {answer::kYes, good, answer::kNo, true},
  };
  for (const auto& c : cases) {
    W().SetProject("");
    ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
    ASSERT_TRUE(Doc().IsModified());
    hl.AnswerMessageBox(c.answer);
    if (c.chooser) hl.AnswerFileChooser(c.chooser->empty() ? std::nullopt : c.chooser);
    MessageCapture failed_save;
    EXPECT_EQ(W().AskSave(), c.result) << c.answer;
    EXPECT_EQ(hl.MessageBoxes().back().text, MainWnd::kAskSaveText);
    EXPECT_EQ(Doc().IsModified(), !c.saved);
    EXPECT_EQ(W().project_path, c.saved ? good : "");
  }
  EXPECT_TRUE(Exists(good));
}

TEST_F(AppTest, ExitStaysWhenTheSaveIsCancelled) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.AnswerMessageBox(answer::kYes);
  hl.AnswerFileChooser(std::nullopt);
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kExit));
  EXPECT_TRUE(W().Exists());
  EXPECT_FALSE(ws.Quitting());
  // The close box asks too, and No ends the program.
  hl.AnswerMessageBox(answer::kNo);
  hl.CloseRequest();
  EXPECT_FALSE(W().Exists());
  EXPECT_TRUE(ws.Quitting());
}

TEST_F(AppTest, FailedSaveAsKeepsTheProject) {
  ASSERT_TRUE(Start());
  TempDir dir;
  const std::string first = dir.File("first.zenka");
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.AnswerFileChooser(first);
  ASSERT_TRUE(W().SaveProjectAs());
  hl.Settle();
  EXPECT_EQ(W().Text(), "Zenka Logo Designer: first");
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.AnswerFileChooser(dir.File("gone/second.zenka"));
  EXPECT_FALSE(W().SaveProjectAs());
  EXPECT_EQ(messages.Texts().back(), "File could not be saved: " + dir.File("gone/second.zenka"));
  EXPECT_EQ(W().project_path, first);
  EXPECT_EQ(W().Text(), "Zenka Logo Designer: first");
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(AppTest, FailedOpenKeepsDocumentHistoryAndProject) {
  ASSERT_TRUE(Start());
  TempDir dir;
  const std::string mine = dir.File("mine.zenka"), bad = dir.File("bad.zenka");
  ASSERT_TRUE(WriteFile(bad, "not a project"));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.AnswerFileChooser(mine);
  ASSERT_TRUE(W().SaveProjectAs());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.AnswerFileChooser(bad);
  hl.AnswerMessageBox(answer::kNo);  // do not save the second text
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kOpenProject));
  hl.Settle();
  EXPECT_EQ(messages.Texts().back(), "File could not be opened: " + bad);
  EXPECT_EQ(Doc().objs.size(), 2u);
  EXPECT_TRUE(Doc().CanUndo());
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(W().project_path, mine);
  EXPECT_EQ(W().Text(), "Zenka Logo Designer: mine");
  // "Save Project" still writes to the project, never to the file that did not open.
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kSaveProject));
  EXPECT_EQ(ReadFile(bad), "not a project");
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(AppTest, OpenProjectTakesItsPathAndName) {
  ASSERT_TRUE(Start());
  hl.AnswerFileChooser(Fixture("design/design.zenka"));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kOpenProject));
  hl.Settle();
  EXPECT_EQ(W().project_path, Fixture("design/design.zenka"));
  EXPECT_EQ(W().Text(), "Zenka Logo Designer: design");
  EXPECT_FALSE(Doc().objs.empty());
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(hl.FileRequests().back().title, "Open Zenka Project File");
  // New: an empty document and a new project (the image options accepted as they are).
  hl.Then([&] { hl.Key(key::kEnter); });
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNew));
  hl.Settle();
  EXPECT_TRUE(Doc().objs.empty());
  EXPECT_EQ(W().Text(), "Zenka Logo Designer: New Project");
  EXPECT_TRUE(W().project_path.empty());
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(AppTest, SaveAsWritesThePictureTheNameAsksFor) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  TempDir dir;
  for (const char* name : {"logo.png", "logo.jpg", "logo.webp", "logo.svg"}) {
    hl.AnswerFileChooser(dir.File(name));
    if (std::string(name) == "logo.jpg") hl.Then([&] { hl.Key(key::kEnter); });  // JPEG options: OK
    ASSERT_TRUE(W().RunCommand(ui::Cmd::kSaveImage));
    EXPECT_GT(ReadFile(dir.File(name)).size(), 100u) << name;
  }
  EXPECT_EQ(hl.FileRequests().back().title, "Save As");
  SImage img;
  const std::string png = ReadFile(dir.File("logo.png"));
  ASSERT_TRUE(img.LoadPng(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  EXPECT_EQ(img.w, Doc().ExportBounds(1.0f).Width());
  EXPECT_EQ(ReadFile(dir.File("logo.svg")).rfind("<?xml", 0), 0u);
  hl.AnswerFileChooser(dir.File("logo.txt"));
  hl.AnswerMessageBox(answer::kOk);
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kSaveImage));
  EXPECT_EQ(hl.MessageBoxes().back().text.rfind("File could not be saved: " + dir.File("logo.txt"), 0), 0u);
  EXPECT_FALSE(Exists(dir.File("logo.txt")));
}

TEST_F(AppTest, SaveLogoPackageWritesIntoTheChosenFolder) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewShape));
  TempDir dir;
  hl.AnswerFileChooser(dir.File("pkg"));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kSaveLogoPackage));
  EXPECT_TRUE(hl.FileRequests().back().pick_folder);
  EXPECT_EQ(hl.FileRequests().back().title, "Save Logo Package");
  for (const char* f : {"logo.svg", "logo.pdf", "logo.png", "favicon.ico", "avatar-400.png", "logo-mono.svg",
                        "README.txt"})
    EXPECT_GT(ReadFile(dir.File("pkg/") + f).size(), 10u) << f;
  // A folder that cannot be made: the file is named and nothing is written.
  ASSERT_TRUE(WriteFile(dir.File("file"), "x"));
  hl.AnswerFileChooser(dir.File("file/pkg"));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kSaveLogoPackage));
  ASSERT_FALSE(messages.Texts().empty());
  EXPECT_EQ(messages.Texts().back().rfind("File could not be saved: " + dir.File("file/pkg"), 0), 0u);
  // Cancelling the chooser writes nothing.
  hl.AnswerFileChooser(std::nullopt);
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kSaveLogoPackage));
}

TEST_F(AppTest, ImportMakesAPictureObjectOrSaysWhy) {
  ASSERT_TRUE(Start());
  ASSERT_FALSE(Doc().CanUndo());
  // A file that does not decode says so and leaves no undo step.
  hl.AnswerFileChooser(Fixture("raster/truncated.jpg"));
  hl.AnswerMessageBox(answer::kOk);
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kImport));
  EXPECT_TRUE(Doc().objs.empty());
  EXPECT_EQ(hl.MessageBoxes().back().text, "File couldn't be loaded: " + Fixture("raster/truncated.jpg"));
  EXPECT_FALSE(Doc().CanUndo());
  // A picture larger than the import limit is refused from its header, before it is read.
  TempDir dir;
  const std::string huge = dir.File("huge.png");
  ASSERT_TRUE(WriteFile(huge, std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\0\0\0\0", 29)));
  hl.AnswerFileChooser(huge);
  hl.AnswerMessageBox(answer::kOk);
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kImport));
  EXPECT_TRUE(Doc().objs.empty());
  EXPECT_EQ(hl.MessageBoxes().back().text,
            "The picture is too large to import: 20000 x 20000 pixels. Pictures of up to 100 megapixels (10000 x "
            "10000) can be imported: " + huge);
  EXPECT_FALSE(Doc().CanUndo());
  // A picture becomes an object in one undo step, its picture kept in the store.
  hl.AnswerFileChooser(Fixture("raster/rgba.png"));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kImport));
  ASSERT_EQ(Doc().objs.size(), 1u);
  EXPECT_EQ(Doc().objs[0]->type, kKindBitmap);
  EXPECT_EQ(Doc().objs[0]->objname, "rgba");
  EXPECT_NE(App().bitman.GetBitmap(static_cast<LxBitmap*>(Doc().objs[0].get())->bmid, nullptr), nullptr);
  ASSERT_TRUE(Doc().CanUndo());
  ASSERT_EQ(Doc().Undo(), 0);
  EXPECT_TRUE(Doc().objs.empty());
}

TEST_F(AppTest, CopyAndPasteThroughTheClipboard) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Click(&W().bbar[MainWnd::kEditMenu]);
  EXPECT_EQ(W().mmenu->GetItem(ui::CmdId(ui::Cmd::kPaste))->flags, ui::MenuButton::kDisabled);
  hl.Click(HeadlessBackend::Center(W().mmenu->GetItem(ui::CmdId(ui::Cmd::kCopy))));
  hl.Click(&W().bbar[MainWnd::kEditMenu]);
  ASSERT_EQ(W().mmenu->GetItem(ui::CmdId(ui::Cmd::kPaste))->flags, 0);
  hl.Click(HeadlessBackend::Center(W().mmenu->GetItem(ui::CmdId(ui::Cmd::kPaste))));
  EXPECT_EQ(Doc().objs.size(), 2u);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(AppTest, NewShapesComeFromTheShapeLibrary) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewShape));
  ASSERT_EQ(Doc().objs.size(), 1u);
  LxObj* circle = Doc().objs[0].get();
  EXPECT_EQ(circle->type, kKindShape);
  EXPECT_TRUE(circle->selected);
  EXPECT_FLOAT_EQ(circle->transform.m[0][0], 100);
  // A click on a library entry with the circle selected gives it the entry's outline;
  // with nothing selected it adds the entry in one of the four colours.
  ASSERT_TRUE(W().LibControl(ShapeLib::kBasicCat, ShapeLib::kSquare));
  ASSERT_EQ(Doc().objs.size(), 1u);
  Doc().SelectAll(0);
  ASSERT_TRUE(W().LibControl(8, 0));
  ASSERT_EQ(Doc().objs.size(), 2u);
  auto* added = static_cast<LxShape*>(Doc().objs[1].get());
  EXPECT_TRUE(added->selected);
  bool known = false;
  for (const HslColor& c : MainWnd::kLibColours) known |= added->grad.color == c;
  EXPECT_TRUE(known);
  {
    ReportCapture reports;
    EXPECT_FALSE(W().LibControl(999, 0));
    EXPECT_EQ(reports.Count(), 1);
  }
}

TEST_F(AppTest, TheMenuIsGoneFromTheScreenBeforeASystemDialogOpens) {
  ASSERT_TRUE(Start());
  hl.Click(&W().bbar[MainWnd::kFileMenu]);
  ASSERT_TRUE(W().mmenu && W().mmenu->IsOpen());
  const IRect menu = W().mmenu->Rect();
  SImage before;
  ASSERT_TRUE(ws.Surface().Copy(&before));
  hl.AnswerFileChooser(std::nullopt);
  hl.Click(Mid(*W().mmenu->GetItem(ui::CmdId(ui::Cmd::kOpenProject))));
  ASSERT_EQ(hl.FileRequests().size(), 1u);
  // Where the menu was, the screen showed what lies under it while the chooser ran.
  const SImage& at = hl.SurfaceAtChooser();
  const IPoint p{menu.left + menu.Width() / 2, menu.top + menu.Height() / 2};
  ASSERT_TRUE(at.buf);
  EXPECT_NE(*at.Pixel(p.x, p.y), *before.Pixel(p.x, p.y));
  EXPECT_EQ(*at.Pixel(p.x, p.y), *ws.Surface().Pixel(p.x, p.y));
}

}  // namespace
}  // namespace app_test

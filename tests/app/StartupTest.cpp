// Start-up and shut-down: the first-run font defaults, the file of the command line,
// autosave on the clock and recovery after a crash.
#include <gtest/gtest.h>

#include <dirent.h>
#include <climits>
#include <unistd.h>

#include "AppTestUtil.h"
#include "library/LxStyleLib.h"
#include "library/Libraries.h"
#include "library/LibraryFile.h"
#include "frame/DataFiles.h"
#include "frame/Settings.h"
#include "frame/UserMessage.h"
#include "ui/dialogs/RecoverDlg.h"
#include "ui/dialogs/StatusNote.h"

namespace app_test {
namespace {

// Names are sorted so they can be compared as a list. Entries starting with '.' are left out, and
// a folder that cannot be opened gives an empty list.
std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(AppTest, FirstRunSeedsTheWindowsFontsOnce) {
  ASSERT_TRUE(Start());
  // Each font from kWindowsFonts is seeded twice: wFont5, for example, is kWindowsFonts[2] with
  // style 2, and wFont4 is the same font with style 0.
  EXPECT_EQ(Settings::GetInt("wFonts", "num", 0), 18);
  for (int n = 0; n < 18; n++) {
    const std::string s = "wFont" + std::to_string(n);
    EXPECT_EQ(Settings::GetString(s, "font", ""), LogoApp::kWindowsFonts[n / 2]) << s;
    EXPECT_EQ(Settings::GetInt(s, "style", -9), n % 2 == 0 ? 0 : 2) << s;
    EXPECT_EQ(Settings::GetInt(s, "cs1", -9), 1);
    EXPECT_EQ(Settings::GetInt(s, "cs2", -9), -1);
  }
  ASSERT_TRUE(Settings::WriteString("wFont0", "font", "Changed"));
  // Seeding a second time leaves existing entries alone, so a user's change survives.
  LogoApp::SeedWindowsFonts();
  EXPECT_EQ(Settings::GetString("wFont0", "font", ""), "Changed");
}

TEST_F(AppTest, StartsWithNoFileOnANewProject) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(hl.MainShown());
  EXPECT_TRUE(hl.MainMaximised());
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: New Project");
  EXPECT_TRUE(Doc().objs.empty());
}

TEST_F(AppTest, StartsWithTheFileOfTheCommandLine) {
  ASSERT_TRUE(Start(Fixture("design/design.zkd")));
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: design");
  EXPECT_EQ(W().project_path, Fixture("design/design.zkd"));
  EXPECT_FALSE(Doc().objs.empty());
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(AppTest, AFileThatDoesNotOpenLeavesANewProject) {
  TempDir dir;
  const std::string bad = dir.File("broken.zenka");
  // The file starts like a project but cannot be read, so start-up reports it once and carries on.
  ASSERT_TRUE(WriteFile(bad, "ZNK garbage"));
  ASSERT_TRUE(Start(bad));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts()[0], "File could not be opened: " + bad);
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: New Project");
  EXPECT_TRUE(W().project_path.empty());
  EXPECT_TRUE(Doc().objs.empty());
}

// A damaged user copy of the style library does not stop start-up: it is set aside
// with one message and the shipped styles fill the styles window.
TEST_F(AppTest, ADamagedUserStyleLibraryIsSetAsideAtStartUp) {
  const std::string user = DataFiles::UserPath(LxStyleLib::kFileName);
  ASSERT_TRUE(FileUtil::MakeDirs(DataFiles::UserFolder()));
  // An empty file stands for the damaged user copy.
  ASSERT_TRUE(WriteFile(user, ""));
  ASSERT_TRUE(Start());
  const std::string aside = user + LibraryFile::kAsideSuffix;
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts()[0], LibraryFile::kAsideMessage + aside);
  EXPECT_GT(Libraries::stlib.objs.size(), 1u);
  EXPECT_TRUE(hl.MainShown());
  // This removes the set-aside file and also proves it was made at that path.
  EXPECT_EQ(unlink(aside.c_str()), 0);
}

// A settings file of random bytes and values out of every range does not stop start-up.
TEST_F(AppTest, ADamagedSettingsFileDoesNotStopStartUp) {
  std::string junk;
  uint32_t x = 12345;
  // A fixed linear congruential sequence gives the same 20000 bytes on every run. Each byte is the
  // top 8 bits of the state.
  for (int i = 0; i < 20000; i++) junk += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  junk += "\n[View]\nlayers=abc\nsnap=99999999999999999999\n[Objs]\ncat=-7\n[wFonts]\nnum=100000\n";
  ASSERT_TRUE(FileUtil::MakeDirs(FileUtil::Folder(Settings::FilePath())));
  ASSERT_TRUE(WriteFile(Settings::FilePath(), junk));
  // Reloading makes the settings code read the junk instead of values already held in memory.
  Settings::Reload();
  ASSERT_TRUE(Start("", true));
  EXPECT_TRUE(hl.MainShown());
  EXPECT_TRUE(W().tobjs.IsVisible());
  EXPECT_FALSE(W().tlayers.IsVisible());  // "abc" is not a number: the default
}

TEST_F(AppTest, WhatIsLoadingShowsOverTheWindowWhileTheFontsLoad) {
  // The program's folder with a font file that does not load: its message comes while
  // the fonts load, the moment to look at the screen.
  TempDir exe;
  // A link to the built data folder lets the temporary folder pass as the program's folder. Its
  // broken font then raises a message while the fonts load.
  ASSERT_EQ(symlink((std::string(ZENKA_BUILD_DIR) + "/bin/data").c_str(), exe.File("data").c_str()), 0);
  ASSERT_TRUE(FileUtil::MakeDirs(exe.File("fonts")));
  ASSERT_TRUE(WriteFile(exe.File("fonts/broken.ttf"), "not a font"));
  app->exe_folder = exe.Path();
  auto note = [&]() -> ui::StatusNote* {
    for (Window* w : ws.ZOrder())
      if (auto* n = dynamic_cast<ui::StatusNote*>(w)) return n;
    return nullptr;
  };
  bool looked = false;
  // The sink runs at the moment the message is raised, so the screen is checked while loading is
  // still under way. Because ASSERT inside the lambda only leaves the lambda, the other checks
  // stay active.
  const UserMessage::Sink before = UserMessage::SetSink([&](const std::string&) {
    looked = true;
    EXPECT_TRUE(hl.MainShown());
    ui::StatusNote* n = note();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Caption(), LogoApp::kLoadingCaption);
    EXPECT_EQ(n->GetItemText(ui::StatusNote::kTextId), "Loading Installed Fonts...");
    // On the screen already: the line's text in dark pixels.
    const IRect line = n->Item(ui::StatusNote::kTextId)->DesktopRect();
    int dark = 0;
    for (int y = line.top; y < line.bottom; y++)
      for (int x = line.left; x < line.right; x++)
        if (const uint32_t* p = ws.Surface().Pixel(x, y)) dark += (*p & 0xFFu) < 100 && ((*p >> 8) & 0xFFu) < 100;
    EXPECT_GT(dark, 30);
  });
  const bool started = Start();
  // The old sink goes back before any ASSERT can end the test, so the lambda, which refers to this
  // frame's locals, is never called later.
  UserMessage::SetSink(before);
  ASSERT_TRUE(started);
  EXPECT_TRUE(looked);
  EXPECT_EQ(note(), nullptr) << "gone once the fonts are in";
}

TEST_F(AppTest, AutosaveFollowsTheClockAndGoesWithASave) {
  ASSERT_TRUE(Start());
  Autosave& as = *app->autosave;
  // A whole period passes with no change, and nothing is written.
  hl.Advance(Autosave::kDefaultMinutes * 60000);
  EXPECT_FALSE(as.Exists()) << "an unmodified document is not written";
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  // After the change, the file appears at the next full period and not a millisecond before.
  hl.Advance(Autosave::kDefaultMinutes * 60000 - 1);
  EXPECT_FALSE(as.Exists());
  hl.Advance(1);
  ASSERT_TRUE(as.Exists());
  // The path file holds an empty line because the document has no project path yet.
  EXPECT_EQ(ReadFile(as.PathFile()), "\n");
  // What it wrote opens as a document.
  LxScene copy;
  ASSERT_TRUE(copy.Open(as.FilePath()));
  EXPECT_EQ(copy.objs.size(), 1u);
  TempDir dir;
  // The save command asks for a file, so the answer is queued first. Saving then removes the
  // autosave.
  hl.AnswerFileChooser(dir.File("saved.zenka"));
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kSaveProject));
  EXPECT_FALSE(as.Exists());
}

TEST_F(AppTest, WorkLeftByACrashIsRecovered) {
  LeaveAutosave(Fixture("design/design.zenka"), "/somewhere/logo.zenka");
  // The queued step runs when the program waits for input, which here is the recovery question.
  hl.Then([&] {
    // The question comes before the maximised size arrives; it is centred on the
    // window the user sees.
    const Window* ask = ws.ZOrder().back();
    const IRect r = ask->Rect();
    EXPECT_EQ(ws.Surface().w, hl.Screen().width);
    // A rectangle is centred when its left and right edges add up to the screen width; the 2-pixel
    // margin allows for rounding.
    EXPECT_NEAR(r.left + r.right, hl.Screen().width, 2);
    EXPECT_NEAR(r.top + r.bottom, hl.Screen().height, 2);
    hl.Key(key::kEnter);  // "Recover"
  });
  ASSERT_TRUE(Start());
  // Zero steps left shows the queued key press was used.
  EXPECT_EQ(hl.StepsLeft(), 0u);
  EXPECT_FALSE(Doc().objs.empty());
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(W().project_path, "/somewhere/logo.zenka");
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: logo");
  // The work is in this program's own autosave at once (a second crash before the
  // next round keeps it); the old pair is gone.
  const Autosave& as = *app->autosave;
  // Only the new pair remains: the old path and document files were removed once their work was
  // taken in.
  EXPECT_EQ(Files(AutosaveFolder()),
            (std::vector<std::string>{FileUtil::FileName(as.PathFile()), FileUtil::FileName(as.FilePath())}));
  EXPECT_EQ(ReadFile(as.PathFile()), "/somewhere/logo.zenka\n");
  LxScene kept;
  ASSERT_TRUE(kept.Open(as.FilePath()));
  EXPECT_EQ(kept.objs.size(), Doc().objs.size());
}

// A project named relative to the working folder is recorded absolute: recovery
// started from another folder finds the same project.
TEST_F(AppTest, TheAutosaveRecordsTheProjectAbsolute) {
  ASSERT_TRUE(Start());
  TempDir dir;
  ASSERT_TRUE(FileUtil::MakeDirs(dir.File("work")));
  char was[PATH_MAX];
  ASSERT_NE(getcwd(was, sizeof was), nullptr);
  // The working folder is restored before anything is asserted, so a failure cannot leave later
  // tests in the temporary folder.
  ASSERT_EQ(chdir(dir.Path().c_str()), 0);
  const bool wrote = app->autosave->Write(Doc(), "work/logo.zenka");
  ASSERT_EQ(chdir(was), 0);
  ASSERT_TRUE(wrote);
  // Canonical resolves links in the temporary folder's path, so it matches what the autosave
  // wrote.
  EXPECT_EQ(ReadFile(app->autosave->PathFile()), FileUtil::Canonical(dir.File("work")) + "/logo.zenka\n");
  app->autosave->Remove();
}

TEST_F(AppTest, RecoveryCanBeDiscarded) {
  LeaveAutosave(Fixture("design/design.zenka"), "");
  hl.Then([&] {
    // Tab moves the focus from Recover to Discard.
    hl.Key(key::kTab);
    hl.Key(key::kEnter);  // "Discard"
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Doc().objs.empty());
  // Discarding deletes the leftover files as well as skipping them.
  EXPECT_TRUE(Files(AutosaveFolder()).empty());
}

TEST_F(AppTest, ADamagedAutosaveIsMovedAsideNotOpened) {
  // The autosave is named after a process that is no longer running, so start-up treats it as left
  // behind by a crash.
  const int pid = DeadPid();
  ASSERT_TRUE(FileUtil::MakeDirs(AutosaveFolder()));
  const std::string name = "autosave-" + std::to_string(pid);
  ASSERT_TRUE(WriteFile(AutosaveFolder() + "/" + name + ".zenka", "damaged bytes"));
  ASSERT_TRUE(WriteFile(AutosaveFolder() + "/" + name + ".path", "\n"));
  // Enter picks Recover, which leads to the failed read.
  hl.Then([&] { hl.Key(key::kEnter); });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Doc().objs.empty());
  ASSERT_EQ(messages.Count(), 2);
  EXPECT_EQ(messages.Texts()[1].rfind("The autosaved work could not be read. It was kept as ", 0), 0u);
  const std::vector<std::string> left = Files(AutosaveFolder());
  ASSERT_EQ(left.size(), 2u);
  // Both files of the pair are renamed with the damaged- prefix, so FindRecoverable no longer sees
  // them.
  for (const std::string& f : left) EXPECT_EQ(f.rfind("damaged-", 0), 0u) << f;
  // Moved aside, it is not offered again.
  EXPECT_FALSE(app->autosave->FindRecoverable());
}

TEST_F(AppTest, AnAutosaveOlderThanItsProjectIsNotOffered) {
  TempDir dir;
  const std::string project = dir.File("p.zenka");
  LeaveAutosave(Fixture("design/design.zenka"), project);
  // The project is written after the autosave, so it is newer and no question is asked or
  // answered.
  ASSERT_TRUE(WriteFile(project, "saved after the autosave"));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Doc().objs.empty());
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: New Project");
}

TEST_F(AppTest, TheFatalReportSavesModifiedWorkFirst) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  ReportCapture reports;
  // Passing nullptr hands back the test's presenter. The app's presenter then wraps it and records
  // whether the autosave was there when the report appeared.
  const ReportPresenter test_presenter = FatalReport::SetPresenter(nullptr);
  bool saved_before = false;
  app->InstallReportPresenter([&](const std::string& text) {
    saved_before = app->autosave->Exists();
    return test_presenter(text);
  });
  // A failing check raises the fatal report through the installed presenter.
  CHECKED_T("a check that fails", false);
  FatalReport::SetPresenter(test_presenter);
  EXPECT_TRUE(saved_before);
  EXPECT_EQ(reports.Count(), 1);
}

TEST_F(AppTest, AnEndRequestWritesModifiedWorkAndEnds) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  // Setting the flag stands in for an end request. The next poll, one interval later, acts on it.
  MainWnd::end_requested.store(1);
  hl.Advance(LogoApp::kSignalPollMs);
  EXPECT_TRUE(ws.Quitting());
  EXPECT_FALSE(W().Exists());
  EXPECT_TRUE(app->autosave->Exists());
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(AppTest, AnEndRequestEndsTheProgramEvenWithADialogOpen) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  // The queued step runs while the modal About window waits, so RunCommand returns only after the
  // program has been told to end.
  hl.Then([&] {
    MainWnd::end_requested.store(1);
    hl.Advance(LogoApp::kSignalPollMs);
  });
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kAbout));  // the about window, modally
  EXPECT_TRUE(ws.Quitting());
  EXPECT_FALSE(W().Exists());
  EXPECT_TRUE(app->autosave->Exists());
}

}  // namespace
}  // namespace app_test

// The fatal error dialog, the JPEG parameters dialog and the export progress window.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "DialogTestUtil.h"
#include "frame/CallTrace.h"
#include "frame/Settings.h"
#include "support/TestSupport.h"
#include "ui/controls/standard/CheckBox.h"
#include "ui/controls/standard/EditLine.h"
#include "ui/controls/standard/Label.h"
#include "ui/controls/standard/ProgressBar.h"
#include "ui/controls/standard/TrackBar.h"
#include "ui/dialogs/ExportProgress.h"
#include "ui/dialogs/JpegParams.h"
#include "ui/dialogs/VeriDlg.h"

namespace dlg_test {
namespace {

// The whole report text is compared as it stands, CR LF line breaks included.
const std::string kReport =
    "Error sequence: resman.Load()\r\n\r\nError in line: resman.Load()\r\n\r\nError code: -2\r\n"
    "\r\nFile: ResMan.cpp; line: 40\r\n\r\nFile version: 1.0 w1024h768s96d15os10";

class DlgVeriDlgTest : public DialogTest {};

TEST_F(DlgVeriDlgTest, ShowsTheReportAndRetryReturns) {
  std::string shown;
  bool read_only = false, multi = false;
  hl.Then([&] {
    auto* d = dynamic_cast<ui::VeriDlg*>(ws.Active());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Fatal Error");
    EXPECT_EQ(d->Owner(), &main);
    // Control 1000 is the report's edit field, and control 1 is the Retry button.
    shown = d->GetItemText(1000);
    auto* e = d->ItemAs<ui::EditLine>(1000);
    read_only = e->IsReadOnly();
    multi = e->IsMultiLine();
    EXPECT_EQ(e->TopLine(), 0);
    // Typing into the read-only field leaves the report unchanged.
    hl.Type("typed");  // read-only
    EXPECT_EQ(d->GetItemText(1000), kReport);
    hl.Click(d->Item(1));
  });
  EXPECT_EQ(ui::VeriDlg::Present(kReport), ReportAnswer::Retry);
  EXPECT_EQ(shown, kReport);
  EXPECT_TRUE(read_only);
  EXPECT_TRUE(multi);

  // Enter is Retry too; Cancel and Escape answer Cancel.
  hl.Then([&] { hl.Key(key::kEnter); });
  EXPECT_EQ(ui::VeriDlg::Present(kReport), ReportAnswer::Retry);
  // Control 2 is Cancel, found at any depth in the active dialog.
  hl.Then([&] { hl.Click(ws.Active()->FindDeep(2)); });
  EXPECT_EQ(ui::VeriDlg::Present(kReport), ReportAnswer::Cancel);
  hl.Then([&] { hl.Key(key::kEscape); });
  EXPECT_EQ(ui::VeriDlg::Present(kReport), ReportAnswer::Cancel);
  // Each queued step must have been used by its own `Present` call.
  EXPECT_EQ(hl.StepsLeft(), 0u);
}

TEST_F(DlgVeriDlgTest, RetryGoesOnAfterTheFailedCheck) {
  // `Install` makes this dialog the report presenter and returns the previous one, which is
  // restored before any check so that later tests do not get the dialog.
  const ReportPresenter old = ui::VeriDlg::Install();
  std::string text;
  hl.Then([&] {
    text = dynamic_cast<ui::Dialog*>(ws.Active())->GetItemText(1000);
    hl.Key(key::kEnter);
  });
  // A false condition raises a report; Retry returns false and lets the code go on.
  const bool ok = CHECKED_T("dialog.test()", false);
  FatalReport::SetPresenter(old);
  EXPECT_FALSE(ok);
  EXPECT_NE(text.find("Error in line: dialog.test()"), std::string::npos);
  EXPECT_FALSE(FatalReport::InReport());
}

TEST_F(DlgVeriDlgTest, CancelEndsTheProcessWithCodeZero) {
  // The "threadsafe" death test style runs the block in a new run of the test program; there,
  // Cancel must end the process with code 0.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ui::VeriDlg::Install();
        hl.Then([&] { hl.Click(ws.Active()->FindDeep(2)); });
        CHECKED_T("dialog.test()", false);
        std::exit(5);  // not reached
      },
      ::testing::ExitedWithCode(0), "");
}

class DlgJpegParamsTest : public DialogTest {
 protected:
  // A settings directory for each test, so stored values do not leak between tests.
  SettingsDir settings_;
};

TEST_F(DlgJpegParamsTest, OkWritesQualityAndBaseline) {
  std::vector<std::string> labels;
  hl.Then([&] {
    auto* d = dynamic_cast<ui::JpegParams*>(ws.Active());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Jpeg Parameters");
    auto* t = d->ItemAs<ui::TrackBar>(ui::JpegParams::kTrackId);
    EXPECT_EQ(t->Min(), 10);
    EXPECT_EQ(t->Max(), 100);
    EXPECT_EQ(t->Pos(), 95);  // the dialog's default
    EXPECT_TRUE(d->IsChecked(ui::JpegParams::kBaselineId));
    labels.push_back(d->GetItemText(ui::JpegParams::kLabelId));
    EXPECT_TRUE(t->HasFocus());
    // Left steps 95 to 94, PageUp steps 94 to 84, and a drag to the left of the bar gives the
    // minimum, 10. Right then makes 11, and the baseline click unchecks the box, which stores 0.
    hl.Key(key::kLeft);
    labels.push_back(d->GetItemText(ui::JpegParams::kLabelId));
    hl.Key(key::kPageUp);
    labels.push_back(d->GetItemText(ui::JpegParams::kLabelId));
    hl.MouseDown(HeadlessBackend::Center(t));
    hl.MouseMove(t->ToDesktop(IPoint{-40, 3}), mod::kLeftButton);
    labels.push_back(d->GetItemText(ui::JpegParams::kLabelId));
    hl.MouseUp(t->ToDesktop(IPoint{-40, 3}));
    hl.Key(key::kRight);
    hl.Click(d->Item(ui::JpegParams::kBaselineId));
    hl.Click(d->Item(kIdOk));
  });
  EXPECT_TRUE(ui::JpegParams::Ask(&main));
  EXPECT_EQ(labels, (std::vector<std::string>{"Jpeg Quality: 95%", "Jpeg Quality: 94%", "Jpeg Quality: 84%",
                                              "Jpeg Quality: 10%"}));
  // Reading the file again shows that Ok wrote the values to disk, not only to memory.
  Settings::Reload();
  EXPECT_EQ(Settings::GetInt("Jpeg", "def_qual", -1), 11);
  EXPECT_EQ(Settings::GetInt("Jpeg", "def_basel", -1), 0);

  // The stored values come back on the next opening.
  hl.Then([&] {
    auto* d = dynamic_cast<ui::JpegParams*>(ws.Active());
    EXPECT_EQ(d->ItemAs<ui::TrackBar>(ui::JpegParams::kTrackId)->Pos(), 11);
    EXPECT_FALSE(d->IsChecked(ui::JpegParams::kBaselineId));
    EXPECT_EQ(d->GetItemText(ui::JpegParams::kLabelId), "Jpeg Quality: 11%");
    hl.Key(key::kEnter);
  });
  EXPECT_TRUE(ui::JpegParams::Ask(&main));
  EXPECT_EQ(Settings::GetInt("Jpeg", "def_qual", -1), 11);
}

TEST_F(DlgJpegParamsTest, CancelWritesNothing) {
  hl.Then([&] {
    // Home and the checkbox click change the dialog. Cancel, and Escape in the second call, must
    // leave no value and not even create the settings file.
    hl.Key(key::kHome);
    hl.Click(ws.Active()->FindDeep(ui::JpegParams::kBaselineId));
    hl.Click(ws.Active()->FindDeep(kIdCancel));
  });
  EXPECT_FALSE(ui::JpegParams::Ask(&main));
  hl.Then([&] { hl.Key(key::kEscape); });
  EXPECT_FALSE(ui::JpegParams::Ask(&main));
  Settings::Reload();
  EXPECT_EQ(Settings::GetInt("Jpeg", "def_qual", -1), -1);
  EXPECT_EQ(Settings::GetInt("Jpeg", "def_basel", -1), -1);
  EXPECT_FALSE(std::filesystem::exists(Settings::FilePath()));
}

class DlgExportProgressTest : public DialogTest {};

TEST_F(DlgExportProgressTest, ShowsTheBarAsTheExportGoesOn) {
  ui::ExportProgress p;
  {
    // The hook creates the window lazily, on its first report.
    const std::function<void(int)> hook = p.Hook(&main);
    EXPECT_FALSE(p.Exists());  // nothing until the first report
    hook(50);
    ASSERT_TRUE(p.Exists());
    EXPECT_EQ(p.Caption(), "Please Wait...");
    EXPECT_EQ(p.GetItemText(ui::ExportProgress::kTextId), "Saving Large Image. Please Wait...");
    EXPECT_FALSE(p.IsModal());
    EXPECT_EQ(p.Owner(), &main);
    ui::ProgressBar* bar = p.Bar();
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(p.Pos(), 50);
    // Shown at once, without waiting for the message loop.
    const IRect r = bar->DesktopRect();
    const int y = (r.top + r.bottom) / 2;
    // The bar is checked without settling first: the first point must show the highlight colour
    // and the point past `FilledWidth` the button face, so drawing happens at once.
    EXPECT_EQ(At(IPoint{r.left + 4, y}), GetSysColor(SysColor::kHighlight));
    EXPECT_EQ(At(IPoint{r.left + bar->FilledWidth() + 6, y}), GetSysColor(SysColor::kButtonFace));
    hook(100);
    // At 100 the highlight reaches the right end.
    EXPECT_EQ(At(IPoint{r.right - 4, y}), GetSysColor(SysColor::kHighlight));
  }
  p.Destroy();
  // After the window is destroyed and the backend settles, the point it covered must show the
  // value expected with no window there.
  hl.Settle();
  EXPECT_EQ(At(IPoint{400, 300}), 0x808080u);
}

}  // namespace
}  // namespace dlg_test

// Pictures of the dialogs as the screen shows them, against golden images.
// ZENKA_UPDATE_GOLDEN=1 writes them again on purpose.
#include <functional>
#include <string>

#include "DialogTestUtil.h"
#include "frame/Settings.h"
#include "scene/LxScene.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"
#include "ui/dialogs/ExportProgress.h"
#include "ui/dialogs/FontProgress.h"
#include "ui/dialogs/GradName.h"
#include "ui/dialogs/ImgOptDlg.h"
#include "ui/dialogs/InstallFonts.h"
#include "ui/dialogs/JpegParams.h"
#include "ui/UiContext.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/ZkTmpLib.h"
#include "ui/dialogs/PrintDlg2.h"
#include "ui/dialogs/PrintingDlg.h"
#include "ui/dialogs/SaveWeb.h"
#include "ui/dialogs/SaveWebHtm.h"

namespace dlg_test {
namespace {

class DlgGoldenTest : public DialogTest {
 protected:
  SettingsDir settings_;
  void Compare(const SImage& ours, const std::string& name) {
    // Glyph edges may differ a little between font rasterisers (a channel by more than
    // 16 in one pixel of 200); the layout may not.
    const GoldenTolerance t{.level = 16, .off_pixels = ours.w * ours.h / 200};
    EXPECT_TRUE(GoldenImage::Matches(ours, Fixture("golden/ui/dialogs/" + name + ".png"), t));
  }
  // Shows a dialog without a modal loop and compares what the screen shows.
  void CompareShown(ui::Dialog& d, const std::string& name) {
    ASSERT_TRUE(d.CreateModeless(&main));
    hl.Settle();
    Compare(Shot(ws, d), name);
  }
  // An 800 x 600 canvas at 72 dpi with a shape.
  static void Design(LxScene& doc) {
    RoundedSquareDesign(doc, 800, 600, 300, 300, HslColor{20, 220, 110});
    doc.bkcolor = HslColor{140, 120, 220};
  }
};

TEST_F(DlgGoldenTest, WarningMessageBox) {
  ui::MsgBox box("The image can be too large for raster export. Are you sure you wish to continue?",
                 "Zenka Logo Designer", Buttons::kOkCancel, ui::MsgIcon::kWarning);
  ASSERT_TRUE(box.CreateModeless(&main));
  hl.Settle();
  Compare(Shot(ws, box), "msgbox-warning");
}

TEST_F(DlgGoldenTest, JpegParameters) {
  ui::JpegParams d;
  ASSERT_TRUE(d.CreateModeless(&main));
  hl.Settle();
  Compare(Shot(ws, d), "jpeg-params");
}

// The template library over a main window smaller than the dialog's own size: the
// dialog takes the window's size; the first category's five templates, the second
// thumbnail hovered.
TEST_F(DlgGoldenTest, TemplateLibrary) {
  TemplateFolder folder;
  ASSERT_TRUE(folder.Ok());
  ASSERT_TRUE(ui::UiContext::LoadResources(std::string(ZENKA_BUILD_DIR) + "/bin/data/ires.dat"));
  const std::string exe = StBase::exe_path;
  StBase::exe_path = folder.Path();
  LxScene doc;
  ui::ZkTmpLib d(doc);
  ASSERT_TRUE(d.CreateModeless(&main));
  hl.Settle();
  d.view.UpdateNow();
  const IRect second = d.view.tmp.list[1]->hit;
  hl.MouseMove(d.view.ToDesktop(IPoint{(second.left + second.right) / 2, (second.top + second.bottom) / 2}));
  EXPECT_EQ(d.view.hovered, 1);
  hl.Settle();
  Compare(Shot(ws, d), "template-library");
  d.Destroy();
  StBase::exe_path = exe;
}

TEST_F(DlgGoldenTest, NameDialogs) {
  ui::GradName preset("Gradient Preset Name", "Preset Name:");
  CompareShown(preset, "name-gradient");
  preset.Destroy();
  ui::GradName style("Save As Style Template", "Style Name:");
  CompareShown(style, "name-style");
}

TEST_F(DlgGoldenTest, ImageOptions) {
  LxScene doc;
  Design(doc);
  ui::ImgOptDlg d(doc);
  CompareShown(d, "image-options");
  d.Destroy();
  ui::ImgOptDlg print(doc, 1);
  CompareShown(print, "image-options-print");
}

TEST_F(DlgGoldenTest, SaveForWeb) {
  LxScene doc;
  Design(doc);
  ui::SaveWeb d(doc);
  CompareShown(d, "save-web");
  d.Destroy();
  WebExport::Result r;
  r.file = "logo.webp";
  r.fallback = "logo_fb.png";
  r.width = 800;
  r.height = 600;
  WebExport::Snippet(WebExport::Format::kWebp, r);
  ui::SaveWebHtm code(r);
  CompareShown(code, "save-web-htm");
}

TEST_F(DlgGoldenTest, Printing) {
  LxScene doc;
  Design(doc);
  ui::PrintDlg2 d(doc);
  ASSERT_TRUE(d.layout.Open(doc, 4800, 6600, 600));
  CompareShown(d, "print");
  d.Destroy();
  ui::PrintingDlg printing;
  CompareShown(printing, "printing");
}

TEST_F(DlgGoldenTest, InstallFonts) {
  const auto saved = ui::InstallFonts::list_fonts;
  ui::InstallFonts::list_fonts = [](int) {
    return std::vector<std::string>{"DejaVu Sans", "DejaVu Serif", "Liberation Mono", "Liberation Sans",
                                    "Liberation Serif"};
  };
  {
    ui::InstallFonts d;
    CompareShown(d, "install-fonts");
  }
  ui::InstallFonts::list_fonts = saved;
  ui::FontProgress progress;
  ASSERT_TRUE(progress.Open(&main));
  progress.ShowFace("DejaVu Sans");
  hl.Settle();
  Compare(Shot(ws, progress), "font-progress");
}

// The window of a large picture being loaded, the bar a third of the way.
TEST_F(DlgGoldenTest, LoadingProgress) {
  ui::ExportProgress progress(ui::ExportProgress::kLoading);
  const std::function<void(int)> hook = progress.Hook(&main);
  hook(33);
  ASSERT_TRUE(progress.Exists());
  hl.Settle();
  Compare(Shot(ws, progress), "loading-progress");
}

}  // namespace
}  // namespace dlg_test

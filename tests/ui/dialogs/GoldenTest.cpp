// Pictures of dialogs as the screen shows them, against golden images.
// ZENKA_UPDATE_GOLDEN=1 writes them again on purpose.
#include <string>

#include "DialogTestUtil.h"
#include "frame/Settings.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"
#include "ui/dialogs/JpegParams.h"
#include "ui/UiContext.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/ZkTmpLib.h"
#include "scene/LxScene.h"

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
  ASSERT_TRUE(ui::UiContext::LoadResources(std::string(ZENKA_BUILD_DIR) + "/bin"));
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

}  // namespace
}  // namespace dlg_test

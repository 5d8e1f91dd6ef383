// Pictures of two dialogs as the screen shows them, against golden images.
// ZENKA_UPDATE_GOLDEN=1 writes them again on purpose.
#include <cstdlib>
#include <string>

#include "DialogTestUtil.h"
#include "frame/Settings.h"
#include "support/TestSupport.h"
#include "ui/dialogs/JpegParams.h"
#include "ui/dialogs/MsgBox.h"

namespace dlg_test {
namespace {

class DlgGoldenTest : public DialogTest {
 protected:
  SettingsDir settings_;
  // Pixels whose channels differ by more than 16 from the golden image (-1: the
  // sizes differ).
  void Compare(const SImage& ours, const std::string& name) {
    const std::string golden = Fixture("golden/ui/dialogs/" + name + ".png");
    if (std::getenv("ZENKA_UPDATE_GOLDEN")) {
      ASSERT_TRUE(SavePng(ours, golden)) << golden;
    }
    SImage ref;
    ASSERT_TRUE(ref.LoadPng(golden)) << golden << " (ZENKA_UPDATE_GOLDEN=1 makes it)";
    ASSERT_EQ(ref.w, ours.w);
    ASSERT_EQ(ref.h, ours.h);
    int off = 0;
    for (int i = 0; i < ours.w * ours.h; i++)
      for (int s = 0; s < 24; s += 8)
        if (std::abs(int((ours.buf[i] >> s) & 255) - int((ref.buf[i] >> s) & 255)) > 16) {
          off++;
          break;
        }
    // Glyph edges may differ a little between font rasterisers; the layout may not.
    EXPECT_LE(off, ours.w * ours.h / 200) << name << ": " << off << " pixels differ";
    if (off > ours.w * ours.h / 200) SavePng(ours, settings_.Dir().File(name + ".png"));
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

}  // namespace
}  // namespace dlg_test

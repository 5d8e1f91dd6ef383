// The install-fonts dialog: the list built under the progress window, the preview in
// the temporary slot, and installing into the font library and the settings.
#include <string>
#include <vector>

#include "DialogTestUtil.h"
#include "fonts/FtLib.h"
#include "frame/Settings.h"
#include "ui/dialogs/FontProgress.h"
#include "ui/dialogs/InstallFonts.h"

namespace dlg_test {
namespace {

using F = ui::InstallFonts;

// The fixture replaces the static font lister with a fake. The fake records each character set it
// is asked for and notes whether a `FontProgress` window is open at that moment. The destructor
// puts the lister back.
class InstallFontsTest : public DialogTest {
 protected:
  // `n0` is the font count before the test, so an install shows up as `n0 + 1`.
  InstallFontsTest() : saved_(F::list_fonts), n0(FtLib::n_fonts) {
    // Two faces of the fonts the project installs, one named twice.
    F::list_fonts = [this](int cs1) {
      asked.push_back(cs1);
      // True if any window open while the list is built is a `FontProgress`.
      for (plat::Window* w : ws.ZOrder()) progress_shown |= dynamic_cast<ui::FontProgress*>(w) != nullptr;
      return std::vector<std::string>{"DejaVu Sans", "Liberation Serif", "DejaVu Sans"};
    };
  }
  ~InstallFontsTest() override {
    F::list_fonts = saved_;
    // The font library as the other tests know it.
    Settings::WriteInt("wFonts", "num", 0);
    FtLib::FreeFt();
    FtLib::InitFt();
  }
  SettingsDir settings;
  std::function<std::vector<std::string>(int)> saved_;
  const int n0;
  std::vector<int> asked;
  bool progress_shown = false;
};

TEST_F(InstallFontsTest, ListsPreviewsAndInstallsOnce) {
  std::string installed;
  // One answer for each Install click, since each click shows a message box.
  hl.AnswerMessageBox(plat::answer::kOk);
  hl.AnswerMessageBox(plat::answer::kOk);
  hl.Then([&] {
    auto* d = dynamic_cast<F*>(ws.Active());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Install Additional Fonts");
    EXPECT_TRUE(progress_shown);
    // "DejaVu Sans" is returned twice but listed once, so the count is 2.
    EXPECT_EQ(d->GetItemText(F::IDC_LISTLABEL), "Select from system fonts (2):");
    auto* list = d->ItemAs<ui::ListBox>(F::IDC_LIST);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->GetValueText(), "DejaVu Sans");
    EXPECT_EQ(d->GetItemText(F::IDC_PREVLABEL), "Font Preview (DejaVu Sans,ANSI)");
    EXPECT_EQ(d->GetItemText(F::IDC_TEST), "Custom Test String");
    EXPECT_EQ(d->preview.Text(), "Custom Test String");
    EXPECT_TRUE(FtLib::FontExists("TMP_FONT"));
    // The style and the test text rebuild the preview; the character set the list.
    Choose(hl, d->ItemAs<ui::Selector>(F::IDC_STYLE), 2);
    const std::string bold = FtLib::fonts[FtLib::TMP_FONT].name;
    EXPECT_NE(bold.find("Bold"), std::string::npos) << bold;
    TypeInto(hl, d->Item(F::IDC_TEST), "Hello");
    EXPECT_EQ(d->preview.Text(), "Hello");
    Choose(hl, d->ItemAs<ui::Selector>(F::IDC_CHARSET), 2);
    // The first list asks with 0; the third character set item asks with 204, and 1251 is stored
    // alongside it below.
    EXPECT_EQ(asked, (std::vector<int>{0, 204}));
    EXPECT_EQ(list->GetValueText(), "DejaVu Sans");  // the choice is kept
    EXPECT_EQ(d->GetItemText(F::IDC_PREVLABEL), "Font Preview (DejaVu Sans,Russian)");
    installed = FtLib::fonts[FtLib::TMP_FONT].name;
    hl.Click(d->Item(F::IDC_INSTALL));
    // The second click shows a different message, `kInstalled` plus the font's name, and the count
    // below grows by one only.
    hl.Click(d->Item(F::IDC_INSTALL));
    hl.Key(key::kEscape);
  });
  // `Run` blocks while the dialog is open; the step queued with `Then` acts on it and closes it
  // with Escape.
  F::Run(&main);
  ASSERT_EQ(hl.MessageBoxes().size(), 2u);
  EXPECT_EQ(hl.MessageBoxes()[0].text, "The font DejaVu Sans has been installed successfully");
  EXPECT_EQ(hl.MessageBoxes()[1].text, F::kInstalled + installed);
  ASSERT_EQ(FtLib::n_fonts, n0 + 1);
  EXPECT_EQ(FtLib::FontName(n0), installed);
  EXPECT_TRUE(FtLib::FontExists(installed));
  EXPECT_EQ(Settings::GetInt("wFonts", "num", 0), 1);
  EXPECT_EQ(Settings::GetString("wFont0", "font", ""), "DejaVu Sans");
  EXPECT_EQ(Settings::GetInt("wFont0", "style", -1), 2);
  EXPECT_EQ(Settings::GetInt("wFont0", "cs1", -1), 204);
  EXPECT_EQ(Settings::GetInt("wFont0", "cs2", 0), 1251);
}

TEST_F(InstallFontsTest, OutOfRangeChoicesCountAsTheFirst) {
  hl.Then([&] {
    auto* d = dynamic_cast<F*>(ws.Active());
    ASSERT_NE(d, nullptr);
    // A selection of -1 falls back to the first style and the ANSI character set.
    d->ItemAs<ui::Selector>(F::IDC_STYLE)->SetCurSel(-1);
    d->ItemAs<ui::Selector>(F::IDC_CHARSET)->SetCurSel(-1);
    EXPECT_EQ(d->Style(), 0);
    EXPECT_STREQ(d->ChosenCharset().name, "ANSI");
    hl.Key(key::kEscape);
  });
  F::Run(&main);
  EXPECT_EQ(FtLib::n_fonts, n0);
  EXPECT_EQ(Settings::GetInt("wFonts", "num", 0), 0);
}

}  // namespace
}  // namespace dlg_test

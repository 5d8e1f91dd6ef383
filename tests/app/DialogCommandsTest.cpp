// The commands that open the image options, web, print and font dialogs, and "Save for
// Print...", on the program.
#include <gtest/gtest.h>

#include "AppTestUtil.h"
#include "output/RasterExport.h"
#include "raster/SImage.h"
#include "ui/controls/standard/Selector.h"
#include "ui/dialogs/ImgOptDlg.h"
#include "ui/dialogs/InstallFonts.h"

namespace app_test {
namespace {

class DialogCommandsTest : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  // A 400 x 200 canvas at 72 dpi holding a rounded square, saved as it is.
  void Logo() {
    LxScene& doc = Doc();
    RoundedSquareDesign(doc, 400, 200, 150, 150, HslColor{20, 220, 110});
    doc.resolution = 72;
    doc.transparent = 0;
    doc.Invalidate();
    doc.MarkSaved();
  }
  // The dialog that a command opens: its caption, after steps ran on it.
  std::string Opened(const std::function<void()>& command, const std::function<void(ui::Dialog&)>& steps = {}) {
    std::string caption;
    hl.Then([&] {
      auto* d = dynamic_cast<ui::Dialog*>(ws.Active());
      ASSERT_NE(d, nullptr);
      caption = d->Caption();
      if (steps) steps(*d);
      if (!d->IsEnding()) hl.Key(key::kEscape);
    });
    command();
    hl.Settle();
    return caption;
  }
};

TEST_F(DialogCommandsTest, TheMenusOpenTheDialogs) {
  auto flags = [&](int menu, int id) {
    hl.Advance(WindowSystem::kDoubleClickMs + 1);  // a click, not the second of a double click
    hl.Click(&W().bbar[menu]);
    ui::MenuButton* b = W().mmenu ? W().mmenu->GetItem(id) : nullptr;
    const int f = b ? b->flags : -1;
    hl.Key(key::kEscape);
    return f;
  };
  for (int id : {ui::CmdId(ui::Cmd::kSaveWeb), ui::CmdId(ui::Cmd::kSavePrint), ui::CmdId(ui::Cmd::kPrint)})
    EXPECT_EQ(flags(MainWnd::kFileMenu, id), 0) << id;
  EXPECT_EQ(flags(MainWnd::kEditMenu, ui::CmdId(ui::Cmd::kImageOptions)), 0);
  EXPECT_EQ(flags(MainWnd::kHelpMenu, ui::CmdId(ui::Cmd::kAddFonts)), 0);

  Logo();
  std::vector<uint8_t> before;
  ASSERT_TRUE(Doc().SaveBytes(before));
  EXPECT_EQ(Opened([&] { W().RunCommand(ui::Cmd::kImageOptions); }), "Image Options");
  EXPECT_EQ(Opened([&] { W().RunCommand(ui::Cmd::kSaveWeb); }), "Save Image for Web...");
  const auto saved = ui::InstallFonts::list_fonts;
  ui::InstallFonts::list_fonts = [](int) { return std::vector<std::string>{"DejaVu Sans"}; };
  EXPECT_EQ(Opened([&] { W().RunCommand(ui::Cmd::kAddFonts); }), "Install Additional Fonts");
  // The edit window's Text menu offers the same.
  EXPECT_EQ(Opened([&] {
              ASSERT_TRUE(W().tedit.ToolMenu(ui::ToolEdit::kText));
              W().tedit.ClickMenu(ui::CmdId(ui::Cmd::kAddFonts));
            }),
            "Install Additional Fonts");
  ui::InstallFonts::list_fonts = saved;
  // Each was cancelled: the document is as it was.
  std::vector<uint8_t> after;
  ASSERT_TRUE(Doc().SaveBytes(after));
  EXPECT_EQ(after, before);
}

TEST_F(DialogCommandsTest, NewTakesTheImageOptionsFirst) {
  Logo();
  // Cancelled: the design stays.
  EXPECT_EQ(Opened([&] { W().RunCommand(ui::Cmd::kNew); }), "Image Options");
  EXPECT_EQ(Doc().objs.size(), 1u);
  // Accepted with a new resolution (the design is not resized): an empty document of
  // that resolution.
  EXPECT_EQ(Opened([&] { W().RunCommand(ui::Cmd::kNew); },
                   [&](ui::Dialog& d) {
                     auto* res = d.ItemAs<ui::Selector>(ui::ImgOptDlg::IDC_RES);
                     res->SetValueText("150");
                     hl.Key(key::kEnter);
                   }),
            "Image Options");
  EXPECT_TRUE(Doc().objs.empty());
  EXPECT_EQ(Doc().resolution, 150);
  EXPECT_EQ(W().Text(), "Zenka Logo Designer: New Project");
}

TEST_F(DialogCommandsTest, SaveForPrintWritesAPdfOfThePrintSize) {
  Logo();
  TempDir dir;
  hl.AnswerFileChooser(dir.File("logo.pdf"));
  EXPECT_EQ(Opened([&] { W().RunCommand(ui::Cmd::kSavePrint); }, [&](ui::Dialog& d) { hl.Click(d.Item(1)); }),
            "Save for High-Resolution Printing");
  EXPECT_EQ(hl.FileRequests().back().title, "Save for Print");
  EXPECT_EQ(hl.FileRequests().back().default_ext, "pdf");
  EXPECT_EQ(Doc().resolution, 300);
  // 400 x 200 pixels at 300 dpi: a page of 1.33 x 0.67 inches, drawn at 300 dpi as the
  // raster export draws the canvas.
  SImage page, png;
  ASSERT_TRUE(RenderPdfPage(dir.File("logo.pdf"), 300, page));
  EXPECT_EQ(page.w, 400);
  EXPECT_EQ(page.h, 200);
  RasterExport job;
  ASSERT_TRUE(job.SaveRaster(Doc(), dir.File("logo.png"), 1));
  ASSERT_TRUE(png.LoadPng(dir.File("logo.png")));
  EXPECT_LE(MeanDifference(page, png), 0.6);
}

}  // namespace
}  // namespace app_test

// The print dialog: the size it opens at, the size and place in each unit, the
// proportions, Fit to Page, the page preview with the design, printing into a PDF
// file, and what it refuses.
#include <algorithm>
#include <functional>
#include <string>

#include "DialogTestUtil.h"
#include "output/RasterExport.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "ui/dialogs/PrintDlg2.h"
#include "ui/dialogs/PrintingDlg.h"

namespace dlg_test {
namespace {

using P = ui::PrintDlg2;

class PrintDlgTest : public DialogTest {
 protected:
  PrintDlgTest() {
    RoundedSquareDesign(doc, 800, 600, 400, 400, HslColor{20, 220, 110});
    doc.transparent = 0;
    doc.bkcolor = HslColor{140, 100, 200};
  }
  // "Print..." of the File menu; steps act on the dialog while it is open, then it is
  // cancelled unless it ended.
  void Print(const std::function<void(P&)>& steps) {
    hl.Then([&] {
      auto* d = dynamic_cast<P*>(ws.Active());
      ASSERT_NE(d, nullptr);
      steps(*d);
      if (!d->IsEnding()) hl.Click(d->Item(plat::kIdCancel));
    });
    P::Print(&main, doc);
  }
  std::vector<std::string> Fields(const P& d) {
    return {d.GetItemText(P::IDC_WIDTH), d.GetItemText(P::IDC_HEIGHT), d.GetItemText(P::IDC_LEFT),
            d.GetItemText(P::IDC_TOP)};
  }
  LxScene doc;
};

TEST_F(PrintDlgTest, OpensAtTheDesignsPrintSizeOrFittedToThePage) {
  hl.AnswerPrinter(plat::PrintPage{4800, 6600, 600, "Test printer"});  // 8 x 11 inches
  // The 800 x 600 design at its resolution, centred; larger than the page, fitted.
  const struct {
    int resolution;
    std::vector<std::string> fields;
  } cases[] = {{300, {"2.67", "2.00", "2.67", "4.50"}},
               {150, {"5.33", "4.00", "1.33", "3.50"}},
               {72, {"8.00", "6.00", "0.00", "2.50"}}};
  for (const auto& c : cases) {
    doc.resolution = c.resolution;
    Print([&](P& d) { EXPECT_EQ(Fields(d), c.fields) << c.resolution; });
  }
}

TEST_F(PrintDlgTest, ThePreviewShowsTheDesignWhereItPrints) {
  TempDir dir;
  doc.resolution = 300;
  hl.AnswerPrinter(plat::PrintPage{4800, 6600, 600, "Test printer"});
  Print([&](P& d) {
    for (const char* width : {"", "4"}) {  // at its print size, then larger
      if (*width) {
        TypeInto(hl, d.Item(P::IDC_WIDTH), width);
        hl.Advance(P::kTimerMs + 10);
      }
      d.preview.UpdateNow();
      const IRect box = d.preview.ImageRect();
      ASSERT_GT(box.Width(), 20) << width;
      // The design exported at the box's scale over its background, centred in the box.
      const float c = std::min(box.Width() / 800.0f, box.Height() / 600.0f);
      SImage want;
      {
        RasterExport job;
        ASSERT_TRUE(job.SaveRaster(doc, dir.File("want.png"), c));
        ASSERT_TRUE(want.LoadPng(dir.File("want.png")));
      }
      want.Flatten(PrintLayout::Background(doc));
      const int x0 = box.left + (box.Width() - want.w) / 2, y0 = box.top + (box.Height() - want.h) / 2;
      SImage shown;
      ASSERT_TRUE(shown.Create(want.w, want.h));
      for (int y = 0; y < want.h; y++)
        for (int x = 0; x < want.w; x++) *shown.Pixel(x, y) = *d.preview.Backing().Pixel(x0 + x, y0 + y) | 0xFF000000u;
      EXPECT_LE(MeanDifference(shown, want), 1.0) << width;
      // Paper around it.
      EXPECT_EQ(*d.preview.Backing().Pixel(box.left - 2, box.top + box.Height() / 2) & 0xFFFFFFu, 0xFFFFFFu);
    }
  });
}

TEST_F(PrintDlgTest, ShowsTheSizeInEveryUnitKeepsItsProportionsAndFits) {
  doc.resolution = 300;
  hl.AnswerPrinter(plat::PrintPage{4800, 6600, 600, "Test printer"});  // 8 x 11 inches
  Print([&](P& d) {
    EXPECT_EQ(d.Caption(), "Print Image...");
    EXPECT_EQ(Fields(d), (std::vector<std::string>{"2.67", "2.00", "2.67", "4.50"}));
    const struct {
      int unit;
      const char* name;
      std::vector<std::string> fields;
    } units[] = {{1, "cm", {"6.77", "5.08", "6.77", "11.43"}},
                 {2, "pixels", {"1600", "1200", "1600", "2700"}},
                 {0, "inches", {"2.67", "2.00", "2.67", "4.50"}}};
    for (const auto& u : units) {
      Choose(hl, d.ItemAs<ui::Selector>(P::IDC_UNITS), u.unit);
      EXPECT_EQ(Fields(d), u.fields) << u.name;
      EXPECT_EQ(d.GetItemText(P::IDC_UWIDTH), u.name);
      EXPECT_EQ(d.GetItemText(P::IDC_UTOP), u.name);
    }
    // A new width: the height follows when the fields are next read.
    TypeInto(hl, d.Item(P::IDC_WIDTH), "4");
    EXPECT_EQ(d.GetItemText(P::IDC_HEIGHT), "2.00");
    hl.Advance(P::kTimerMs + 10);
    EXPECT_EQ(d.GetItemText(P::IDC_HEIGHT), "3.00");
    TypeInto(hl, d.Item(P::IDC_HEIGHT), "1.5");
    hl.Advance(P::kTimerMs + 10);
    EXPECT_EQ(d.GetItemText(P::IDC_WIDTH), "2.00");
    EXPECT_FLOAT_EQ(d.layout.lw, 1200);
    TypeInto(hl, d.Item(P::IDC_LEFT), "0.5");
    hl.Advance(P::kTimerMs + 10);
    EXPECT_FLOAT_EQ(d.layout.lx, 300);
    // The preview's box follows.
    const IRect page = d.preview.PageRect(), box = d.preview.ImageRect();
    const float k = 6600.0f / (d.preview.Height() - 20);
    EXPECT_EQ(box.left - page.left, static_cast<int>(300 / k + 2));
    EXPECT_EQ(box.Width(), static_cast<int>(1200 / k - 4));
    // A landscape design on a portrait page fills the width, centred from top to bottom.
    hl.Click(d.Item(P::IDC_FIT));
    EXPECT_EQ(Fields(d), (std::vector<std::string>{"8.00", "6.00", "0.00", "2.50"}));
  });
  EXPECT_EQ(hl.PagesPrinted(), 0);
}

TEST_F(PrintDlgTest, PrintsTheDesignAtItsSizeAndPlaceIntoAPdf) {
  TempDir dir;
  hl.AnswerPrinter(plat::PrintPage{850, 1100, 100, "PDF"});  // 8.5 x 11 inches at 100 dpi
  hl.SetPrintOutput(dir.File("page.pdf"));
  bool printing_shown = false;
  Print([&](P& d) {
    TypeInto(hl, d.Item(P::IDC_WIDTH), "2");
    TypeInto(hl, d.Item(P::IDC_LEFT), "1");
    TypeInto(hl, d.Item(P::IDC_TOP), "1.5");
    hl.Click(d.Item(P::IDC_PRINT));  // the fields are read before printing
    for (plat::Window* w : ws.ZOrder()) printing_shown |= dynamic_cast<ui::PrintingDlg*>(w) != nullptr;
  });
  EXPECT_FALSE(printing_shown);  // gone again
  EXPECT_EQ(hl.PagesPrinted(), 1);
  EXPECT_EQ(hl.LastJob(), "Zenka Document");
  SImage page;
  ASSERT_TRUE(RenderPdfPage(dir.File("page.pdf"), 100, page));
  ASSERT_EQ(page.w, 850);
  ASSERT_EQ(page.h, 1100);
  // 2 x 1.5 inches from (1, 1.5) inches: the raster export at a quarter over the
  // background, one pixel in from the place.
  SImage quarter;
  {
    RasterExport job;
    ASSERT_TRUE(job.SaveRaster(doc, dir.File("q.png"), 0.25f));
    ASSERT_TRUE(quarter.LoadPng(dir.File("q.png")));
  }
  ASSERT_EQ(quarter.w, 200);
  SImage placed;
  ASSERT_TRUE(placed.Create(200, 150));
  for (int y = 0; y < 150; y++)
    for (int x = 0; x < 200; x++) *placed.Pixel(x, y) = *page.Pixel(101 + x, 151 + y);
  EXPECT_LE(MeanDifference(placed, quarter), 0.5);
  EXPECT_EQ(*page.Pixel(99, 200) & 0xFFFFFFu, 0xFFFFFFu);  // paper left of the design
  EXPECT_EQ(*page.Pixel(200, 149) & 0xFFFFFFu, 0xFFFFFFu);  // and above it
}

TEST_F(PrintDlgTest, RefusesAnEmptyDesignAndSizesThatAreNoNumbers) {
  LxScene empty;
  hl.AnswerMessageBox(plat::answer::kOk);
  P::Print(&main, empty);  // no printer is asked for
  ASSERT_EQ(hl.MessageBoxes().size(), 1u);
  EXPECT_EQ(hl.MessageBoxes()[0].text, P::kEmpty);
  // A cancelled printer choice shows nothing.
  hl.AnswerPrinter(std::nullopt);
  P::Print(&main, doc);
  EXPECT_EQ(hl.MessageBoxes().size(), 1u);
  hl.AnswerPrinter(plat::PrintPage{850, 1100, 100, "Test"});
  for (const char* bad : {"0", "abc", ""}) {
    hl.AnswerMessageBox(plat::answer::kOk);
    bool open = false;
    Print([&](P& d) {
      TypeInto(hl, d.Item(P::IDC_WIDTH), bad);
      hl.Click(d.Item(P::IDC_PRINT));
      open = !d.IsEnding();
    });
    EXPECT_TRUE(open) << bad;
    EXPECT_EQ(hl.MessageBoxes().back().text, P::kBadSize) << bad;
  }
  EXPECT_EQ(hl.PagesPrinted(), 0);
}

}  // namespace
}  // namespace dlg_test

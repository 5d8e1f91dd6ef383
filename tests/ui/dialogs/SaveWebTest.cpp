// Saving for the web: the format list and its settings, the enable rules, the chooser,
// the saved files, the HTML code window and its "Copy Code".
#include <filesystem>
#include <functional>
#include <string>

#include "DialogTestUtil.h"
#include "frame/Settings.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "ui/dialogs/SaveWeb.h"
#include "ui/dialogs/SaveWebHtm.h"

namespace dlg_test {
namespace {

using W = ui::SaveWeb;

// The fixture builds a 600 x 400 design; the tests set the stored choices, run the dialog and
// check the files, the code window and the settings.
class SaveWebTest : public DialogTest {
 protected:
  SaveWebTest() { Canvas(600, 400); }
  void Canvas(int w, int h) {
    // Cleared first so that a second call replaces the design rather than adding to it.
    doc.objs.clear();
    RoundedSquareDesign(doc, w, h, 100, 100, HslColor{20, 220, 110});
  }
  SettingsDir settings;
  TempDir dir;
  LxScene doc;
};

TEST_F(SaveWebTest, OpensWithTheStoredChoicesAndFollowsTheEnableRules) {
  // A stored format outside the list means the first; the multipliers' items.
  const std::pair<int, int> formats[] = {{-1, 0}, {0, 0}, {3, 3}, {4, 0}, {99, 0}};
  for (const auto& [stored, item] : formats) {
    Settings::WriteInt("saveweb", "ext", stored);
    EXPECT_EQ(W::StoredFormat(), item) << stored;
  }
  // Densities 0 and 1 map to item 0, 2 to item 1, and 3 or more to item 2.
  const std::pair<int, int> densities[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
  for (const auto& [dpi, item] : densities) EXPECT_EQ(W::DensityItem(dpi), item) << dpi;
  // The multiplier is the leading number of the item text. Empty text gives 1, and "9x" gives 4,
  // the largest value.
  const std::pair<const char*, int> multipliers[] = {{"1x (None)", 1}, {"3x HiDPI Monitors", 3}, {"", 1}, {"9x", 4}};
  for (const auto& [text, k] : multipliers) EXPECT_EQ(W::Multiplier(text), k) << text;

  // Format 7 is outside the list, so the dialog opens on item 0, WebP; density 3 opens on the 3x
  // item.
  Settings::WriteInt("saveweb", "ext", 7);
  Settings::WriteInt("saveweb", "dpi", 3);
  doc.transparent = 1;
  std::vector<uint8_t> before;
  ASSERT_TRUE(doc.SaveBytes(before));
  W d(doc);
  Run(d, [&] {
    EXPECT_EQ(d.Caption(), "Save Image for Web...");
    EXPECT_EQ(d.GetItemText(W::IDC_FORMAT), "WebP (recommended: SEO boost!)");
    EXPECT_EQ(d.GetItemText(W::IDC_DPI), "3x HiDPI Monitors");
    EXPECT_TRUE(d.IsChecked(W::IDC_TRANSPARENT));
    // SVG has no multiplier, JPEG no transparency.
    const struct {
      int format;
      bool dpi, transparent;
    } rules[] = {{2, false, true}, {3, true, false}, {1, true, true}, {0, true, true}};
    for (const auto& r : rules) {
      Choose(hl, d.ItemAs<ui::Selector>(W::IDC_FORMAT), r.format);
      EXPECT_EQ(d.Item(W::IDC_DPI)->IsEnabled(), r.dpi) << r.format;
      EXPECT_EQ(d.Item(W::IDC_TRANSPARENT)->IsEnabled(), r.transparent) << r.format;
    }
    // Transparency is toggled just before the dialog closes without Ok; the snapshot below shows
    // the document unchanged.
    hl.Click(d.Item(W::IDC_TRANSPARENT));
  });
  // Cancel: the document and the settings as they were.
  std::vector<uint8_t> after;
  ASSERT_TRUE(doc.SaveBytes(after));
  EXPECT_EQ(after, before);
  EXPECT_EQ(Settings::GetInt("saveweb", "ext", -5), 7);
  // No file chooser was opened.
  EXPECT_TRUE(hl.FileRequests().empty());
}

TEST_F(SaveWebTest, PngAtTwiceTheDensityShowsTheCodeAndCopiesIt) {
  std::string code, note;
  hl.AnswerFileChooser(dir.File("logo.png"));
  W d(doc);
  Run(d, [&] {
    Choose(hl, d.ItemAs<ui::Selector>(W::IDC_FORMAT), 1);
    // Density item 1 is 2x, stored as 2; the PNG is 1200 x 800 while the code keeps the 600 x 400
    // page size.
    Choose(hl, d.ItemAs<ui::Selector>(W::IDC_DPI), 1);
    // The HTML code window comes next.
    hl.Then([&] {
      auto* htm = dynamic_cast<ui::SaveWebHtm*>(ws.Active());
      ASSERT_NE(htm, nullptr);
      EXPECT_EQ(htm->Caption(), "HTML Code for your logo...");
      code = htm->GetItemText(ui::SaveWebHtm::IDC_CODE);
      note = htm->GetItemText(ui::SaveWebHtm::IDC_NOTE);
      hl.Click(htm->Item(ui::SaveWebHtm::IDC_COPY));
      hl.Key(key::kEscape);
    });
    hl.Click(d.Item(plat::kIdOk));
  });
  EXPECT_EQ(code, "<img src=\"logo.png\" alt=\"Website Logo\" width=\"600\" height=\"400\">");
  EXPECT_EQ(note,
            "Please set correct image width (600px) and height (400px) on your Web page\n\nLogo can be blurry or too "
            "large otherwise!");
  std::string clip;
  ASSERT_TRUE(ws.Clip().GetText(clip));
  EXPECT_EQ(clip, code);
  SImage img;
  ASSERT_TRUE(img.LoadPng(dir.File("logo.png")));
  EXPECT_EQ(img.w, 1200);
  EXPECT_EQ(img.h, 800);
  const plat::FileRequest& r = hl.FileRequests().back();
  EXPECT_EQ(r.title, "Save Image As...");
  EXPECT_EQ(r.filters, (std::vector<plat::FileFilter>{{"png files (*.png)", {"*.png"}}}));
  EXPECT_EQ(r.default_ext, "png");
  EXPECT_TRUE(r.overwrite_prompt);
  // The choices are kept for the next opening.
  EXPECT_EQ(Settings::GetInt("saveweb", "ext", -1), 1);
  EXPECT_EQ(Settings::GetInt("saveweb", "dpi", -1), 2);
}

TEST_F(SaveWebTest, ARefusedSaveKeepsTheDialogOpenAndACancelledChooserClosesIt) {
  // WebP at 3x of a 4000-pixel canvas is beyond WebP's 10000 pixels.
  Canvas(4000, 100);
  Settings::WriteInt("saveweb", "dpi", 3);
  MessageCapture messages;
  hl.AnswerFileChooser(dir.File("big.webp"));
  W d(doc);
  bool open = false;
  Run(d, [&] {
    hl.Click(d.Item(plat::kIdOk));
    // The refusal leaves the dialog open, and neither the WebP file nor its PNG fallback is
    // written.
    open = !d.IsEnding();
  });
  EXPECT_TRUE(open);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts()[0], RasterExport::kTooLarge);
  EXPECT_FALSE(std::filesystem::exists(dir.File("big.webp")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("big_fb.png")));
  // A cancelled chooser ends the dialog without a file.
  hl.AnswerFileChooser(std::nullopt);
  W again(doc);
  bool ended = false;
  Run(again, [&] {
    hl.Click(again.Item(plat::kIdOk));
    ended = again.IsEnding();
  });
  EXPECT_TRUE(ended);
}

TEST_F(SaveWebTest, WebpComesWithItsFallbackAndSvgShowsNoCode) {
  std::string code;
  // Without choosing a format the default, WebP, is used; density item 0 is 1x, so the code keeps
  // 600 x 400.
  hl.AnswerFileChooser(dir.File("logo.webp"));
  W d(doc);
  Run(d, [&] {
    Choose(hl, d.ItemAs<ui::Selector>(W::IDC_DPI), 0);
    hl.Then([&] {
      auto* htm = dynamic_cast<ui::SaveWebHtm*>(ws.Active());
      ASSERT_NE(htm, nullptr);
      code = htm->GetItemText(ui::SaveWebHtm::IDC_CODE);
      hl.Key(key::kEscape);
    });
    hl.Click(d.Item(plat::kIdOk));
  });
  EXPECT_EQ(code,
            "<picture><source srcset=\"logo.webp\" type=\"image/webp\"><img src=\"logo_fb.png\" alt=\"Website Logo\" "
            "width=\"600\" height=\"400\"></picture>");
  EXPECT_TRUE(std::filesystem::exists(dir.File("logo_fb.png")));
  // No step is queued for SVG because no code window follows; the SVG's viewBox carries the canvas
  // size.
  hl.AnswerFileChooser(dir.File("logo.svg"));
  W svg(doc);
  bool ended = false;
  Run(svg, [&] {
    Choose(hl, svg.ItemAs<ui::Selector>(W::IDC_FORMAT), 2);
    hl.Click(svg.Item(plat::kIdOk));
    ended = svg.IsEnding();
  });
  EXPECT_TRUE(ended);
  EXPECT_NE(ReadFile(dir.File("logo.svg")).find("viewBox=\"0 0 600 400\""), std::string::npos);
}

}  // namespace
}  // namespace dlg_test

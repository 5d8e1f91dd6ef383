// The services: clipboard formats, file choosers, message boxes, printing, the
// screen, system colours and web pages.
#include <fstream>

#include "PlatformTestUtil.h"
#include "frame/StBase.h"
#include "frame/WebOpener.h"
#include "support/TestSupport.h"

namespace plat_test {
namespace {

// Checks that each format reads back, that private format names match case-sensitively, that a
// failed read leaves its output alone, and that every Put replaces all formats at once.
TEST_F(PlatformTest, ClipboardHoldsTextBitmapAndPrivateFormats) {
  Clipboard& c = ws.Clip();
  EXPECT_FALSE(c.HasText() || c.HasBitmap() || c.HasFormat("ZNK-CLP"));
  ClipData d;
  d.text = "Zenka";
  ASSERT_TRUE(d.bitmap.Create(3, 2, ARGB_MAKE(255, 10, 20, 30)));
  *d.bitmap.Pixel(2, 1) = ARGB_MAKE(255, 1, 2, 3);
  d.formats.push_back({"ZNK-CLP", {0x6A, 0x8D, 0, 0, 5, 6}});
  ASSERT_TRUE(c.Put(std::move(d)));

  std::string text;
  SImage img;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(c.HasText());
  EXPECT_TRUE(c.HasBitmap());
  EXPECT_TRUE(c.HasFormat("ZNK-CLP"));
  // The same name in lower case is not found.
  EXPECT_FALSE(c.HasFormat("znk-clp"));
  ASSERT_TRUE(c.GetText(text));
  EXPECT_EQ(text, "Zenka");
  ASSERT_TRUE(c.GetBitmap(img));
  ASSERT_EQ(img.w, 3);
  ASSERT_EQ(img.h, 2);
  EXPECT_EQ(*img.Pixel(2, 1), ARGB_MAKE(255, 1, 2, 3));
  EXPECT_EQ(*img.Pixel(0, 0), ARGB_MAKE(255, 10, 20, 30));
  ASSERT_TRUE(c.GetFormat("ZNK-CLP", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x6A, 0x8D, 0, 0, 5, 6}));
  EXPECT_FALSE(c.GetFormat("OTHER", bytes));
  // The failed GetFormat keeps the six bytes from the previous successful read.
  EXPECT_EQ(bytes.size(), 6u);  // left alone

  // Putting replaces everything: a bitmap alone from another program.
  ClipData other;
  ASSERT_TRUE(other.bitmap.Create(1, 1, ARGB_MAKE(255, 9, 9, 9)));
  ASSERT_TRUE(c.Put(std::move(other)));
  // The text and private format from the first Put are gone, although this Put carried only a
  // bitmap.
  EXPECT_FALSE(c.HasText());
  EXPECT_FALSE(c.HasFormat("ZNK-CLP"));
  EXPECT_TRUE(c.HasBitmap());
  text = "kept";
  // With no text on the clipboard, GetText returns false and leaves its argument as it was.
  EXPECT_FALSE(c.GetText(text));
  EXPECT_EQ(text, "kept");
}

// Filters come as description and pattern-list pairs separated by "|". Patterns are split on ";"
// with surrounding spaces dropped. "||" ends the list, and a missing end is accepted. A pair whose
// patterns are all blank is skipped, and a description with no pattern part yields nothing.
TEST(FileFilters, ReadTheChooserNotation) {
  struct Case {
    const char* text;
    std::vector<FileFilter> want;
  };
  const Case cases[] = {
      {"Zenka Project File (*.zenka)|*.zenka; *.qv8||",
       {{"Zenka Project File (*.zenka)", {"*.zenka", "*.qv8"}}}},
      {"Zenka Project (*.zenka)|*.zenka||", {{"Zenka Project (*.zenka)", {"*.zenka"}}}},
      {"All Formats|*.*|PNG (*.png)|*.png|JPEG (*.jpg)|*.jpg||",
       {{"All Formats", {"*.*"}}, {"PNG (*.png)", {"*.png"}}, {"JPEG (*.jpg)", {"*.jpg"}}}},
      {"A|*.a", {{"A", {"*.a"}}}},                  // no closing bars
      {"A|*.a||B|*.b||", {{"A", {"*.a"}}}},         // the list ends at "||"
      {"A| ; |B|*.b||", {{"B", {"*.b"}}}},          // a description without patterns
      {"Lonely||", {}},
      {"", {}},
  };
  // Streaming the input text names the failing case in the message.
  for (const Case& c : cases) EXPECT_EQ(ParseFilters(c.text), c.want) << c.text;
}

TEST_F(PlatformTest, FileChooserAddsTheDefaultExtensionAndAsksBeforeReplacing) {
  TempDir dir;
  ASSERT_TRUE(WriteFile(dir.File("logo.zenka"), "x"));
  FileRequest save;
  save.save = true;
  save.title = "Save Project As";
  save.filters = ParseFilters("Zenka Project (*.zenka)|*.zenka||");
  save.default_ext = "zenka";
  save.overwrite_prompt = true;

  // Each AnswerFileChooser queues the path the next chooser returns. "new" has no extension, so
  // default_ext is appended, giving "new.zenka".
  hl.AnswerFileChooser(dir.File("new"));
  EXPECT_EQ(ws.ChooseFile(nullptr, save), dir.File("new.zenka"));
  hl.AnswerFileChooser(dir.File("logo"));
  // "logo" becomes "logo.zenka", which exists. The overwrite prompt therefore appears, and
  // answering No makes the whole choice empty.
  hl.AnswerMessageBox(answer::kNo);
  EXPECT_EQ(ws.ChooseFile(nullptr, save), std::nullopt);
  hl.AnswerFileChooser(dir.File("logo"));
  hl.AnswerMessageBox(answer::kYes);
  EXPECT_EQ(ws.ChooseFile(nullptr, save), dir.File("logo.zenka"));
  ASSERT_EQ(hl.MessageBoxes().size(), 2u);
  // The prompt names only the file, with the extension added, not the full path.
  EXPECT_EQ(hl.MessageBoxes()[0].text, "logo.zenka already exists.\nDo you want to replace it?");
  EXPECT_EQ(hl.MessageBoxes()[0].buttons, Buttons::kYesNo);
  // A name with its own extension is kept even when that extension differs from default_ext.
  hl.AnswerFileChooser(dir.File("logo.png"));  // an extension of its own stays
  EXPECT_EQ(ws.ChooseFile(nullptr, save), dir.File("logo.png"));
  hl.AnswerFileChooser(std::nullopt);  // cancelled
  EXPECT_EQ(ws.ChooseFile(nullptr, save), std::nullopt);

  FileRequest open;
  open.title = "Open Zenka Project File";
  open.default_ext = "*.*";
  open.must_exist = true;
  hl.AnswerFileChooser(dir.File("logo.zenka"));
  EXPECT_EQ(ws.ChooseFile(nullptr, open), dir.File("logo.zenka"));
  hl.AnswerFileChooser(dir.File("missing.zenka"));
  // must_exist turns a path that is not on disk into no result.
  EXPECT_EQ(ws.ChooseFile(nullptr, open), std::nullopt);
  // Seven choosers ran, five for saving and two for opening. Each one is recorded whether or not
  // it produced a path, including the cancelled and refused ones.
  ASSERT_EQ(hl.FileRequests().size(), 7u);
  EXPECT_EQ(hl.FileRequests()[0].title, "Save Project As");
  EXPECT_EQ(hl.FileRequests()[0].filters.size(), 1u);
  EXPECT_EQ(hl.FileRequests()[6].title, "Open Zenka Project File");

  // A chooser the test did not expect fails it and answers "cancelled".
  std::vector<std::string> failures;
  hl.SetFailureHandler([&failures](const std::string& s) { failures.push_back(s); });
  // No answer is queued, so the backend reports to the handler installed above and the call
  // returns empty.
  EXPECT_EQ(ws.ChooseFile(nullptr, open), std::nullopt);
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(PlatformTest, MessageBoxesGoToTheProgramsOwnDialog) {
  hl.AnswerMessageBox(answer::kYes);
  // Without a hook, the backend answers from its queue and records the box.
  EXPECT_EQ(ws.MessageBox(nullptr, "Save?", "Zenka", Buttons::kYesNoCancel), answer::kYes);
  std::string seen;
  // Once a hook is set, boxes go to the hook instead of the backend, which is why the backend
  // still holds only the first box.
  ws.SetMessageBoxHook([&seen](Window*, const std::string& text, const std::string&, Buttons) {
    seen = text;
    return answer::kCancel;
  });
  EXPECT_EQ(ws.MessageBox(nullptr, "Zenka Project file was not saved.", "Zenka",
                          Buttons::kYesNoCancel),
            answer::kCancel);
  EXPECT_EQ(seen, "Zenka Project file was not saved.");
  EXPECT_EQ(hl.MessageBoxes().size(), 1u);
}

TEST_F(PlatformTest, PrintingSendsStripsToThePage) {
  TempDir dir;
  // No printer yet, then a cancelled choice.
  EXPECT_EQ(ws.PrintOnPrinter("job", [](StripSink&) { return true; }), PrintResult::kFailed);
  hl.AnswerPrinter(std::nullopt);
  // A cancelled choice reports kCancelled and leaves no printer set.
  EXPECT_EQ(ws.ChoosePrinter(nullptr), PrintResult::kCancelled);
  EXPECT_FALSE(ws.HasPrinter());

  hl.AnswerPrinter(PrintPage{60, 40, 300, "Test printer"});
  ASSERT_EQ(ws.ChoosePrinter(nullptr), PrintResult::kDone);
  ASSERT_TRUE(ws.HasPrinter());
  EXPECT_EQ(ws.Printer().width, 60);
  EXPECT_EQ(ws.Printer().dpi, 300);
  hl.SetPrintOutput(dir.File("page.png"));
  // Draws two 20x5 strips at x 10: the first at y 10 in (0,50,0), the second at y 15 in
  // (100,50,0). So (10,10) is in the first strip and (29,19) is the last pixel of the second.
  // (30,10) and (10,20) lie just outside both and stay white.
  auto draw = [](StripSink& sink) {
    SImage strip;
    for (int i = 0; i < 2; i++) {
      EXPECT_TRUE(strip.Create(20, 5, ARGB_MAKE(255, 100 * i, 50, 0)));
      // When Strip returns false, the drawer stops and reports failure.
      if (!sink.Strip(strip, 10, 10 + 5 * i)) return false;
    }
    return true;
  };
  ASSERT_EQ(ws.PrintOnPrinter("Zenka Document", draw), PrintResult::kDone);
  EXPECT_EQ(hl.PagesPrinted(), 1);
  EXPECT_EQ(hl.LastJob(), "Zenka Document");
  const SImage& page = hl.LastPage();
  ASSERT_EQ(page.w, 60);
  ASSERT_EQ(page.h, 40);
  EXPECT_EQ(*page.Pixel(10, 10), ARGB_MAKE(255, 0, 50, 0));
  EXPECT_EQ(*page.Pixel(29, 19), ARGB_MAKE(255, 100, 50, 0));
  EXPECT_EQ(*page.Pixel(30, 10), ARGB_MAKE(255, 255, 255, 255));
  EXPECT_EQ(*page.Pixel(10, 20), ARGB_MAKE(255, 255, 255, 255));
  SImage back;
  ASSERT_TRUE(back.LoadPng(dir.File("page.png")));
  ASSERT_EQ(back.w, 60);
  const uint32_t v = *back.Pixel(29, 19);  // the reader premultiplies with >> 8
  // A tolerance of 1 covers that rounding for red and green. Blue is 0 and stays exact.
  EXPECT_NEAR(int((v >> 16) & 255), 100, 1);
  EXPECT_NEAR(int((v >> 8) & 255), 50, 1);
  EXPECT_EQ(v & 255, 0u);

  // A drawer that gives up cancels the page.
  EXPECT_EQ(ws.PrintOnPrinter("x", [](StripSink&) { return false; }), PrintResult::kCancelled);
  // The count stays at 1, because the cancelled job printed no page.
  EXPECT_EQ(hl.PagesPrinted(), 1);
  // A page of its own size into a file; nonsense sizes fail.
  EXPECT_EQ(ws.PrintPdf(dir.File("page2.pdf"), PrintPage{30, 30, 72, ""}, "x", draw),
            PrintResult::kDone);
  // The PDF page is also kept as the last page. Its size comes from the PrintPage passed here, not
  // from the chosen 60x40 printer.
  EXPECT_EQ(hl.LastPage().w, 30);
  // The file is a PDF page of 30 x 30 points holding the strips.
  SImage pdf;
  // At 72 dpi one point maps to one pixel, so the 30-point page renders 30 pixels wide with the
  // strips where they were drawn.
  ASSERT_TRUE(RenderPdfPage(dir.File("page2.pdf"), 72, pdf));
  ASSERT_EQ(pdf.w, 30);
  // 0x643200 is (100,50,0), the second strip's colour, at the same pixel as on the printer page.
  EXPECT_EQ(*pdf.Pixel(29, 19) & 0xFFFFFFu, 0x643200u);
  EXPECT_EQ(*pdf.Pixel(5, 5) & 0xFFFFFFu, 0xFFFFFFu);
  // A zero width is one of the sizes rejected with kFailed.
  EXPECT_EQ(ws.PrintPdf(dir.File("bad.pdf"), PrintPage{0, 30, 72, ""}, "x", draw),
            PrintResult::kFailed);
  ws.ForgetPrinter();
  EXPECT_FALSE(ws.HasPrinter());
}

TEST_F(PlatformTest, ScreenMetricsDescribeTheScreen) {
  hl.SetScreen(ScreenInfo{1920, 1080, 144, 508, 286});
  ScreenInfo s = ws.Screen();
  // Feeds the reported metrics into StBase's static fields. At 144 dpi they yield a ui_scale of
  // 1.44.
  StBase::SetScreen(s.width, s.height, s.dpi, s.width_mm, s.height_mm);
  EXPECT_EQ(StBase::screen_w, 1920);
  EXPECT_EQ(StBase::screen_h, 1080);
  EXPECT_FLOAT_EQ(StBase::ui_scale, 1.44f);
  // rfind from position 0 tests only whether the description starts with this text.
  EXPECT_EQ(StBase::screen_desc.rfind("w1920h1080s144d23os", 0), 0u);
  // StBase's fields are static, so they are set back to other fixed metrics here to keep this
  // screen from carrying into later tests.
  StBase::SetScreen(1024, 768, 96, 271, 203);
}

TEST(SystemColours, HaveFixedClassicValues) {
  struct Case {
    SysColor c;
    uint32_t rgb;
  };
  const Case cases[] = {
      {SysColor::kButtonFace, RGB_MAKE(240, 240, 240)},
      {SysColor::kGrayText, RGB_MAKE(109, 109, 109)},
      {SysColor::kButtonText, RGB_MAKE(0, 0, 0)},
      {SysColor::kActiveCaption, RGB_MAKE(153, 180, 209)},
      {SysColor::kInactiveCaption, RGB_MAKE(191, 205, 219)},
      {SysColor::kButtonShadow, RGB_MAKE(160, 160, 160)},
  };
  // Printing the enum as an int names the failing case.
  for (const Case& c : cases) EXPECT_EQ(GetSysColor(c.c), c.rgb) << static_cast<int>(c.c);
}

TEST_F(PlatformTest, WebPagesOpenThroughTheWebOpener) {
  std::vector<std::string> got;
  // SetLauncher returns the launcher it replaces, and the old one is put back right after the
  // call.
  auto old = WebOpener::SetLauncher([&got](const std::vector<std::string>& argv) {
    got = argv;
    return true;
  });
  EXPECT_TRUE(ws.OpenWebPage("home"));
  WebOpener::SetLauncher(old);
  // The launcher receives an argument vector whose second entry is the address WebOpener gives for
  // the page name.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], WebOpener::Address("home"));
}

}  // namespace
}  // namespace plat_test

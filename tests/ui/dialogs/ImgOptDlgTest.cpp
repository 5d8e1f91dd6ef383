// The image options dialog on a document: its fields, units, limits, enable rules and
// what "Ok" and "Cancel" leave in the document.
#include <functional>
#include <string>

#include "DialogTestUtil.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "ui/dialogs/ImgOptDlg.h"

namespace dlg_test {
namespace {

using D = ui::ImgOptDlg;

// Fixture shared by every test: an 800 x 600 design with one shape at 72 dpi on a solid
// background; the tests read the dialog's fields and then check what it wrote back into `doc`.
class ImgOptTest : public DialogTest {
 protected:
  ImgOptTest() {
    // The shape starts 200 wide, which is the value `ShapeWidth` reads back when no resize
    // happened.
    RoundedSquareDesign(doc, 800, 600, 200, 100, HslColor{20, 220, 110});
    // At 72 dpi the canvas is 800 / 72 = 11.11 by 600 / 72 = 8.33 inches, the values the first
    // test expects.
    doc.resolution = 72;
    doc.bkcolor = HslColor{100, 150, 90};
  }
  // A saved snapshot of the whole document; two equal snapshots show that a Cancel left every
  // saved field as it was.
  std::vector<uint8_t> Bytes() {
    std::vector<uint8_t> b;
    EXPECT_TRUE(doc.SaveBytes(b));
    return b;
  }
  // The x scale of the first object's transform, so `doc.objs` must not be empty; it shows whether
  // the design was scaled to a new canvas.
  float ShapeWidth() const { return doc.objs[0]->transform.m[0][0]; }
  // Every message box text shown so far, in order; a test slices off the ones from before its own
  // step.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> t;
    for (const auto& b : hl.MessageBoxes()) t.push_back(b.text);
    return t;
  }
  LxScene doc;
};

TEST_F(ImgOptTest, ShowsTheCanvasInEveryUnitAndCancelChangesNothing) {
  const std::vector<uint8_t> before = Bytes();
  D d(doc);
  const int rc = Run(d, [&] {
    EXPECT_EQ(d.Caption(), "Image Options");
    EXPECT_TRUE(d.IsChecked(D::IDC_FIXED));
    EXPECT_EQ(d.GetItemText(D::IDC_RES), "72 dpi");
    EXPECT_EQ(d.GetItemText(D::IDC_BACK), "Solid Color");
    EXPECT_EQ(d.cbtn.color, doc.bkcolor);
    // Each unit shows the size as the unit before it left it (8.33 inches are 599.76
    // pixels, 21.16 cm).
    struct Case {
      int unit;
      const char *label, *width, *height;
    } cases[] = {{1, "Width, inches:", "11.11", "8.33"},
                 {2, "Width, cm:", "28.22", "21.16"},
                 {0, "Width, pixels:", "800", "600"}};
    // Inches to cm goes from the shown inches: 11.11 x 2.54 = 28.2194, shown as 28.22; the pass
    // ends on pixels to prove the round trip lands back on 800 x 600.
    for (const Case& c : cases) {
      Choose(hl, d.ItemAs<ui::Selector>(D::IDC_UNITS), c.unit);
      EXPECT_EQ(d.GetItemText(D::IDC_WLABEL), c.label);
      EXPECT_EQ(d.GetItemText(D::IDC_WIDTH), c.width);
      EXPECT_EQ(d.GetItemText(D::IDC_HEIGHT), c.height);
    }
    // A resolution typed whole, or chosen, rewrites inches from the same pixels.
    Choose(hl, d.ItemAs<ui::Selector>(D::IDC_UNITS), 1);
    // The pixel size stays 800, so at 100 dpi the width becomes 800 / 100 = 8.00 inches.
    TypeInto(hl, d.ItemAs<ui::Selector>(D::IDC_RES)->Edit(), "100");
    EXPECT_EQ(d.GetItemText(D::IDC_WIDTH), "8.00");
    // Only the leading number is read, so the trailing word is ignored and the resolution stays
    // 100.
    TypeInto(hl, d.ItemAs<ui::Selector>(D::IDC_RES)->Edit(), "100 dots");
    EXPECT_EQ(d.resolution, 100);
    // The third list item is 300 dpi, giving 800 / 300 = 2.67 inches.
    Choose(hl, d.ItemAs<ui::Selector>(D::IDC_RES), 2);
    EXPECT_EQ(d.resolution, 300);
    EXPECT_EQ(d.GetItemText(D::IDC_WIDTH), "2.67");
    // Enable rules: the size with the fixed canvas, the colour with a solid background.
    hl.Click(d.Item(D::IDC_FIXED));
    for (int id : {D::IDC_WIDTH, D::IDC_HEIGHT, D::IDC_WLABEL, D::IDC_HLABEL})
      EXPECT_FALSE(d.Item(id)->IsEnabled()) << id;
    // All four background items are visited; only `kSolid` enables the colour button and its
    // label.
    for (int b : {0, 2, 3, 1}) {
      Choose(hl, d.ItemAs<ui::Selector>(D::IDC_BACK), b);
      EXPECT_EQ(d.cbtn.IsEnabled(), b == D::kSolid) << b;
      EXPECT_EQ(d.Item(D::IDC_CLRLABEL)->IsEnabled(), b == D::kSolid) << b;
    }
  });
  EXPECT_EQ(rc, plat::kIdCancel);
  EXPECT_EQ(Bytes(), before);
  // A resolution changed and then cancelled is never checked, so no message appears.
  EXPECT_TRUE(hl.MessageBoxes().empty());
}

// With `fixed` at 0, opening the dialog copies the design's export bounds into the canvas size and
// `w0`, and Cancel does not undo this.
TEST_F(ImgOptTest, ACanvasFollowingTheDesignTakesItsSizeEvenOnCancel) {
  doc.fixed = 0;
  const IRect r = doc.ExportBounds(1);
  D d(doc);
  Run(d, [&] {
    EXPECT_FALSE(d.Item(D::IDC_WIDTH)->IsEnabled());
    EXPECT_EQ(d.GetItemText(D::IDC_WIDTH), std::to_string(r.Width()));
  });
  EXPECT_EQ(doc.cwidth, r.Width());
  EXPECT_EQ(doc.cheight, r.Height());
  EXPECT_EQ(d.w0, r.Width());
}

// The cases put 72 and 1200 inside the accepted range and 50 and 1201 outside it.
TEST_F(ImgOptTest, ResolutionOutsideTheLimitsKeepsTheDialogOpen) {
  struct Case {
    const char* typed;
    bool accepted;
  } cases[] = {{"50", false}, {"72", true}, {"1200", true}, {"1201", false}};
  for (const Case& c : cases) {
    // Reset each time, because an accepted case writes the typed value into the document.
    doc.resolution = 300;
    D d(doc);
    bool open_after = false;
    // A refused value shows one box, so its answer is queued before the dialog opens.
    if (!c.accepted) hl.AnswerMessageBox(plat::answer::kOk);
    const size_t boxes = hl.MessageBoxes().size();
    const int rc = Run(d, [&] {
      TypeInto(hl, d.ItemAs<ui::Selector>(D::IDC_RES)->Edit(), c.typed);
      hl.Click(d.Item(plat::kIdOk));
      // A refused Ok leaves the dialog running; the run then ends as Cancel, as the expected
      // result shows.
      open_after = !d.IsEnding();
    });
    EXPECT_EQ(rc, c.accepted ? plat::kIdOk : plat::kIdCancel) << c.typed;
    EXPECT_EQ(open_after, !c.accepted) << c.typed;
    EXPECT_EQ(hl.MessageBoxes().size(), boxes + (c.accepted ? 0 : 1)) << c.typed;
    if (!c.accepted) {
      EXPECT_EQ(hl.MessageBoxes().back().text, D::kBadResolution);
    }
    // `std::atoi` turns the accepted text back into the resolution the document should now hold.
    EXPECT_EQ(doc.resolution, c.accepted ? std::atoi(c.typed) : 300) << c.typed;
  }
}

// The table shows that 801 x 600 asks nothing and keeps 800 x 600, while 802 asks. 10000 x 10001
// first warns that it is too large and then asks, but 10000 x 10000 only asks. Print mode tells
// instead of asking, and a zero width is refused with the canvas left as it was.
TEST_F(ImgOptTest, ANewCanvasSizeAsksAsItShould) {
  struct Case {
    int print_mode;
    const char *w, *h;
    std::vector<std::string> asked;
    int answer;  // to the last question
    int cw, ch;
    bool resized;  // the design follows the canvas
  } cases[] = {
      {0, "801", "600", {}, 0, 800, 600, false},
      {0, "802", "600", {D::kAskResizeCanvas}, plat::answer::kNo, 802, 600, false},
      {0, "1600", "1200", {D::kAskResizeCanvas}, plat::answer::kYes, 1600, 1200, true},
      {0, "10000", "10001", {D::kTooLarge, D::kAskResizeCanvas}, plat::answer::kNo, 10000, 10001, false},
      {0, "10000", "10000", {D::kAskResizeCanvas}, plat::answer::kNo, 10000, 10000, false},
      {1, "10000", "10001", {D::kTellResizeCanvas}, plat::answer::kOk, 10000, 10001, true},
      {0, "0", "600", {D::kBadSize}, plat::answer::kOk, 800, 600, false},
  };
  for (const Case& c : cases) {
    doc.cwidth = 800;
    doc.cheight = 600;
    // Every case starts from the same 200 x 100 shape; `Invalidate` makes the document take the
    // reset transform into account.
    doc.objs[0]->transform = Matrix4::Scaling(200, 100);
    doc.Invalidate();
    // Every question before the last is answered Ok and the last gets the case's answer: for 10000
    // x 10001 the warning gets Ok and the question gets No.
    for (size_t i = 0; i < c.asked.size(); i++)
      hl.AnswerMessageBox(i + 1 < c.asked.size() ? plat::answer::kOk : c.answer);
    const size_t seen = hl.MessageBoxes().size();
    D d(doc, c.print_mode);
    Run(d, [&] {
      Choose(hl, d.ItemAs<ui::Selector>(D::IDC_UNITS), 0);  // print mode starts in cm
      TypeInto(hl, d.Item(D::IDC_WIDTH), c.w);
      TypeInto(hl, d.Item(D::IDC_HEIGHT), c.h);
      hl.Click(d.Item(plat::kIdOk));
    });
    const std::vector<std::string> all = Boxes();
    // Only the boxes shown by this case are compared with the expected questions.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(seen), all.end()), c.asked) << c.w << "x" << c.h;
    EXPECT_EQ(doc.cwidth, c.cw) << c.w;
    EXPECT_EQ(doc.cheight, c.ch) << c.h;
    // The design follows the canvas when told to: by min(W / w0, H / h0).
    const float expected =
        c.resized ? 200 * std::fmin(static_cast<float>(c.cw) / d.w0, static_cast<float>(c.ch) / d.h0) : 200;
    EXPECT_NEAR(ShapeWidth(), expected, 0.01f) << c.w << "x" << c.h;
  }
}

// The hue and saturation from the colour button are kept for every choice. White sets the
// lightness to 240 and black to 0. Transparent and solid keep the button's 90, and only
// transparent sets the flag.
TEST_F(ImgOptTest, BackgroundChoicesSetTheDocument) {
  struct Case {
    int item;
    int transparent;
    float lum;
  } cases[] = {{D::kWhite, 0, 240}, {D::kBlack, 0, 0}, {D::kTransparent, 1, 90}, {D::kSolid, 0, 90}};
  for (const Case& c : cases) {
    // Reset each time, because Ok writes the chosen background into the document.
    doc.bkcolor = HslColor{100, 150, 90};
    doc.transparent = 0;
    D d(doc);
    Run(d, [&] {
      d.cbtn.SetColor(HslColor{30, 200, 90});  // as the colour picker leaves it
      Choose(hl, d.ItemAs<ui::Selector>(D::IDC_BACK), c.item);
      hl.Click(d.Item(plat::kIdOk));
    });
    EXPECT_EQ(doc.transparent, c.transparent) << c.item;
    EXPECT_EQ(doc.bkcolor, (HslColor{30, 200, c.lum})) << c.item;
  }
}

TEST_F(ImgOptTest, PrintModeStartsAt300DpiInCentimetresAndResizesWithoutAsking) {
  doc.fixed = 0;
  const IRect r = doc.ExportBounds(1);
  hl.AnswerMessageBox(plat::answer::kOk);
  D d(doc, 1);
  const int rc = Run(d, [&] {
    EXPECT_EQ(d.Caption(), "Save for High-Resolution Printing");
    EXPECT_EQ(d.GetItemText(D::IDC_RES), "300 dpi");
    EXPECT_EQ(d.GetItemText(D::IDC_UNITS), "cm");
    EXPECT_EQ(d.GetItemText(D::IDC_WLABEL), "Width, cm:");
    EXPECT_EQ(d.GetItemText(D::IDC_WIDTH), ui::ImgOptDlg::FieldText(static_cast<float>(r.Width()), 2, 300));
    hl.Click(d.Item(plat::kIdOk));
  });
  EXPECT_EQ(rc, plat::kIdOk);
  ASSERT_EQ(Boxes(), std::vector<std::string>{D::kTellResizeRes});
  EXPECT_EQ(doc.resolution, 300);
  EXPECT_EQ(doc.units, 2);
  EXPECT_NEAR(ShapeWidth(), 200 * 300 / 72.0f, 0.01f);
}

TEST_F(ImgOptTest, FieldsReadTheirLeadingNumber) {
  // "12,5" reads as 12 because a comma does not continue the number; empty text and "abc" read as
  // 0, and ".5" as 0.5.
  const std::pair<const char*, double> texts[] = {{"12.5", 12.5}, {"12,5", 12}, {"8 in", 8}, {"", 0}, {"abc", 0}, {".5", 0.5}};
  for (const auto& [text, v] : texts) EXPECT_DOUBLE_EQ(D::ReadField(text), v) << text;
}

}  // namespace
}  // namespace dlg_test

// The style editor: its pages for the selection, every field changed and cancelled
// byte for byte, Close, the dependency rules, the gloss presets and the slider's box.
#include <gtest/gtest.h>

#include "AppTestUtil.h"
#include "scene/LxBitmap.h"
#include "scene/LxText.h"
#include "scene/ShapeFixtures.h"
#include "support/GoldenImage.h"
#include "ui/controls/standard/Selector.h"
#include "ui/styleeditor/StyleDlg.h"

namespace app_test {
namespace {

using ui::StylePage;

class StyleEditorTest : public AppTest {
 protected:
  // Stops the test at once if the program fails to start, since every test here drives its main
  // window.
  void SetUp() override { ASSERT_TRUE(Start()); }
  ui::StyleDlg& Editor() { return *W().styledlg; }
  // Posts the request for the editor with a page number, lets the headless backend deliver it, and
  // checks that the dialog exists and is showing. PagesFollowTheSelection passes -1 and 0 as well
  // as page ids.
  void Open(int page) {
    W().Post(msg::kUStyleEditor, page);
    hl.Settle();
    ASSERT_TRUE(W().styledlg && Editor().IsShownFlag());
  }
  // Reads the page names in the order the page selector lists them.
  std::vector<std::string> Pages() {
    auto* list = Editor().ItemAs<ui::Selector>(ui::StyleDlg::IDC_PAGES);
    std::vector<std::string> names;
    for (int i = 0; i < list->Count(); i++) names.push_back(list->Item(i));
    return names;
  }
  // Saves the whole document to bytes so two states can be compared exactly. EXPECT rather than
  // ASSERT is used because this function returns a value.
  std::vector<uint8_t> Bytes() {
    std::vector<uint8_t> b;
    EXPECT_TRUE(Doc().SaveBytes(b));
    return b;
  }
  // What the user would do to a field: another value, told to its form.
  static void Change(ui::ZvForm& form, ui::FcCtrl& c) {
    // Starts from the field's current value. Each branch below derives a value that differs from
    // it, so every field the loop visits really changes.
    ParamValue v = c.GetValue();
    // These are static because their addresses travel in the posted message. They must stay valid
    // after this function returns and until Settle delivers the message.
    static HslColor colour{33, 200, 90};
    static Gradient grad;
    static std::string text = "changed";
    if (auto* s = dynamic_cast<ui::FcSlider*>(&c)) {
      // Jumps to the far end of the range: to the minimum when the slider is at its maximum, and
      // to the maximum otherwise.
      v = s->slider.GetValue() == s->slider.maximum ? s->slider.minimum : s->slider.maximum;
    } else if (auto* b = dynamic_cast<ui::FcComboBox*>(&c)) {
      const int n = b->combo.Count();
      // Selects the last entry, or the first if the last is already selected. For example, with
      // three entries and entry 2 selected, entry 0 is chosen. The value is then read back from
      // the new selection.
      b->combo.SetCurSel(b->combo.CurSel() == n - 1 ? 0 : n - 1);
      v = b->GetValue();
    } else if (dynamic_cast<ui::FcCheckBox*>(&c)) {
      v = v ? 0 : 1;
    } else if (dynamic_cast<ui::FcEditLine*>(&c)) {
      v = style_param::Address(text);
    } else if (auto* k = dynamic_cast<ui::FcColorSel*>(&c)) {
      // In gradient mode, copies the button's gradient and recolours its first stop, so the
      // gradient differs from the current one. Otherwise a plain colour is sent.
      if (k->cbtn.gradmode) {
        grad = k->cbtn.grad;
        if (!grad.colors.empty()) grad.colors[0].color = colour;
        v = style_param::Address(grad);
      } else {
        v = style_param::Address(colour);
      }
    } else {
      return;  // the gloss shape: changed through its points elsewhere
    }
    // The field is identified by the address of its key, and the new value is packed as an
    // intptr_t.
    form.Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&c.key), static_cast<intptr_t>(v));
  }
};

TEST_F(StyleEditorTest, PagesFollowTheSelection) {
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Settle();  // New Text opens the editor on the Text page
  ASSERT_TRUE(W().styledlg);
  EXPECT_EQ(Pages(), (std::vector<std::string>{"General", "Text", "Shape Fill", "Drop Shadow", "Outer Glow",
                                               "Inner Shadow", "Inner Glow", "Emboss", "Stroke", "Gloss", "Reflection"}));
  // New Text opens the editor on the Text page, not on General.
  EXPECT_EQ(Editor().shown->PageId(), StylePage::fText);
  Editor().Finish(true);
  // A picture alone: the general page, gloss and reflection.
  Doc().SelectAll(0);
  SImage pic;
  ASSERT_TRUE(pic.Create(8, 8, 0xFF336699u));
  LxObj* bitmap = Doc().AddPictureObject(pic, "picture");
  ASSERT_NE(bitmap, nullptr);
  Doc().SelectOnly(bitmap);
  // Sets the selection count alongside the object's selected flag.
  Doc().selected = 1;
  Open(-1);
  EXPECT_EQ(Pages(), (std::vector<std::string>{"General", "Gloss", "Reflection"}));
  EXPECT_EQ(Editor().shown->PageId(), StylePage::fGeneral);
  EXPECT_EQ(ui::StyleDlg::requested, 1);
  // Switches to Reflection before closing, so the Open(0) that follows can show it is reopened
  // there.
  ASSERT_TRUE(Editor().ShowPage(StylePage::fReflect));
  Editor().Finish(true);
  Open(0);  // the page asked for last
  EXPECT_EQ(Editor().shown->PageId(), StylePage::fReflect);
  Editor().Finish(true);
}

TEST_F(StyleEditorTest, CancelAfterChangingEveryFieldRestoresTheDesignExactly) {
  // Creates a text and closes its editor first, so the baseline bytes hold the finished text and
  // not an editing state.
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Settle();
  Editor().Finish(true);
  hl.Settle();
  const std::vector<uint8_t> before = Bytes();
  Open(StylePage::fGeneral);
  for (const auto& form : Editor().forms) {
    // Shows each page before changing its fields. Settle then delivers that page's posted changes
    // before the next page is shown.
    ASSERT_TRUE(Editor().ShowPage(form->PageId()));
    for (const auto& c : form->ctrl) Change(*form, *c);
    hl.Settle();
  }
  // Without this check, the equality after Cancel would prove nothing: the changes must have
  // reached the document before being undone.
  EXPECT_NE(Bytes(), before) << "the changes reached the design";
  hl.Click(HeadlessBackend::Center(Editor().Item(ui::StyleDlg::IDC_CANCEL)));
  EXPECT_FALSE(Editor().IsShownFlag());
  EXPECT_EQ(Bytes(), before);
}

TEST_F(StyleEditorTest, CloseKeepsTheChangesAsOneUndoStep) {
  // A square of side 100 at the origin, selected by hand.
  Doc().objs.push_back(SquareShape(100, 0, 0));
  Doc().objs[0]->SetSel(1);
  Doc().selected = 1;
  const std::vector<uint8_t> before = Bytes();
  Open(StylePage::fOutShad);
  ui::ZvForm& page = *Editor().shown;
  // Switches the shadow on and moves its distance: two separate field changes.
  page.Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page.FindCtrl("enable")->key), 1);
  page.Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page.FindCtrl("distance")->key), 80);
  hl.Settle();
  hl.Click(HeadlessBackend::Center(Editor().Item(ui::StyleDlg::IDC_CLOSE)));
  EXPECT_EQ(static_cast<LxShape*>(Doc().objs[0].get())->outshad.enable, 1);
  // A single Ctrl+Z restores the exact bytes, so both changes formed one undo step.
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(StyleEditorTest, DependentFieldsFollowTheirSwitches) {
  Doc().objs.push_back(SquareShape(100, 0, 0));
  Doc().objs[0]->SetSel(1);
  Doc().selected = 1;
  Open(StylePage::fOutShad);
  ui::ZvForm* page = Editor().shown;
  // The shadow is off: its fields show disabled; ticking enables them.
  EXPECT_FALSE(static_cast<ui::FcSlider*>(page->FindCtrl("distance"))->slider.IsEnabled());
  page->Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page->FindCtrl("enable")->key), 1);
  hl.Settle();
  for (const char* f : {"opacity", "size", "spread", "distance", "angle"})
    EXPECT_TRUE(static_cast<ui::FcSlider*>(page->FindCtrl(f))->slider.IsEnabled()) << f;
  // Stroke on, radial gradient: the gradient and its scale, not the colour or the angle.
  ASSERT_TRUE(Editor().ShowPage(StylePage::fStroke));
  page = Editor().shown;
  // Sets the control's shown value and also tells the form, as a user's edit would.
  page->FindCtrl("enable")->SetValue(1);
  page->Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page->FindCtrl("enable")->key), 1);
  // Fill type 2 is the radial gradient, according to the comment above.
  page->FindCtrl("fill")->SetValue(2);
  page->Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page->FindCtrl("fill")->key), 2);
  hl.Settle();
  EXPECT_TRUE(static_cast<ui::FcColorSel*>(page->FindCtrl("gd"))->cbtn.IsEnabled());
  EXPECT_TRUE(static_cast<ui::FcSlider*>(page->FindCtrl("gscale"))->slider.IsEnabled());
  EXPECT_FALSE(static_cast<ui::FcColorSel*>(page->FindCtrl("color"))->cbtn.IsEnabled());
  EXPECT_FALSE(static_cast<ui::FcSlider*>(page->FindCtrl("gangle"))->slider.IsEnabled());
  // Closes the editor without keeping the changes.
  Editor().Finish(false);
}

TEST_F(StyleEditorTest, GlossPresetsAndTheCustomEntry) {
  Doc().objs.push_back(SquareShape(100, 0, 0));
  auto* s = static_cast<LxShape*>(Doc().objs[0].get());
  // Gloss is enabled first, so its fields are not switched off when the page opens.
  s->glitter.enable = 1;
  s->SetSel(1);
  Doc().selected = 1;
  Open(StylePage::fGlitter);
  ui::ZvForm& page = *Editor().shown;
  page.FindCtrl("presets")->SetValue(4);  // "Arc 2"
  page.Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page.FindCtrl("presets")->key), 4);
  hl.Settle();
  // Reads one gloss setting from the document under the path "styles.glitter." followed by the
  // field name.
  auto key = [&](const char* f) {
    ParamValue v = 0;
    Doc().GetParam(std::string("styles.glitter.") + f, v);
    return v;
  };
  // The preset has written its values into the document, and the form shows them too.
  EXPECT_EQ(key("opacity"), 50);
  EXPECT_EQ(key("rotate"), -180);
  EXPECT_EQ(key("grad"), 75);
  EXPECT_EQ(key("grada"), 0);
  EXPECT_EQ(page.GetField("rotate"), -180);
  EXPECT_EQ(page.GetField("presets"), 4);
  // Moving the opacity afterwards shows "Custom" again.
  page.Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page.FindCtrl("opacity")->key), 60);
  hl.Settle();
  EXPECT_EQ(page.GetField("presets"), 0);
  Editor().Finish(false);
}

TEST_F(StyleEditorTest, WarpAndTheSlidersNumberBox) {
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Settle();
  ui::ZvForm& page = *Editor().shown;
  ASSERT_EQ(Editor().shown->PageId(), StylePage::fText);
  // Before warp0 is set, warp1 is disabled. Setting warp0 to 3 enables it and fills in 75 and 0.
  EXPECT_FALSE(static_cast<ui::FcSlider*>(page.FindCtrl("warp1"))->slider.IsEnabled());
  page.FindCtrl("warp0")->SetValue(3);
  page.Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&page.FindCtrl("warp0")->key), 3);
  hl.Settle();
  EXPECT_TRUE(static_cast<ui::FcSlider*>(page.FindCtrl("warp1"))->slider.IsEnabled());
  EXPECT_EQ(page.GetField("warp1"), 75);
  EXPECT_EQ(page.GetField("warp2"), 0);
  // The number box of a 0..100 slider: 250 sends nothing, 25 moves the slider.
  auto* bold = static_cast<ui::FcSlider*>(page.FindCtrl("spacing"));
  const ParamValue was = bold->GetValue();
  // 250 lies outside 0..100, so the box sends nothing and the value stays as it was.
  bold->edit.SetValueText("250");
  hl.Settle();
  EXPECT_EQ(bold->GetValue(), was);
  bold->edit.SetValueText("25");
  hl.Settle();
  EXPECT_EQ(bold->GetValue(), 25);
  // The caption says what the box says, also between the slider's steps.
  ASSERT_GT(bold->slider.step, 1);
  EXPECT_EQ(bold->slider.Caption(), "Char Spacing, (25%)");
  bold->edit.SetValueText("5");
  hl.Settle();
  EXPECT_EQ(bold->slider.Caption(), "Char Spacing, (5%)");
  bold->edit.SetValueText("25");
  hl.Settle();
  ParamValue v = 0;
  Doc().GetParam("text.spacing", v);
  EXPECT_EQ(v, 25);
  // Emptied to be typed again, the box changes nothing until it holds a number.
  bold->edit.SetFocus();
  hl.Key('A', mod::kCtrl);
  hl.Key(key::kBackspace);
  hl.Settle();
  Doc().GetParam("text.spacing", v);
  EXPECT_EQ(v, 25);
  // Typed into the box of a slider that goes below 0: the minus sign is taken.
  auto* italic = static_cast<ui::FcSlider*>(page.FindCtrl("italic"));
  italic->edit.SetFocus();
  hl.Key('A', mod::kCtrl);
  hl.Type("-40");
  hl.Settle();
  Doc().GetParam("text.italic", v);
  EXPECT_EQ(v, -40);
  EXPECT_EQ(italic->slider.GetValue(), -40);
  // Up and Down step the value in the box, Shift by ten, within the range.
  hl.Key(key::kUp);
  hl.Key(key::kDown, mod::kShift);
  hl.Settle();
  Doc().GetParam("text.italic", v);
  EXPECT_EQ(v, -49);
  EXPECT_EQ(italic->edit.Text(), "-49");
  // Seven more Shift+Down presses would reach -49 - 70 = -119, but the value stops at the slider's
  // minimum of -100.
  for (int i = 0; i < 7; i++) hl.Key(key::kDown, mod::kShift);
  hl.Settle();
  Doc().GetParam("text.italic", v);
  EXPECT_EQ(v, -100);
  // Activating the main window closes the editor and keeps the change.
  hl.Click(HeadlessBackend::Center(&W().view));
  EXPECT_FALSE(Editor().IsShownFlag());
  Doc().GetParam("text.spacing", v);
  EXPECT_EQ(v, 25);
}

TEST_F(StyleEditorTest, TheNumberBoxArrowsStepTheValueWithinItsRange) {
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Settle();
  ui::ZvForm& page = *Editor().shown;
  auto* spacing = static_cast<ui::FcSlider*>(page.FindCtrl("spacing"));  // -20 .. 100
  ASSERT_NE(spacing, nullptr);
  // The arrows stand at the box's right edge, the up arrow over the down arrow.
  EXPECT_EQ(spacing->up.Rect().left, spacing->edit.Rect().right);
  EXPECT_EQ(spacing->up.Rect().bottom, spacing->down.Rect().top);
  EXPECT_EQ(spacing->up.Rect().top, spacing->edit.Rect().top);
  EXPECT_EQ(spacing->down.Rect().bottom, spacing->edit.Rect().bottom);
  const struct {
    int from;
    bool up;
    int clicks;
    int to;
  } cases[] = {{25, true, 1, 26}, {25, false, 1, 24}, {25, true, 3, 28}, {99, true, 3, 100}, {-18, false, 5, -20}};
  for (const auto& c : cases) {
    spacing->SetValue(c.from);
    hl.Advance(1000);  // the first click is no double click
    for (int i = 0; i < c.clicks; i++) hl.Click(c.up ? &spacing->up : &spacing->down);
    hl.Settle();
    // Starts at -1 so that a value the read did not produce shows up as a failure.
    ParamValue v = -1;
    Doc().GetParam("text.spacing", v);
    EXPECT_EQ(v, c.to) << c.from << (c.up ? " up " : " down ") << c.clicks;
    EXPECT_EQ(spacing->edit.Text(), std::to_string(c.to));
    EXPECT_EQ(spacing->slider.GetValue(), c.to);
  }
  // Held, an arrow goes on stepping until it is let go.
  spacing->SetValue(50);
  hl.Advance(1000);
  const IPoint at = HeadlessBackend::Center(&spacing->down);
  hl.MouseMove(at);
  hl.MouseDown(at);
  // Holding the down arrow for three seconds from 50 must step more than five times. A further
  // three seconds after release must change nothing.
  hl.Advance(3000);
  hl.MouseUp(at);
  hl.Settle();
  ParamValue held = 0;
  Doc().GetParam("text.spacing", held);
  EXPECT_LT(held, 45);
  hl.Advance(3000);
  ParamValue after = 0;
  Doc().GetParam("text.spacing", after);
  EXPECT_EQ(after, held);
  // A field that is switched off ignores its arrows.
  auto* warp = static_cast<ui::FcSlider*>(page.FindCtrl("warp1"));
  ASSERT_FALSE(warp->slider.IsEnabled());
  const ParamValue before = warp->GetValue();
  hl.Click(&warp->up);
  hl.Settle();
  EXPECT_EQ(warp->GetValue(), before);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(StyleEditorTest, TwoPagesAsDrawn) {
  Doc().objs.push_back(SquareShape(100, 0, 0));
  auto* s = static_cast<LxShape*>(Doc().objs[0].get());
  // The outer shadow is on, so its page is drawn with enabled fields, while Stroke stays off with
  // its fields disabled.
  s->outshad.enable = 1;
  s->SetSel(1);
  Doc().selected = 1;
  Open(StylePage::fOutShad);
  for (int page : {StylePage::fOutShad, StylePage::fStroke}) {
    ASSERT_TRUE(Editor().ShowPage(page));
    hl.Settle();
    if (page == StylePage::fStroke) {
      auto* fill = static_cast<ui::FcComboBox*>(Editor().shown->FindCtrl("fill"));
      EXPECT_FALSE(fill->combo.IsEnabled()) << "stroke off: its fill type is off";
      EXPECT_FALSE(static_cast<ui::FcColorSel*>(Editor().shown->FindCtrl("gd"))->cbtn.IsEnabled());
    }
    const IRect r = Editor().DesktopRect();
    SImage shot;
    ASSERT_TRUE(shot.Create(r.Width(), r.Height(), 0));
    // The negative offset moves the editor's top-left corner to the shot's origin, so the image is
    // cropped to the editor.
    ws.Surface().Copy(shot, IPoint{-r.left, -r.top});
    // Each page is compared with its own golden file, named after the page.
    EXPECT_TRUE(GoldenImage::Matches(shot, Fixture(std::string("golden/app/style-") + StylePage::PageName(page) + ".png"),
                                     GoldenTolerance{8, 100}));
  }
  Editor().Finish(false);
}

}  // namespace
}  // namespace app_test

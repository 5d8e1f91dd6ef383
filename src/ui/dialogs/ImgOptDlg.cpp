/*
 * Implements the image options dialog over an LxScene. OnInitDialog fills the selectors, creates
 * the colour button over a hidden placeholder, measures the design at zoom 1 and sets the working
 * width, height and resolution. UpdateFields then rewrites the labels and size fields in the
 * chosen unit. OnCommand feeds edits back: typed sizes update the working size, while unit,
 * background and resolution changes refresh the fields. OnOK validates and writes to the scene in
 * a fixed order, may rescale the design through Resize, and posts a document-change message to the
 * owner before ending.
 */
#include "ui/dialogs/ImgOptDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/CallTrace.h"
#include "platform/api/WindowSystem.h"
#include "scene/LxScene.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/standard/CheckBox.h"
#include "ui/controls/standard/Selector.h"

namespace ui {

namespace {

// Indexed by the units selector (0 pixels, 1 inches, 2 cm). UpdateFields clamps the index before
// reading this array.
const char* const kUnitNames[] = {"pixels", "inches", "cm"};

}  // namespace

DlgTemplate ImgOptDlg::Layout(int print_mode) {
  DlgTemplate t;
  t.caption = print_mode ? "Save for High-Resolution Printing" : "Image Options";
  t.w = 200;
  t.h = 172;
  t.items = {
      {Ctl::kGroup, -1, "Canvas", 7, 4, 186, 80},
      {Ctl::kCheckBox, IDC_FIXED, "Fixed Canvas:", 15, 16, 120, 10},
      {Ctl::kLabel, IDC_WLABEL, "Width, pixels:", 15, 32, 76, 10},
      {Ctl::kEdit, IDC_WIDTH, "", 95, 30, 60, 12},
      {Ctl::kLabel, IDC_HLABEL, "Height, pixels:", 15, 48, 76, 10},
      {Ctl::kEdit, IDC_HEIGHT, "", 95, 46, 60, 12},
      {Ctl::kLabel, -1, "Units:", 15, 65, 76, 10},
      {Ctl::kSelector, IDC_UNITS, "", 95, 63, 90, 12},
      {Ctl::kGroup, -1, "Output", 7, 89, 186, 60},
      {Ctl::kLabel, -1, "Resolution:", 15, 102, 76, 10},
      {Ctl::kSelector, IDC_RES, "", 95, 100, 90, 12, dlg::kFreeText},
      {Ctl::kLabel, -1, "Background:", 15, 118, 76, 10},
      {Ctl::kSelector, IDC_BACK, "", 95, 116, 90, 12},
      {Ctl::kLabel, IDC_CLRLABEL, "Color:", 15, 133, 76, 10},
      {Ctl::kButton, IDC_PLACE, "", 95, 131, 40, 13, dlg::kHidden | dlg::kNoTab},
      {Ctl::kDefButton, plat::kIdOk, "Ok", 89, 154, 50, 14},
      {Ctl::kButton, plat::kIdCancel, "Cancel", 143, 154, 50, 14},
  };
  return t;
}

ImgOptDlg::ImgOptDlg(LxScene& scene, int mode) : Dialog(Layout(mode)), print_mode(mode), scene_(scene) {}

ImgOptDlg::~ImgOptDlg() { cbtn.Destroy(); }

bool ImgOptDlg::Run(plat::Window* owner, LxScene& scene, int print_mode) {
  ImgOptDlg d(scene, print_mode);
  return d.DoModal(owner) == plat::kIdOk;
}

double ImgOptDlg::ReadField(const std::string& text) {
  // Keeps the leading digits, points and commas, then cuts at the first comma. So "12,5 in"
  // becomes "12", which reads as 12. Text that starts with a letter leaves an empty run, which
  // gives 0.
  const size_t end = text.find_first_not_of("0123456789.,");
  std::string run = text.substr(0, end);
  run = run.substr(0, run.find(','));
  // Digits and points only: strtod reads the decimal number they begin with.
  return run.empty() ? 0 : std::strtod(run.c_str(), nullptr);
}

std::string ImgOptDlg::FieldText(float px, int unit, int res) {
  char buf[64];
  // Inches are pixels divided by res, and centimetres are that times 2.54. Pixels are rounded to
  // the nearest whole number. For example, 600 px at 300 dpi shows "2.00" in inches and "5.08" in
  // cm.
  if (unit == 1) std::snprintf(buf, sizeof buf, "%.2f", px / res);
  else if (unit == 2) std::snprintf(buf, sizeof buf, "%.2f", px / res * 2.54f);
  else std::snprintf(buf, sizeof buf, "%d", static_cast<int>(px + 0.5f));
  return buf;
}

// The inverse of FieldText: 5.08 cm at 300 dpi gives 5.08*300/2.54 = 600 px. Any unit other than 1
// or 2 counts as pixels.
float ImgOptDlg::ToPixels(double v, int unit, int res) {
  if (unit == 1) return static_cast<float>(v * res);
  if (unit == 2) return static_cast<float>(v * res / 2.54);
  return static_cast<float>(v);
}

bool ImgOptDlg::OnInitDialog() {
  auto* units = ItemAs<Selector>(IDC_UNITS);
  auto* res = ItemAs<Selector>(IDC_RES);
  auto* back = ItemAs<Selector>(IDC_BACK);
  StdControl* place = Item(IDC_PLACE);
  // A missing control stops initialisation before anything in the scene is read or changed.
  if (!units || !res || !back || !place) return false;
  units->SetItems({"pixels", "inches", "cm"});
  res->SetItems({"72 dpi", "150 dpi", "300 dpi", "600 dpi"});
  back->SetItems({"Transparent", "Solid Color", "White", "Black"});

  // The colour button is created on the rectangle of the placeholder, which the layout marks
  // hidden and untabbable.
  if (!CHECKED_T("cbtn.Create(this,rc,IDC_IMGOP_CLR)", cbtn.Create(this, place->Rect(), IDC_IMGOP_CLR))) return false;
  cbtn.SetColor(scene_.bkcolor);
  CheckItem(IDC_FIXED, scene_.fixed != 0);
  // A stored unit outside 0..2 falls back to pixels.
  units->SetCurSel(scene_.units >= 0 && scene_.units < 3 ? scene_.units : 0);
  resolution = scene_.resolution;
  // The selector takes free text, so a stored resolution that is not in the list, such as 96,
  // still shows as "96 dpi".
  res->SetValueText(std::to_string(resolution) + " dpi");
  // Opening chooses only Transparent or Solid Color. White and Black are applied on OK as a
  // lightness, so they reopen as Solid Color.
  back->SetCurSel(scene_.transparent ? kTransparent : kSolid);

  // The design's size at zoom 1.
  const float zoom = scene_.zoom;
  // The zoom is changed only for the measurement and is restored afterwards. Each change is
  // followed by Invalidate so that the scene recomputes.
  if (zoom != 1.0f) {
    scene_.zoom = 1.0f;
    scene_.Invalidate();
  }
  scene_.Update();
  const IRect r = scene_.GetRect(true);
  w0 = r.Width();
  h0 = r.Height();
  if (zoom != 1.0f) {
    scene_.zoom = zoom;
    scene_.Invalidate();
  }
  if (scene_.fixed) {
    width = static_cast<float>(scene_.cwidth);
    height = static_cast<float>(scene_.cheight);
  } else if (w0 > 0 && h0 > 0) {
    // A design that follows its content takes the measured size, and that size is written into the
    // scene's canvas here.
    width = static_cast<float>(w0);
    height = static_cast<float>(h0);
    scene_.cwidth = w0;
    scene_.cheight = h0;
  } else {
    // An empty design has no size of its own: the canvas keeps its size.
    width = static_cast<float>(scene_.cwidth);
    height = static_cast<float>(scene_.cheight);
  }
  // The first fill uses the stored units. In print mode the fields are filled again after the
  // adjustments below.
  UpdateFields();
  if (print_mode) {
    // Print mode raises anything under 150 dpi to 300 (72 becomes 300, while 150 stays) and
    // replaces pixels with cm.
    if (resolution < 150) {
      res->SetValueText("300 dpi");
      resolution = 300;
    }
    if (units->CurSel() == 0) units->SetCurSel(2);
    UpdateFields();
  }
  return true;
}

int ImgOptDlg::Units() const {
  const auto* units = ItemAs<Selector>(IDC_UNITS);
  return units ? units->CurSel() : 0;
}

void ImgOptDlg::UpdateFields() {
  // The size fields and their labels are enabled only for a fixed canvas. The colour label and
  // button are enabled only for a solid background.
  const bool fixed = IsChecked(IDC_FIXED);
  for (int id : {IDC_WIDTH, IDC_HEIGHT, IDC_WLABEL, IDC_HLABEL}) EnableItem(id, fixed);
  const auto* back = ItemAs<Selector>(IDC_BACK);
  const bool solid = back && back->CurSel() == kSolid;
  EnableItem(IDC_CLRLABEL, solid);
  cbtn.Enable(solid);
  cbtn.SetEnabled(solid ? 1 : 0);
  int u = Units();
  // An out-of-range unit is reported through CHECKED_T and treated as pixels, so kUnitNames is
  // never indexed outside 0..2.
  if (!CHECKED_T("(unt>=0)&&(unt<3)", u >= 0 && u < 3)) u = 0;
  SetItemText(IDC_WLABEL, std::string("Width, ") + kUnitNames[u] + ":");
  SetItemText(IDC_HLABEL, std::string("Height, ") + kUnitNames[u] + ":");
  // Writing a field is an edit of it: the working size takes back what it shows.
  SetItemText(IDC_WIDTH, FieldText(width, u, resolution));
  SetItemText(IDC_HEIGHT, FieldText(height, u, resolution));
}

void ImgOptDlg::ReadSize(int id) {
  // The typed value is converted with the current units and working resolution. Zero, negative,
  // NaN or infinite results leave the working size unchanged, so a half-typed "0." keeps the
  // previous value.
  const float v = ToPixels(ReadField(GetItemText(id)), Units(), resolution);
  if (!(v > 0) || !std::isfinite(v)) return;
  (id == IDC_WIDTH ? width : height) = v;
}

void ImgOptDlg::OnCommand(int id, int code) {
  switch (id) {
    case IDC_WIDTH:
    case IDC_HEIGHT:
      if (code == plat::notify::kChanged) ReadSize(id);
      break;
    case IDC_FIXED:
      if (code == plat::notify::kClicked) UpdateFields();
      break;
    case IDC_UNITS:
    case IDC_BACK:
      if (code == plat::notify::kSelChange) UpdateFields();
      break;
    case IDC_RES: {
      const auto* res = ItemAs<Selector>(IDC_RES);
      int v = 0;
      // A list entry is parsed by atoi, which stops at the space, so "300 dpi" gives 300. Typed
      // text must be a whole number, or v stays 0.
      if (code == plat::notify::kSelChange && res && res->CurSel() >= 0) {
        v = std::atoi(res->Item(res->CurSel()).c_str());  // "300 dpi"
      } else if (code == plat::notify::kChanged) {
        bool whole = false;
        v = GetItemInt(IDC_RES, &whole);
        if (!whole) v = 0;
      }
      // While editing, 11..9999 is accepted, so 50 is kept here and rejected only by OnOK's
      // 72..1200 check. The size in pixels is kept, so 600 px reads 2.00 in at 300 dpi and 1.00 in
      // at 600 dpi.
      if (v >= 11 && v <= 9999 && v != resolution) {
        resolution = v;
        UpdateFields();
      }
      break;
    }
    default:
      break;
  }
}

intptr_t ImgOptDlg::OnMessage(const plat::Message& m) {
  // The colour button reports a press as a kUPress message with its id in a. The editor opens only
  // when the button is enabled and an editor hook is set. All other messages go to Dialog.
  if (m.what == plat::msg::kUPress && static_cast<int>(m.a) == IDC_IMGOP_CLR) {
    if (cbtn.IsEnabled() && ColorBtn2::open_editor) ColorBtn2::open_editor(cbtn);
    return 0;
  }
  return Dialog::OnMessage(m);
}

int ImgOptDlg::Ask(const std::string& text, plat::Buttons buttons) {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  // Without a window system, an Ok-only question answers Ok and every other kind answers Cancel,
  // which OnOK treats as No.
  if (!ws) return buttons == plat::Buttons::kOk ? plat::answer::kOk : plat::answer::kCancel;
  return ws->MessageBox(this, text, "", buttons);
}

void ImgOptDlg::Resize(float f) {
  // Selects everything and returns if nothing got selected. Otherwise it moves the selection's
  // centre to the origin and commits, then scales by f on both axes and commits again. For
  // example, a selection spanning 100..300 has its centre at 200 and is moved by -200.
  scene_.SelectAll(1);
  if (!scene_.IsSel()) return;
  scene_.Update();
  const IRect r = scene_.GetSelRect();
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  scene_.PreviewMove(static_cast<float>(-cx), static_cast<float>(-cy));
  scene_.Commit();
  scene_.PreviewScale(f, f, 0, 0, true);
  scene_.Commit();
  scene_.Invalidate();
}

void ImgOptDlg::OnOK() {
  // 1. The colour, the units and the fixed canvas are taken at once.
  const auto* back = ItemAs<Selector>(IDC_BACK);
  // These three values are written before any validation. They stay in the scene even when a bad
  // resolution or size returns below and the dialog stays open.
  scene_.bkcolor = cbtn.color;
  scene_.units = Units() >= 0 && Units() < 3 ? Units() : 0;
  scene_.fixed = IsChecked(IDC_FIXED) ? 1 : 0;
  // 2. The resolution.
  if (resolution < 72 || resolution > 1200) {
    Ask(kBadResolution, plat::Buttons::kOk);
    return;
  }
  // 3. A new resolution rescales a design that follows its content.
  if (resolution != scene_.resolution && !scene_.fixed) {
    // The factor is the new resolution over the old one, where an old value of 0 or less counts as
    // 72. For example, going from 72 to 300 dpi gives f ≈ 4.17. A fixed canvas is not rescaled
    // here.
    const float f = static_cast<float>(resolution) / static_cast<float>(scene_.resolution > 0 ? scene_.resolution : 72);
    if (print_mode) {
      Ask(kTellResizeRes, plat::Buttons::kOk);
      Resize(f);
    } else if (Ask(kAskResizeRes, plat::Buttons::kYesNo) == plat::answer::kYes) {
      Resize(f);
    }
  }
  // 4, 5. The resolution and the background.
  scene_.resolution = resolution;
  const int b = back ? back->CurSel() : kSolid;
  scene_.transparent = b == kTransparent ? 1 : 0;
  // Only the lum field changes (240 for White, 0 for Black). The rest of bkcolor keeps the
  // button's colour.
  if (b == kWhite) scene_.bkcolor.lum = 240;
  if (b == kBlack) scene_.bkcolor.lum = 0;
  // 6. A fixed canvas takes the fields' size.
  if (scene_.fixed) {
    const int u = scene_.units;
    // The sizes are read again from the field text rather than taken from width and height. A
    // field holding text that ReadSize rejected, such as 0, therefore fails the size check here.
    const double w = ToPixels(ReadField(GetItemText(IDC_WIDTH)), u, resolution);
    const double h = ToPixels(ReadField(GetItemText(IDC_HEIGHT)), u, resolution);
    // Each side must be between 1 and 100000 pixels. A NaN fails the >= tests.
    if (!(w >= 1) || !(h >= 1) || !std::isfinite(w) || !std::isfinite(h) || w > 100000 || h > 100000) {
      Ask(kBadSize, plat::Buttons::kOk);
      return;
    }
    // Above 100 million pixels (for example 10000 by 10001), a non-print run asks Ok/Cancel. Print
    // mode goes on without asking.
    if (!print_mode && w * h > 100000000.0 && Ask(kTooLarge, plat::Buttons::kOkCancel) != plat::answer::kOk) return;
    // Sizes are rounded up. A size equal to the stored one, or one pixel larger, counts as
    // unchanged, so 600.2 against a stored 600 becomes 601 and changes nothing.
    const int W = static_cast<int>(std::ceil(w)), H = static_cast<int>(std::ceil(h));
    if ((W != scene_.cwidth && W != scene_.cwidth + 1) || (H != scene_.cheight && H != scene_.cheight + 1)) {
      scene_.cwidth = W;
      scene_.cheight = H;
      // This notice is posted here and again at the end, so a changed canvas gives two notices.
      if (Owner()) Owner()->Post(plat::msg::kUDocChange, kChangeContent | kChangeTitle);
      // The fit factor is the smaller of the two ratios to the measured design, so 800x600 over a
      // 400x400 design gives 1.5. It is applied only when the design had a size.
      const float f = std::fmin(static_cast<float>(W) / static_cast<float>(w0), static_cast<float>(H) / static_cast<float>(h0));
      const bool can = w0 > 0 && h0 > 0;
      if (print_mode) {
        Ask(kTellResizeCanvas, plat::Buttons::kOk);
        if (can) Resize(f);
      } else if (Ask(kAskResizeCanvas, plat::Buttons::kYesNo) == plat::answer::kYes && can) {
        Resize(f);
      }
    }
  }
  // 7.
  if (Owner()) Owner()->Post(plat::msg::kUDocChange, kChangeContent | kChangeTitle);
  // The dialog ends only after every check above has passed.
  EndDialog(plat::kIdOk);
}

}  // namespace ui

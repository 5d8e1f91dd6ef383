/*
 * Runs the print dialog. Print checks the design and the printer, then opens a PrintLayout for the
 * printer page and shows the dialog modally. The four fields and last_ keep the layout in step:
 * SetData writes the layout into the fields, and ReadFields, run by the timer and before printing,
 * reads back only texts that differ from last_. Redraw hands the layout to the preview. SendPage
 * renders the layout to the printer in strips and ends the dialog.
 */
#include "ui/dialogs/PrintDlg2.h"

#include "frame/CallTrace.h"
#include "platform/api/WindowSystem.h"
#include "ui/controls/standard/CtlPaint.h"
#include "scene/LxScene.h"
#include "ui/controls/standard/Selector.h"
#include "ui/dialogs/PrintingDlg.h"

namespace ui {

namespace {
// The order matches last_ and the values in SetData: width, height, left, top.
constexpr int kFields[4] = {PrintDlg2::IDC_WIDTH, PrintDlg2::IDC_HEIGHT, PrintDlg2::IDC_LEFT, PrintDlg2::IDC_TOP};
}  // namespace

DlgTemplate PrintDlg2::Layout() {
  DlgTemplate t;
  t.caption = "Print Image...";
  t.w = 300;
  t.h = 168;
  t.items = {
      {Ctl::kGroup, -1, "Image Size", 7, 4, 130, 68},
      {Ctl::kLabel, -1, "Width:", 15, 18, 34, 10},
      {Ctl::kEdit, IDC_WIDTH, "", 52, 16, 50, 12},
      {Ctl::kLabel, IDC_UWIDTH, "inches", 106, 18, 28, 10},
      {Ctl::kLabel, -1, "Height:", 15, 34, 34, 10},
      {Ctl::kEdit, IDC_HEIGHT, "", 52, 32, 50, 12},
      {Ctl::kLabel, IDC_UHEIGHT, "inches", 106, 34, 28, 10},
      {Ctl::kButton, IDC_FIT, "Fit to Page", 52, 50, 60, 14},
      {Ctl::kGroup, -1, "Position", 7, 77, 130, 50},
      {Ctl::kLabel, -1, "Left:", 15, 91, 34, 10},
      {Ctl::kEdit, IDC_LEFT, "", 52, 89, 50, 12},
      {Ctl::kLabel, IDC_ULEFT, "inches", 106, 91, 28, 10},
      {Ctl::kLabel, -1, "Top:", 15, 107, 34, 10},
      {Ctl::kEdit, IDC_TOP, "", 52, 105, 50, 12},
      {Ctl::kLabel, IDC_UTOP, "inches", 106, 107, 28, 10},
      {Ctl::kLabel, -1, "Units:", 15, 135, 34, 10},
      {Ctl::kSelector, IDC_UNITS, "", 52, 133, 85, 12},
      {Ctl::kButton, IDC_PLACE, "", 145, 8, 148, 132, dlg::kHidden | dlg::kNoTab},
      {Ctl::kDefButton, IDC_PRINT, "Print...", 189, 148, 50, 14},
      {Ctl::kButton, plat::kIdCancel, "Cancel", 243, 148, 50, 14},
  };
  return t;
}

PrintDlg2::PrintDlg2(LxScene& scene) : Dialog(Layout()), scene_(scene) {}

PrintDlg2::~PrintDlg2() { preview.Destroy(); }

void PrintDlg2::Print(plat::Window* parent, LxScene& scene) {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  if (!ws) return;
  // The design first: nothing of an empty one can be printed.
  scene.Invalidate();
  if (scene.ExportBounds(1).IsEmpty()) {
    ws->MessageBox(parent, kEmpty, "Print Error", plat::Buttons::kOk);
    return;
  }
  // A printer is chosen only when none is held yet. Cancelling that choice ends quietly; any other
  // failure shows a message.
  if (!ws->HasPrinter()) {
    const plat::PrintResult r = ws->ChoosePrinter(parent);
    if (r == plat::PrintResult::kCancelled) return;
    if (r != plat::PrintResult::kDone) {
      ws->MessageBox(parent, kChooseFailed, "Print Error", plat::Buttons::kOk);
      return;
    }
  }
  const plat::PrintPage& page = ws->Printer();
  // The page's size and resolution must be positive before the layout opens with them. A failed
  // check or a failed Open returns without showing the dialog.
  if (!CHECKED_T("hre>0&&vre>0&&dpi>0", page.width > 0 && page.height > 0 && page.dpi > 0)) return;
  PrintDlg2 d(scene);
  if (!d.layout.Open(scene, page.width, page.height, page.dpi)) return;
  d.DoModal(parent);
}

PrintLayout::Unit PrintDlg2::Units() const {
  const auto* u = ItemAs<Selector>(IDC_UNITS);
  const int i = u ? u->CurSel() : 0;
  // A selection outside the three units, such as -1 for none, counts as item 0, inches.
  return static_cast<PrintLayout::Unit>(i >= 0 && i <= 2 ? i : 0);
}

bool PrintDlg2::OnInitDialog() {
  auto* units = ItemAs<Selector>(IDC_UNITS);
  StdControl* place = Item(IDC_PLACE);
  if (!units || !place) return false;
  // Refuses to open unless the layout holds a positive width and height.
  if (!CHECKED_T("scene!=NULL", layout.w > 0 && layout.h > 0)) return false;
  units->SetItems({"inches", "cm", "pixels"});
  units->SetCurSel(0);
  // The preview is its own child window, laid over the hidden placeholder's rectangle. Its painter
  // draws through this dialog's layout and scene.
  if (!preview.Make(this, place->Rect(), IDC_PREVIEW)) return false;
  preview.SetPainter([this](int bw, int bh, int ox, int oy, SImage& part) {
    return layout.Preview(scene_, bw, bh, ox, oy, part);
  });
  // The fields are written before the timer starts, so the timer's first read finds every text
  // equal to last_ and changes nothing.
  SetData();
  Redraw();
  SetTimer(kTimer, kTimerMs);
  return true;
}

void PrintDlg2::SetData() {
  const PrintLayout::Unit u = Units();
  const float values[4] = {layout.lw, layout.lh, layout.lx, layout.ly};
  for (int i = 0; i < 4; i++) {
    // last_ takes the written text, so the timer does not take it for typing.
    last_[i] = layout.Text(values[i], u);
    SetItemText(kFields[i], last_[i]);
  }
}

void PrintDlg2::Redraw() {
  preview.Set(layout.hre, layout.vre, layout.lw, layout.lh, layout.lx, layout.ly);
}

void PrintDlg2::ReadFields() {
  const PrintLayout::Unit u = Units();
  std::string text[4];
  for (int i = 0; i < 4; i++) text[i] = GetItemText(kFields[i]);
  auto value = [&](int i) { return layout.ToPixels(PrintLayout::ReadNumber(text[i]), u); };
  bool changed = false;
  // Width wins. When both the width and height texts changed since the last read, only the width
  // is read, and the height field is rewritten from layout.lh after SetWidth. The comparison is of
  // texts, not values, so replacing "4" with "4.0" counts as a change.
  if (text[0] != last_[0]) {
    layout.SetWidth(value(0));
    last_[0] = text[0];
    last_[1] = layout.Text(layout.lh, u);
    SetItemText(IDC_HEIGHT, last_[1]);
    changed = true;
  } else if (text[1] != last_[1]) {
    layout.SetHeight(value(1));
    last_[1] = text[1];
    last_[0] = layout.Text(layout.lw, u);
    SetItemText(IDC_WIDTH, last_[0]);
    changed = true;
  }
  // Left and top do not depend on the size or on each other; each changed text sets its value
  // directly.
  if (text[2] != last_[2]) {
    layout.lx = value(2);
    last_[2] = text[2];
    changed = true;
  }
  if (text[3] != last_[3]) {
    layout.ly = value(3);
    last_[3] = text[3];
    changed = true;
  }
  // The preview is updated only when something was read.
  if (changed) Redraw();
}

void PrintDlg2::OnTimer(int id) {
  if (id == kTimer) ReadFields();
}

void PrintDlg2::OnCommand(int id, int code) {
  if (id == IDC_UNITS && code == plat::notify::kSelChange) {
    const auto* units = ItemAs<Selector>(IDC_UNITS);
    const std::string name = units ? units->GetValueText() : std::string();
    // The unit labels take the selector's text. SetData then rewrites all four fields in the new
    // unit without moving anything, and because it refreshes last_ the timer sees no edit.
    for (int l : {IDC_UWIDTH, IDC_UHEIGHT, IDC_ULEFT, IDC_UTOP}) SetItemText(l, name);
    SetData();
  } else if (id == IDC_FIT && code == plat::notify::kClicked) {
    layout.FitToPage();
    SetData();
    Redraw();
  } else if (id == IDC_PRINT && code == plat::notify::kClicked) {
    SendPage();
  }
}

void PrintDlg2::SendPage() {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  if (!ws) return;
  // Typing that the timer has not read yet counts.
  ReadFields();
  if (!layout.CanPrint()) {
    ws->MessageBox(this, kBadSize, "Print Error", plat::Buttons::kOk);
    return;
  }
  // The timer stops for good here, since every path below ends the dialog.
  KillTimer(kTimer);
  PrintingDlg printing;
  printing.Open(this);
  ws->SetBusy(true);
  // The layout renders the scene in strips and passes each one, with its position on the page, to
  // the printer's sink.
  const plat::PrintResult r = ws->PrintOnPrinter(kJob, [this](plat::StripSink& sink) {
    return layout.Render(scene_, [&sink](const SImage& strip, int x, int y) { return sink.Strip(strip, x, y); });
  });
  ws->SetBusy(false);
  printing.Destroy();
  scene_.Invalidate();
  // Only a failure shows a message; a cancelled print ends quietly. Done closes as OK, any other
  // result as Cancel.
  if (r == plat::PrintResult::kFailed) ws->MessageBox(this, kNoPrinter, "", plat::Buttons::kOk);
  EndDialog(r == plat::PrintResult::kDone ? plat::kIdOk : plat::kIdCancel);
}

void PrintDlg2::PaintClient(SImage& img, const IRect&) {
  // The preview sits in a sunken well.
  if (preview.Exists()) CtlPaint::Sunken(img, preview.Rect().Inflated(2));
}

}  // namespace ui

/*
 * Implements the JPEG parameters dialog. OnInitDialog sets the track bar to 10..100 with page
 * steps of 10 and loads quality and baseline from the Jpeg settings. OnCommand refreshes the
 * quality label on every track bar change, and OnOK writes both values before ending with OK.
 */
#include "ui/dialogs/JpegParams.h"

#include <cstdio>

#include "frame/Settings.h"
#include "ui/controls/standard/TrackBar.h"

namespace ui {

DlgTemplate JpegParams::Layout() {
  DlgTemplate t;
  t.caption = "Jpeg Parameters";
  t.w = 186;
  t.h = 80;
  t.items = {
      {Ctl::kLabel, kLabelId, "Jpeg Quality: 95%", 7, 7, 172, 10, 0},
      {Ctl::kTrackBar, kTrackId, "", 7, 19, 172, 16, 0},
      {Ctl::kCheckBox, kBaselineId, "Baseline Optimized", 7, 41, 120, 10, 0},
      {Ctl::kDefButton, plat::kIdOk, "OK", 75, 59, 50, 14, 0},
      {Ctl::kButton, plat::kIdCancel, "Cancel", 129, 59, 50, 14, 0},
  };
  return t;
}

JpegParams::JpegParams() : Dialog(Layout()) {}

std::string JpegParams::QualityText(int q) {
  char buf[64];
  // %% prints a literal percent sign, so 80 gives "Jpeg Quality: 80%".
  std::snprintf(buf, sizeof buf, "Jpeg Quality: %d%%", q);
  return buf;
}

bool JpegParams::OnInitDialog() {
  TrackBar* t = ItemAs<TrackBar>(kTrackId);
  if (!t) return false;
  t->SetRange(10, 100);
  t->SetPage(10);
  t->SetPos(Settings::GetInt("Jpeg", "def_qual", kDefaultQuality));
  CheckItem(kBaselineId, Settings::GetInt("Jpeg", "def_basel", 1) != 0);
  // The label in the layout reads 95%. This call replaces it with the actual position before the
  // dialog is shown.
  ShowQuality();
  return true;
}

void JpegParams::ShowQuality() {
  if (TrackBar* t = ItemAs<TrackBar>(kTrackId)) SetItemText(kLabelId, QualityText(t->Pos()));
}

void JpegParams::OnCommand(int id, int code) {
  if (id == kTrackId && code == plat::notify::kChanged) ShowQuality();
}

void JpegParams::OnOK() {
  TrackBar* t = ItemAs<TrackBar>(kTrackId);
  {
    Settings::Batch batch;
    // Without the track bar, the default of 95 is saved.
    Settings::WriteInt("Jpeg", "def_qual", t ? t->Pos() : kDefaultQuality);
    Settings::WriteInt("Jpeg", "def_basel", IsChecked(kBaselineId) ? 1 : 0);
  }
  EndDialog(plat::kIdOk);
}

bool JpegParams::Ask(plat::Window* owner) {
  JpegParams d;
  return d.DoModal(owner) == plat::kIdOk;
}

}  // namespace ui

/*
 * Runs the web-save dialog. OnInitDialog fills the format and density lists and selects the stored
 * choices, and UpdateControls enables only the controls the chosen format uses. OnOK stores the
 * choices, asks for a path and saves through RasterSave; for a raster format it then shows the
 * HTML snippet. A format's list index is its WebExport::Format value, and the stored multiplier is
 * turned back into a list item by DensityItem.
 */
#include "ui/dialogs/SaveWeb.h"

#include <algorithm>
#include <cstdlib>

#include "frame/Settings.h"
#include "platform/api/WindowSystem.h"
#include "scene/LxScene.h"
#include "ui/RasterSave.h"
#include "ui/controls/standard/Selector.h"
#include "ui/dialogs/SaveWebHtm.h"

namespace ui {

DlgTemplate SaveWeb::Layout() {
  DlgTemplate t;
  t.caption = "Save Image for Web...";
  t.w = 236;
  t.h = 98;
  t.items = {
      {Ctl::kLabel, -1, "File Format:", 7, 9, 62, 10},
      {Ctl::kSelector, IDC_FORMAT, "", 72, 7, 157, 12},
      {Ctl::kLabel, -1, "HI-DPI Support:", 7, 27, 62, 10},
      {Ctl::kSelector, IDC_DPI, "", 72, 25, 157, 12},
      {Ctl::kCheckBox, IDC_TRANSPARENT, "Transparent Background", 72, 43, 157, 10},
      {Ctl::kLink, IDC_LINK, "File Format: which is better for a Web logo?", 7, 62, 222, 10},
      {Ctl::kDefButton, plat::kIdOk, "Save...", 125, 78, 50, 14},
      {Ctl::kButton, plat::kIdCancel, "Cancel", 179, 78, 50, 14},
  };
  return t;
}

SaveWeb::SaveWeb(LxScene& scene) : Dialog(Layout()), scene_(scene) {}

void SaveWeb::Run(plat::Window* owner, LxScene& scene) {
  SaveWeb d(scene);
  d.DoModal(owner);
}

int SaveWeb::StoredFormat() {
  const int ext = Settings::GetInt("saveweb", "ext", 0);
  // A stored value outside 0..3 falls back to 0, the first format.
  return ext >= 0 && ext <= 3 ? ext : 0;
}

// Maps a multiplier to its list item: 1 or less gives 0, 2 gives 1 and anything higher gives 2, so
// a stored 4 shows as 3x.
int SaveWeb::DensityItem(int dpi) { return dpi <= 1 ? 0 : dpi == 2 ? 1 : 2; }

// atoi reads the leading digits: "2x HiDPI Monitors" gives 2, and text without digits gives 0,
// which the clamp raises to 1.
int SaveWeb::Multiplier(const std::string& text) { return std::clamp(std::atoi(text.c_str()), 1, 4); }

std::string SaveWeb::Filter(const std::string& ext) {
  // "png" gives "png files (*.png)|*.png||".
  return ext + " files (*." + ext + ")|*." + ext + "||";
}

WebExport::Format SaveWeb::Format() const {
  const auto* f = ItemAs<Selector>(IDC_FORMAT);
  const int i = f ? f->CurSel() : 0;
  return static_cast<WebExport::Format>(i >= 0 && i <= 3 ? i : 0);
}

int SaveWeb::Density() const { return Multiplier(GetItemText(IDC_DPI)); }

bool SaveWeb::OnInitDialog() {
  auto* format = ItemAs<Selector>(IDC_FORMAT);
  auto* dpi = ItemAs<Selector>(IDC_DPI);
  if (!format || !dpi) return false;
  format->SetItems({kFormats[0], kFormats[1], kFormats[2], kFormats[3]});
  dpi->SetItems({kDensities[0], kDensities[1], kDensities[2]});
  format->SetCurSel(StoredFormat());
  // A missing dpi setting reads as 2, which selects item 1.
  dpi->SetCurSel(DensityItem(Settings::GetInt("saveweb", "dpi", 2)));
  CheckItem(IDC_TRANSPARENT, scene_.transparent != 0);
  UpdateControls();
  return true;
}

void SaveWeb::UpdateControls() {
  const WebExport::Format f = Format();
  // SVG has no pixel density, and JPEG has no transparency.
  EnableItem(IDC_DPI, f != WebExport::Format::kSvg);
  EnableItem(IDC_TRANSPARENT, f != WebExport::Format::kJpeg);
}

void SaveWeb::OnCommand(int id, int code) {
  if (id == IDC_LINK && code == plat::notify::kClicked) {
    if (plat::WindowSystem* ws = plat::WindowSystem::Get()) ws->OpenWebPage("webp");
  }
  // Every command re-runs the enabling, so a new format selection takes effect at once.
  UpdateControls();
}

void SaveWeb::OnOK() {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  if (!ws) return;
  // The transparency goes into the scene before saving, even when the file chooser is cancelled
  // later.
  scene_.transparent = IsChecked(IDC_TRANSPARENT) ? 1 : 0;
  const WebExport::Format format = Format();
  const std::string ext = WebExport::Extension(format);
  const int k = Density();
  {
    // The choices are stored before the path is asked for, so they are kept even when the chooser
    // is cancelled.
    Settings::Batch batch;
    Settings::WriteInt("saveweb", "ext", static_cast<int>(format));
    Settings::WriteInt("saveweb", "dpi", k);
  }
  plat::FileRequest r;
  r.save = true;
  r.title = "Save Image As...";
  r.filters = plat::ParseFilters(Filter(ext));
  r.default_ext = ext;
  r.overwrite_prompt = true;
  const std::optional<std::string> path = ws->ChooseFile(this, r);
  // Cancelling the chooser closes the whole dialog.
  if (!path) {
    EndDialog(plat::kIdCancel);
    return;
  }
  WebExport::Result result;
  const int rc = RasterSave::SaveWeb(this, scene_, format, k, *path, result);
  scene_.Invalidate();
  // An SVG save closes the dialog whether it succeeded or not, and shows no HTML snippet.
  if (format == WebExport::Format::kSvg) {
    EndDialog(rc == 0 ? plat::kIdOk : plat::kIdCancel);
    return;
  }
  if (rc != 0) return;  // refused: the format or the multiplier may change
  // result, filled by RasterSave::SaveWeb, supplies the snippet and the note shown.
  SaveWebHtm code(result);
  code.DoModal(this);
  EndDialog(plat::kIdOk);
}

}  // namespace ui

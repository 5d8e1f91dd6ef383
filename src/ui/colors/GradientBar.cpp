/*
 * Edits the owner button's gradient in place through gd_, keeping start_ so Cancel can restore it.
 * Child controls are created over hidden placeholder labels in OnInitDialog. Their notifications
 * reach OnMessage, which routes them into SyncStop. SyncStop copies between the selected stop of
 * the active list (mode) and the colour or opacity control, then repaints the bars and preview and
 * posts a value change to the owner. Presets load into a selector whose last entry is "Custom".
 */
#include "ui/colors/GradientBar.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/standard/Selector.h"
#include "ui/dialogs/GradName.h"

namespace ui {

using namespace plat;

// start_ copies the gradient before any edit; gd_ points into the owner, so every edit is live.
GradientBar::GradientBar(ColorBtn2& owner) : Dialog(Layout()), owner_(owner), gd_(&owner.grad), start_(owner.grad) {}

GradientBar::~GradientBar() {
  // The picker is closed before the dialog's windows are destroyed.
  picker.ClosePicker();
  Destroy();
}

DlgTemplate GradientBar::Layout() {
  DlgTemplate t;
  t.caption = "Gradient Tool";
  t.w = 260;
  t.h = 156;
  t.items = {
      {Ctl::kLabel, 1338, "Preset:", 7, 9, 30, 8},
      {Ctl::kSelector, IDC_PRESET, "", 40, 7, 120, 12},
      {Ctl::kButton, IDC_SAVE, "Save...", 166, 6, 40, 14},
      {Ctl::kLabel, 1339, "Style:", 7, 27, 30, 8},
      {Ctl::kSelector, IDC_STYLE, "", 40, 25, 70, 12},
      {Ctl::kLabel, IDC_PH_BARS, "", 7, 44, 246, 40, dlg::kHidden},
      {Ctl::kLabel, IDC_STOP, "Stop:", 7, 92, 22, 8},
      {Ctl::kLabel, IDC_PH_COLOR, "", 32, 89, 50, 14, dlg::kHidden},
      {Ctl::kButton, IDC_DELETE, "Delete", 90, 89, 40, 14},
      {Ctl::kLabel, IDC_PH_OPAC, "", 140, 86, 113, 18, dlg::kHidden},
      {Ctl::kLabel, IDC_PH_HUE, "", 7, 110, 140, 18, dlg::kHidden},
      {Ctl::kDefButton, IDC_OK, "Ok", 149, 136, 50, 14},
      {Ctl::kButton, kIdCancel, "Cancel", 203, 136, 50, 14},
  };
  return t;
}

bool GradientBar::Run() {
  Window* top = owner_.TopLevel();
  return DoModal(top) == kIdOk;
}

bool GradientBar::OnInitDialog() {
  // 20 pixels right of and 30 below the parent window's corner.
  if (Window* o = Owner()) MoveTo(IPoint{o->Rect().left + 20, o->Rect().top + 30});
  // The hidden labels only supply rectangles for the controls created below.
  const IRect bars = Item(IDC_PH_BARS)->Rect();
  const IRect rc_opac = Item(IDC_PH_OPAC)->Rect(), rc_hue = Item(IDC_PH_HUE)->Rect(), rc_clr = Item(IDC_PH_COLOR)->Rect();
  // The && chain stops at the first control that fails to create, and the dialog then fails to
  // open.
  bool ok = CHECKED_T("hue.Create(\"Shift Colors: %d%%\",-50,50,font,1,0,rc,this,IDC_GRAD_HUE)",
                      hue.Create("Shift Colors: %d%%", -50, 50, "", rc_hue, this, IDC_GRAD_HUE)) &&
            CHECKED_T("opac.Create(\"Opacity Stop: %d%%\",0,100,font,1,0,rc,this,IDC_GRAD_OPAC)",
                      opac.Create("Opacity Stop: %d%%", 0, 100, "", rc_opac, this, IDC_GRAD_OPAC)) &&
            CHECKED_T("cbtn.Create(this,rc,IDC_GRAD_CLR)", cbtn.Create(this, rc_clr, IDC_GRAD_CLR)) &&
            CHECKED_T("ops.Create(this,rc1,&gd->opacs,1,IDC_GRAD_OPSL)",
                      ops.Create(this, IRect{bars.left, bars.top, bars.right, bars.top + 16}, &gd_->opacs, 1, IDC_GRAD_OPSL)) &&
            CHECKED_T("cls.Create(this,rc1,&gd->colors,0,IDC_GRAD_CLSL)",
                      cls.Create(this, IRect{bars.left, bars.bottom - 16, bars.right, bars.bottom}, &gd_->colors, 0, IDC_GRAD_CLSL)) &&
            CHECKED_T("view.Create(this,rc1,IDC_GRAD_GRV)",
                      view.Create(this, IRect{bars.left + 5, bars.top + 17, bars.right - 5, bars.bottom - 17}, IDC_GRAD_GRV));
  if (!ok) return false;
  view.grad = gd_;
  auto* style = ItemAs<Selector>(IDC_STYLE);
  style->SetItems({"Linear", "Smooth"});
  auto* preset = ItemAs<Selector>(IDC_PRESET);
  // The Delete key on the preset selector removes the preset shown ("Custom" none).
  preset->on_key = [this](const KeyEvent& e) {
    // Only a plain Delete is taken; with Ctrl or Alt the key is left to the selector.
    if (e.code != key::kDelete || e.Ctrl() || e.Alt()) return false;
    RemovePreset();
    return true;
  };
  // Each preset shows its swatch before its name ("Custom" none).
  preset->mark.width = DluX(18);
  preset->mark.draw = [this](SImage& img, int i, const IRect& r) {
    // Indices past the preset list, such as "Custom", get no swatch.
    if (i < 0 || i >= static_cast<int>(presets.list.size())) return false;
    CtlDraw::GradientSwatch(img, presets.list[static_cast<size_t>(i)].gd, r.Inflated(-1), 3);
    BaseButton::Frame(img, r, kSwatchFrame);
    return true;
  };
  // The editor state must be reset before presets load and SyncStop runs, so that SyncStop finds
  // colour mode with the first colour stop selected.
  ResetEditor();
  CHECKED_T("LoadPresets()", LoadPresets());
  SyncStop(true, true);
  if (gd_->style == 0) EnableItem(IDC_STYLE, false);
  return true;
}

// Clears the selection in both lists and selects the first colour stop if there is one. It resets
// the "Shift Colors" slider and shift together so later shifts start from zero.
void GradientBar::ResetEditor() {
  for (GradStop& s : gd_->colors) s.sel = 0;
  for (GradStop& s : gd_->opacs) s.sel = 0;
  mode = 0;
  if (!gd_->colors.empty()) gd_->colors[0].sel = 1;
  if (auto* style = ItemAs<Selector>(IDC_STYLE)) style->SetCurSel(gd_->style);
  hue.SetValue(0);
  shift = 0;
  hue.Invalidate();
}

bool GradientBar::LoadPresets() {
  const bool ok = presets.Load();
  auto* sel = ItemAs<Selector>(IDC_PRESET);
  sel->SetItems(presets.SelectorNames());
  sel->SetCurSel(sel->Count() - 1);  // "Custom"
  return ok;
}

// to_controls copies the stop into the control, and false copies the control into the stop. custom
// switches the preset selector to "Custom" and enables "Save...". A list with nothing selected
// gets its first stop selected.
void GradientBar::SyncStop(bool to_controls, bool custom) {
  std::vector<GradStop>& list = Active();
  GradStop* stop = nullptr;
  for (GradStop& s : list)
    if (s.sel) {
      stop = &s;
      break;
    }
  if (!stop && !list.empty()) {
    list[0].sel = 1;
    stop = &list[0];
  }
  auto* preset = ItemAs<Selector>(IDC_PRESET);
  if (custom && preset) preset->SetCurSel(preset->Count() - 1);
  if (stop) {
    if (to_controls) {
      if (mode == 1) opac.SetValue(static_cast<int>(stop->opacity * 100));
      else cbtn.SetColor(stop->color);
    } else {
      if (mode == 1) stop->opacity = opac.GetValue() / 100.0f;
      else stop->color = cbtn.color;
    }
  }
  // "Delete" is enabled only while the active list has more than two stops, matching the guard in
  // DeleteStop.
  EnableItem(IDC_DELETE, list.size() > 2);
  EnableItem(IDC_STOP, mode == 0);
  cbtn.Enable(mode == 0);
  opac.Enable(mode == 1);
  EnableItem(IDC_SAVE, custom);
  view.Invalidate();
  ops.Invalidate();
  cls.Invalidate();
  // Every sync notifies the owner, even when nothing changed.
  owner_.Post(msg::kUValueChange);
}

bool GradientBar::DeleteStop() {
  std::vector<GradStop>& list = Active();
  // Two or fewer stops are left untouched, so each list keeps at least two.
  if (list.size() <= 2) return true;
  for (size_t i = 0; i < list.size(); i++)
    if (list[i].sel) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  for (GradStop& s : list) s.sel = 0;
  // After the erase, the first stop becomes the selection.
  list[0].sel = 1;
  SyncStop(true, true);
  return true;
}

bool GradientBar::ChoosePreset(int index) {
  if (index < 0 || index >= static_cast<int>(presets.list.size())) return true;
  const Gradient chosen = presets.list[static_cast<size_t>(index)].gd;
  // The gradient's rct is kept across the preset copy, so only the preset's stops and style
  // replace the current ones.
  const IRect rct = gd_->rct;
  *gd_ = chosen;
  gd_->rct = rct;
  ResetEditor();
  // custom is false here, so the chosen preset stays shown and "Save..." stays disabled.
  SyncStop(true, false);
  return true;
}

bool GradientBar::SavePreset() {
  const std::optional<std::string> name = GradName::Ask(this, "Gradient Preset Name", "Preset Name:");
  // A cancelled or empty name saves nothing.
  if (!name || name->empty()) return true;
  presets.Add(*gd_, *name);
  CHECKED_T("SavePresets()", presets.Save());
  CHECKED_T("LoadPresets()", LoadPresets());
  return true;
}

bool GradientBar::RemovePreset() {
  auto* sel = ItemAs<Selector>(IDC_PRESET);
  const int i = sel->CurSel();
  // With "Custom" shown the index is past the list and nothing is removed.
  if (i < 0 || i >= static_cast<int>(presets.list.size())) return false;
  presets.Remove(i);
  CHECKED_T("SavePresets()", presets.Save());
  CHECKED_T("LoadPresets()", LoadPresets());
  return true;
}

void GradientBar::ShiftColors(int d) {
  // The slider value is absolute, so only the difference from the last value is applied. From 0 to
  // 10, each hue moves by 0.1 × 239 = 23.9 and wraps by 239 at either end.
  if (d != shift) {
    for (GradStop& s : gd_->colors) {
      s.color.hue += (d - shift) / 100.0f * 239.0f;
      if (s.color.hue < 0) s.color.hue += 239;
      if (s.color.hue > 239) s.color.hue -= 239;
    }
    shift = d;
  }
  SyncStop(true, true);
}

void GradientBar::OnCommand(int id, int code) {
  if (id == IDC_OK && code == notify::kClicked) {
    EndDialog(kIdOk);
  } else if (id == IDC_DELETE && code == notify::kClicked) {
    DeleteStop();
  } else if (id == IDC_SAVE && code == notify::kClicked) {
    SavePreset();
  } else if (id == IDC_STYLE && code == notify::kSelChange) {
    // A selector with no selection (-1) falls back to style 0.
    gd_->style = std::max(0, ItemAs<Selector>(IDC_STYLE)->CurSel());
    SyncStop(true, true);
  } else if (id == IDC_PRESET && code == notify::kSelChange) {
    ChoosePreset(ItemAs<Selector>(IDC_PRESET)->CurSel());
  }
}

void GradientBar::OnCancel() {
  *gd_ = start_;
  owner_.Post(msg::kUValueChange);
  EndDialog(kIdCancel);
}

intptr_t GradientBar::OnMessage(const Message& m) {
  // Press, drag and value-change messages carry the sending control's id in m.a.
  const bool note = m.what == msg::kUPress || m.what == msg::kUDrag || m.what == msg::kUValueChange;
  if (note) {
    switch (m.a) {
      case IDC_GRAD_CLR:
        if (m.what == msg::kUPress) {
          // The stop's colour in the picker; its changes come back as U+19.
          picker.Create(&cbtn.color, &cbtn);
          return 0;
        }
        SyncStop(false, true);
        return 0;
      case IDC_GRAD_OPAC:
        SyncStop(false, true);
        return 0;
      case IDC_GRAD_OPSL:
        // Value changes from the opacity bar are ignored; a press or drag switches to opacity mode
        // and drops the colour selection.
        if (m.what == msg::kUValueChange) return 0;
        for (GradStop& s : gd_->colors) s.sel = 0;
        mode = 1;
        SyncStop(true, true);
        return 0;
      case IDC_GRAD_CLSL:
        // This value change comes from a picker opened by a double click, which has already
        // written the stop's colour.
        if (m.what == msg::kUValueChange) {  // the picker changed the stop's colour
          SyncStop(true, true);
          return 0;
        }
        for (GradStop& s : gd_->opacs) s.sel = 0;
        mode = 0;
        SyncStop(true, true);
        return 0;
      case IDC_GRAD_HUE:
        ShiftColors(hue.GetValue());
        return 0;
      default:
        break;
    }
  }
  if (m.what == msg::kUDoubleClick && m.a == IDC_GRAD_CLSL) {
    for (GradStop& s : gd_->colors)
      if (s.sel) {
        // The picker writes straight into the selected stop's colour and reports to the colour
        // bar, which arrives above as a value change.
        picker.Create(&s.color, &cls);
        break;
      }
    return 0;
  }
  return Dialog::OnMessage(m);
}


}  // namespace ui

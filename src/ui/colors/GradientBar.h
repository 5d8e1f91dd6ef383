// GradientBar: the gradient editor "Gradient Tool", a modal dialog that edits a
// colour button's gradient in place: the colour and opacity stop bars (select, add and
// move stops; a double click on the colour bar opens the colour picker on its stop),
// the selected stop's colour or opacity, "Delete", the smooth/linear style, "Shift
// Colors", the presets (each with its swatch) with "Custom", saving and removing
// presets, and a live preview.
// Every change posts U+19 to the owner button; "Cancel" (Escape, the close box) puts
// the gradient back as it was when the editor opened.
#pragma once

#include <memory>

#include "library/GradPresets.h"
#include "raster/Gradient.h"
#include "ui/colors/ColorPick.h"
#include "ui/colors/GradSlider.h"
#include "ui/colors/GradView.h"
#include "ui/controls/drawn/ColorBtn2.h"
#include "ui/controls/drawn/Slider2.h"
#include "ui/dialogs/Dialog.h"

namespace ui {

class GradientBar : public Dialog {
 public:
  enum : int {
    IDC_PRESET = 1320, IDC_SAVE = 1321, IDC_DELETE = 1325, IDC_PH_COLOR = 1326, IDC_PH_OPAC = 1327,
    IDC_PH_BARS = 1328, IDC_STYLE = 1329, IDC_PH_HUE = 1330, IDC_GRAD_CLR = 1331, IDC_GRAD_OPAC = 1332,
    IDC_GRAD_OPSL = 1333, IDC_GRAD_CLSL = 1334, IDC_GRAD_GRV = 1335, IDC_GRAD_HUE = 1336, IDC_STOP = 1337,
    IDC_OK = 1036,
  };

  static constexpr uint32_t kSwatchFrame = RGB_MAKE(96, 96, 96) | 0xFF000000u;

  ColorBtn2 cbtn;
  Slider2 opac, hue;
  GradSlider ops, cls;
  GradView view;
  ColorPick picker;   // the double click's picker on a colour stop
  GradPresets presets;
  int mode = 0;       // 0 colour stops, 1 opacity stops
  int shift = 0;      // the remembered "Shift Colors" value

  // owner: the colour button whose gradient is edited.
  explicit GradientBar(ColorBtn2& owner);
  ~GradientBar() override;
  static DlgTemplate Layout();
  // Runs the editor over the owner's window; true when ended with "Ok".
  bool Run();

  void ResetEditor();
  void SyncStop(bool to_controls, bool custom);
  bool LoadPresets();
  bool DeleteStop();
  bool ChoosePreset(int index);
  bool SavePreset();
  bool RemovePreset();
  void ShiftColors(int d);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnCancel() override;
  intptr_t OnMessage(const plat::Message& m) override;

 private:
  std::vector<GradStop>& Active() { return mode == 0 ? gd_->colors : gd_->opacs; }
  ColorBtn2& owner_;
  Gradient* gd_;
  Gradient start_;
};

}  // namespace ui

// JpegParams: the JPEG parameters dialog. A track bar sets the quality (10 to 100),
// the label above it follows every move, and a check box chooses baseline-compatible
// tables. It opens with the settings "Jpeg"/"def_qual" (95 when absent) and
// "Jpeg"/"def_basel" (1 when absent); OK writes both, Cancel writes nothing.
#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class JpegParams : public Dialog {
 public:
  static constexpr int kTrackId = 1001;
  static constexpr int kLabelId = 1002;
  static constexpr int kBaselineId = 1003;
  static constexpr int kDefaultQuality = 95;
  JpegParams();
  static DlgTemplate Layout();
  static std::string QualityText(int q);

  // Runs the dialog over owner; true when ended with OK (the settings written).
  static bool Ask(plat::Window* owner = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  void ShowQuality();
};

}  // namespace ui

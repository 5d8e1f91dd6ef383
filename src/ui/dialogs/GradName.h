// GradName: the name dialog: a caption and a label given by the caller, a text field,
// "Save" and "Cancel". It names gradient presets ("Gradient Preset Name", "Preset
// Name:") and saved styles ("Save As Style Template", "Style Name:").
#pragma once

#include <optional>
#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class GradName : public Dialog {
 public:
  static constexpr int kLabelId = 1342;
  static constexpr int kTextId = 1343;

  GradName(const std::string& caption, const std::string& label);
  static DlgTemplate Layout(const std::string& caption, const std::string& label);
  // The text typed when the dialog ended with "Save"; nothing on "Cancel".
  static std::optional<std::string> Ask(plat::Window* owner, const std::string& caption, const std::string& label);
};

}  // namespace ui

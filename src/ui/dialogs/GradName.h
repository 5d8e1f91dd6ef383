// GradName: the name dialog: a caption and a label given by the caller, a text field,
// "Save" and "Cancel". It names gradient presets ("Gradient Preset Name", "Preset
// Name:"), saved styles ("Save As Style Template", "Style Name:") and the layers
// list's objects ("Rename", "Name:").
#pragma once

#include <optional>
#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class GradName : public Dialog {
 public:
  static constexpr int kLabelId = 1342;
  static constexpr int kTextId = 1343;

  GradName(const std::string& caption, const std::string& label, const std::string& text = "",
           const std::string& ok = "Save");
  static DlgTemplate Layout(const std::string& caption, const std::string& label, const std::string& text = "",
                            const std::string& ok = "Save");
  // The text typed (the field starts with text) when the dialog ended with its first
  // button (ok); nothing on "Cancel".
  static std::optional<std::string> Ask(plat::Window* owner, const std::string& caption, const std::string& label,
                                        const std::string& text = "", const std::string& ok = "Save");
};

}  // namespace ui

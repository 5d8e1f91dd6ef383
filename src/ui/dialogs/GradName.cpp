/*
 * Builds and runs the general name dialog. Layout places the caller's label, an edit field that
 * starts with text, a default button labelled ok, and Cancel. Ask runs the dialog modally and
 * returns the field's text only when it ended with the ok id.
 */
#include "ui/dialogs/GradName.h"

namespace ui {

GradName::GradName(const std::string& caption, const std::string& label, const std::string& text, const std::string& ok)
    : Dialog(Layout(caption, label, text, ok)) {}

DlgTemplate GradName::Layout(const std::string& caption, const std::string& label, const std::string& text,
                             const std::string& ok) {
  DlgTemplate t;
  t.caption = caption;
  t.w = 200;
  t.h = 50;
  t.items = {
      {Ctl::kLabel, kLabelId, label, 7, 10, 50, 10},
      {Ctl::kEdit, kTextId, text, 60, 8, 133, 12},
      {Ctl::kDefButton, plat::kIdOk, ok, 89, 30, 50, 14},
      {Ctl::kButton, plat::kIdCancel, "Cancel", 143, 30, 50, 14},
  };
  return t;
}

std::optional<std::string> GradName::Ask(plat::Window* owner, const std::string& caption, const std::string& label,
                                        const std::string& text, const std::string& ok) {
  GradName d(caption, label, text, ok);
  // Any result other than the ok id gives nothing, whether it came from Cancel or from closing the
  // window.
  if (d.DoModal(owner) != plat::kIdOk) return std::nullopt;
  return d.GetItemText(kTextId);
}

}  // namespace ui

#include "ui/dialogs/GradName.h"

namespace ui {

GradName::GradName(const std::string& caption, const std::string& label) : Dialog(Layout(caption, label)) {}

DlgTemplate GradName::Layout(const std::string& caption, const std::string& label) {
  DlgTemplate t;
  t.caption = caption;
  t.w = 200;
  t.h = 50;
  t.items = {
      {Ctl::kLabel, kLabelId, label, 7, 10, 50, 10},
      {Ctl::kEdit, kTextId, "", 60, 8, 133, 12},
      {Ctl::kDefButton, plat::kIdOk, "Save", 89, 30, 50, 14},
      {Ctl::kButton, plat::kIdCancel, "Cancel", 143, 30, 50, 14},
  };
  return t;
}

std::optional<std::string> GradName::Ask(plat::Window* owner, const std::string& caption, const std::string& label) {
  GradName d(caption, label);
  if (d.DoModal(owner) != plat::kIdOk) return std::nullopt;
  return d.GetItemText(kTextId);
}

}  // namespace ui

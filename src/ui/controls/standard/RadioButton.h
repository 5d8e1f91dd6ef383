// RadioButton: one choice of a group. Checking one (click, space bar, or the arrow
// keys moving within the group) clears the others of its group: the radio buttons
// of the same parent with the same group number.
#pragma once

#include <vector>

#include "ui/controls/standard/CheckBox.h"

namespace ui {

class RadioButton : public CheckBox {
 public:
  void SetGroup(int g) { group_ = g; }
  int Group() const { return group_; }
  // Checks this one and clears the rest of the group (no notification). When the
  // group takes part in tabbing, Tab stops at the checked one.
  void Choose();
  // The radio buttons of this one's group, in creation order.
  std::vector<RadioButton*> GroupMembers() const;

 protected:
  bool OnKey(const plat::KeyEvent& e) override;
  void Toggle() override;
  void PaintMark(SImage& img, const IRect& r) override;

 private:
  int group_ = 0;
};

}  // namespace ui

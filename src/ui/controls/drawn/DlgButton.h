// DlgButton: a large button of the template library dialog: its icon and caption
// (the window text) on a blue ramp.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class DlgButton : public BaseButton {
 public:
  ~DlgButton() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui

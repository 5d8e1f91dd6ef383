// ImgLinkButton: a picture that links to the program's web site (the logo of the main
// window and of the template library dialog). It draws what lies under it (bsi) and
// its picture (the icon); while hovered, a copy of the picture whose colours shift
// with a sine of the time since the hover began, redrawn by a 10 ms timer. A press
// posts only the base's notification: the owner opens the page.
#pragma once

#include <cstdint>

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ImgLinkButton : public BaseButton {
 public:
  static constexpr int kAnimTimer = 0x7E02;
  static constexpr int kAnimMs = 10;
  static constexpr int kPeriodMs = 1200;  // one pulse of the colour shift

  int animating = 0;    // the hover timer runs
  int64_t start = 0;    // when the hover began (window-system clock)

  ~ImgLinkButton() override { Destroy(); }
  // The colour shift of the picture at ms after the hover began.
  static HslColor ShiftAt(int64_t ms);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  plat::Cursor ControlCursor() const override { return plat::Cursor::kHand; }
  int OnMove(unsigned, int, int) override;
  int OnLeave() override;
  void OnTick(int id) override;
};

}  // namespace ui

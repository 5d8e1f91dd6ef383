// ScrollSlider: the track and thumb of a scroll bar. p1 = 1 makes it vertical. The
// owner reads fx or fy from its drags (U+3) and sets the thumb's position.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ScrollSlider : public BaseButton {
 public:
  static constexpr uint32_t kTrack = RGB_MAKE(250, 250, 250);
  static constexpr uint32_t kThumb = RGB_MAKE(200, 214, 224);
  static constexpr uint32_t kHoverThumb = RGB_MAKE(170, 200, 215);

  float pos = 0;    // thumb position 0..1 along the track
  float page = 0;   // thumb length as a fraction of the track (a square at least)

  ~ScrollSlider() override { Destroy(); }
  void SetPos(float p);
  // The thumb's rectangle in client pixels.
  IRect Thumb() const;

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui

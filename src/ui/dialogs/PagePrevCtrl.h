// PagePrevCtrl: the print dialog's picture of the page: the printable page in white
// with its shadow, centred and scaled to fit the control less ten pixels a side, and
// on it a hatched box where the design will print.
#pragma once

#include "platform/api/Window.h"

namespace ui {

class PagePrevCtrl : public plat::Window {
 public:
  ~PagePrevCtrl() override { Destroy(); }
  // A child of parent at r (the parent's client pixels) with control number id.
  bool Make(plat::Window* parent, const IRect& r, int id);
  // The page (hre x vre printer pixels) and the design's size and place on it; repaints.
  void Set(int hre, int vre, float lw, float lh, float lx, float ly);
  // The page and the design's box in client pixels, as last drawn.
  IRect PageRect() const;
  IRect ImageRect() const;

  static constexpr uint32_t kShadow = 0x323232u;     // RGB(50, 50, 50)
  static constexpr uint32_t kHatch = 0xC8C8C8u;      // RGB(200, 200, 200)
  static constexpr uint32_t kHatchBack = 0xE6E6E6u;  // RGB(230, 230, 230)

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;

 private:
  float Scale() const;
  int hre_ = 0, vre_ = 0;
  float lw_ = 0, lh_ = 0, lx_ = 0, ly_ = 0;
};

}  // namespace ui

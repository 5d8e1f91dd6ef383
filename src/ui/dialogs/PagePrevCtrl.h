// PagePrevCtrl: the print dialog's picture of the page: the printable page in white
// with its shadow, centred and scaled to fit the control less ten pixels a side, and
// on it the design where it will print (a hatched box when nothing draws it).
#pragma once

#include <functional>

#include "platform/api/Window.h"
#include "raster/SImage.h"

namespace ui {

class PagePrevCtrl : public plat::Window {
 public:
  ~PagePrevCtrl() override { Destroy(); }
  // A child of parent at r (the parent's client pixels) with control number id.
  bool Make(plat::Window* parent, const IRect& r, int id);
  // The page (hre x vre printer pixels) and the design's size and place on it; repaints.
  void Set(int hre, int vre, float lw, float lh, float lx, float ly);
  // Draws the design into part: the piece from (ox, oy) of a box of bw x bh pixels
  // that the design fills. False leaves the box hatched.
  using Painter = std::function<bool(int bw, int bh, int ox, int oy, SImage& part)>;
  void SetPainter(Painter painter);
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
  // The design's visible part for the box, drawn again only when the box's size or
  // the visible part changes.
  const SImage* Picture(const IRect& box, const IRect& visible);
  int hre_ = 0, vre_ = 0;
  float lw_ = 0, lh_ = 0, lx_ = 0, ly_ = 0;
  Painter painter_;
  SImage picture_;
  IPoint drawn_size_{-1, -1};  // the box the picture was drawn for
  IRect drawn_part_;            // and the part of it the picture holds
  bool drawn_ok_ = false;
};

}  // namespace ui

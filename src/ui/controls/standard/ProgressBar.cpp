/*
 * Every setter keeps pos_ within [lo_, hi_], so the fraction FilledWidth works out stays between 0
 * and 1; the paint lays blocks across that width inside the 2-pixel sunken edge.
 */
#include "ui/controls/standard/ProgressBar.h"

#include <algorithm>

#include "ui/controls/standard/CtlPaint.h"

namespace ui {

void ProgressBar::SetRange(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  lo_ = lo;
  hi_ = hi;
  pos_ = std::clamp(pos_, lo_, hi_);
  Invalidate();
}

void ProgressBar::SetPos(int pos) {
  pos = std::clamp(pos, lo_, hi_);
  if (pos == pos_) return;
  pos_ = pos;
  Invalidate();
}

int ProgressBar::FilledWidth() const {
  const int inner = std::max(0, Width() - 4);
  if (hi_ == lo_) return 0;
  // The 64-bit product keeps wide ranges from overflowing: inner 196, range 0 to 100 and pos 50
  // give 98. An empty range fills nothing.
  return static_cast<int>(static_cast<int64_t>(inner) * (pos_ - lo_) / (hi_ - lo_));
}

void ProgressBar::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(plat::SysColor::kButtonFace));
  CtlPaint::Sunken(img, ClientRect());
  const int fill = FilledWidth();
  const uint32_t c = CtlPaint::Sys(plat::SysColor::kHighlight);
  const int block = CtlPaint::Px(8), gap = CtlPaint::Px(2);
  // Whole blocks with gaps between them; the last one cut at the filled width.
  for (int x = 0; x < fill; x += block + gap)
    img.FillRect(IRect{2 + x + 1, 3, 2 + std::min(fill, x + block), Height() - 3}, c);
}

}  // namespace ui

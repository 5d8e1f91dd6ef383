/*
 * SetPos clamps and stores the position, and Thumb turns pos and page into a rectangle along the
 * track. Draw paints the track and, when the control is enabled, a thumb one pixel inside that
 * rectangle.
 */
#include "ui/controls/drawn/ScrollSlider.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/CtlDraw.h"

namespace ui {

void ScrollSlider::SetPos(float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  // An unchanged position skips the immediate repaint.
  if (p == pos) return;
  pos = p;
  if (Exists()) RedrawNow();
}

IRect ScrollSlider::Thumb() const {
  const bool vertical = p1 == 1;
  const int len = vertical ? Height() : Width();
  const int across = vertical ? Width() : Height();
  // The thumb is at least as long as the track is thick and at most the whole track. For example,
  // length 200, thickness 16 and page 0.25 give t = 50, and pos 0.5 then places it at 75.
  const int t = std::min(len, std::max(across, static_cast<int>(std::lround(page * len))));
  const int at = static_cast<int>(std::lround(pos * (len - t)));
  return vertical ? IRect{0, at, across, at + t} : IRect{at, 0, at + t, across};
}

void ScrollSlider::Draw(SImage& dc, const IRect& r) {
  dc.FillRect(r, kTrack);
  CtlDraw::Bevel(dc, r, 15, 2, 20);
  if (!enabled) return;
  const IRect t = Thumb().Inflated(-1);
  dc.FillRect(t, LookHover() ? kHoverThumb : kThumb);
  CtlDraw::Bevel(dc, t, 15, 0, 30);
}

}  // namespace ui

/*
 * Hovering starts an animation. OnMove records the start time and sets the 10 ms timer, each tick
 * invalidates, and Draw colour-shifts a copy of the icon by ShiftAt of the elapsed time. OnLeave
 * stops the timer, and the plain icon returns on the next paint.
 */
#include "ui/controls/drawn/ImgLinkButton.h"

#include <cmath>

#include "platform/api/Services.h"
#include "platform/api/WindowSystem.h"

namespace ui {

HslColor ImgLinkButton::ShiftAt(int64_t ms) {
  // ms % kPeriodMs repeats the shift every 1200 ms. At 300 ms, s is 1 and the cosine is 0, so the
  // hue is 131.5 and the last component is 138.
  const double s = std::sin(2 * M_PI * static_cast<double>(ms % kPeriodMs) / kPeriodMs);
  // (119.5, 120, 120) leaves the picture alone: the hue swings and it brightens.
  return HslColor{static_cast<float>(119.5 + 12 * s), 120,
                  static_cast<float>(120 + 18 * (1 - std::cos(2 * M_PI * double(ms % kPeriodMs) / kPeriodMs)))};
}

void ImgLinkButton::Draw(SImage& dc, const IRect& r) {
  if (bsi)
    DrawBackground(dc);
  else
    dc.FillRect(r, plat::GetSysColor(plat::SysColor::kButtonFace));
  if (!iconshow || !icon.buf) return;
  const IPoint at{(r.Width() - icon.w) / 2, (r.Height() - icon.h) / 2};
  if (animating) {
    SImage shifted;
    // If the copy fails, the code falls through and draws the unshifted icon.
    if (icon.Copy(&shifted)) {
      shifted.ColorShift(ShiftAt(plat::WindowSystem::Get()->Now() - start), 1);
      dc.Overlay(shifted, at, Blend::kOverlay);
      return;
    }
  }
  dc.Overlay(icon, at, Blend::kOverlay);
}

int ImgLinkButton::OnMove(unsigned, int, int) {
  // Only the first move of a hover starts the clock; later moves return 0 and cause no extra
  // repaint.
  if (animating) return 0;
  animating = 1;
  start = plat::WindowSystem::Get()->Now();
  SetTimer(kAnimTimer, kAnimMs);
  return 1;
}

int ImgLinkButton::OnLeave() {
  if (!animating) return 0;
  animating = 0;
  KillTimer(kAnimTimer);
  return 1;
}

void ImgLinkButton::OnTick(int id) {
  if (id == kAnimTimer && animating) Invalidate();
}

}  // namespace ui

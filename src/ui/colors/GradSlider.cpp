/*
 * Edits a gradient stop list it does not own, drawing one marker per stop on a bar inset 5 pixels
 * at each end. OnPress selects the nearest stop, or adds one and selects it. OnMove then moves the
 * selected stop while the left button is held and the mouse is captured. OnRelease ends the drag.
 * A timer flips blink so the selected marker's ink alternates.
 */
#include "ui/colors/GradSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/api/Services.h"
#include "raster/ColorConv.h"

namespace ui {

using namespace plat;

bool GradSlider::Create(Window* parent, const IRect& r, std::vector<GradStop>* list, int k, int id) {
  stops = list;
  kind = k;
  // k is passed on to BaseButton::Create as well as being kept in kind.
  return BaseButton::Create(parent, r, id, k);
}

bool GradSlider::OnCreate() {
  // The repeating timer drives OnTick, which flips the blink phase.
  SetTimer(kBlinkTimer, kBlinkMs);
  SetCursor(Cursor::kHand);
  return true;
}

int GradSlider::MarkerX(float position) const {
  // Width()-11 is the usable span after the 5-pixel insets. For width 111 it is 100, so position
  // 0.5 gives column 5 + 50 = 55.
  return 5 + static_cast<int>(std::lround(static_cast<double>(Width() - 11) * position));
}

float GradSlider::PositionAt(int x) const {
  const int span = Width() - 11;
  if (span <= 0) return 0;
  // The inverse of MarkerX. A zero or negative span gives 0 instead of dividing by it.
  return std::clamp(static_cast<float>(x - 5) / static_cast<float>(span), 0.0f, 1.0f);
}

int GradSlider::Selected() const {
  if (!stops) return -1;
  for (size_t i = 0; i < stops->size(); i++)
    if ((*stops)[i].sel) return static_cast<int>(i);
  return -1;
}

void GradSlider::Select(int i) {
  if (!stops) return;
  for (size_t k = 0; k < stops->size(); k++) (*stops)[k].sel = static_cast<int>(k) == i ? 1 : 0;
  if (Exists()) Invalidate();
}

int GradSlider::NearStop(int x) const {
  if (!stops) return -1;
  for (size_t i = 0; i < stops->size(); i++)
    if (std::abs(x - MarkerX((*stops)[i].position)) <= kReach) return static_cast<int>(i);
  return -1;
}

int GradSlider::OnPress(unsigned, int x, int) {
  if (!stops) return 0;
  int i = NearStop(x);
  if (i < 0) {
    const int span = Width() - 11;
    // Clicks outside the bar's span, or on a bar too narrow to have a span, add nothing and are
    // not handled. Inside it, the new position is already within 0..1.
    if (span <= 0 || x < 5 || x > 5 + span) return 0;
    GradStop s;
    s.position = static_cast<float>(x - 5) / static_cast<float>(span);
    s.opacity = 1;
    s.color = HslColor{0, 0, 0};
    stops->push_back(s);
    i = static_cast<int>(stops->size()) - 1;
  }
  Select(i);
  // Set only after a stop is selected, so OnMove always finds a selection while dragging.
  dragging_ = true;
  SetCursor(Cursor::kArrow);
  return 1;
}

int GradSlider::OnMove(unsigned flags, int x, int) {
  // Stops are moved without re-sorting, so the list order may no longer follow position.
  if (dragging_ && captured && (flags & mod::kLeftButton)) {
    const int i = Selected();
    if (i >= 0) (*stops)[static_cast<size_t>(i)].position = PositionAt(x);
    return 1;
  }
  SetCursor(NearStop(x) >= 0 ? Cursor::kArrow : Cursor::kHand);
  return 0;
}

int GradSlider::OnRelease(unsigned, int x, int) {
  dragging_ = false;
  SetCursor(NearStop(x) >= 0 ? Cursor::kArrow : Cursor::kHand);
  return 0;
}

void GradSlider::OnTick(int id) {
  if (id != kBlinkTimer) return;
  blink ^= 1;
  // Repaints only when a stop is selected, because blink changes nothing else.
  if (Selected() >= 0) Invalidate();
}

void GradSlider::Draw(SImage& dc, const IRect& r) {
  dc.FillRect(r, GetSysColor(SysColor::kButtonFace));
  if (!stops) return;
  const int h = r.Height();
  // Colour markers: a square on the bottom edge, the triangle above it pointing up;
  // opacity markers: a square at the top, the triangle below it pointing down.
  const int sq_top = kind == 0 ? h - 8 : 0;
  // Colour bars hang markers from the bottom edge and opacity bars from the top, matching the two
  // bars placed above and below the preview.
  const int tri_cy = kind == 0 ? h - 11 : 10;
  for (size_t i = 0; i < stops->size(); i++) {
    const GradStop& s = (*stops)[i];
    const int x = MarkerX(s.position);
    const bool sel = s.sel != 0;
    // The selected marker alternates between grey and black ink with each blink; the others stay a
    // fixed dark grey.
    const uint32_t ink = sel && blink ? RGB_MAKE(128, 128, 128) : RGB_MAKE(0, 0, 0);
    Triangle(dc, x, tri_cy, 5, kind == 0 ? 1 : 2, sel ? ink : RGB_MAKE(96, 96, 96));
    const IRect box{x - 5, sq_top, x + 6, sq_top + 8};
    uint32_t fill;
    if (kind == 0) {
      fill = HslToRgb(s.color);
    } else {
      // Opacity shows as a grey level from 0 (black) to 255 (white), clamped in case opacity
      // leaves 0..1.
      const int g = std::clamp(static_cast<int>(std::lround(s.opacity * 255)), 0, 255);
      fill = RGB_MAKE(g, g, g);
    }
    dc.FillRect(box.Inflated(-1), fill);
    Frame(dc, box, sel ? ink : RGB_MAKE(96, 96, 96));
  }
}

}  // namespace ui

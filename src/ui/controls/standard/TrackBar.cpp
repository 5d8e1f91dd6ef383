/*
 * Keeps a position clamped to lo_..hi_ and maps it to a thumb x across the width minus the thumb.
 * Mouse, wheel and key input all go through UserMove, which clamps, repaints and notifies only on
 * a real change. SetPos and SetRange change the position without notifying.
 */
#include "ui/controls/standard/TrackBar.h"

#include <algorithm>

#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using plat::SysColor;

void TrackBar::SetRange(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  lo_ = lo;
  hi_ = hi;
  pos_ = std::clamp(pos_, lo_, hi_);
  // The page becomes a tenth of the span, at least 1: range 0..100 gives 10 and 0..5 gives 1,
  // replacing any earlier SetPage.
  page_ = std::max(1, (hi_ - lo_) / 10);
  Invalidate();
}

void TrackBar::SetPos(int pos) {
  pos = std::clamp(pos, lo_, hi_);
  if (pos == pos_) return;
  pos_ = pos;
  Invalidate();
}

int TrackBar::ThumbW() const { return CtlPaint::Px(11); }

IRect TrackBar::ThumbRect() const {
  const int tw = ThumbW();
  const int span = std::max(0, Width() - tw);
  // The 64-bit product keeps wide ranges from overflowing; width 211, thumb 11, range 0..100 and
  // pos 50 give span 200 and x 100.
  const int x = hi_ == lo_ ? 0 : static_cast<int>(static_cast<int64_t>(span) * (pos_ - lo_) / (hi_ - lo_));
  const int th = std::min(Height(), CtlPaint::Px(21));
  const int y = (Height() - th) / 2;
  return IRect{x, y, x + tw, y + th};
}

int TrackBar::PosAt(int x) const {
  const int span = std::max(1, Width() - ThumbW());
  // Rounds x * range / span to the nearest position as (2 * x * range + span) / (2 * span); span
  // 200, range 0..100 and x 101 give (20200 + 200) / 400 = 51.
  const int64_t v = (static_cast<int64_t>(x) * (hi_ - lo_) * 2 + span) / (2 * span);
  return std::clamp(lo_ + static_cast<int>(v), lo_, hi_);
}

void TrackBar::UserMove(int pos) {
  pos = std::clamp(pos, lo_, hi_);
  if (pos == pos_) return;
  pos_ = pos;
  Invalidate();
  Notify(plat::notify::kChanged);
}

void TrackBar::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(SysColor::kButtonFace));
  const int cy = Height() / 2;
  const int tw = ThumbW();
  CtlPaint::Sunken(img, IRect{tw / 2 - 2, cy - 2, Width() - tw / 2 + 2, cy + 2});
  const IRect t = ThumbRect();
  img.FillRect(t, CtlPaint::Sys(SysColor::kButtonFace));
  CtlPaint::Raised(img, t);
  if (HasFocus()) CtlPaint::Focus(img, ClientRect());
}

bool TrackBar::OnMouse(const plat::MouseEvent& e) {
  switch (e.kind) {
    case plat::MouseKind::kLeftDown:
    case plat::MouseKind::kLeftDouble: {
      FocusOnPress();
      const IRect t = ThumbRect();
      if (e.pos.x >= t.left && e.pos.x < t.right) {
        // A press on the thumb keeps its grab offset so the thumb does not jump; a press elsewhere
        // centres the thumb on the press before dragging.
        grab_ = e.pos.x - t.left;
      } else {
        grab_ = ThumbW() / 2;
        UserMove(PosAt(e.pos.x - grab_));
      }
      SetCapture();
      return true;
    }
    case plat::MouseKind::kMove:
      if (HasCapture()) UserMove(PosAt(e.pos.x - grab_));
      return true;
    case plat::MouseKind::kLeftUp:
      if (HasCapture()) ReleaseCapture();
      return true;
    case plat::MouseKind::kWheel:
      UserMove(pos_ + (e.wheel > 0 ? 1 : -1));
      return true;
    default:
      return false;
  }
}

bool TrackBar::OnKey(const plat::KeyEvent& e) {
  using namespace plat::key;
  int to = pos_;
  switch (e.code) {
    case kLeft: case kUp: to = pos_ - 1; break;
    case kRight: case kDown: to = pos_ + 1; break;
    case kPageUp: to = pos_ - page_; break;
    case kPageDown: to = pos_ + page_; break;
    case kHome: to = lo_; break;
    case kEnd: to = hi_; break;
    default: return false;
  }
  // Key releases of these keys are consumed too, so a handled key never passes on, but only the
  // press moves.
  if (e.down) UserMove(to);
  return true;
}

}  // namespace ui

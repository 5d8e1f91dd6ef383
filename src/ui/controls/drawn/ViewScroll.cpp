/*
 * Runs a scroll bar over an integer range, horizontal or vertical by kind. Create stores kind
 * before CreateChild because OnCreate reads it to pick the arrow and thumb styles, and Layout
 * reads it to lay them along the axis. Arrow presses and thumb drags become a position through
 * Change, which clamps, stores and notifies only on a real change. SetRange and SetPos change
 * state silently, and ShowState keeps the enabling and the thumb in step with the range.
 */
#include "ui/controls/drawn/ViewScroll.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "platform/api/WindowSystem.h"

namespace ui {

using namespace plat;

bool ViewScroll::Create(Window* parent, const IRect& r, int id, int k) {
  kind = k;
  return CreateChild(parent, r, id);
}

bool ViewScroll::OnCreate() {
  const bool v = kind == 1;
  const IRect none{0, 0, 0, 0};
  const bool ok = first.Create(this, none, kFirstArrowId, v ? 1 : 3) &&
                  second.Create(this, none, kSecondArrowId, v ? 2 : 4) &&
                  thumb.Create(this, none, kSliderId, v ? 1 : 0);
  if (!ok) return false;
  Layout();
  ShowState();
  return true;
}

void ViewScroll::Layout() {
  const int w = Width(), h = Height();
  if (kind == 1) {
    first.Move({0, 0, w, w});
    // The max keeps the second arrow and the track from starting above the first arrow's end when
    // the bar is shorter than two squares: w 16 and h 20 put the second arrow at 16, not 4.
    second.Move({0, std::max(w, h - w), w, h});
    thumb.Move({0, w, w, std::max(w, h - w)});
  } else {
    first.Move({0, 0, h, h});
    second.Move({std::max(h, w - h), 0, w, h});
    thumb.Move({h, 0, std::max(h, w - h), h});
  }
}

void ViewScroll::OnSize(int, int) {
  if (first.Exists()) Layout();
}

float ViewScroll::Fraction() const {
  if (max_ == min_) return 1.0f;
  return 1.0f - static_cast<float>(pos_ - min_) / static_cast<float>(max_ - min_);
}

void ViewScroll::ShowState() {
  const bool on = max_ != min_;
  first.SetEnabled(on);
  second.SetEnabled(on);
  thumb.SetEnabled(on);
  thumb.SetPos(Fraction());
}

bool ViewScroll::SetRange(int mn, int mx, int step) {
  if (!CHECKED_T("_r2>=_r1", mx >= mn)) return false;
  mn = std::min(mn, pos_);
  mx = std::max(mx, pos_);
  step_ = step > 0 ? step : 1;
  if (mn == min_ && mx == max_) return true;
  min_ = mn;
  max_ = mx;
  ShowState();
  return true;
}

void ViewScroll::SetPos(int p) {
  pos_ = std::clamp(p, min_, max_);
  ShowState();
}

void ViewScroll::Change(int p) {
  p = std::clamp(p, min_, max_);
  if (p == pos_) return;
  SetPos(p);
  Window* to = notify ? notify : Parent();
  if (to) to->Post(msg::kUScroll, Id());
}

intptr_t ViewScroll::OnMessage(const Message& m) {
  if (max_ == min_) return 0;
  if (m.what == msg::kUPress && m.a == kFirstArrowId) Change(pos_ + step_);
  if (m.what == msg::kUPress && m.a == kSecondArrowId) Change(pos_ - step_);
  if (m.what == msg::kUDrag && m.a == kSliderId) {
    // The thumb's fraction from where the mouse is along the track.
    const float f = kind == 1 ? thumb.fy : thumb.fx;
    // This is the inverse of Fraction: min -200, max 0 and f 0.25 give -50.
    Change(static_cast<int>(std::lround(min_ * f + max_ * (1.0f - f))));
  }
  return 0;
}

}  // namespace ui

// WindowSystem: painting. Windows mark what needs painting; a round of work paints
// each marked window into its own image (top-level windows from the bottom up,
// parents before children) and lets the Compositor show the damaged parts.
#include "platform/api/WindowSystem.h"

namespace plat {

void WindowSystem::MarkDirty(Window* w, const IRect& r) {
  IRect c = IRect::Intersect(r, w->ClientRect());
  if (c.IsEmpty()) return;
  w->dirty_ = IRect::Union(w->dirty_, c);
  dirty_marks_++;
  paint_pending_ = true;
  Schedule();
}

void WindowSystem::Damage(const IRect& r) {
  if (r.IsEmpty()) return;
  paint_pending_ = true;
  if (compositor_.Damage(r)) Schedule();
}

void WindowSystem::PaintWindows(Window* only) {
  const uint64_t marks = dirty_marks_;
  std::vector<WinId> tops;
  for (Window* t : zorder_) tops.push_back(t->handle_);
  for (WinId t : tops)
    if (Window* w = Find(t)) PaintTree(w, only);
  compositor_.Compose(zorder_, backend_);
  // A window invalidated while others painted may have been passed already: it is
  // painted in the next round.
  if (!only) paint_pending_ = dirty_marks_ != marks || compositor_.HasDamage();
}

void WindowSystem::PaintTree(Window* w, Window* only) {
  if (!w->IsVisible()) return;
  const WinId h = w->handle_;
  const int W = w->Width(), H = w->Height();
  if ((!only || w->IsInside(only)) && W > 0 && H > 0) {
    if (w->backing_.w != W || w->backing_.h != H) {
      w->backing_.Create(W, H, GetSysColor(SysColor::kButtonFace));
      w->dirty_ = w->ClientRect();
    }
    if (!w->dirty_.IsEmpty() && w->backing_.buf) {
      IRect d = w->dirty_;
      w->dirty_ = IRect{};
      w->OnPaint(w->backing_, d);
      if (!Find(h)) return;
      IPoint o = w->ToDesktop(IPoint{0, 0});
      Damage(d.Moved(o.x, o.y));
    }
  }
  std::vector<WinId> kids;
  for (Window* c : w->children_) kids.push_back(c->handle_);
  for (WinId k : kids) {
    Window* c = Find(k);
    if (c && c->parent_ == w) PaintTree(c, only);
  }
}

}  // namespace plat

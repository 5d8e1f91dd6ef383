/*
 * Keeps a short list of damaged desktop rectangles and repaints them on Compose. For each
 * rectangle it draws every visible top-level window, bottom first, with its children clipped to
 * it. Then it hands the rectangle to the backend. Damage merges touching rectangles so the list
 * stays short.
 */
#include "platform/api/Compositor.h"

#include <algorithm>

#include "platform/api/Backend.h"
#include "platform/api/Services.h"
#include "platform/api/Window.h"

namespace plat {

namespace {

// Right and bottom are exclusive, so a.left == b.right still counts: side-by-side rectangles merge
// too.
bool Touches(const IRect& a, const IRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The alpha byte is forced to 0xFF whatever the system colour holds.
uint32_t Face() { return GetSysColor(SysColor::kButtonFace) | 0xFF000000u; }

}  // namespace

void Compositor::Create(int w, int h) { surface_.Create(w, h, Face()); }

void Compositor::Free() { surface_.Free(); }

bool Compositor::Damage(const IRect& r) {
  if (r.IsEmpty()) return false;
  for (IRect& d : damage_) {
    if (Touches(d, r)) {
      d = IRect::Union(d, r);
      return false;
    }
  }
  damage_.push_back(r);
  // A ninth separate part collapses the list into its bounding union, so the list never holds more
  // than 8.
  if (damage_.size() > 8) {
    IRect u;
    for (const IRect& d : damage_) u = IRect::Union(u, d);
    damage_.assign(1, u);
  }
  return true;
}

void Compositor::Compose(const std::vector<Window*>& zorder, Backend& backend) {
  if (!surface_.buf) {
    damage_.clear();
    return;
  }
  const IRect bounds{0, 0, surface_.w, surface_.h};
  std::vector<IRect> damage;
  // Swapping the list out first sends damage raised during composing or presenting to the next
  // round.
  damage.swap(damage_);
  for (const IRect& d : damage) {
    IRect c = IRect::Intersect(d, bounds);
    if (c.IsEmpty()) continue;
    for (const Window* t : zorder) ComposeWindow(t, c);
    backend.Present(surface_, c);
  }
}

void Compositor::ComposeWindow(const Window* w, const IRect& clip) {
  if (!w->IsVisible()) return;
  const IRect wr = w->DesktopRect();
  const IRect r = IRect::Intersect(wr, clip);
  if (r.IsEmpty()) return;
  const SImage& b = w->Backing();
  // A backing whose size differs from the window's rectangle is not used; the button face fills
  // its place.
  const bool painted = b.buf && b.w == wr.Width() && b.h == wr.Height();
  const uint32_t face = Face();
  for (int y = r.top; y < r.bottom; y++) {
    uint32_t* dst = surface_.buf + size_t(y) * surface_.w + r.left;
    if (painted) {
      // Every window is opaque: its alpha byte is not looked at.
      const uint32_t* src = b.buf + size_t(y - wr.top) * b.w + (r.left - wr.left);
      for (int x = 0; x < r.Width(); x++) dst[x] = src[x] | 0xFF000000u;
    } else {
      std::fill_n(dst, r.Width(), face);
    }
  }
  // Children are clipped to r, the part of this window inside the clip.
  for (const Window* c : w->Children()) ComposeWindow(c, r);
}

}  // namespace plat

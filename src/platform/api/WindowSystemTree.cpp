// WindowSystem: the window tree. Creation and destruction, showing, enabling, moving,
// the z-order of the top-level windows, activation, keyboard focus, mouse capture,
// hit testing and the cursor.
#include "platform/api/WindowSystem.h"

#include <algorithm>

namespace plat {

namespace {

// Right and bottom are excluded: {0,0,10,10} contains (9,9) but not (10,5).
bool Contains(const IRect& r, IPoint p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

// Only one main window; a child needs an existing parent of this system; every other kind gets an
// owner, the given parent or else the main window. On false, w is left unregistered.
bool WindowSystem::Register(Window* w, const CreateParams& p) {
  Window* owner = nullptr;
  switch (p.kind) {
    case WindowKind::kMain:
      if (main_) return false;
      break;
    case WindowKind::kChild:
      if (!p.parent || !p.parent->Exists() || p.parent->ws_ != this) return false;
      break;
    default:
      owner = p.parent;
      if (owner && (!owner->Exists() || owner->ws_ != this)) return false;
      if (!owner) owner = main_;
      break;
  }
  IRect r = p.rect;
  // An inverted rect collapses to zero size: left 50, right 20 gives right 50.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  if (p.kind == WindowKind::kMain) {
    if (!backend_.OpenMain(r.Width(), r.Height(), p.text)) return false;
    r = IRect{0, 0, r.Width(), r.Height()};
    compositor_.Create(r.Width(), r.Height());
  } else if (p.kind == WindowKind::kChild && (p.flags & style::kDesktopCoords)) {
    IPoint o = p.parent->ToDesktop(IPoint{0, 0});
    r = r.Moved(-o.x, -o.y);
  }

  w->ws_ = this;
  // Handles come from a counter starting at 1 that only goes up, so Find returns null for 0.
  w->handle_ = next_handle_++;
  w->kind_ = p.kind;
  w->id_ = p.id;
  w->parent_ = p.kind == WindowKind::kChild ? p.parent : nullptr;
  w->owner_ = owner;
  w->children_.clear();
  w->rect_ = r;
  w->flags_ = p.flags & ~style::kDesktopCoords;
  w->text_ = p.text;
  w->cursor_ = p.cursor;
  w->backing_.Free();
  w->dirty_ = IRect{};
  w->destroying_ = false;
  w->modal_ = false;
  w->ended_ = false;
  w->end_code_ = 0;
  w->last_focus_ = 0;

  // The last child in a list is the topmost for hit testing; the main window is the bottom of
  // zorder_, other top-levels go on top.
  if (p.kind == WindowKind::kChild) {
    p.parent->children_.push_back(w);
  } else if (p.kind == WindowKind::kMain) {
    main_ = w;
    zorder_.insert(zorder_.begin(), w);
  } else {
    zorder_.push_back(w);
  }
  windows_[w->handle_] = w;
  return true;
}

Window* WindowSystem::Find(WinId id) const {
  if (!id) return nullptr;
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second;
}

void WindowSystem::DestroyWindow(Window* w) {
  // destroying_ makes a repeated call during this window's own teardown return at once.
  if (!w->handle_ || w->destroying_) return;
  w->destroying_ = true;
  const WinId h = w->handle_;

  // The windows it owns go first, the topmost first.
  for (;;) {
    Window* owned = nullptr;
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
      Window* t = *it;
      if (t != w && !t->destroying_ && t->owner_ && t->owner_->IsInside(w)) {
        owned = t;
        break;
      }
    }
    if (!owned) break;
    DestroyWindow(owned);
  }

  // OnDestroy runs while the children still exist; they are then destroyed last-added first.
  w->OnDestroy();
  // By handle: a child's last call may delete the object of another.
  std::vector<WinId> kids;
  for (Window* c : w->children_) kids.push_back(c->handle_);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Window* c = Find(*it)) DestroyWindow(c);

  if (w->IsShown()) Damage(w->DesktopRect());
  if (capture_ && capture_->IsInside(w)) capture_ = nullptr;
  if (tracking_ && tracking_->IsInside(w)) tracking_ = nullptr;
  // Taken before the window is unlinked, while IsInside still sees its parents.
  const bool had_focus = focus_ && focus_->IsInside(w);
  timers_.KillAll(h);

  if (w->parent_) {
    auto& s = w->parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), w), s.end());
  } else {
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), w), zorder_.end());
  }
  windows_.erase(h);
  // Handle 0 marks the object as destroyed: Post, Send and ActivateWindow then do nothing for it.
  w->handle_ = 0;
  w->backing_.Free();

  // The focus falls back to the parent's top-level only when that is the active window; otherwise
  // nothing has focus.
  if (had_focus) {
    focus_ = nullptr;
    if (w->parent_) {
      Window* top = w->parent_->TopLevel();
      if (top->handle_ && top == active_) focus_ = top;
    }
  }
  // Losing the main window closes the native window and ends Run with code 0, unless Quit already
  // set another code.
  if (main_ == w) {
    main_ = nullptr;
    backend_.CloseMain();
    compositor_.Free();
    Quit(0);
  }
  // The remembered activation moves to the owner's top-level, else to the main window, so
  // NativeActive(true) has a window to restore.
  if (last_active_ == h) {
    Window* o = w->owner_ ? w->owner_->TopLevel() : nullptr;
    last_active_ = o && o->handle_ ? o->handle_ : (main_ ? main_->handle_ : 0);
  }
  if (active_ == w) {
    active_ = nullptr;
    PickNewActive(w);
  }
  UpdateCursor();

  w->parent_ = nullptr;
  w->owner_ = nullptr;
  w->children_.clear();
  w->destroying_ = false;
  w->modal_ = false;
  w->OnDestroyed();
}

// The owner's top-level is preferred if visible, else the topmost visible non-popup; while the
// native window is inactive nothing is chosen.
void WindowSystem::PickNewActive(Window* gone) {
  if (!native_active_) return;
  Window* next = nullptr;
  if (gone->owner_ && gone->owner_->handle_) {
    Window* o = gone->owner_->TopLevel();
    if (o->IsVisible()) next = o;
  }
  if (!next) {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
      if ((*it)->IsVisible() && (*it)->kind_ != WindowKind::kPopup) {
        next = *it;
        break;
      }
    }
  }
  if (next) ActivateWindow(next);
}

void WindowSystem::ShowWindow(Window* w, bool show) {
  if (w->IsVisible() == show) return;
  const WinId h = w->handle_;
  if (!show) {
    // The area is damaged while the window still counts as shown; after each callback the window
    // is looked up again because the callback may destroy it.
    if (w->IsShown()) Damage(w->DesktopRect());
    LoseCaptureInside(w);
    if (!Find(h)) return;
    if (tracking_ && tracking_->IsInside(w)) tracking_ = nullptr;
    w->flags_ &= ~style::kVisible;
    LoseFocusInside(w);
    if (!Find(h)) return;
    if (w->kind_ == WindowKind::kMain) backend_.ShowMain(false, false);
    w->OnShow(false);
    if (Find(h) && active_ == w) {
      active_ = nullptr;
      PickNewActive(w);
    }
  } else {
    w->flags_ |= style::kVisible;
    if (w->kind_ == WindowKind::kMain) backend_.ShowMain(true, false);
    // The whole client area is marked so the window is painted fresh when it appears.
    MarkDirty(w, w->ClientRect());
    if (w->IsShown()) Damage(w->DesktopRect());
    w->OnShow(true);
    if (Find(h) && w->IsTopLevel() && !(w->flags_ & style::kNoActivate)) ActivateWindow(w);
  }
  UpdateCursor();
}

void WindowSystem::EnableWindow(Window* w, bool on) {
  if (w->IsEnabled() == on) return;
  if (on) {
    w->flags_ &= ~style::kDisabled;
  } else {
    w->flags_ |= style::kDisabled;
    // Disabling takes the capture from the window and its descendants; the focus stays.
    LoseCaptureInside(w);
  }
  if (w->handle_) w->OnEnable(on);
}

void WindowSystem::MoveWindow(Window* w, const IRect& r0) {
  IRect r = r0;
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  // The main window only asks the backend; its rect changes when NativeResized reports the new
  // size.
  if (w->kind_ == WindowKind::kMain) {
    backend_.ResizeMain(r.Width(), r.Height());
    return;
  }
  if (r == w->rect_) return;
  const bool shown = w->IsShown();
  // Both the old and the new area are damaged, so what was uncovered and what is now covered are
  // composed again.
  if (shown) Damage(w->DesktopRect());
  const IRect old = w->rect_;
  w->rect_ = r;
  const bool sized = old.Width() != r.Width() || old.Height() != r.Height();
  if (sized) {
    // PaintTree recreates the image at the new size and repaints the whole client area.
    w->backing_.Free();
    w->dirty_ = w->ClientRect();
  }
  if (shown) Damage(w->DesktopRect());
  const WinId h = w->handle_;
  if (sized) w->OnSize(r.Width(), r.Height());
  if (Find(h) && (old.left != r.left || old.top != r.top)) w->OnMove();
  UpdateCursor();
  Schedule();
}

void WindowSystem::Raise(Window* top) {
  if (!top->handle_ || top == main_ || top->parent_) return;
  // The window and, above it in their present order, the windows it owns at any depth.
  auto owned_by_top = [top](Window* t) {
    int guard = 0;
    for (Window* o = t->owner_; o && guard < 1000; guard++) {
      Window* ot = o->TopLevel();
      if (ot == top) return true;
      o = ot->owner_;
    }
    return false;
  };
  // Keeps the order within each group: [main, A, B owned by A, C] raised at A becomes [main, C, A,
  // B].
  std::vector<Window*> moved{top};
  std::vector<Window*> rest;
  for (Window* t : zorder_) {
    if (t == top) continue;
    if (t != main_ && owned_by_top(t))
      moved.push_back(t);
    else
      rest.push_back(t);
  }
  rest.insert(rest.end(), moved.begin(), moved.end());
  if (rest != zorder_) {
    zorder_ = std::move(rest);
    for (Window* t : moved)
      if (t->IsVisible()) Damage(t->DesktopRect());
  }
}

void WindowSystem::ActivateWindow(Window* w) {
  if (!w || !w->handle_) return;
  Window* top = w->TopLevel();
  if (!top->IsVisible()) return;
  Raise(top);
  // While the native window is inactive the window is still raised, but only remembered for
  // activation.
  if (!native_active_) {
    last_active_ = top->handle_;
    return;
  }
  if (active_ == top) return;
  Window* old = active_;
  const WinId oh = old ? old->handle_ : 0;
  const WinId th = top->handle_;
  active_ = top;
  last_active_ = th;
  if (old) {
    old->OnActivate(false, Find(th));
    Window* o = Find(oh);
    Window* t = Find(th);
    // The old active popup closes, unless the new window is owned by it.
    if (o && o->kind_ == WindowKind::kPopup && !(t && t->IsOwnedBy(o))) o->Close();
  }
  top = Find(th);
  if (!top || active_ != top) return;
  top->OnActivate(true, Find(oh));
  if (!Find(th) || active_ != top) return;
  // Focus returns to the top-level's last focused window if still inside and shown, else to the
  // top-level itself.
  if (!(focus_ && focus_->TopLevel() == top)) {
    Window* f = Find(top->last_focus_);
    if (!(f && f->IsInside(top) && f->IsShown())) f = top;
    SetFocusTo(f);
  }
}

void WindowSystem::SetFocusTo(Window* w) {
  if (w == focus_) return;
  Window* old = focus_;
  const WinId oh = old ? old->handle_ : 0;
  const WinId wh = w ? w->handle_ : 0;
  // focus_ changes before the callbacks; OnFocus(true) is skipped if the old window's handler
  // destroyed w or moved the focus.
  focus_ = w;
  if (w) w->TopLevel()->last_focus_ = wh;
  if (old) old->OnFocus(false, w);
  if (w && Find(wh) && focus_ == w) w->OnFocus(true, Find(oh));
}

void WindowSystem::SetCaptureTo(Window* w) {
  if (capture_ == w) return;
  Window* old = capture_;
  // The new capture is set before the old holder hears of its loss; null releases the capture.
  capture_ = w;
  if (old) old->OnCaptureLost();
  UpdateCursor();
}

void WindowSystem::LoseCaptureInside(Window* w) {
  if (capture_ && capture_->IsInside(w)) {
    Window* c = capture_;
    capture_ = nullptr;
    c->OnCaptureLost();
    UpdateCursor();
  }
}

void WindowSystem::LoseFocusInside(Window* w) {
  if (!(focus_ && focus_->IsInside(w))) return;
  Window* top = w->TopLevel();
  // Hiding a panel in the active, visible dialog D moves focus to D; hiding D itself clears the
  // focus.
  SetFocusTo(top != w && top->IsVisible() && top == active_ ? top : nullptr);
}

bool WindowSystem::InModalScope(Window* w) const {
  // Without a modal dialog (or once it is gone) every window is in scope; otherwise the window's
  // top-level must be the innermost modal dialog or owned by it.
  if (modal_.empty()) return true;
  Window* m = Find(modal_.back());
  if (!m) return true;
  Window* top = w->TopLevel();
  return top == m || top->IsOwnedBy(m);
}

bool WindowSystem::InPumpScope(Window* w) const {
  Window* root = Find(pump_root_);
  return root && w && w->IsInside(root);
}

// Takes the topmost visible top-level containing p, then descends through the last-added visible
// child containing the point, making it relative at each level: p (130,60) in a top-level at
// (100,50) is (30,10) there.
Window* WindowSystem::WindowAt(IPoint p) const {
  for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
    Window* t = *it;
    if (!t->IsVisible() || !Contains(t->rect_, p)) continue;
    Window* w = t;
    IPoint local{p.x - t->rect_.left, p.y - t->rect_.top};
    for (;;) {
      Window* next = nullptr;
      for (auto c = w->children_.rbegin(); c != w->children_.rend(); ++c) {
        if ((*c)->IsVisible() && Contains((*c)->rect_, local)) {
          next = *c;
          break;
        }
      }
      if (!next) break;
      local = IPoint{local.x - next->rect_.left, local.y - next->rect_.top};
      w = next;
    }
    return w;
  }
  return nullptr;
}

// Stops are visible, enabled kTabStop descendants in depth-first order, skipping hidden or
// disabled branches; the current one is the last stop holding the focus. With 3 stops, forward
// from 2 goes to 0, back from 0 to 2; with no current stop, the first or last.
void WindowSystem::FocusNextTabStop(Window* top, bool forward) {
  std::vector<Window*> stops;
  auto collect = [&stops](auto&& self, Window* w) -> void {
    for (Window* c : w->children_) {
      if (!c->IsVisible() || !c->IsEnabled()) continue;
      if (c->flags_ & style::kTabStop) stops.push_back(c);
      self(self, c);
    }
  };
  collect(collect, top);
  if (stops.empty()) return;
  const int n = static_cast<int>(stops.size());
  int at = -1;
  for (int i = 0; i < n; i++)
    if (focus_ && focus_->IsInside(stops[i])) at = i;
  int next = at < 0 ? (forward ? 0 : n - 1) : (forward ? (at + 1) % n : (at + n - 1) % n);
  stops[next]->SetFocus();
}

void WindowSystem::SetBusy(bool on) {
  // A counter: each SetBusy(true) needs its own SetBusy(false), and extra falls stay at 0.
  busy_ = std::max(0, busy_ + (on ? 1 : -1));
  UpdateCursor();
}

void WindowSystem::UpdateCursor() {
  // Busy wins, then the capture's cursor, then the window under the pointer, else the arrow (also
  // outside, at (-1,-1)); the backend hears only of changes.
  Cursor c = Cursor::kArrow;
  if (busy_ > 0) {
    c = Cursor::kBusy;
  } else if (capture_) {
    c = capture_->cursor_;
  } else if (Window* w = WindowAt(cursor_pos_)) {
    c = w->cursor_;
  }
  if (c != cursor_) {
    cursor_ = c;
    backend_.SetCursor(c);
  }
}

}  // namespace plat

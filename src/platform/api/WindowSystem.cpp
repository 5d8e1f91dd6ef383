#include "platform/api/WindowSystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "frame/WebOpener.h"

namespace plat {

namespace {

WindowSystem*& Current() {
  static WindowSystem* ws = nullptr;
  return ws;
}

bool Contains(const IRect& r, IPoint p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

IRect Offset(IRect r, int dx, int dy) {
  return IRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

IRect Union(const IRect& a, const IRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return IRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

bool Touches(const IRect& a, const IRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool IsPress(MouseKind k) {
  return k == MouseKind::kLeftDown || k == MouseKind::kRightDown || k == MouseKind::kMiddleDown;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

WindowSystem::WindowSystem(Backend& backend) : backend_(backend) {
  prev_instance_ = Current();
  Current() = this;
  backend_.Attach(this);
}

WindowSystem::~WindowSystem() {
  // Top-level windows from the top down; the main window (and what it owns) last.
  while (!zorder_.empty()) DestroyWindow(zorder_.back());
  timers_.clear();
  queue_.clear();
  backend_.Attach(nullptr);
  if (Current() == this) Current() = prev_instance_;
}

WindowSystem* WindowSystem::Get() { return Current(); }

// --------------------------------------------------------------------------------
// windows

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
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  if (p.kind == WindowKind::kMain) {
    if (!backend_.OpenMain(r.Width(), r.Height(), p.text)) return false;
    r = IRect{0, 0, r.Width(), r.Height()};
    surface_.Create(r.Width(), r.Height(), GetSysColor(SysColor::kButtonFace) | 0xFF000000u);
  } else if (p.kind == WindowKind::kChild && (p.flags & style::kDesktopCoords)) {
    IPoint o = p.parent->ToDesktop(IPoint{0, 0});
    r = Offset(r, -o.x, -o.y);
  }

  w->ws_ = this;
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

  w->OnDestroy();
  // By handle: a child's last call may delete the object of another.
  std::vector<WinId> kids;
  for (Window* c : w->children_) kids.push_back(c->handle_);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Window* c = Find(*it)) DestroyWindow(c);

  if (w->IsShown()) Damage(w->DesktopRect());
  if (capture_ && capture_->IsInside(w)) capture_ = nullptr;
  if (tracking_ && tracking_->IsInside(w)) tracking_ = nullptr;
  const bool had_focus = focus_ && focus_->IsInside(w);
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [h](const Timer& t) { return t.win == h; }),
                timers_.end());

  if (w->parent_) {
    auto& s = w->parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), w), s.end());
  } else {
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), w), zorder_.end());
  }
  windows_.erase(h);
  w->handle_ = 0;
  w->backing_.Free();

  if (had_focus) {
    focus_ = nullptr;
    if (w->parent_) {
      Window* top = w->parent_->TopLevel();
      if (top->handle_ && top == active_) focus_ = top;
    }
  }
  if (main_ == w) {
    main_ = nullptr;
    backend_.CloseMain();
    surface_.Free();
    Quit(0);
  }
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
    LoseCaptureInside(w);
  }
  if (w->handle_) w->OnEnable(on);
}

void WindowSystem::MoveWindow(Window* w, const IRect& r0) {
  IRect r = r0;
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  if (w->kind_ == WindowKind::kMain) {
    backend_.ResizeMain(r.Width(), r.Height());
    return;
  }
  if (r == w->rect_) return;
  const bool shown = w->IsShown();
  if (shown) Damage(w->DesktopRect());
  const IRect old = w->rect_;
  w->rect_ = r;
  const bool sized = old.Width() != r.Width() || old.Height() != r.Height();
  if (sized) {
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
    if (o && o->kind_ == WindowKind::kPopup && !(t && t->IsOwnedBy(o))) o->Close();
  }
  top = Find(th);
  if (!top || active_ != top) return;
  top->OnActivate(true, Find(oh));
  if (!Find(th) || active_ != top) return;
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
  focus_ = w;
  if (w) w->TopLevel()->last_focus_ = wh;
  if (old) old->OnFocus(false, w);
  if (w && Find(wh) && focus_ == w) w->OnFocus(true, Find(oh));
}

void WindowSystem::SetCaptureTo(Window* w) {
  if (capture_ == w) return;
  Window* old = capture_;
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
  SetFocusTo(top != w && top->IsVisible() && top == active_ ? top : nullptr);
}

bool WindowSystem::InModalScope(Window* w) const {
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
  busy_ = std::max(0, busy_ + (on ? 1 : -1));
  UpdateCursor();
}

void WindowSystem::UpdateCursor() {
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

// --------------------------------------------------------------------------------
// messages and timers

void WindowSystem::Post(WinId target, const Message& m) {
  if (!Find(target)) return;
  queue_.push_back(Posted{target, m});
  Schedule();
}

void WindowSystem::Post(Window* target, const Message& m) {
  if (target && target->handle_) Post(target->handle_, m);
}

intptr_t WindowSystem::Send(WinId target, const Message& m) {
  Window* w = Find(target);
  return w ? w->OnMessage(m) : 0;
}

intptr_t WindowSystem::Send(Window* target, const Message& m) {
  return target && target->handle_ ? Send(target->handle_, m) : 0;
}

void WindowSystem::SetTimerFor(Window* w, int id, int ms) {
  ms = std::max(ms, kMinTimerMs);
  const int64_t due = Now() + ms;
  for (Timer& t : timers_) {
    if (t.win == w->handle_ && t.id == id) {
      t.period = ms;
      t.due = due;
      backend_.ScheduleTimer(NextTimerDue());
      return;
    }
  }
  timers_.push_back(Timer{w->handle_, id, ms, due});
  backend_.ScheduleTimer(NextTimerDue());
}

void WindowSystem::KillTimerFor(Window* w, int id) {
  const WinId h = w->handle_;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [h, id](const Timer& t) { return t.win == h && t.id == id; }),
                timers_.end());
  backend_.ScheduleTimer(NextTimerDue());
}

int64_t WindowSystem::NextTimerDue() const {
  int64_t due = -1;
  for (const Timer& t : timers_)
    if (due < 0 || t.due < due) due = t.due;
  return due;
}

void WindowSystem::FireTimers(Window* only) {
  const int64_t now = Now();
  for (;;) {
    Timer* pick = nullptr;
    for (Timer& t : timers_) {
      if (t.due > now) continue;
      if (only) {
        Window* w = Find(t.win);
        if (!w || !w->IsInside(only)) continue;
      }
      if (!pick || t.due < pick->due) pick = &t;
    }
    if (!pick) break;
    // A timer late by more than its period fires once, not once per period missed.
    pick->due = pick->due + pick->period > now ? pick->due + pick->period : now + pick->period;
    const WinId win = pick->win;
    const int id = pick->id;
    if (Window* w = Find(win)) w->OnTimer(id);
  }
  backend_.ScheduleTimer(NextTimerDue());
}

void WindowSystem::DeliverPosted(Window* only) {
  if (!only) {
    size_t n = queue_.size();
    while (n-- > 0 && !queue_.empty()) {
      Posted p = queue_.front();
      queue_.pop_front();
      if (Window* w = Find(p.target)) w->OnMessage(p.m);
    }
    return;
  }
  const WinId root = only->handle_;
  size_t n = queue_.size();
  for (size_t i = 0; i < queue_.size() && n > 0; n--) {
    Window* w = Find(queue_[i].target);
    Window* r = Find(root);
    if (!r) return;
    if (w && w->IsInside(r)) {
      Posted p = queue_[i];
      queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
      w->OnMessage(p.m);
    } else {
      i++;
    }
  }
}

void WindowSystem::Schedule() { backend_.Wake(); }

bool WindowSystem::HasPending() const {
  if (pump_root_) return false;
  if (!queue_.empty() || paint_pending_) return true;
  if (!deferred_.empty() && hold_input_ == 0) return true;
  int64_t due = NextTimerDue();
  return due >= 0 && due <= backend_.Now();
}

bool WindowSystem::DispatchPending() {
  if (pump_root_) return false;
  bool did = !queue_.empty();
  DeliverPosted(nullptr);
  if (!deferred_.empty() && hold_input_ == 0) {
    did = true;
    ReplayInput();
  }
  if (queue_.empty()) {
    int64_t due = NextTimerDue();
    if (due >= 0 && due <= Now()) {
      did = true;
      FireTimers(nullptr);
    }
  }
  if (queue_.empty() && paint_pending_) {
    did = true;
    PaintWindows(nullptr);
  }
  if (!queue_.empty() || paint_pending_) Schedule();
  return did;
}

int WindowSystem::Run() {
  while (!quit_) {
    if (HasPending() && DispatchPending()) continue;
    if (!backend_.WaitEvents()) break;
  }
  return quit_code_;
}

void WindowSystem::Quit(int code) {
  if (!quit_) quit_code_ = code;
  quit_ = true;
  Schedule();
}

void WindowSystem::PumpWindow(Window* w) {
  if (!w || !w->handle_ || pump_root_) return;
  const WinId h = w->handle_;
  pump_root_ = h;
  backend_.PollEvents();
  if (Window* r = Find(h)) DeliverPosted(r);
  if (Window* r = Find(h)) FireTimers(r);
  if (Window* r = Find(h)) PaintWindows(r);
  pump_root_ = 0;
  if (!queue_.empty() || !deferred_.empty() || paint_pending_) Schedule();
}

int WindowSystem::ModalLoop(Window* w) {
  const WinId h = w->handle_;
  const WinId pf = focus_ ? focus_->handle_ : 0;
  w->modal_ = true;
  w->ended_ = false;
  modal_.push_back(h);
  if (capture_ && !capture_->IsInside(w)) {
    Window* c = capture_;
    capture_ = nullptr;
    c->OnCaptureLost();
  }
  if (Find(h)) {
    if (!w->IsVisible())
      ShowWindow(w, true);
    else
      ActivateWindow(w);
  }
  for (;;) {
    Window* d = Find(h);
    if (!d || d->ended_ || quit_) break;
    if (HasPending() && DispatchPending()) continue;
    if (!backend_.WaitEvents()) break;
  }
  modal_.erase(std::remove(modal_.begin(), modal_.end(), h), modal_.end());
  int code = -1;
  if (Window* d = Find(h)) {
    if (d->ended_) code = d->end_code_;
    d->modal_ = false;
    // The activation goes back to the dialog's owner.
    DestroyWindow(d);
  }
  if (Window* f = Find(pf); f && f->IsShown() && f->TopLevel() == active_) SetFocusTo(f);
  return code;
}

// --------------------------------------------------------------------------------
// painting

void WindowSystem::MarkDirty(Window* w, const IRect& r) {
  IRect c = IRect::Intersect(r, w->ClientRect());
  if (c.IsEmpty()) return;
  w->dirty_ = Union(w->dirty_, c);
  dirty_marks_++;
  paint_pending_ = true;
  Schedule();
}

void WindowSystem::Damage(const IRect& r) {
  if (r.IsEmpty()) return;
  paint_pending_ = true;
  for (IRect& d : damage_) {
    if (Touches(d, r)) {
      d = Union(d, r);
      return;
    }
  }
  damage_.push_back(r);
  if (damage_.size() > 8) {
    IRect u;
    for (const IRect& d : damage_) u = Union(u, d);
    damage_.assign(1, u);
  }
  Schedule();
}

void WindowSystem::PaintWindows(Window* only) {
  const uint64_t marks = dirty_marks_;
  std::vector<WinId> tops;
  for (Window* t : zorder_) tops.push_back(t->handle_);
  for (WinId t : tops)
    if (Window* w = Find(t)) PaintTree(w, only);
  Compose();
  // A window invalidated while others painted may have been passed already: it is
  // painted in the next round.
  if (!only) paint_pending_ = dirty_marks_ != marks || !damage_.empty();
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
      Damage(Offset(d, o.x, o.y));
    }
  }
  std::vector<WinId> kids;
  for (Window* c : w->children_) kids.push_back(c->handle_);
  for (WinId k : kids) {
    Window* c = Find(k);
    if (c && c->parent_ == w) PaintTree(c, only);
  }
}

void WindowSystem::Compose() {
  if (!surface_.buf) {
    damage_.clear();
    return;
  }
  const IRect bounds{0, 0, surface_.w, surface_.h};
  std::vector<IRect> damage;
  damage.swap(damage_);
  for (const IRect& d : damage) {
    IRect c = IRect::Intersect(d, bounds);
    if (c.IsEmpty()) continue;
    for (Window* t : zorder_) ComposeWindow(t, c);
    backend_.Present(surface_, c);
  }
}

void WindowSystem::ComposeWindow(Window* w, const IRect& clip) {
  if (!w->IsVisible()) return;
  const IRect wr = w->DesktopRect();
  const IRect r = IRect::Intersect(wr, clip);
  if (r.IsEmpty()) return;
  const SImage& b = w->backing_;
  const bool painted = b.buf && b.w == wr.Width() && b.h == wr.Height();
  const uint32_t face = GetSysColor(SysColor::kButtonFace) | 0xFF000000u;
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
  for (Window* c : w->children_) ComposeWindow(c, r);
}

// --------------------------------------------------------------------------------
// input from the backend

bool WindowSystem::Defer(const Input& in, Window* target) {
  if (hold_input_ > 0 || (pump_root_ && !InPumpScope(target))) {
    if (deferred_.size() < 4096) deferred_.push_back(in);
    return true;
  }
  return false;
}

void WindowSystem::ReplayInput() {
  std::vector<Input> in;
  in.swap(deferred_);
  bool skip_text = false;  // the character of a key that a shortcut consumed
  for (const Input& e : in) {
    switch (e.type) {
      case 0:
        NativeMouse(e.kind, e.pos, e.mods, e.value);
        break;
      case 1:
        NativeLeave();
        break;
      case 2:
        skip_text = !NativeKey(e.value, e.down, e.repeat, e.mods);
        continue;
      case 3:
        if (!skip_text) NativeText(static_cast<uint32_t>(e.value));
        break;
    }
    skip_text = false;
  }
}

void WindowSystem::NativeMouse(MouseKind kind, IPoint p, unsigned mods, int wheel) {
  Window* hit = WindowAt(p);
  Window* target = capture_ ? capture_ : hit;
  if (Defer(Input{0, kind, p, mods, wheel, false, false}, target)) return;
  cursor_pos_ = p;
  // The window that asked for a leave notice gets it when the pointer is over
  // another window, whoever holds the capture.
  if (tracking_ && tracking_ != hit) {
    Window* t = tracking_;
    tracking_ = nullptr;
    t->OnMouseLeave();
    hit = WindowAt(p);
    target = capture_ ? capture_ : hit;
  }
  UpdateCursor();
  if (!target || !InModalScope(target)) return;
  if (IsPress(kind) && !capture_ && hit && hit->IsEnabledDeep() &&
      !(hit->flags_ & style::kNoActivate)) {
    const WinId th = target->handle_;
    ActivateWindow(hit);
    target = capture_ ? capture_ : Find(th);
    if (!target) return;
  }
  if (!target->IsEnabledDeep()) return;

  MouseEvent e;
  e.kind = kind;
  e.desktop = p;
  e.pos = target->FromDesktop(p);
  e.mods = mods;
  e.wheel = wheel;
  e.time = Now();
  if (kind == MouseKind::kLeftDown) {
    const bool dbl = (target->flags_ & style::kDoubleClicks) && !last_was_double_ &&
                     last_press_win_ == target->handle_ &&
                     e.time - last_press_time_ <= kDoubleClickMs &&
                     std::abs(p.x - last_press_pos_.x) <= kDoubleClickBox &&
                     std::abs(p.y - last_press_pos_.y) <= kDoubleClickBox;
    if (dbl) e.kind = MouseKind::kLeftDouble;
    last_was_double_ = dbl;
    last_press_win_ = target->handle_;
    last_press_time_ = e.time;
    last_press_pos_ = p;
  }
  if (kind == MouseKind::kWheel) {
    // Not used by the window under the pointer: its parents are asked in turn.
    Window* w = target;
    while (w) {
      const WinId wh = w->handle_;
      e.pos = w->FromDesktop(p);
      if (w->OnMouse(e)) break;
      Window* again = Find(wh);
      w = again ? again->parent_ : nullptr;
      if (w && !w->IsEnabledDeep()) break;
    }
  } else {
    target->OnMouse(e);
  }
  UpdateCursor();
}

void WindowSystem::NativeLeave() {
  if (Defer(Input{1, MouseKind::kMove, {}, 0, 0, false, false}, tracking_)) return;
  cursor_pos_ = IPoint{-1, -1};
  if (tracking_) {
    Window* t = tracking_;
    tracking_ = nullptr;
    t->OnMouseLeave();
  }
  UpdateCursor();
}

bool WindowSystem::NativeKey(int code, bool down, bool repeat, unsigned mods) {
  Window* target = focus_ ? focus_ : active_;
  // A key that waits takes its character along.
  if (Defer(Input{2, MouseKind::kMove, {}, mods, code, down, repeat}, target)) return true;
  KeyEvent e;
  e.code = code;
  e.down = down;
  e.repeat = repeat;
  e.mods = mods;
  // Every key press is offered to the main window's shortcuts first.
  if (down && main_ && main_->OnKeyPreview(e)) return false;
  target = focus_ ? focus_ : active_;
  if (!target || !InModalScope(target)) return false;
  if (down) {
    Window* top = target->TopLevel();
    if ((top->flags_ & style::kDialogKeys) && !(target->flags_ & style::kWantKeys)) {
      if (code == key::kTab && !(mods & (mod::kCtrl | mod::kAlt))) {
        FocusNextTabStop(top, !(mods & mod::kShift));
        return false;
      }
      if (code == key::kEscape) {
        Send(top, Message{msg::kCommand, kIdCancel, notify::kClicked});
        return false;
      }
      if (code == key::kEnter) {
        Send(top, Message{msg::kCommand, kIdOk, notify::kClicked});
        return false;
      }
    }
  }
  if (!target->IsEnabledDeep()) return false;
  target->OnKey(e);
  return true;
}

void WindowSystem::NativeText(uint32_t cp) {
  Window* target = focus_ ? focus_ : active_;
  if (Defer(Input{3, MouseKind::kMove, {}, 0, static_cast<int>(cp), false, false}, target)) return;
  if (cp < 32 || cp == 127 || !target) return;
  if (!InModalScope(target) || !target->IsEnabledDeep()) return;
  target->OnChar(cp);
}

void WindowSystem::NativeResized(int w, int h) {
  if (!main_ || w < 0 || h < 0) return;
  const IRect r{0, 0, w, h};
  if (main_->rect_ == r && surface_.w == w && surface_.h == h) return;
  main_->rect_ = r;
  surface_.Create(w, h, GetSysColor(SysColor::kButtonFace) | 0xFF000000u);
  main_->backing_.Free();
  main_->dirty_ = r;
  damage_.clear();
  Damage(r);
  const WinId mh = main_->handle_;
  main_->OnSize(w, h);
  if (Find(mh)) UpdateCursor();
  Schedule();
}

void WindowSystem::NativeActive(bool on) {
  if (on == native_active_) return;
  if (!on) {
    if (capture_) {
      Window* c = capture_;
      capture_ = nullptr;
      c->OnCaptureLost();
    }
    native_active_ = false;
    Window* a = active_;
    if (a) {
      const WinId ah = a->handle_;
      last_active_ = ah;
      active_ = nullptr;
      a->OnActivate(false, nullptr);
      Window* again = Find(ah);
      if (again && again->kind_ == WindowKind::kPopup) again->Close();
    }
  } else {
    native_active_ = true;
    Window* w = Find(last_active_);
    if (!w || !w->IsVisible()) w = main_;
    if (w) ActivateWindow(w);
  }
}

void WindowSystem::NativeClose() {
  if (main_) main_->Close();
}

void WindowSystem::HoldInput(bool on) {
  hold_input_ = std::max(0, hold_input_ + (on ? 1 : -1));
  if (hold_input_ == 0 && !deferred_.empty()) Schedule();
}

// --------------------------------------------------------------------------------
// services

int WindowSystem::MessageBox(Window* owner, const std::string& text, const std::string& caption,
                             Buttons buttons) {
  if (msgbox_) return msgbox_(owner, text, caption, buttons);
  return backend_.MessageBox(owner, text, caption, buttons);
}

std::optional<std::string> WindowSystem::ChooseFile(Window* owner, const FileRequest& r) {
  std::optional<std::string> res = backend_.ChooseFile(owner, r);
  if (!res || res->empty()) return std::nullopt;
  std::string path = *res;
  std::string ext = r.default_ext;
  if (ext.rfind("*.", 0) == 0) ext = ext.substr(2);
  if (!ext.empty() && ext[0] == '.') ext = ext.substr(1);
  if (ext == "*") ext.clear();
  if (r.save && !ext.empty()) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find('.') == std::string::npos) {
      path += "." + ext;
      // The chooser confirmed the name as typed; the name with its extension may
      // exist all the same.
      if (r.overwrite_prompt && FileExists(path) &&
          MessageBox(owner, name + "." + ext + " already exists.\nDo you want to replace it?",
                     r.title, Buttons::kYesNo) != answer::kYes)
        return std::nullopt;
    }
  }
  if (!r.save && r.must_exist && !FileExists(path)) return std::nullopt;
  return path;
}

PrintResult WindowSystem::ChoosePrinter(Window* owner) {
  plat::PrintPage page;
  PrintResult r = backend_.ChoosePrinter(owner, page);
  if (r != PrintResult::kDone) return r;
  if (page.width <= 0 || page.height <= 0 || page.dpi <= 0) return PrintResult::kFailed;
  printer_ = page;
  has_printer_ = true;
  return r;
}

void WindowSystem::ForgetPrinter() {
  has_printer_ = false;
  printer_ = plat::PrintPage{};
}

PrintResult WindowSystem::PrintOnPrinter(const std::string& job, const PageDrawer& draw) {
  if (!has_printer_) return PrintResult::kFailed;
  return backend_.PrintToPrinter(job, draw);
}

PrintResult WindowSystem::PrintPdf(const std::string& path, const plat::PrintPage& page,
                                   const std::string& job, const PageDrawer& draw) {
  if (page.width <= 0 || page.height <= 0 || page.dpi <= 0 || path.empty())
    return PrintResult::kFailed;
  return backend_.PrintToPdf(path, page, job, draw);
}

bool WindowSystem::OpenWebPage(const std::string& key) { return WebOpener::Open(key); }

}  // namespace plat

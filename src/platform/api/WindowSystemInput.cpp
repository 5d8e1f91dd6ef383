// WindowSystem: input from the backend. Mouse, leave, keys and typed characters go to
// the window they concern (the capture, the window under the pointer, the focus),
// within the modal dialog's scope; input that must wait (held by the backend, or
// outside the window being pumped) is replayed later in its order. Also the native
// window's size, activation and close requests.
#include "platform/api/WindowSystem.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

namespace {

bool IsPress(MouseKind k) {
  return k == MouseKind::kLeftDown || k == MouseKind::kRightDown || k == MouseKind::kMiddleDown;
}

}  // namespace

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
  if (IsPress(kind)) press_serial_++;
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
  // Escape closes the open popup menu.
  if (down && code == key::kEscape && !zorder_.empty()) {
    Window* top = zorder_.back();
    if ((top->flags_ & style::kEscapeCloses) && top->IsVisible() && InModalScope(top)) {
      top->Close();
      return false;
    }
  }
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

bool WindowSystem::TextInputFocused() const {
  return focus_ && (focus_->flags_ & style::kTextInput) && focus_->IsEnabledDeep();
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
  const SImage& surface = compositor_.Surface();
  if (main_->rect_ == r && surface.w == w && surface.h == h) return;
  const IRect before = main_->rect_;
  main_->rect_ = r;
  compositor_.Create(w, h);
  main_->backing_.Free();
  main_->dirty_ = r;
  compositor_.ForgetDamage();
  Damage(r);
  const WinId mh = main_->handle_;
  main_->OnSize(w, h);
  // The top-level windows over the main window follow its new area (by handle: a
  // popup closes, which can take others with it).
  std::vector<WinId> tops;
  for (Window* t : zorder_)
    if (t != main_) tops.push_back(t->handle_);
  for (WinId id : tops)
    if (Window* t = Find(id); t && main_) t->OnMainResized(before, r);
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

}  // namespace plat

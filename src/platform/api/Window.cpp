/*
 * Implements Window's calls mostly by checking that the window exists and passing the work to its
 * WindowSystem through ws_. Tree walks over parent_, owner_ and children_ answer questions of
 * ownership, visibility, enabling and desktop position without the window system. Because handlers
 * may destroy windows, calls that run handlers check the window again through the window system
 * afterwards. Modal dialogs end by setting ended_ and end_code_ for the window system's modal loop
 * to read.
 */
#include "platform/api/Window.h"

#include <cstdlib>

#include "platform/api/WindowSystem.h"

namespace plat {

Window::Window() = default;

Window::~Window() {
  // Handlers of derived classes are gone by now; the window system only unhooks.
  if (handle_ && ws_) ws_->DestroyWindow(this);
}

bool Window::Create(const CreateParams& p) {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws || handle_) return false;
  if (!ws->Register(this, p)) return false;
  // Register has filled in handle_; the handle is kept so that Find(h) can tell whether the window
  // survived OnCreate, which may destroy it.
  WinId h = handle_;
  if (!OnCreate()) {
    if (ws->Find(h) == this) ws->DestroyWindow(this);
    return false;
  }
  if (ws->Find(h) != this) return false;
  if (IsVisible()) {
    // The visible flag is cleared and the window shown through the window system, so showing after
    // creation takes the same path as a later Show.
    flags_ &= ~style::kVisible;
    ws->ShowWindow(this, true);
  }
  return ws->Find(h) == this;
}

bool Window::CreateChild(Window* parent, const IRect& r, int id, unsigned flags) {
  CreateParams p;
  p.kind = WindowKind::kChild;
  p.parent = parent;
  p.rect = r;
  p.id = id;
  p.flags = flags;
  return Create(p);
}

void Window::Destroy() {
  if (handle_ && ws_) ws_->DestroyWindow(this);
}

void Window::Close() {
  if (handle_) OnClose();
}

void Window::OnClose() {
  if (modal_)
    EndDialog(kIdCancel);
  else
    Destroy();
}

Window* Window::TopLevel() {
  Window* w = this;
  while (w->parent_) w = w->parent_;
  return w;
}

bool Window::IsOwnedBy(const Window* w) const {
  if (!w) return false;
  const Window* c = this;
  // Each step goes to the parent, or to the owner at a top-level window; the guard bounds the walk
  // to 1000 steps.
  for (int guard = 0; c && guard < 1000; guard++) {
    if (c->parent_) {
      c = c->parent_;
    } else {
      c = c->owner_;
    }
    if (c == w) return true;
  }
  return false;
}

bool Window::IsInside(const Window* w) const {
  for (const Window* c = this; c; c = c->parent_)
    if (c == w) return true;
  return false;
}

Window* Window::FindChild(int id) const {
  for (Window* c : children_)
    if (c->id_ == id) return c;
  return nullptr;
}

Window* Window::FindDeep(int id) const {
  for (Window* c : children_) {
    if (c->id_ == id) return c;
    if (Window* d = c->FindDeep(id)) return d;
  }
  return nullptr;
}

IRect Window::DesktopRect() const {
  IRect r = rect_;
  // A child's rectangle is relative to its parent's client area, so each ancestor's left and top
  // are added; the top-level ancestor's rectangle is already in desktop pixels.
  for (const Window* p = parent_; p; p = p->parent_) {
    r.left += p->rect_.left;
    r.right += p->rect_.left;
    r.top += p->rect_.top;
    r.bottom += p->rect_.top;
  }
  return r;
}

IRect Window::KeptInside(const IRect& r, const IRect& area) {
  int dx = 0, dy = 0;
  if (r.right > area.right) dx = area.right - r.right;
  // Checked after the right edge so that a rectangle wider than area ends with its left at
  // area.left: r from 0 to 130 in area 0 to 100 first gets dx -30, then dx 0.
  if (r.left + dx < area.left) dx = area.left - r.left;
  if (r.bottom > area.bottom) dy = area.bottom - r.bottom;
  if (r.top + dy < area.top) dy = area.top - r.top;
  return r.Moved(dx, dy);
}

void Window::OnMainResized(const IRect& before, const IRect& after) {
  if (kind_ == WindowKind::kPopup) {
    Close();
    return;
  }
  if (kind_ != WindowKind::kDialog && kind_ != WindowKind::kTool) return;
  IRect r = rect_;
  // Sums of opposite edges are twice the centres, so a difference of at most 2 means the centres
  // differ by at most one pixel.
  const int cx = (before.left + before.right) - (r.left + r.right);
  const int cy = (before.top + before.bottom) - (r.top + r.bottom);
  // Centred then (within a pixel's rounding): centred now.
  if (kind_ == WindowKind::kDialog && std::abs(cx) <= 2 && std::abs(cy) <= 2) {
    const int x = (after.left + after.right - r.Width()) / 2, y = (after.top + after.bottom - r.Height()) / 2;
    r = IRect{x, y, x + r.Width(), y + r.Height()};
  }
  r = KeptInside(r, after);
  if (r != rect_) Move(r);
}

IPoint Window::ToDesktop(IPoint p) const {
  IRect d = DesktopRect();
  return IPoint{p.x + d.left, p.y + d.top};
}

IPoint Window::FromDesktop(IPoint p) const {
  IRect d = DesktopRect();
  return IPoint{p.x - d.left, p.y - d.top};
}

void Window::Move(const IRect& r) {
  if (handle_) ws_->MoveWindow(this, r);
}

void Window::MoveTo(IPoint p) {
  Move(IRect{p.x, p.y, p.x + rect_.Width(), p.y + rect_.Height()});
}

void Window::SetMinSize(int w, int h) {
  if (handle_ && kind_ == WindowKind::kMain) ws_->GetBackend().SetMainMinSize(w, h);
}

void Window::Maximize() {
  if (!handle_ || kind_ != WindowKind::kMain) return;
  flags_ |= style::kVisible;
  ws_->GetBackend().ShowMain(true, true);
}

void Window::Show(bool show) {
  if (handle_) ws_->ShowWindow(this, show);
}

bool Window::IsShown() const {
  if (!handle_) return false;
  for (const Window* w = this; w; w = w->parent_)
    if (!w->IsVisible()) return false;
  return true;
}

void Window::Enable(bool on) {
  if (handle_) ws_->EnableWindow(this, on);
}

bool Window::IsEnabledDeep() const {
  for (const Window* w = this; w; w = w->parent_)
    if (!w->IsEnabled()) return false;
  return true;
}

void Window::SetText(const std::string& t) {
  text_ = t;
  if (handle_ && kind_ == WindowKind::kMain) ws_->GetBackend().SetMainTitle(t);
}

void Window::SetCursor(Cursor c) {
  cursor_ = c;
  if (handle_) ws_->UpdateCursor();
}

void Window::SetStyle(unsigned bits, bool on) {
  // Visibility and enabling have their own calls, with their consequences.
  bits &= ~(style::kVisible | style::kDisabled);
  if (on)
    flags_ |= bits;
  else
    flags_ &= ~bits;
}

void Window::BringToTop() {
  if (!handle_) return;
  if (parent_) {
    // A parent's children_ order is the z-order with the last one on top, so the window is moved
    // to the end and its area damaged to repaint the overlap.
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); i++) {
      if (s[i] == this) {
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    s.push_back(this);
    if (IsShown()) ws_->Damage(DesktopRect());
  } else {
    ws_->Raise(this);
  }
}

void Window::Invalidate() { Invalidate(ClientRect()); }

void Window::Invalidate(const IRect& r) {
  if (handle_) ws_->MarkDirty(this, r);
}

void Window::UpdateNow() {
  if (handle_ && IsShown()) ws_->PaintWindows(this);
}

void Window::RedrawNow() {
  Invalidate();
  UpdateNow();
}

void Window::SetCapture() {
  if (handle_) ws_->SetCaptureTo(this);
}

void Window::ReleaseCapture() {
  // Only the window holding the capture can release it; the cursor is then recomputed.
  if (handle_ && ws_->capture_ == this) {
    ws_->capture_ = nullptr;
    ws_->UpdateCursor();
  }
}

bool Window::HasCapture() const { return handle_ && ws_->capture_ == this; }

void Window::TrackLeave() {
  if (handle_) ws_->tracking_ = this;
}

void Window::SetFocus() {
  if (!handle_ || !IsShown()) return;
  Window* top = TopLevel();
  // The focus is recorded before activation, so activating the top-level window already finds this
  // window as the focus to give back.
  top->last_focus_ = handle_;
  if (ws_->active_ != top) ws_->ActivateWindow(top);
  // Checked again because activating may run handlers that destroy or hide this window.
  if (handle_ && IsShown()) ws_->SetFocusTo(this);
}

bool Window::HasFocus() const { return handle_ && ws_->focus_ == this; }

void Window::Activate() {
  if (handle_) ws_->ActivateWindow(this);
}

bool Window::IsActive() const { return handle_ && ws_->active_ == this; }

void Window::Post(int what, intptr_t a, intptr_t b) {
  if (handle_) ws_->Post(handle_, Message{what, a, b});
}

intptr_t Window::Send(int what, intptr_t a, intptr_t b) {
  return handle_ ? ws_->Send(handle_, Message{what, a, b}) : 0;
}

void Window::PostParent(int what, intptr_t b) {
  if (!handle_) return;
  Window* to = parent_ ? parent_ : owner_;
  // The first parameter is always the sender's control number, so the receiver can tell which
  // child or owned window posted.
  if (to) ws_->Post(to, Message{what, id_, b});
}

intptr_t Window::SendCommand(int code) {
  // Only children send commands; a top-level window, or one not created, gets 0.
  if (!handle_ || !parent_) return 0;
  return ws_->Send(parent_, Message{msg::kCommand, id_, code});
}

void Window::SetTimer(int id, int ms) {
  if (handle_) ws_->SetTimerFor(this, id, ms);
}

void Window::KillTimer(int id) {
  if (handle_) ws_->KillTimerFor(this, id);
}

int Window::RunModal() {
  // A window already in a modal loop cannot start another one.
  if (!handle_ || modal_) return -1;
  return ws_->ModalLoop(this);
}

void Window::EndDialog(int code) {
  if (!handle_) return;
  if (modal_) {
    // The loop is not left here: the window system's loop reads the flag and code, and Wake rouses
    // the backend in case it is waiting for events.
    ended_ = true;
    end_code_ = code;
    ws_->GetBackend().Wake();
  } else {
    Destroy();
  }
}

}  // namespace plat

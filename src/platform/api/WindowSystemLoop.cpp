// WindowSystem: the message loop. Posted and sent messages, the timers, one round of
// work, the run loop, pumping one window's messages during long work, and the modal
// loops of dialogs.
#include "platform/api/WindowSystem.h"

#include <algorithm>

namespace plat {

// The message is dropped at once when the target is already gone; otherwise it joins the end of
// the queue, so messages run in the order posted, and the backend is woken so a waiting loop
// starts a round.
void WindowSystem::Post(WinId target, const Message& m) {
  if (!Find(target)) return;
  queue_.push_back(Posted{target, m});
  Schedule();
}

// A window whose handle is 0 (not registered, or destroyed) gets nothing.
void WindowSystem::Post(Window* target, const Message& m) {
  if (target && target->handle_) Post(target->handle_, m);
}

// Skips the queue: OnMessage runs now, ahead of anything already posted.
intptr_t WindowSystem::Send(WinId target, const Message& m) {
  Window* w = Find(target);
  return w ? w->OnMessage(m) : 0;
}

intptr_t WindowSystem::Send(Window* target, const Message& m) {
  return target && target->handle_ ? Send(target->handle_, m) : 0;
}

// Intervals below kMinTimerMs are raised to it (1 ms becomes 10), and the backend is told the new
// earliest due time (-1 when none is left).
void WindowSystem::SetTimerFor(Window* w, int id, int ms) {
  timers_.Set(w->handle_, id, std::max(ms, kMinTimerMs), Now());
  backend_.ScheduleTimer(NextTimerDue());
}

void WindowSystem::KillTimerFor(Window* w, int id) {
  timers_.Kill(w->handle_, id);
  backend_.ScheduleTimer(NextTimerDue());
}

int64_t WindowSystem::NextTimerDue() const { return timers_.NextDue(); }

void WindowSystem::FireTimers(Window* only) {
  const int64_t now = Now();
  // With only set, just the timers of windows inside only may fire; the others stay due for a
  // later round.
  auto take = [this, only](WinId win) {
    if (!only) return true;
    Window* w = Find(win);
    return w && w->IsInside(only);
  };
  while (std::optional<TimerList::Fired> t = timers_.TakeDue(now, take))
    if (Window* w = Find(t->win)) w->OnTimer(t->id);
  backend_.ScheduleTimer(NextTimerDue());
}

void WindowSystem::DeliverPosted(Window* only) {
  if (!only) {
    size_t n = queue_.size();
    // Handles only the messages queued when the round began, so those posted by handlers wait for
    // the next round; the empty check covers a nested loop that drained the queue meanwhile.
    while (n-- > 0 && !queue_.empty()) {
      Posted p = queue_.front();
      queue_.pop_front();
      if (Window* w = Find(p.target)) w->OnMessage(p.m);
    }
    return;
  }
  const WinId root = only->handle_;
  size_t n = queue_.size();
  // Takes out the messages for windows inside the root and leaves the rest in order; i moves on
  // only past kept entries, n bounds the steps. Example: [A, B inside, C] keeps A, removes B, then
  // checks C, which slid to index 1.
  for (size_t i = 0; i < queue_.size() && n > 0; n--) {
    Window* w = Find(queue_[i].target);
    // Looked up again on each step because a handler may destroy the root.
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
  // While a window is pumped, loops started from its handlers find nothing to do, so other
  // windows' messages keep waiting.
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
  // Timers and painting wait until the queue is empty, so messages posted in this round come
  // first.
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
  // The first code wins: Quit(1) then Quit(0) makes Run return 1.
  if (!quit_) quit_code_ = code;
  quit_ = true;
  Schedule();
}

void WindowSystem::PumpWindow(Window* w) {
  if (!w || !w->handle_ || pump_root_) return;
  const WinId h = w->handle_;
  pump_root_ = h;
  // While pump_root_ is set, Defer holds back input for windows outside w.
  backend_.PollEvents();
  if (Window* r = Find(h)) DeliverPosted(r);
  if (Window* r = Find(h)) FireTimers(r);
  if (Window* r = Find(h)) PaintWindows(r);
  backend_.PresentNow();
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
    // Ends when the dialog is gone, has ended, or Quit was called; a dialog destroyed without
    // ending yields -1.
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
  // The earlier focus comes back only if it is still shown and in the active top-level window.
  if (Window* f = Find(pf); f && f->IsShown() && f->TopLevel() == active_) SetFocusTo(f);
  return code;
}

}  // namespace plat

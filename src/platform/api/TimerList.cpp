/*
 * Keeps the timers in one vector in the order they were first set, searched linearly on every
 * call. Set restarts a matching timer in place, so it keeps its position. TakeDue both picks the
 * earliest due timer and schedules its next time.
 */
#include "platform/api/TimerList.h"

#include <algorithm>

namespace plat {

void TimerList::Set(WinId win, int id, int ms, int64_t now) {
  const int64_t due = now + ms;
  for (Timer& t : timers_) {
    if (t.win == win && t.id == id) {
      t.period = ms;
      t.due = due;
      return;
    }
  }
  timers_.push_back(Timer{win, id, ms, due});
}

void TimerList::Kill(WinId win, int id) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [win, id](const Timer& t) { return t.win == win && t.id == id; }),
                timers_.end());
}

void TimerList::KillAll(WinId win) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [win](const Timer& t) { return t.win == win; }),
                timers_.end());
}

int64_t TimerList::NextDue() const {
  int64_t due = -1;
  for (const Timer& t : timers_)
    if (due < 0 || t.due < due) due = t.due;
  return due;
}

std::optional<TimerList::Fired> TimerList::TakeDue(int64_t now,
                                                   const std::function<bool(WinId)>& take) {
  Timer* pick = nullptr;
  for (Timer& t : timers_) {
    if (t.due > now || !take(t.win)) continue;
    // Strict less-than keeps the earlier entry among equal due times, so the timer set first wins
    // a tie.
    if (!pick || t.due < pick->due) pick = &t;
  }
  if (!pick) return std::nullopt;
  // The next time is one period on, or a period after now when that is already past: due 100,
  // period 50, now 230 gives 280, not 150.
  pick->due = pick->due + pick->period > now ? pick->due + pick->period : now + pick->period;
  return Fired{pick->win, pick->id};
}

}  // namespace plat

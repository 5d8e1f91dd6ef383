// TimerList: the timers of the windows, each named by its window's handle and its
// number. A timer is due at a time on the backend's clock and, once fired, again a
// period later; one late by more than its period fires once, not once per period
// missed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/api/Window.h"

namespace plat {

class TimerList {
 public:
  struct Fired {
    WinId win;
    int id;
  };

  // Starts the timer, due ms after now and then every ms; an existing one restarts.
  void Set(WinId win, int id, int ms, int64_t now);
  void Kill(WinId win, int id);
  // Every timer of the window.
  void KillAll(WinId win);
  void Clear() { timers_.clear(); }
  // The earliest time a timer is due (-1: none).
  int64_t NextDue() const;
  // Of the timers due by now whose window take accepts, the one due first (the one
  // set first among equals), moved on to its next time; none when no timer is due.
  std::optional<Fired> TakeDue(int64_t now, const std::function<bool(WinId)>& take);

 private:
  struct Timer {
    WinId win;
    int id;
    int period;
    int64_t due;
  };
  std::vector<Timer> timers_;
};

}  // namespace plat

// WindowSystem: the program's own small window manager inside the one native window.
//
// It keeps the windows (tree, z-order, activation, focus, capture, leave tracking),
// the queue of posted messages, the timers and the modal loops, composes every
// window's image into the main window's surface, and passes the services of its
// backend on. Everything runs on the user-interface thread.
//
// Order of work: posted messages first (in the order posted), then deferred input,
// then due timers, then painting. Sent messages run at once.
//
// Results, here and in the whole platform room: a bool result is true on success;
// int results are values (sizes, positions, the code a modal loop ended with).
//
// The class is implemented along its parts: WindowSystem.cpp (life and services),
// WindowSystemTree.cpp (the window tree: creation, destruction, showing, moving,
// z-order, activation, focus, capture, the cursor), WindowSystemLoop.cpp (messages,
// timers, the run, pump and modal loops), WindowSystemPaint.cpp (painting the
// windows; the Compositor puts their images together) and WindowSystemInput.cpp
// (input from the backend). The timers are kept by a TimerList.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/api/Backend.h"
#include "platform/api/Compositor.h"
#include "platform/api/Input.h"
#include "platform/api/Messages.h"
#include "platform/api/Services.h"
#include "platform/api/TimerList.h"
#include "platform/api/Window.h"

namespace plat {

class WindowSystem {
 public:
  static constexpr int kDoubleClickMs = 500;  // second press within this time ...
  static constexpr int kDoubleClickBox = 2;   // ... and this many pixels each way
  static constexpr int kMinTimerMs = 10;

  explicit WindowSystem(Backend& backend);
  // Destroys the windows that still exist.
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  // The window system of the program (the one constructed last and still alive).
  static WindowSystem* Get();
  Backend& GetBackend() { return backend_; }

  // --- loops ---

  // Handles messages until Quit (or the main window is destroyed); returns the code.
  int Run();
  void Quit(int code = 0);
  bool Quitting() const { return quit_; }
  // One round: the posted messages queued so far, deferred input, due timers,
  // painting.
  // Returns whether it did anything.
  bool DispatchPending();
  // Whether DispatchPending has anything to do now.
  bool HasPending() const;
  // During long work: handles only the messages, timers and painting of w and its
  // children, and the outside events, and shows what was painted at once; input for
  // other windows waits.
  void PumpWindow(Window* w);
  int ModalDepth() const { return static_cast<int>(modal_.size()); }
  // The earliest time a timer is due (-1: none).
  int64_t NextTimerDue() const;
  int64_t Now() { return backend_.Now(); }

  // --- messages ---

  // Queues m for the window; dropped if the window is gone when its turn comes.
  void Post(WinId target, const Message& m);
  void Post(Window* target, const Message& m);
  // Runs the window's OnMessage now and returns its result (0 when it is gone).
  intptr_t Send(WinId target, const Message& m);
  intptr_t Send(Window* target, const Message& m);
  Window* Find(WinId id) const;

  // --- windows ---

  Window* MainWindow() const { return main_; }
  Window* Active() const { return active_; }
  Window* Focus() const { return focus_; }
  // Whether the focus is in a text field (style::kTextInput).
  bool TextInputFocused() const;
  // Counts the mouse presses: what one press set off shares its number.
  uint64_t PressSerial() const { return press_serial_; }
  Window* Capture() const { return capture_; }
  // The visible window under a desktop point (null outside the main window).
  Window* WindowAt(IPoint desktop) const;
  // The last pointer position, in desktop pixels.
  IPoint CursorPos() const { return cursor_pos_; }
  // Top-level windows from the bottom (the main window) to the top.
  const std::vector<Window*>& ZOrder() const { return zorder_; }
  // The main window as composed (desktop pixels, opaque).
  const SImage& Surface() const { return compositor_.Surface(); }
  // The busy cursor over every window while the count is above 0.
  void SetBusy(bool on);
  Cursor CurrentCursor() const { return cursor_; }

  // --- services ---

  ScreenInfo Screen() { return backend_.Screen(); }
  Clipboard& Clip() { return backend_.Clip(); }
  // The program's message box; without a hook the backend answers.
  void SetMessageBoxHook(MessageBoxHook h) { msgbox_ = std::move(h); }
  int MessageBox(Window* owner, const std::string& text, const std::string& caption,
                 Buttons buttons);
  // Adds the default extension to a chosen name that has none, and for a save chooser
  // with overwrite_prompt asks through MessageBox when that name exists.
  std::optional<std::string> ChooseFile(Window* owner, const FileRequest& r);
  // Printing: the printer chosen is kept until ForgetPrinter.
  PrintResult ChoosePrinter(Window* owner);
  bool HasPrinter() const { return has_printer_; }
  const PrintPage& Printer() const { return printer_; }
  void ForgetPrinter();
  // One page to the chosen printer (kFailed when none is chosen or the job could not
  // start).
  PrintResult PrintOnPrinter(const std::string& job, const PageDrawer& draw);
  // One page of the given size and resolution into a PDF file.
  PrintResult PrintPdf(const std::string& path, const PrintPage& page, const std::string& job,
                       const PageDrawer& draw);
  // Opens a page of the program's web site (WebOpener).
  bool OpenWebPage(const std::string& key);

  // --- from the backend ---

  void NativeMouse(MouseKind kind, IPoint desktop, unsigned mods, int wheel = 0);
  // The pointer left the native window.
  void NativeLeave();
  // Returns whether the key went on (a backend sends the key's character with
  // NativeText only then); false when a shortcut or the dialog keys consumed it.
  bool NativeKey(int code, bool down, bool repeat, unsigned mods);
  void NativeText(uint32_t cp);
  void NativeResized(int w, int h);
  // The native window gained or lost the desktop's activation.
  void NativeActive(bool on);
  // The desktop asks to close the main window.
  void NativeClose();
  // While held, outside input waits (a backend's nested wait).
  void HoldInput(bool on);

 private:
  friend class Window;

  struct Posted {
    WinId target;
    Message m;
  };
  struct Input {
    int type;  // 0 mouse, 1 leave, 2 key, 3 text (value: key code or character)
    MouseKind kind;
    IPoint pos;
    unsigned mods;
    int value;
    bool down;
    bool repeat;
  };

  // window bookkeeping
  bool Register(Window* w, const CreateParams& p);
  void DestroyWindow(Window* w);
  void ShowWindow(Window* w, bool show);
  void EnableWindow(Window* w, bool on);
  void MoveWindow(Window* w, const IRect& r);
  void Raise(Window* top);
  void ActivateWindow(Window* w);
  void PickNewActive(Window* gone);
  void SetFocusTo(Window* w);
  void SetCaptureTo(Window* w);
  void LoseCaptureInside(Window* w);
  void LoseFocusInside(Window* w);
  bool InModalScope(Window* w) const;
  bool InPumpScope(Window* w) const;
  void FocusNextTabStop(Window* top, bool forward);
  void SetTimerFor(Window* w, int id, int ms);
  void KillTimerFor(Window* w, int id);

  // painting
  void MarkDirty(Window* w, const IRect& r);
  void Damage(const IRect& desktop);
  void PaintWindows(Window* only);
  // Paints what is waiting before a system dialog takes over the loop.
  void PaintBeforeNative();
  void PaintTree(Window* w, Window* only);

  // loops
  void DeliverPosted(Window* only);
  void FireTimers(Window* only);
  void ReplayInput();
  bool Defer(const Input& in, Window* target);
  void UpdateCursor();
  void Schedule();
  int ModalLoop(Window* w);

  Backend& backend_;
  WindowSystem* prev_instance_ = nullptr;
  std::unordered_map<WinId, Window*> windows_;
  WinId next_handle_ = 1;
  std::vector<Window*> zorder_;
  Window* main_ = nullptr;
  Window* active_ = nullptr;
  WinId last_active_ = 0;
  Window* focus_ = nullptr;
  Window* capture_ = nullptr;
  Window* tracking_ = nullptr;
  bool native_active_ = true;
  std::deque<Posted> queue_;
  TimerList timers_;
  std::vector<Input> deferred_;
  std::vector<WinId> modal_;
  WinId pump_root_ = 0;
  int hold_input_ = 0;
  bool quit_ = false;
  int quit_code_ = 0;
  Compositor compositor_;
  bool paint_pending_ = false;
  uint64_t dirty_marks_ = 0;
  IPoint cursor_pos_{-1, -1};
  Cursor cursor_ = Cursor::kArrow;
  int busy_ = 0;
  // double clicks
  WinId last_press_win_ = 0;
  int64_t last_press_time_ = 0;
  IPoint last_press_pos_;
  bool last_was_double_ = false;
  uint64_t press_serial_ = 0;
  MessageBoxHook msgbox_;
  bool has_printer_ = false;
  PrintPage printer_;
};

}  // namespace plat

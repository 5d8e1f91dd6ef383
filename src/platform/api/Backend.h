// Backend: what touches the outside world. The window system does everything else
// itself; a backend presents the main window's surface, delivers input, keeps time,
// and gives the clipboard, file choosers, printing and the screen's metrics.
//
// Input arrives through the window system's Native... calls, in desktop pixels (the
// main window's client pixels).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/Types.h"
#include "platform/api/Input.h"
#include "platform/api/Services.h"

namespace plat {

class WindowSystem;
class Window;

class Backend {
 public:
  virtual ~Backend() = default;

  // The window system that the backend serves (set by WindowSystem, null when gone).
  virtual void Attach(WindowSystem* ws) { ws_ = ws; }

  // Milliseconds of a monotonic clock.
  virtual int64_t Now() = 0;

  // --- the native main window ---

  virtual bool OpenMain(int w, int h, const std::string& title) = 0;
  virtual void CloseMain() = 0;
  virtual void SetMainTitle(const std::string& title) = 0;
  virtual void SetMainMinSize(int w, int h) = 0;
  virtual void ShowMain(bool show, bool maximised) = 0;
  // Asks for a new client size; the size arrives through NativeResized.
  virtual void ResizeMain(int w, int h) = 0;
  // Shows the part r of the surface (the surface stays alive and unchanged until the
  // next call).
  virtual void Present(const SImage& surface, const IRect& r) = 0;
  // Puts on the screen, before returning, what Present was given: long work follows
  // that keeps the outside events waiting.
  virtual void PresentNow() = 0;
  virtual void SetCursor(Cursor c) = 0;

  // --- the loop ---

  // Something waits for DispatchPending (a posted message, a repaint): have it run
  // soon.
  virtual void Wake() = 0;
  // The next timer is due at this time of Now() (-1: none).
  virtual void ScheduleTimer(int64_t due) = 0;
  // Waits for outside events and handles them (one round). Returns false when the
  // loop that waits must end (the program is ending, or a headless test has nothing
  // more to do).
  virtual bool WaitEvents() = 0;
  // Handles the outside events that are already there, without waiting.
  virtual void PollEvents() = 0;

  // --- services ---

  virtual ScreenInfo Screen() = 0;
  virtual Clipboard& Clip() = 0;
  // nullopt when the user cancelled.
  virtual std::optional<std::string> ChooseFile(Window* owner, const FileRequest& r) = 0;
  // Used when the user interface has installed no message box of its own.
  virtual int MessageBox(Window* owner, const std::string& text, const std::string& caption,
                         Buttons buttons) = 0;
  // The system's choice of printer; fills page with the printable area.
  virtual PrintResult ChoosePrinter(Window* owner, PrintPage& page) = 0;
  // One page to the printer chosen last.
  virtual PrintResult PrintToPrinter(const std::string& job, const PageDrawer& draw) = 0;
  // One page of the given size and resolution into a PDF file.
  virtual PrintResult PrintToPdf(const std::string& path, const PrintPage& page,
                                 const std::string& job, const PageDrawer& draw) = 0;

 protected:
  WindowSystem* ws_ = nullptr;
};

}  // namespace plat

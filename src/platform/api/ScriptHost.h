// ScriptHost: what plays a script on the program, whichever backend runs it: input
// as the user gives it (through the window system, as the backend's own input comes),
// the steps that run when a loop would wait, time, and the answers that choosers and
// printers give.
//
// Every injection is followed by Settle: what it caused is handled before it returns.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/Types.h"
#include "platform/api/Input.h"
#include "platform/api/Services.h"

namespace plat {

class Window;
class WindowSystem;

class ScriptHost {
 public:
  using FailureHandler = std::function<void(const std::string& what)>;
  virtual ~ScriptHost() = default;

  // --- the loop ---

  // Runs step when a loop would next wait for input.
  virtual void Then(std::function<void()> step) = 0;
  // Handles what is pending (messages, repaints, events already there).
  virtual void Settle() = 0;
  // Moves time on by ms, timers firing on the way.
  virtual void Advance(int ms) = 0;
  // Told of whatever the script did not foresee (a chooser without an answer, a loop
  // waiting when no step is left).
  virtual void SetFailureHandler(FailureHandler f) = 0;

  // --- answers ---

  virtual void AnswerFileChooser(std::optional<std::string> path) = 0;
  // The next printer choice: the page it offers, or nullopt for a cancelled choice.
  virtual void AnswerPrinter(std::optional<PrintPage> page) = 0;
  // Where pages printed on the printer are written: a PDF file when the name ends in
  // ".pdf", else PNG ("" keeps them in memory).
  virtual void SetPrintOutput(const std::string& path) = 0;

  // The screen as the user sees it now, as PNG (without a display: the main window's
  // surface). False when it could not be written.
  virtual bool Screenshot(const std::string& path) = 0;

  // --- input, in desktop pixels ---

  void MouseMove(IPoint p, unsigned mods = 0) { Mouse(MouseKind::kMove, p, mods); }
  void MouseDown(IPoint p, unsigned mods = 0) { Mouse(MouseKind::kLeftDown, p, mods); }
  void MouseUp(IPoint p, unsigned mods = 0) { Mouse(MouseKind::kLeftUp, p, mods); }
  void Mouse(MouseKind kind, IPoint p, unsigned mods = 0);
  // Move there, press and release the left button.
  void Click(IPoint p, unsigned mods = 0);
  void RightClick(IPoint p, unsigned mods = 0);
  void Wheel(IPoint p, int delta, unsigned mods = 0);
  // The pointer leaves the native window.
  void LeaveWindow();
  // Press and release a key; letters, digits and the space also type their character
  // when neither Ctrl nor Alt is held.
  void Key(int code, unsigned mods = 0);
  void KeyDown(int code, unsigned mods = 0, bool repeat = false);
  void KeyUp(int code, unsigned mods = 0);
  // Types UTF-8 text as characters (a malformed byte as U+FFFD, see Utf8).
  void Type(const std::string& utf8);
  // The middle of a window, on the desktop.
  static IPoint Center(const Window* w);

 protected:
  // The window system the input goes to (null: none yet).
  virtual WindowSystem* InputTarget() = 0;
};

}  // namespace plat

// ScriptDriver: plays a script on the real program, over the headless window system or
// on the real display (the input goes through the window system as the user's does).
//
// One step a line (blank lines and lines starting with "#" are skipped):
//   click X Y, dclick X Y, rclick X Y, move X Y, drag X1 Y1 X2 Y2, wheel X Y N
//                         mouse, in main-window pixels (N notches, + away from the user)
//   press X Y, release    the left button down, and up where the pointer is; moves
//                         between them drag, so a step such as a screenshot can see
//                         the drag under way
//   grab NAME             presses on the middle of the top-level object of that name
//   hold                  the program stops there until it is killed (crash tests)
//   move-by DX DY         moves the pointer by DX, DY (dragging while pressed)
//   key ctrl+z            a key with its modifiers (ctrl, alt, shift): a letter, a digit,
//                         or enter, escape, tab, space, backspace, delete, insert, home,
//                         end, pageup, pagedown, left, right, up, down, f1 .. f12
//   type TEXT             types the rest of the line
//   wait MS               moves the virtual clock on (timers fire on the way)
//   answer open PATH | answer save PATH | answer cancel
//                         the answer of the next file chooser
//   answer printer W H DPI [OUT] | answer printer cancel
//                         the next printer choice: a printable page of W x H pixels at
//                         DPI, its pages written to OUT (a PDF file for a name ending
//                         in .pdf, else PNG), or a cancelled choice
//   click-in X Y TITLE    a click at X, Y of the shown window titled TITLE (its frame's
//                         pixels: the same place at every screen size)
//   drop X Y PATH         the file PATH dropped at X, Y as the desktop's drag and drop
//                         delivers it
//   expect-objects N      the design must hold N top-level objects
//   shot OUT.png          the whole main surface as a PNG file
//   screenshot OUT.png    the screen as the user sees it (on the display: every window
//                         with the window manager's frames; headless: the surface)
//   dump-layout OUT.json  where the bar's buttons, the canvas and the windows over the
//                         main window are, in its client pixels (LayoutReport.h)
//   expect-title TEXT     the main window's title must be TEXT
//   expect-clipboard TEXT the clipboard must hold the text TEXT
//   save-project PATH     writes the document to PATH (the project stays as it is)
//   command ID            runs a command as its menu item would (zenka --list-commands);
//                         a disabled command, or one while a dialog is open, fails
//                         the script
//   select NAME[,NAME...] selects the top-level objects of these names (#N: the N-th
//                         from the bottom); select all, select none
//   button LABEL          presses the button with that text in the topmost dialog or
//                         tool window that has one
//
// Steps run in order; a modal dialog opened by a step takes the following steps
// while it runs. A line that does not parse refuses the whole script; an unexpected
// file chooser or message, a failed expect- or a fatal report fails it, naming the
// line. The script ends the program when its last step has run.
#pragma once

#include <string>
#include <vector>

#include "frame/Types.h"

class MainWnd;
class LxScene;

namespace plat {
class ScriptHost;
class WindowSystem;
}  // namespace plat

class ScriptDriver {
 public:
  struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;  // split at spaces ("type" keeps the rest whole)
    std::string rest;               // the text after the verb
  };

  // A script file larger than this is refused before it is read.
  static constexpr long kMaxBytes = 1 << 20;

  ScriptDriver(plat::ScriptHost& host, plat::WindowSystem& ws);

  // Reads and parses the script. False with a message naming the line.
  bool Load(const std::string& path, std::string& error);
  bool Parse(const std::string& text, std::string& error);
  // The parse alone: the steps of text, named name in messages ("" for "script").
  static bool ParseText(const std::string& text, const std::string& name, std::vector<Step>& steps,
                        std::string& error);
  // Hands the steps to the window system's loops; the last one ends the program.
  void Queue(MainWnd& main, LxScene& scene);

  // A failure while playing: reported with the line of the step that runs, and the
  // program ends.
  void Fail(const std::string& what);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  int CurrentLine() const { return current_; }
  const std::vector<Step>& Steps() const { return steps_; }

  // A key of the script's notation: code and modifier bits. False when unknown.
  static bool ParseKey(const std::string& text, int& code, unsigned& mods);

 private:
  void Run(const Step& s, MainWnd& main, LxScene& scene);
  void RunCommand(const std::string& id, MainWnd& main);
  // The left button down at p (held until a "release").
  void Press(IPoint p);
  // Presses on the middle of the named top-level object as the canvas draws it.
  void Grab(const std::string& name, MainWnd& main, LxScene& scene);
  void Select(const std::string& names, MainWnd& main, LxScene& scene);
  void PressButton(const std::string& label);
  bool Int(const Step& s, size_t i, int& v);

  plat::ScriptHost& host_;
  plat::WindowSystem& ws_;
  std::vector<Step> steps_;
  std::string path_;
  int current_ = 0;
  std::string error_;
  bool held_ = false;  // a "press" holds the left button
  IPoint pointer_;     // where the last mouse step left the pointer
};

// Messages between the program's windows.
//
// A message is a number and two integer arguments. The program's notifications are
// numbered from kUserBase (written U + n); each has a name here. Command
// notifications (kCommand) carry a control's number in a and what happened in b;
// standard controls send them to their parent.
#pragma once

#include <cstdint>

namespace plat {

struct Message {
  int what = 0;
  intptr_t a = 0;
  intptr_t b = 0;
};

// The first number free for the program's own notifications.
constexpr int kUserBase = 0x1000;
constexpr int U(int n) { return kUserBase + n; }

namespace msg {
enum : int {
  kCommand = 0x100,  // a: control number, b: notify:: code

  kUPress = U(1),          // a control was pressed (repeated while held)
  kUDoubleClick = U(2),
  kUDrag = U(3),           // press and moves while captured; b packs dx (low 16 bits), dy (high)
  kUHover = U(4),          // the mouse moved over a control
  kUCaptureEnd = U(5),     // the capture ended (left button released)
  kUScroll = U(6),         // a scroll bar moved
  kUListChange = U(8),     // a selector chose another entry
  kULibClick = U(9),       // a library grid was clicked: a category, b item
  kUMenuItem = U(11),      // a: item id, b: the menu
  kUMenuSlider = U(12),    // a: item id, b: slider value
  kUDocChange = U(14),     // the document changed; a: what it touched (ui::DocChange bits)
  kUCanvasPress = U(15),   // the canvas was pressed: the edit tool window refreshes
  kUMenuClosed = U(17),
  kUFieldChange = U(18),   // a style-editor field changed: a key, b value
  kUValueChange = U(19),   // a control's value changed (colour, gradient, gloss)
  kUStyleEditor = U(20),   // open the style editor on form a (-1: its default form)
  kURightPress = U(25),
  kUCommand = U(27),       // run command a (a ui::Cmd) as its menu item would
};
}  // namespace msg

// What a command notification reports (Message::b of kCommand).
namespace notify {
enum : int {
  kClicked = 0,     // a push button or check box was clicked
  kChanged = 1,     // an edit line's text changed
  kSelChange = 2,   // a list or selector chose another entry
  kSetFocus = 3,
  kKillFocus = 4,
};
}  // namespace notify

// Control numbers of the buttons that end a dialog; Escape and Enter act on them.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// Packs a drag delta the way kUDrag carries it.
inline intptr_t PackDelta(int dx, int dy) {
  return static_cast<intptr_t>((static_cast<uint32_t>(dx) & 0xFFFF) |
                               ((static_cast<uint32_t>(dy) & 0xFFFF) << 16));
}
inline int DeltaX(intptr_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFF); }
inline int DeltaY(intptr_t v) { return static_cast<int16_t>((static_cast<uint32_t>(v) >> 16) & 0xFFFF); }

}  // namespace plat

// Input as the program's windows receive it: key codes, modifier bits, mouse and key
// events, and the mouse cursor shapes.
//
// Key codes are the program's own. Letters and digits are their upper-case ASCII
// codes ('A' .. 'Z', '0' .. '9'), so a window compares with 'Z' directly; the other
// keys have the named codes below. Mouse positions are in the receiving window's
// client pixels; desktop positions are in the main window's client pixels (the one
// native window, over which every other window of the program floats).
#pragma once

#include <cstdint>

#include "frame/Types.h"

namespace plat {

namespace key {
enum : int {
  kNone = 0,
  kBackspace = 0x100,
  kTab,
  kEnter,
  kEscape,
  kSpace,
  kPageUp,
  kPageDown,
  kEnd,
  kHome,
  kLeft,
  kUp,
  kRight,
  kDown,
  kInsert,
  kDelete,
  kShift,
  kCtrl,
  kAlt,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kAdd,       // the keypad's + and -; the main row's + and - arrive as characters
  kSubtract,
  kOther,     // a key the program has no use for
};
// 'A'..'Z' and '0'..'9' stand for themselves (keypad digits arrive as digits).
constexpr int Letter(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
}  // namespace key

// Modifier and mouse-button bits, as held at the moment of an event.
namespace mod {
enum : unsigned {
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
  kLeftButton = 8,
  kRightButton = 16,
  kMiddleButton = 32,
};
}  // namespace mod

enum class MouseKind {
  kMove,
  kLeftDown,
  kLeftUp,
  kLeftDouble,   // the second press of a double click, instead of kLeftDown
  kRightDown,
  kRightUp,
  kMiddleDown,
  kMiddleUp,
  kWheel,        // wheel: delta in units of 120 per notch, positive away from the user
};

struct MouseEvent {
  MouseKind kind = MouseKind::kMove;
  IPoint pos;          // client pixels of the receiving window
  IPoint desktop;      // main-window client pixels
  unsigned mods = 0;   // mod:: bits, buttons as held after the event
  int wheel = 0;
  int64_t time = 0;    // milliseconds of the window system's clock

  bool Ctrl() const { return (mods & mod::kCtrl) != 0; }
  bool Shift() const { return (mods & mod::kShift) != 0; }
  bool Alt() const { return (mods & mod::kAlt) != 0; }
};

struct KeyEvent {
  int code = key::kNone;  // key:: code, or 'A'..'Z' / '0'..'9'
  bool down = true;       // key pressed (or repeating) / released
  bool repeat = false;    // a repeat of a held key
  unsigned mods = 0;      // mod:: bits held, not counting the key itself

  bool Ctrl() const { return (mods & mod::kCtrl) != 0; }
  bool Shift() const { return (mods & mod::kShift) != 0; }
  bool Alt() const { return (mods & mod::kAlt) != 0; }
};

enum class Cursor {
  kArrow,
  kHand,
  kIBeam,
  kSizeWE,    // horizontal resize
  kSizeNS,    // vertical resize
  kSizeNWSE,  // diagonal resize (the size grip)
  kMove,
  kBusy,
};

}  // namespace plat

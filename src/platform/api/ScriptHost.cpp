/*
 * Turns scripted input into the same Native calls a backend makes on the window system. Each call
 * is followed by Settle, so its effects are handled before returning. Without an input target
 * nothing is sent. Click and RightClick are a move, a press and a release; Key is KeyDown then
 * KeyUp.
 */
#include "platform/api/ScriptHost.h"

#include "frame/Utf8.h"
#include "platform/api/WindowSystem.h"

namespace plat {

void ScriptHost::Mouse(MouseKind kind, IPoint p, unsigned mods) {
  WindowSystem* ws = InputTarget();
  if (!ws) return;
  // A press adds its button to mods, since mods show the buttons held after the event; releases
  // and moves keep the caller's mods.
  switch (kind) {
    case MouseKind::kLeftDown:
    case MouseKind::kLeftDouble:
      mods |= mod::kLeftButton;
      break;
    case MouseKind::kRightDown:
      mods |= mod::kRightButton;
      break;
    case MouseKind::kMiddleDown:
      mods |= mod::kMiddleButton;
      break;
    default:
      break;
  }
  ws->NativeMouse(kind, p, mods);
  Settle();
}

void ScriptHost::Click(IPoint p, unsigned mods) {
  MouseMove(p, mods);
  Mouse(MouseKind::kLeftDown, p, mods);
  Mouse(MouseKind::kLeftUp, p, mods);
}

// Integer halves: a window with left 10 and width 11 has its centre x at 15.
IPoint ScriptHost::Center(const Window* w) {
  IRect r = w->DesktopRect();
  return IPoint{r.left + r.Width() / 2, r.top + r.Height() / 2};
}

void ScriptHost::RightClick(IPoint p, unsigned mods) {
  MouseMove(p, mods);
  Mouse(MouseKind::kRightDown, p, mods);
  Mouse(MouseKind::kRightUp, p, mods);
}

void ScriptHost::Wheel(IPoint p, int delta, unsigned mods) {
  WindowSystem* ws = InputTarget();
  if (!ws) return;
  ws->NativeMouse(MouseKind::kWheel, p, mods, delta);
  Settle();
}

void ScriptHost::LeaveWindow() {
  WindowSystem* ws = InputTarget();
  if (!ws) return;
  ws->NativeLeave();
  Settle();
}

void ScriptHost::KeyDown(int code, unsigned mods, bool repeat) {
  WindowSystem* ws = InputTarget();
  if (!ws) return;
  bool went_on = ws->NativeKey(code, true, repeat, mods);
  uint32_t ch = 0;
  // Text comes only from letters, digits and space without Ctrl or Alt; Shift keeps the upper
  // case, so 'A' alone types 'a'.
  if (!(mods & (mod::kCtrl | mod::kAlt))) {
    if (code >= 'A' && code <= 'Z')
      ch = (mods & mod::kShift) ? static_cast<uint32_t>(code) : static_cast<uint32_t>(code - 'A' + 'a');
    else if (code >= '0' && code <= '9')
      ch = static_cast<uint32_t>(code);
    else if (code == key::kSpace)
      ch = ' ';
  }
  // The character is sent only when NativeKey returned true.
  if (went_on && ch) ws->NativeText(ch);
  Settle();
}

void ScriptHost::KeyUp(int code, unsigned mods) {
  WindowSystem* ws = InputTarget();
  if (!ws) return;
  ws->NativeKey(code, false, false, mods);
  Settle();
}

void ScriptHost::Key(int code, unsigned mods) {
  KeyDown(code, mods);
  KeyUp(code, mods);
}

void ScriptHost::Type(const std::string& s) {
  WindowSystem* ws = InputTarget();
  if (!ws) return;
  // Settle runs once after the whole string, not after each character.
  for (uint32_t cp : Utf8::Decode(s)) ws->NativeText(cp);
  Settle();
}

}  // namespace plat

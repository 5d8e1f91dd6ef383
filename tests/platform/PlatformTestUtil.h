// Shared pieces of the window-system tests: a window that paints one colour and
// writes what happens to it into a log, and a fixture with the headless backend.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/api/WindowSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "raster/ColorConv.h"

namespace plat_test {

using namespace plat;

// Collects callback events as short strings such as "m:act+" so tests can check both which events
// happened and their order. Join puts single spaces between entries and none at the ends, so {"a",
// "b"} gives "a b" and an empty log gives "".
struct Log {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  void Clear() { lines.clear(); }
  std::string Join() const {
    std::string r;
    for (const auto& l : lines) r += (r.empty() ? "" : " ") + l;
    return r;
  }
};

// Formats a point as "(x,y)". Mouse log lines end with it, as in "t:down(90,90)".
inline std::string P(IPoint p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

class TestWindow : public Window {
 public:
  TestWindow(std::string n, Log* l, uint32_t c = RGB_MAKE(200, 200, 200))
      : name(std::move(n)), log(l), colour(c) {}
  // Destroys any window the object still holds when it goes out of scope, so test bodies can
  // declare windows as plain locals.
  ~TestWindow() override { Destroy(); }

  std::string name;
  Log* log;
  uint32_t colour;
  // Pointer moves are left out of the log unless this is set, so they do not bury the clicks that
  // tests compare.
  bool log_moves = false;
  int paints = 0;
  std::function<intptr_t(const Message&)> on_message;
  std::function<bool(const MouseEvent&)> on_mouse;
  std::function<bool(const KeyEvent&)> on_preview;
  std::function<void(int)> on_timer;
  std::function<void()> on_leave;

  // Passes the window's name as its text and returns Create's result. The default flags are
  // kVisible alone. Dialog tests pass 0, which leaves kVisible out.
  bool Make(WindowKind kind, Window* parent, IRect r, int id = 0, unsigned flags = style::kVisible) {
    CreateParams p;
    p.kind = kind;
    p.parent = parent;
    p.rect = r;
    p.id = id;
    p.flags = flags;
    p.text = name;
    return Create(p);
  }

 protected:
  void OnPaint(SImage& img, const IRect&) override {
    paints++;
    img.Fill(colour);
  }
  bool OnMouse(const MouseEvent& e) override {
    const char* k = "";
    switch (e.kind) {
      case MouseKind::kMove: k = "move"; break;
      case MouseKind::kLeftDown: k = "down"; break;
      case MouseKind::kLeftUp: k = "up"; break;
      case MouseKind::kLeftDouble: k = "dbl"; break;
      case MouseKind::kRightDown: k = "rdown"; break;
      case MouseKind::kRightUp: k = "rup"; break;
      case MouseKind::kMiddleDown: k = "mdown"; break;
      case MouseKind::kMiddleUp: k = "mup"; break;
      case MouseKind::kWheel: k = "wheel"; break;
    }
    // Wheel lines also carry the delta straight after the point, as in "m:wheel(5,5)120".
    if (e.kind != MouseKind::kMove || log_moves) {
      std::string s = name + ":" + k + P(e.pos);
      if (e.kind == MouseKind::kWheel) s += std::to_string(e.wheel);
      log->Add(s);
    }
    return on_mouse ? on_mouse(e) : false;
  }
  void OnMouseLeave() override {
    log->Add(name + ":leave");
    if (on_leave) on_leave();
  }
  bool OnKey(const KeyEvent& e) override {
    if (e.down) log->Add(name + ":key" + std::to_string(e.code));
    // Every key counts as handled, but only key-down events are logged.
    return true;
  }
  void OnChar(uint32_t cp) override {
    // Code points below 128 are logged as the character itself. Others are logged as "U+" with the
    // decimal value, so 233 logs as "U+233".
    log->Add(name + ":char" +
             (cp < 128 ? std::string(1, static_cast<char>(cp)) : "U+" + std::to_string(cp)));
  }
  bool OnKeyPreview(const KeyEvent& e) override { return on_preview ? on_preview(e) : false; }
  void OnTimer(int id) override {
    log->Add(name + ":timer" + std::to_string(id));
    if (on_timer) on_timer(id);
  }
  intptr_t OnMessage(const Message& m) override {
    // The message number is logged relative to kUserBase, followed by both arguments. For example,
    // the quit test expects "m:msg1,0,0".
    log->Add(name + ":msg" + std::to_string(m.what - kUserBase) + "," + std::to_string(m.a) + "," +
             std::to_string(m.b));
    return on_message ? on_message(m) : 0;
  }
  void OnActivate(bool active, Window*) override { log->Add(name + (active ? ":act+" : ":act-")); }
  void OnFocus(bool gained, Window*) override { log->Add(name + (gained ? ":focus+" : ":focus-")); }
  void OnCaptureLost() override { log->Add(name + ":lost"); }
  void OnDestroy() override { log->Add(name + ":destroy"); }
};

class PlatformTest : public ::testing::Test {
 protected:
  // hl is declared before ws, so the backend already exists when ws is built on it. By default,
  // backend failures become test failures; a test may swap in its own handler to count them
  // instead.
  PlatformTest() : ws(hl) {
    hl.SetFailureHandler([](const std::string& s) { ADD_FAILURE() << s; });
  }
  // The colour composed at a desktop point, as RGB_MAKE (alpha dropped).
  uint32_t At(int x, int y) const {
    const uint32_t* p = ws.Surface().Pixel(x, y);
    // Pixel returns null outside the surface. The fallback has a nonzero top byte, so it can never
    // equal a colour masked to 24 bits.
    return p ? (*p & 0xFFFFFFu) : 0xDEADBEEFu;
  }

  HeadlessBackend hl;
  WindowSystem ws;
  Log log;
};

}  // namespace plat_test

// Shared pieces of the dialog tests: the headless window system with a main window,
// the interface font loaded once for the program, the UI scale put back after each
// test, a dialog that logs its notifications, and PNG output of what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"
#include "support/TestSupport.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "ui/controls/standard/CtlPaint.h"
#include "ui/controls/standard/ListBox.h"
#include "ui/controls/standard/Selector.h"
#include "ui/dialogs/Dialog.h"

namespace dlg_test {

using namespace plat;

class MainWin : public Window {
 public:
  ~MainWin() override { Destroy(); }

 protected:
  void OnPaint(SImage& img, const IRect&) override { img.Fill(0xFF808080u); }
};

// A dialog that writes "id:code" of every notification it gets.
class LogDialog : public ui::Dialog {
 public:
  using Dialog::Dialog;
  std::vector<std::string> log;
  int Count(int id, int code) const {
    int n = 0;
    for (const auto& l : log) n += l == std::to_string(id) + ":" + std::to_string(code);
    return n;
  }

 protected:
  void OnCommand(int id, int code) override { log.push_back(std::to_string(id) + ":" + std::to_string(code)); }
};

class DialogTest : public ::testing::Test {
 protected:
  explicit DialogTest(float scale = 1.0f) : ws(hl), saved_scale_(StBase::ui_scale) {
    StBase::ui_scale = scale;
    hl.SetFailureHandler([](const std::string& s) { ADD_FAILURE() << s; });
    CreateParams p;
    p.kind = WindowKind::kMain;
    p.rect = IRect{0, 0, 800, 600};
    EXPECT_TRUE(main.Create(p));
    hl.Settle();
  }
  ~DialogTest() override {
    main.Destroy();
    StBase::ui_scale = saved_scale_;
  }
  // The colour composed at a desktop point, alpha dropped.
  uint32_t At(IPoint p) const {
    const uint32_t* px = ws.Surface().Pixel(p.x, p.y);
    return px ? (*px & 0xFFFFFFu) : 0xDEADBEEFu;
  }
  // A point of a window's client area on the desktop.
  static IPoint Desk(const Window* w, IPoint p) { return w->ToDesktop(p); }
  // Runs d modally over the main window; steps act on it while it is open, then it is
  // cancelled unless it has ended. The code it ended with.
  int Run(ui::Dialog& d, const std::function<void()>& steps) {
    hl.Then([&] {
      steps();
      if (!d.IsEnding()) hl.Click(d.Item(plat::kIdCancel));
    });
    return d.DoModal(&main);
  }

  HeadlessBackend hl;
  WindowSystem ws;
  MainWin main;

 private:
  float saved_scale_;
};

// What the screen shows of a window (its children included).
inline SImage Shot(const WindowSystem& ws, const Window& w) {
  const IRect r = w.DesktopRect();
  SImage img;
  img.Create(r.Width(), r.Height(), 0);
  for (int y = 0; y < r.Height(); y++)
    for (int x = 0; x < r.Width(); x++)
      if (const uint32_t* p = ws.Surface().Pixel(r.left + x, r.top + y)) *img.Pixel(x, y) = *p;
  return img;
}

// What a user does to choose item i of a selector: a press on its drop button, then
// on the item in the list.
inline void Choose(HeadlessBackend& hl, ui::Selector* s, int i) {
  ASSERT_NE(s, nullptr);
  const IRect b = s->ButtonRect();
  hl.Click(s->ToDesktop(IPoint{(b.left + b.right) / 2, (b.top + b.bottom) / 2}));
  ASSERT_TRUE(s->IsOpen());
  ui::ListBox* l = s->List();
  l->SetTopIndex(i);
  const int ih = l->ItemHeight();
  hl.Click(l->ToDesktop(IPoint{10, 2 + (i - l->TopIndex()) * ih + ih / 2}));
  ASSERT_FALSE(s->IsOpen());
  ASSERT_EQ(s->CurSel(), i);
}

// Replaces the text of a field as typed: a click into it, Ctrl+A, the text.
inline void TypeInto(HeadlessBackend& hl, Window* field, const std::string& text) {
  ASSERT_NE(field, nullptr);
  hl.Click(field);
  hl.Key(key::Letter('a'), mod::kCtrl);
  if (text.empty()) hl.Key(key::kDelete);
  else hl.Type(text);
}

}  // namespace dlg_test

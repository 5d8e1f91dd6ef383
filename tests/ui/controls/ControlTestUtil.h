// Shared pieces of the control tests: the headless window system with a main window
// that records every notification it receives, fonts for captions, and golden
// pictures of painted controls.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"

namespace ctl_test {

using namespace plat;

// The parent of the controls under test: it keeps the U+n notifications it receives.
class Parent : public Window {
 public:
  ~Parent() override { Destroy(); }
  std::vector<Message> got;
  // The notifications as "n:a:b" (n of U+n), separated by spaces.
  std::string Log() const {
    std::string s;
    for (const Message& m : got) {
      s += s.empty() ? "" : " ";
      s += (m.what >= kUserBase ? std::to_string(m.what - kUserBase) : "cmd") + ":" +
           std::to_string(m.a) + ":" + std::to_string(m.b);
    }
    return s;
  }
  int Count(int what) const {
    int n = 0;
    for (const Message& m : got) n += m.what == what;
    return n;
  }

 protected:
  intptr_t OnMessage(const Message& m) override {
    got.push_back(m);
    return 0;
  }
};

class ControlTest : public ::testing::Test {
 protected:
  ControlTest() : ws(hl) {
    hl.SetFailureHandler([](const std::string& s) { ADD_FAILURE() << s; });
    CreateParams p;
    p.kind = WindowKind::kMain;
    p.rect = {0, 0, 400, 300};
    EXPECT_TRUE(main.Create(p));
    hl.Settle();
  }
  // Desktop point of a control's client point.
  static IPoint At(const Window& w, int x, int y) { return w.ToDesktop(IPoint{x, y}); }

  HeadlessBackend hl;
  WindowSystem ws;
  Parent main;
};

// The packed fonts for captions, loaded once for a test suite.
inline void LoadFonts() {
  if (FtLib::n_fonts > 0) return;
  StBase::exe_path = std::string(ZENKA_BUILD_DIR) + "/bin";
  ASSERT_EQ(FtLib::InitFt(), 0);
}

// The largest difference of a colour channel between two pictures (alpha ignored);
// 999 when the sizes differ.
inline int WorstRgb(const SImage& a, const SImage& b) {
  if (a.w != b.w || a.h != b.h || !a.buf || !b.buf) return 999;
  int worst = 0;
  for (int i = 0; i < a.w * a.h; i++)
    for (int s = 0; s < 24; s += 8)
      worst = std::max(worst, std::abs(int((a.buf[i] >> s) & 255) - int((b.buf[i] >> s) & 255)));
  return worst;
}

// Compares a painted picture with tests/fixtures/golden/ui/<name>.png, every colour
// channel within tolerance (GoldenImage; ZENKA_UPDATE_GOLDEN=1 writes it anew).
inline void ExpectGolden(const SImage& painted, const std::string& name, int tolerance) {
  EXPECT_TRUE(GoldenImage::Matches(painted, Fixture("golden/ui/" + name + ".png"), {.level = tolerance}))
      << name;
}

// The colour of a pixel as RGB_MAKE (alpha dropped).
inline uint32_t Rgb(const SImage& img, int x, int y) {
  const uint32_t* p = img.Pixel(x, y);
  return p ? (*p & 0xFFFFFFu) : 0xDEADBEEFu;
}

}  // namespace ctl_test

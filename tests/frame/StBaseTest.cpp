/*
 * Checks the screen setup and the program's own folder: SetScreen derives ui_scale and screen_desc
 * from pixels, dpi and millimetres and also stores the description under Settings "sinf"/"str", so
 * all three must agree.
 */
#include <gtest/gtest.h>

#include "frame/Settings.h"
#include "frame/StBase.h"

namespace {

// The d field is the diagonal in inches, rounded: 510 by 287 mm is about 585 mm, 23.04 inches,
// hence d23; no millimetres gives d0.
TEST(StBase, ScreenDescriptionAndScaleFactor) {
  struct Case {
    int w, h, dpi, wmm, hmm;
    float scale;
    const char* desc;
  } cases[] = {
      {1920, 1080, 96, 510, 287, 1.0f, "w1920h1080s96d23os0"},
      {2560, 1440, 144, 597, 336, 1.44f, "w2560h1440s144d27os0"},
      {1366, 768, 120, 0, 0, 1.2f, "w1366h768s120d0os0"},
      {800, 600, 100, 300, 225, 1.0f, "w800h600s100d15os0"},
  };
  for (const auto& c : cases) {
    StBase::SetScreen(c.w, c.h, c.dpi, c.wmm, c.hmm);
    EXPECT_FLOAT_EQ(StBase::ui_scale, c.scale) << c.desc;
    EXPECT_EQ(StBase::screen_desc, c.desc);
    EXPECT_EQ(Settings::GetString("sinf", "str", ""), c.desc);
  }
}

TEST(StBase, ExePathIsTheFolderOfTheRunningProgram) {
  std::string p = StBase::FindExePath();
  ASSERT_FALSE(p.empty());
  EXPECT_NE(p.back(), '/');
  EXPECT_NE(p.find("tests"), std::string::npos) << p;  // test programs live in build/tests
}

}  // namespace

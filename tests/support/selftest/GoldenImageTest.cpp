// The golden-picture comparison itself: what passes, what fails, and the pictures a
// failure leaves beside the reference.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "raster/SImage.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The reference: 8 x 6 opaque pixels, a different grey in every column. Reading it back
// premultiplies with a shift, which loses a level: every case allows one.
void Reference(SImage& img, int w = 8) {
  ASSERT_TRUE(img.Create(w, 6));
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < w; x++) *img.Pixel(x, y) = 0xFF000000u | 0x010101u * uint32_t(100 + 10 * x);
}

bool InBlock(int x, int y) { return x >= 3 && x < 5 && y >= 2 && y < 4; }

TEST(GoldenImage, FailuresWriteThePictureAndTheDifferenceBesideTheReference) {
  struct Case {
    const char* what;
    std::function<void(SImage&)> draw;  // from the reference
    GoldenTolerance tolerance;
    bool passes;
    std::function<bool(int, int)> red;  // the off pixels of the difference picture
  };
  auto block = [](SImage& img) {
    for (int y = 2; y < 4; y++)
      for (int x = 3; x < 5; x++) *img.Pixel(x, y) = 0xFF000000u;
  };
  auto block_and_nudge = [&](SImage& img) {
    block(img);
    *img.Pixel(0, 0) += 0x030303u;
  };
  const Case cases[] = {
      {"a block beyond the level", block_and_nudge, {.level = 5}, false, InBlock},
      {"as many off pixels as allowed", block_and_nudge, {.level = 5, .off_pixels = 4}, true, nullptr},
      {"one pixel more than allowed", block_and_nudge, {.level = 2, .off_pixels = 4}, false,
       [](int x, int y) { return InBlock(x, y) || (x == 0 && y == 0); }},
      {"a wider picture", [&](SImage& img) { Reference(img, 9); block(img); },
       {.level = 5, .off_pixels = 100}, false, [](int x, int y) { return InBlock(x, y) || x == 8; }},
      {"alpha bytes of a screen picture", [](SImage& img) {
         for (int i = 0; i < img.w * img.h; i++) img.buf[i] &= 0xFFFFFFu;
       }, {.level = 1}, true, nullptr},
      {"alpha compared", [](SImage& img) { *img.Pixel(7, 5) = 0xB0AAAAAAu; }, {.level = 1, .alpha = true},
       false, [](int x, int y) { return x == 7 && y == 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string ref_path = dir.File("look.png");
    const std::string actual = dir.File("look.actual.png"), diff = dir.File("look.diff.png");
    SImage ref, drawn;
    Reference(ref);
    ASSERT_TRUE(SavePng(ref, ref_path));
    Reference(drawn);
    c.draw(drawn);
    // Pictures of an earlier failure.
    ASSERT_TRUE(WriteFile(actual, "old") && WriteFile(diff, "old"));

    const ::testing::AssertionResult r = GoldenImage::Matches(drawn, ref_path, c.tolerance);
    EXPECT_EQ(static_cast<bool>(r), c.passes) << r.message();
    if (c.passes) {
      EXPECT_FALSE(Exists(actual));
      EXPECT_FALSE(Exists(diff));
      continue;
    }
    const std::string message = r.message();
    EXPECT_NE(message.find("beside the reference: " + actual + ", " + diff), std::string::npos) << message;

    // The picture drawn, as the update would write it: a screen picture opaque.
    SImage kept;
    ASSERT_TRUE(drawn.Copy(&kept));
    if (!c.tolerance.alpha)
      for (int i = 0; i < kept.w * kept.h; i++) kept.buf[i] |= 0xFF000000u;
    EXPECT_TRUE(GoldenImage::Matches(kept, actual, {.level = 1, .alpha = true}));

    SImage d;
    ASSERT_TRUE(d.LoadPng(diff));
    EXPECT_EQ(d.w, std::max(drawn.w, ref.w));
    EXPECT_EQ(d.h, std::max(drawn.h, ref.h));
    for (int y = 0; y < d.h; y++) {
      for (int x = 0; x < d.w; x++) {
        const uint32_t px = *d.Pixel(x, y) & 0xFFFFFFu;
        if (c.red(x, y)) {
          EXPECT_GE(px, 0xFE0000u) << x << "," << y;  // red, read back within a level
          EXPECT_EQ(px & 0xFFFFu, 0u) << x << "," << y;
        } else {
          // A pale grey.
          EXPECT_EQ(px, 0x010101u * (px & 255)) << x << "," << y;
          EXPECT_GE(px & 255, 160u) << x << "," << y;
        }
      }
    }
  }
}

TEST(GoldenImage, AMissingReferenceFailsAndNamesTheUpdate) {
  TempDir dir;
  SImage drawn;
  Reference(drawn);
  MessageCapture unreadable;
  const ::testing::AssertionResult r = GoldenImage::Matches(drawn, dir.File("none.png"), {});
  EXPECT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("ZENKA_UPDATE_GOLDEN=1"), std::string::npos) << r.message();
  EXPECT_TRUE(Exists(dir.File("none.actual.png")));
}

}  // namespace

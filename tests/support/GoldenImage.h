// GoldenImage: the one comparison of a drawn picture with its reference picture, for
// every golden test (references in tests/fixtures/golden/...).
//
// A pixel is off when one of the compared channels differs by more than the level;
// the comparison passes when the sizes agree and no more pixels than allowed are off.
// Screen pictures are opaque whatever their alpha bytes say, so alpha is compared
// (and written) only where asked: rendered pictures with transparency.
//
// ZENKA_UPDATE_GOLDEN=1 writes the reference anew before comparing. A failed
// comparison writes the picture drawn (as the update would write it) and a
// difference picture beside the reference, NAME.actual.png and NAME.diff.png; when
// that folder cannot be written, into golden-failures/ of the build folder. The
// failure message names both files. The difference picture has the larger width and
// height of the two: off pixels (and pixels only one picture has) red, every other
// pixel a pale grey of the picture drawn, composed over white.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class SImage;

struct GoldenTolerance {
  int level = 0;           // a channel may differ by this much
  int64_t off_pixels = 0;  // this many pixels may differ by more
  bool alpha = false;      // compare the alpha channel too
};

class GoldenImage {
 public:
  // The colour of an off pixel in the difference picture.
  static constexpr uint32_t kOff = 0xFFFF0000u;

  // Compares picture with the PNG file reference.
  static ::testing::AssertionResult Matches(const SImage& picture, const std::string& reference,
                                            const GoldenTolerance& tolerance);
};
